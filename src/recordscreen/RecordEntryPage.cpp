/*
 * Builds the record-entry page: the constructor creates a fixed pool of labels, text fields,
 * popups, notes areas, buttons and single controls, and registers each under a name, with an index
 * where there are several, in the shared control set. It then attaches the helpers that drive
 * those controls and installs a record-gate saver that calls back into the page. Build_Screen
 * reads a table's screen rows, hides every pooled control, asks ScreenPlanning for a plan measured
 * in the current label font, and applies it: each planned control is placed, shown and bound to
 * its data field, and the tab order is set last. Clear_Entry_Screen empties every pooled value and
 * clears the change marks; the destructor removes the saver and, if it is still the host, the
 * page's host registration.
 */
#include "recordscreen/RecordEntryPage.h"

#include "fields/controls/Canvas.h"
#include "fields/controls/ControlSet.h"
#include "fields/controls/ListBoxHeader.h"
#include "fields/controls/control_making.h"
#include "fields/controls/error_bubble.h"
#include "fields/controls/myCANVAS.h"
#include "fields/controls/myRATING.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/controls/RecordGate.h"
#include "fields/run_state.h"
#include "fields/state_events.h"
#include "recordscreen/EntryPageControls.h"
#include "recordscreen/PhotoWell.h"
#include "recordscreen/SegmentedControl.h"
#include "recordscreen/SubRecordBlock.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/screen_rows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QFontMetrics>
#include <algorithm>

using namespace MainWindowControls;

