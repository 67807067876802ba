#include "recordscreen/RecordEntryPage.h"

#include "fields/controls/Canvas.h"
#include "fields/controls/ListBoxHeader.h"
#include "fields/controls/error_bubble.h"
#include "fields/controls/myCANVAS.h"
#include "fields/controls/myRATING.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/state_events.h"
#include "mainwindow/ControlSet.h"
#include "mainwindow/control_making.h"
#include "recordscreen/SegmentedControl.h"
#include "shell/core/InterfacePictures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <climits>

using namespace MainWindowControls;

namespace {

constexpr int kEntryTextSize = 16;
constexpr int kLabelHeight = 20;
constexpr int kFieldHeight = 22;
constexpr int kToolBarHeight = 26;
constexpr int kSegmentWidth = 274;
constexpr int kBubbleHeight = 33;
constexpr int kSubRecordColumn = 100;

// The icons of the tool and field-side buttons, by index.
const char* const kNoteIcons[] = {"btn_bold", "btn_italic", "btn_underline", "btn_color", "btn_timestamp"};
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

} // namespace

RecordEntryPage::RecordEntryPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
    , m_controls(controls)
{
    setObjectName(QStringLiteral("RecordEntryPage"));
    Create_Controls();
    Set_Entry_Page_Host(this);
    Follow_State_Events();
}

RecordEntryPage::~RecordEntryPage()
{
    if (&entryPage() == this)
        Set_Entry_Page_Host(nullptr);
}

// The order of creation is the stacking order: the focus sink lies beneath
// everything, the error bubble and the rating above the fields.
void RecordEntryPage::Create_Controls()
{
    m_landing_zone = m_controls.Add(QStringLiteral("landing_zone"), new QLineEdit(this));
    m_landing_zone->setFrame(false);
    m_landing_zone->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Reached only when a field that may not be edited passes the focus on.
    m_landing_zone->setFocusPolicy(Qt::ClickFocus);
    Place(*m_landing_zone, QRect(233, 251, 22, 22), kPageOrigin);

    for (int index = kPopups - 1; index >= 0; --index)
        Create_Popup(index);
    Create_Text_Field(0);
    for (int index = 0; index <= 17; ++index)
        Create_Label(index);
    for (int index = 1; index <= 14; ++index)
        Create_Text_Field(index);
    for (int index = 18; index <= 20; ++index)
        Create_Label(index);
    for (int index = 15; index <= 20; ++index)
        Create_Text_Field(index);
    Create_Tool_Bars();
    for (int index = 21; index < kTextFields; ++index) {
        Create_Text_Field(index);
        Create_Label(index);
    }

    m_photo = m_controls.Add(QStringLiteral("inp_PHOTO"), new myCANVAS(this));
    m_photo->resize(Pictures::named(QStringLiteral("Drop_Image")).size());
    m_photo->setAcceptDrops(true);
    Create_Field_Buttons();
    m_controls.Add(QStringLiteral("inp_NOTES"), 0, new myTextArea(0, this));
    Create_Sub_Record_Block();

    m_error = m_controls.Add(QStringLiteral("canvasERROR"), new ErrorBubble(this));
    m_error->resize(m_error->width(), kBubbleHeight);
    m_error->setFocusPolicy(Qt::NoFocus);
    m_error->hide();
    m_controls.Add(QStringLiteral("inp_NOTES"), 1, new myTextArea(1, this));
    m_controls.Add(QStringLiteral("inp_RATE"), new myRATING(this))->resize(120, 24);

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
    label->resize(label->width(), kLabelHeight);
    m_controls.Add(QStringLiteral("inp_LABEL"), index, label);
}

void RecordEntryPage::Create_Text_Field(int index)
{
    auto* field = m_controls.Add(QStringLiteral("inp_TEXT"), index, new myTextField(this));
    field->setFrame(true);
    field->setMaxLength(INT_MAX);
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
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 5; ++column)
        list->setColumnWidth(column, kSubRecordColumn);
    for (const QStringList& cells : kPlaceholderRows) {
        const int row = list->rowCount();
        list->insertRow(row);
        for (int column = 0; column < cells.size(); ++column)
            list->setItem(row, column, new QTableWidgetItem(cells[column]));
    }

    auto* header = m_controls.Add(QStringLiteral("inp_HEADER"), new ListBoxHeader(this));
    header->setFocusPolicy(Qt::NoFocus);
    header->Attach_to_Listbox(list, true);
    m_controls.Add(QStringLiteral("inp_LOGO"), new Canvas(this))->resize(64, 64);
}

// The buttons beside the fields and the password masking follow the run
// state that the fields and options announce.
void RecordEntryPage::Follow_State_Events()
{
    Module1::State_Events& events = Module1::Events();
    connect(&events, &Module1::State_Events::Entry_Button_Enabled, this, [this](int index, bool enabled) {
        if (index >= 0 && index < kFieldButtons)
            m_controls.Get<QToolButton>(QStringLiteral("inp_ICON_BTN"), index)->setEnabled(enabled);
    });
    connect(&events, &Module1::State_Events::Password_Masking, this, [this](bool masked) {
        for (int index = 0; index < kTextFields; ++index) {
            auto* field = m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), index);
            if (field->field_type == FieldType::Password)
                field->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        }
    });
}

void RecordEntryPage::FocusNext()
{
    focusNextChild();
}

void RecordEntryPage::Focus_Landing_Zone()
{
    m_landing_zone->setFocus(Qt::OtherFocusReason);
}

void RecordEntryPage::Show_Error_Bubble(int left, int top, int width)
{
    // The fields measure in their window's coordinates, menu bar included.
    m_error->setGeometry(QRect(mapFrom(window(), QPoint(left, top)), QSize(width, kBubbleHeight)));
    m_error->raise();
    m_error->show();
}

void RecordEntryPage::Hide_Error_Bubble()
{
    m_error->hide();
}