namespace {

// The one text size given to labels, text fields, popups, notes areas and the sub-record list when
// they are created.
constexpr int kEntryTextSize = 16;
constexpr int kLabelHeight = 20;
// Only the starting height: Set_Font later makes text fields and popups 24 high.
constexpr int kFieldHeight = 22;
constexpr int kToolBarHeight = 26;
constexpr int kSegmentWidth = 274;
// The width of list columns 1 to 4; column 0 keeps the width Make_List gives it.
constexpr int kSubRecordColumn = 100;

// The icons of the tool and field-side buttons, by index.
const char* const kNoteIcons[] = {"btn_bold", "btn_italic", "btn_underline", "btn_color", "btn_timestamp"};
// These arrays are indexed by button index in Create_Tool_Bars and Create_Field_Buttons, so their
// order decides which icon each btn_note, btn_data and inp_ICON_BTN member gets.
const char* const kDataIcons[] = {"btn_add", "btn_delete", "btn_edit"};
const char* const kFieldIcons[] = {"email16", "web16", "view16", "eye16"};

// Rows that show the list's columns until the first record fills it.
const QStringList kPlaceholderRows[] = {
    {QStringLiteral("med"), QStringLiteral("250mg"), QStringLiteral("3x day"), QStringLiteral("88/88/8888"),
     QStringLiteral("88/88/8888")},
    {QStringLiteral("Medication"), QStringLiteral("Dose"), QStringLiteral("Freq."), QStringLiteral("Started"),
     QStringLiteral("Ended")},
};

// A bevel button of the page: it never takes the keyboard focus.
QToolButton* Page_Button(QWidget* parent, const char* icon)
{
    QToolButton* button = Make_Bevel_Button(parent, QString::fromLatin1(icon));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The layout hands out exactly the members the page's pools hold.
static_assert(RecordEntryPage::kLabels == ScreenPlanning::kLabels);
static_assert(RecordEntryPage::kTextFields == ScreenPlanning::kTextFields);
static_assert(RecordEntryPage::kPopups == ScreenPlanning::kPopups);

// The reference lists that a popup row names by its list id (1-10).
using Reference_List = void (*)(QStringList&);
// A list id n calls entry n - 1: for example, id 7 gives index 6, list_GENDER.
const Reference_List kReferenceLists[] = {
    modDATABASE::list_ACCOUNTTYPES, modDATABASE::list_CREDITCARDS, modDATABASE::list_INSURANCE,
    modDATABASE::list_NETWORKS,     modDATABASE::list_Operating_Systems, modDATABASE::list_DEVICES,
    modDATABASE::list_GENDER,       modDATABASE::list_BLOODTYPE,    modDATABASE::list_INVENTORY,
    modDATABASE::list_STOCK,
};

// Moves a control to a point of the window, keeping its size.
void Move_To(QWidget& control, const QPoint& at)
{
    // Both overloads pass kPageOrigin to Place, as every other placement on this page does, so
    // plan coordinates and these share one origin.
    Place(control, QRect(at, control.size()), kPageOrigin);
}

// Gives a control a window position and a width, keeping its height.
void Move_To(QWidget& control, const QPoint& at, int width)
{
    Place(control, QRect(at, QSize(width, control.height())), kPageOrigin);
}

void Set_Text_Colour(QWidget& control, QPalette::ColorRole role, const QColor& colour)
{
    // The whole palette is copied and set back with one role changed, so the control's other
    // colour roles are kept.
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

} // namespace

RecordEntryPage::RecordEntryPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
    , m_controls(controls)
{
    setObjectName(QStringLiteral("RecordEntryPage"));
    // Create_Controls must run first: the helpers made next look controls up by name in the set,
    // and PhotoWell's constructor fetches inp_PHOTO at once.
    Create_Controls();
    m_entry_controls = new EntryPageControls(*this, m_controls);
    // The page is the PhotoWell's parent and keeps no pointer to it; it lives as long as the page.
    new PhotoWell(m_controls, this);
    m_sub_records = new SubRecordBlock(m_controls, *this, this);
    // From here on the page is the entry-page host; the destructor clears this only while it still
    // points here.
    Set_Entry_Page_Host(this);
    Follow_State_Events();
    // The record gate asks this page whether its record may be left.
    Record_Gate::Saver().Install([this] { return May_Leave_Record(); });
}

RecordEntryPage::~RecordEntryPage()
{
    // Putting the default saver back means the gate no longer calls May_Leave_Record on a
    // destroyed page.
    Record_Gate::Saver().Restore_Default();
    // A page registered later keeps its registration; only a registration that still names this
    // page is cleared.
    if (&entryPage() == this)
        Set_Entry_Page_Host(nullptr);
}

// The categories that print a list of their own offer it here.
Tool_Layout RecordEntryPage::Tools() const
{
    Tool_Layout tools;
    // Special_Table(true) chooses between PRINT and SNAP as the sixth left-hand tool.
    tools.left_row = {Toolbar::PREV, Toolbar::NEXT, Toolbar::ADD, Toolbar::DEL, Toolbar::CANCEL,
                      Module1::Special_Table(true) ? Toolbar::PRINT : Toolbar::SNAP, Toolbar::FAV_ADD};
    tools.right_row = {Toolbar::HOME, Toolbar::PAGE};
    tools.logo = false;
    tools.record_tools = true;
    return tools;
}

bool RecordEntryPage::May_Leave_Record()
{
    // The gate gets RECORD_SAVE's answer unchanged.
    return RECORD_SAVE();
}

void RecordEntryPage::Update_Sub_Record_Buttons()
{
    // With the list hidden, the list buttons are left as they are.
    if (!m_controls.Get<QWidget>(QStringLiteral("inp_LISTBOX"))->isHidden())
        m_sub_records->Update_LB_Buttons();
}

// The order of creation is the stacking order: the focus sink lies beneath
// everything, the error bubble and the rating above the fields.
void RecordEntryPage::Create_Controls()
{
    // A frameless line edit that only takes focus when clicked, so Tab never reaches it;
    // Focus_Landing_Zone gives it the focus on purpose.
    m_landing_zone = m_controls.Add(QStringLiteral("landing_zone"), new QLineEdit(this));
    m_landing_zone->setFrame(false);
    m_landing_zone->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Reached only when a field that may not be edited passes the focus on.
    m_landing_zone->setFocusPolicy(Qt::ClickFocus);
    Place(*m_landing_zone, QRect(233, 251, 22, 22), kPageOrigin);

    // The popups are made first and from the last index down, so every popup lies beneath the
    // labels and fields, and popup 0 lies above the other popups.
    for (int index = kPopups - 1; index >= 0; --index)
        Create_Popup(index);
    // Field 0 lies above the popups but beneath labels 0 to 17; fields 1 to 14 come after those
    // labels and lie above them.
    Create_Text_Field(0);
    for (int index = 0; index <= 17; ++index)
        Create_Label(index);
    for (int index = 1; index <= 14; ++index)
        Create_Text_Field(index);
    for (int index = 18; index <= 20; ++index)
        Create_Label(index);
    for (int index = 15; index <= 20; ++index)
        Create_Text_Field(index);
    // The tool bars come after fields 0 to 20, so those fields lie beneath them, while fields 21
    // and up lie above them.
    Create_Tool_Bars();
    for (int index = 21; index < kTextFields; ++index) {
        // From field 21 on each label follows its field, so the label lies above it.
        Create_Text_Field(index);
        Create_Label(index);
    }

    m_photo = m_controls.Add(QStringLiteral("inp_PHOTO"), new myCANVAS(this));
    // The empty well is exactly the size of the drop picture that painting draws when there is no
    // photo.
    m_photo->resize(Pictures::named(QStringLiteral("Drop_Image")).size());
    m_photo->setAcceptDrops(true);
    Create_Field_Buttons();
    // Notes area 0 is made before the sub-record block and the error bubble, so both of those
    // cover it.
    m_controls.Add(QStringLiteral("inp_NOTES"), 0, new myTextArea(0, this));
    Create_Sub_Record_Block();

    // The bubble covers everything made before it; notes area 1 and the rating come after it and
    // lie above it.
    m_error = m_controls.Add(QStringLiteral("canvasERROR"), new ErrorBubble(this));
    // The height is fixed at ErrorBubble::kHeight; the width is kept until Show_At places the
    // bubble.
    m_error->resize(m_error->width(), ErrorBubble::kHeight);
    m_error->setFocusPolicy(Qt::NoFocus);
    m_error->hide();
    m_controls.Add(QStringLiteral("inp_NOTES"), 1, new myTextArea(1, this));
    m_controls.Add(QStringLiteral("inp_RATE"), new myRATING(this))->resize(120, 24);

    // Both notes areas always show a vertical scroll bar and never a horizontal one, and Tab moves
    // the focus on instead of typing a tab.
    for (int index = 0; index < kNotes; ++index) {
        auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), index);
        notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notes->setTabChangesFocus(true);
        Set_Text_Size(*notes, kEntryTextSize);
    }
}

void RecordEntryPage::Create_Label(int index)
{
    QLabel* label = Make_Label(this, QStringLiteral("Untitled"), kEntryTextSize, Qt::AlignLeft);
    // The height is fixed at 20; the width stays until Apply_Labels gives each shown label the
    // width from the plan.
    label->resize(label->width(), kLabelHeight);
    m_controls.Add(QStringLiteral("inp_LABEL"), index, label);
}

void RecordEntryPage::Create_Text_Field(int index)
{
    auto* field = m_controls.Add(QStringLiteral("inp_TEXT"), index, new myTextField(this));
    field->setFrame(true);
    field->resize(field->width(), kFieldHeight);
    Set_Text_Size(*field, kEntryTextSize);
}

void RecordEntryPage::Create_Popup(int index)
{
    auto* popup = m_controls.Add(QStringLiteral("inp_PU"), index, new QComboBox(this));
    popup->resize(popup->width(), kFieldHeight);
    Set_Text_Size(*popup, kEntryTextSize);
}

void RecordEntryPage::Create_Tool_Bars()
{
    auto* notes_bar = m_controls.Add(QStringLiteral("inp_NOTE_TOOLS"), Make_Group(this));
    notes_bar->resize(notes_bar->width(), kToolBarHeight);
    for (int index = 0; index < kNoteTools; ++index) {
        QToolButton* button = m_controls.Add(QStringLiteral("btn_note"), index, Page_Button(notes_bar, kNoteIcons[index]));
        // The buttons sit 24 pixels apart from x = 2: button 3, for example, lands at x = 74.
        button->move(2 + 24 * index, 2);
    }
    // The date-time stamp stands at the bar's right end, a little higher.
    m_controls.Get<QToolButton>(QStringLiteral("btn_note"), 4)->move(notes_bar->width() - 24 - 4, 0);

    auto* data_bar = m_controls.Add(QStringLiteral("inp_DATATOOLS"), Make_Group(this));
    data_bar->resize(data_bar->width(), kToolBarHeight);
    for (int index = 0; index < kDataTools; ++index)
        m_controls.Add(QStringLiteral("btn_data"), index, Page_Button(data_bar, kDataIcons[index]))->move(2 + 24 * index, 2);
}

void RecordEntryPage::Create_Field_Buttons()
{
    for (int index = 0; index < kFieldButtons; ++index)
        m_controls.Add(QStringLiteral("inp_ICON_BTN"), index, Page_Button(this, kFieldIcons[index]));
}

void RecordEntryPage::Create_Sub_Record_Block()
{
    auto* segments = m_controls.Add(QStringLiteral("inp_SEGCTRL"), new SegmentedControl(this));
    segments->resize(segments->width(), 24);
    segments->Append(QStringLiteral("One"), kSegmentWidth);
    segments->Append(QStringLiteral("Two"), kSegmentWidth);
    segments->Size_To_Fit();

    QTableWidget* list = Make_List(this, 5, 24, kEntryTextSize);
    m_controls.Add(QStringLiteral("inp_LISTBOX"), list);
    for (int column = 1; column < 5; ++column)
        list->setColumnWidth(column, kSubRecordColumn);
    // Each row is appended at the current row count; Clear_Entry_Screen later empties the list,
    // and these rows go with it.
    for (const QStringList& cells : kPlaceholderRows) {
        const int row = list->rowCount();
        list->insertRow(row);
        for (int column = 0; column < cells.size(); ++column)
            list->setItem(row, column, new QTableWidgetItem(cells[column]));
    }

    auto* header = m_controls.Add(QStringLiteral("inp_HEADER"), new ListBoxHeader(this));
    header->setFocusPolicy(Qt::NoFocus);
    header->Attach_to_Listbox(list, true);
    // The logo is 64 square, and Measure reads its width from here.
    m_controls.Add(QStringLiteral("inp_LOGO"), new Canvas(this))->resize(64, 64);
}

// The buttons beside the fields and the password masking follow the run
// state that the fields and options announce. The validators announce the
// address they checked, which need not be the one the button acts on: the
// e-mail and web buttons look at their own field again.
void RecordEntryPage::Follow_State_Events()
{
    Module1::State_Events& events = Module1::Events();
    connect(&events, &Module1::State_Events::Entry_Button_Enabled, this, [this](int index, bool enabled) {
        // Indexes 0 and 1 ignore the announced flag and look at their own fields again; indexes 2
        // and up to kFieldButtons use the flag; any other index is dropped.
        if (index == 0 || index == 1)
            Update_Address_Buttons();
        else if (index >= 0 && index < kFieldButtons)
            m_controls.Get<QToolButton>(QStringLiteral("inp_ICON_BTN"), index)->setEnabled(enabled);
    });
    connect(&events, &Module1::State_Events::Password_Masking, this, [this](bool masked) {
        // Masking reaches every pooled field typed Password, shown or hidden, so a hidden field
        // does not keep the old echo mode.
        for (int index = 0; index < kTextFields; ++index) {
            auto* field = m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), index);
            if (field->field_type == FieldType::Password)
                field->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        }
    });
}

void RecordEntryPage::Set_Font()
{
    m_entry_controls->Set_Font();
}

void RecordEntryPage::Focus_Landing_Zone()
{
    m_landing_zone->setFocus(Qt::OtherFocusReason);
}

void RecordEntryPage::Show_Error_Bubble(QWidget& field, const QString& message, int left, int top, int width)
{
    // The fields measure in their window's coordinates, menu bar included.
    m_error->Show_At(field, message, mapFrom(window(), QPoint(left, top)), width);
}

bool RecordEntryPage::Holds(const QWidget& control) const
{
    // Any control in the same top-level window counts, not only this page's own children.
    return control.window() == window();
}

void RecordEntryPage::Hide_Error_Bubble(const QWidget& field)
{
    m_error->Hide_For(field);
}

// ---------------------------------------------------------------- screen builder

void RecordEntryPage::Build_Screen(const QString& table, const QString& title)
{
    Page_Host* main = Host();
    // Without a host the title and search box are left as they are, but the screen is still built.
    if (main)
        main->Set_Title(title);
    const ScreenMetrics metrics = Measure();
    const QVector<ScreenRow> rows = modDATABASE::Read_Screen_Rows(table);
    // Hiding every pooled control first means that controls from the previous table's screen
    // disappear, and Apply_Plan shows only what the new plan names.
    Hide_Screen();
    if (main)
        main->Update_Search_Box();

    const ScreenPlan plan = ScreenPlanning::Plan_Screen(table, rows, metrics);
    // Rows the planner could not place are only written to the debug output.
    for (const QString& line : plan.skipped)
        Module1::Debug(line);
    Apply_Plan(plan);

    update();
    auto* logo = m_controls.Get<QWidget>(QStringLiteral("inp_LOGO"));
    if (logo->isVisible())
        logo->update();
    m_controls.Get<QWidget>(QStringLiteral("inp_TEXT"), 0)->setFocus(Qt::OtherFocusReason);
    // A freshly built screen starts unchanged, whatever placing the controls may have marked.
    Module1::Set_Record_Changed(false);
}

// Emptying a control marks it changed like an edit would, so the marks are
// cleared after it. Every pooled field is emptied, shown or not: one left
// out would keep the steps to undo of a record of another category.
void RecordEntryPage::Clear_Entry_Screen()
{
    for (int i = 0; i < kTextFields; ++i)
        m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), i)->Show_Stored(QString());
    for (int i = 0; i < kNotes; ++i) {
        auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), i);
        notes->Clear_Note();
        notes->Changed = false;
    }
    for (int i = 0; i < kPopups; ++i) {
        auto* popup = m_controls.Get<QComboBox>(QStringLiteral("inp_PU"), i);
        // After the kept value is dropped, a popup that has rows shows its first row; an empty
        // popup is left as it is.
        Drop_Kept_Value(*popup);
        if (popup->count() > 0)
            popup->setCurrentIndex(0);
    }
    // A null image makes the next paint draw the drop picture and hide the view button.
    m_photo->Image(QImage());
    m_photo->update();
    m_photo->Changed = false;
    auto* rating = m_controls.Get<myRATING>(QStringLiteral("inp_RATE"));
    rating->Value(0);
    rating->Changed = false;
    // The field buttons stay disabled until their fields hold usable text again.
    for (int i = 0; i < kFieldButtons; ++i)
        m_controls.Get<QWidget>(QStringLiteral("inp_ICON_BTN"), i)->setEnabled(false);
    // Setting the row count to zero removes every row, the placeholder rows included.
    m_controls.Get<QTableWidget>(QStringLiteral("inp_LISTBOX"))->setRowCount(0);
    m_controls.Get<QWidget>(QStringLiteral("inp_TEXT"), 0)->setFocus(Qt::OtherFocusReason);
    Module1::Set_Record_Changed(false);
}

// Rows are measured in the labels' font, so the row pitch follows the
// input font chosen at start-up.
ScreenMetrics RecordEntryPage::Measure() const
{
    const QFontMetrics font(m_controls.Get<QWidget>(QStringLiteral("inp_LABEL"), 0)->font());
    ScreenMetrics m;
    m.row_height = font.height();
    m.ascent = font.ascent();
    // The lambda holds its own copy of the font metrics, so it keeps working after Measure
    // returns.
    m.label_width = [font](const QString& text) { return font.horizontalAdvance(text); };
    m.show_passwords = modOPTIONS::optionShowPassword;
    m.photo_size = Pictures::named(QStringLiteral("Drop_Image")).size();
    // The height of field button 2 stands for the height of all field buttons in the plan.
    m.icon_button_height = m_controls.Get<QWidget>(QStringLiteral("inp_ICON_BTN"), 2)->height();
    m.note_tools_height = m_controls.Get<QWidget>(QStringLiteral("inp_NOTE_TOOLS"))->height();
    m.data_tools_height = m_controls.Get<QWidget>(QStringLiteral("inp_DATATOOLS"))->height();
    m.segments_height = m_controls.Get<QWidget>(QStringLiteral("inp_SEGCTRL"))->height();
    m.header_height = m_controls.Get<QWidget>(QStringLiteral("inp_HEADER"))->height();
    m.logo_width = m_controls.Get<QWidget>(QStringLiteral("inp_LOGO"))->width();
    return m;
}

// Every control of the screen is hidden; the entry controls become
// editable again. Values and changed marks stay as they are.
void RecordEntryPage::Hide_Screen()
{
    for (int i = 0; i < kLabels; ++i)
        m_controls.Get<QWidget>(QStringLiteral("inp_LABEL"), i)->hide();
    for (int i = 0; i < kTextFields; ++i) {
        auto* field = m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), i);
        field->hide();
        // Every field becomes editable again, so a read-only state left from an earlier screen
        // does not carry over.
        field->Can_Edit(true);
    }
    for (int i = 0; i < kNotes; ++i) {
        auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), i);
        // The notes areas go back to the skin's text colours each time a screen is hidden.
        Set_Text_Colour(*notes, QPalette::Base, modOPTIONS::optionSKIN_BG_TEXT);
        Set_Text_Colour(*notes, QPalette::Text, modOPTIONS::optionSKIN_FG_TEXT);
        notes->hide();
        notes->Can_Edit(true);
    }
    for (int i = 0; i < kPopups; ++i)
        m_controls.Get<QWidget>(QStringLiteral("inp_PU"), i)->hide();
    for (int i = 0; i < kFieldButtons; ++i)
        m_controls.Get<QWidget>(QStringLiteral("inp_ICON_BTN"), i)->hide();
    // The single controls are hidden by name; Apply_Singles and Apply_Sub_Records show only those
    // the plan marks as shown.
    for (const char* name : {"inp_PHOTO", "inp_RATE", "inp_SEGCTRL", "inp_HEADER", "inp_LISTBOX", "inp_LOGO",
                             "inp_DATATOOLS", "inp_NOTE_TOOLS"})
        m_controls.Get<QWidget>(QString::fromLatin1(name))->hide();
}

void RecordEntryPage::Apply_Plan(const ScreenPlan& plan)
{
    Apply_Labels(plan);
    Apply_Texts(plan);
    Apply_Popups(plan);
    Apply_Notes(plan);
    Apply_Singles(plan);
    if (plan.sub_records.shown)
        Apply_Sub_Records(plan.sub_records);
    // Without a move in the plan, the landing zone stays where it was last put.
    if (plan.landing_zone_moved)
        Move_To(*m_landing_zone, plan.landing_zone_at);
    Apply_Tab_Order(plan);
}

void RecordEntryPage::Apply_Labels(const ScreenPlan& plan)
{
    for (const PlannedLabel& planned : plan.labels) {
        auto* label = m_controls.Get<QLabel>(QStringLiteral("inp_LABEL"), planned.member);
        // The label keeps its own family and size and changes only its style: headings are bold
        // and underlined, other labels are plain, and italic is always turned off.
        QFont font = label->font();
        font.setBold(planned.heading);
        font.setUnderline(planned.heading);
        font.setItalic(false);
        label->setFont(font);
        Set_Text_Colour(*label, QPalette::WindowText,
                        planned.heading ? modOPTIONS::optionSKIN_LABEL : modOPTIONS::optionSKIN_inp_LABEL);
        label->setText(planned.text);
        Move_To(*label, planned.at, planned.width);
        label->setFocusPolicy(Qt::NoFocus);
        label->show();
    }
}

void RecordEntryPage::Apply_Texts(const ScreenPlan& plan)
{
    for (const PlannedText& planned : plan.texts) {
        auto* field = m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), planned.member);
        // A read-only field is also disabled and takes the focus only by click; an editable one
        // takes it by Tab as well.
        field->setReadOnly(planned.read_only);
        field->setEnabled(!planned.read_only);
        Move_To(*field, planned.at, planned.width);
        // The echo mode comes from the plan; a later Password_Masking event can switch it for
        // Password fields.
        field->setEchoMode(planned.masked ? QLineEdit::Password : QLineEdit::Normal);
        field->setFocusPolicy(planned.read_only ? Qt::ClickFocus : Qt::StrongFocus);
        field->show();
        field->DataField = planned.field;
        // The field type set here is what the Password_Masking handler checks.
        field->field_type = planned.type;
        field->update();
    }
}

void RecordEntryPage::Apply_Popups(const ScreenPlan& plan)
{
    for (const PlannedPopup& planned : plan.popups) {
        auto* popup = m_controls.Get<QComboBox>(QStringLiteral("inp_PU"), planned.member);
        Move_To(*popup, planned.at, planned.width);
        popup->setFocusPolicy(Qt::StrongFocus);
        popup->show();
        // QComboBox has no DataField member, so the field name is stored as a dynamic property.
        popup->setProperty("DataField", planned.field);
        // Any other list id leaves the rows the popup already has.
        if (planned.list_id < 1 || planned.list_id > int(std::size(kReferenceLists)))
            continue;
        QStringList rows;
        kReferenceLists[planned.list_id - 1](rows);
        // The old rows are cleared before the reference list is added; a list id of 1, for
        // example, fills the popup from list_ACCOUNTTYPES.
        popup->clear();
        popup->addItems(rows);
    }
}

void RecordEntryPage::Apply_Notes(const ScreenPlan& plan)
{
    for (int n = 0; n < kNotes; ++n) {
        // Notes areas the plan does not show stay hidden from Hide_Screen.
        if (!plan.notes[n].shown)
            continue;
        auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), n);
        Place(*notes, plan.notes[n].rect, kPageOrigin);
        notes->setFocusPolicy(Qt::StrongFocus);
        notes->DataField = plan.notes[n].field;
        notes->show();
        notes->update();
    }
    // A placed bar is shown only when the plan also marks it shown; otherwise it is placed but
    // stays hidden.
    if (!plan.note_tools_placed)
        return;
    auto* bar = m_controls.Get<QWidget>(QStringLiteral("inp_NOTE_TOOLS"));
    Place(*bar, plan.note_tools.rect, kPageOrigin);
    // The stamp button's position from Create_Tool_Bars is replaced by the plan's position.
    m_controls.Get<QWidget>(QStringLiteral("btn_note"), 4)->move(plan.note_stamp_at);
    bar->setVisible(plan.note_tools.shown);
    bar->update();
}

void RecordEntryPage::Apply_Singles(const ScreenPlan& plan)
{
    if (plan.photo.shown) {
        Place(*m_photo, plan.photo.rect, kPageOrigin);
        m_photo->DataField = plan.photo.field;
        m_photo->show();
    }
    if (plan.rating.shown) {
        auto* rating = m_controls.Get<myRATING>(QStringLiteral("inp_RATE"));
        // The rating takes only the top-left corner of the plan's rectangle and keeps its 120×24
        // size.
        Move_To(*rating, plan.rating.rect.topLeft());
        rating->DataField = plan.rating.field;
        rating->show();
    }
    for (int i = 0; i < kFieldButtons; ++i) {
        if (!plan.icon_buttons[i].shown)
            continue;
        auto* button = m_controls.Get<QWidget>(QStringLiteral("inp_ICON_BTN"), i);
        // The field buttons keep their own size; only their corner comes from the plan.
        Move_To(*button, plan.icon_buttons[i].rect.topLeft());
        button->show();
    }
}

void RecordEntryPage::Apply_Sub_Records(const PlannedSubRecords& block)
{
    auto* list = m_controls.Get<QTableWidget>(QStringLiteral("inp_LISTBOX"));
    Place(*list, block.list, kPageOrigin);
    list->setFocusPolicy(Qt::StrongFocus);
    list->show();

    auto* segments = m_controls.Get<SegmentedControl>(QStringLiteral("inp_SEGCTRL"));
    // The segments are rebuilt from the plan on every build, and Select(0) then picks the first
    // one.
    segments->Remove_All();
    for (const PlannedSegment& segment : block.segments)
        segments->Append(segment.caption, segment.width);
    segments->Size_To_Fit();
    segments->Select(0);
    // The segments can be used only on a medical table; Medical_Sub_Table is 0 for a medical table
    // and −1 otherwise.
    segments->setEnabled(block.medical);
    Move_To(*segments, block.segments_at);
    segments->show();
    Module1::Medical_Sub_Table = block.medical ? 0 : -1;

    auto* header = m_controls.Get<QWidget>(QStringLiteral("inp_HEADER"));
    Move_To(*header, block.header_at);
    header->show();
    Move_To(*m_controls.Get<QWidget>(QStringLiteral("inp_LOGO")), block.logo_at);
    m_controls.Get<QWidget>(QStringLiteral("inp_LOGO"))->show();
    auto* tools = m_controls.Get<QWidget>(QStringLiteral("inp_DATATOOLS"));
    // The data tools bar is made as wide as the list.
    Move_To(*tools, block.tools_at, block.list.width());
    tools->show();
    // This is called last, once the list, segments, header and logo are in place.
    m_sub_records->Setup_Table_Relation();
}

// The keyboard visits the shown controls in the order of their rows; the
// sub-record block's segments come first.
void RecordEntryPage::Apply_Tab_Order(const ScreenPlan& plan)
{
    // Each pair holds a control and the tab number the plan gives it.
    QVector<std::pair<int, QWidget*>> order;
    for (const PlannedText& t : plan.texts)
        order.append({t.tab, m_controls.Get<QWidget>(QStringLiteral("inp_TEXT"), t.member)});
    for (const PlannedPopup& p : plan.popups)
        order.append({p.tab, m_controls.Get<QWidget>(QStringLiteral("inp_PU"), p.member)});
    for (int n = 0; n < kNotes; ++n)
        if (plan.notes[n].shown)
            order.append({plan.notes[n].tab, m_controls.Get<QWidget>(QStringLiteral("inp_NOTES"), n)});
    if (plan.sub_records.shown) {
        order.append({plan.sub_records.tab, m_controls.Get<QWidget>(QStringLiteral("inp_LISTBOX"))});
        // The tab number −1 puts the segments ahead of every plan tab of zero or more.
        order.append({-1, m_controls.Get<QWidget>(QStringLiteral("inp_SEGCTRL"))});
    }
    // std::sort is not stable, so controls with equal tab numbers have no fixed order between
    // them.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The controls are chained pairwise: the tabs −1 for the segments, 0 for text 0 and 2 for a
    // popup give segments → text 0 → popup.
    for (int i = 1; i < int(order.size()); ++i)
        setTabOrder(order[i - 1].second, order[i].second);
}
