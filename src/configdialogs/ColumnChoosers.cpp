/*
 * Builds the column chooser and the sort chooser on one shared dialog. The base constructor lays
 * out two single-selection lists (available fields on the left, chosen fields on the right), four
 * arrows, and Ok and Cancel. Each member adds its own controls and then calls Open_Chooser, which
 * fills both lists from modDATABASE and sets the host's title. Focus and key events on the lists
 * set m_source, and from that Update_Buttons decides which arrows work. Ok or "Set Sort" writes
 * the chosen list's field names through Update_Data, and Choose_Columns goes on to the sort
 * chooser only after a "Set Sort" closing.
 */
#include "configdialogs/ColumnChoosers.h"

#include "fields/controls/control_making.h"
#include "fields/controls/PageHost.h"
#include "fields/run_state.h"
#include "store/modDATABASE.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using modDATABASE::Choice;

namespace {

constexpr int kListWidth = 240;
constexpr int kListTop = 35;
constexpr int kLeftListX = 10;
constexpr int kRightListX = 320;
// Each item keeps its field name under this role, apart from the text it shows; Update_Data reads
// the names back in row order.
constexpr int kFieldNameRole = Qt::UserRole;
// Ok and Cancel stand this far above the bottom of either chooser.
constexpr int kButtonsAboveBottom = 34;

// These are the values Source() reports, and Update_Buttons enables arrows only for the list named
// here.
enum ListSource { kNone = 0, kAvailable = 1, kChosen = 2 };

QListWidget* Make_Chooser_List(QWidget* parent, const QRect& place)
{
    auto* list = new QListWidget(parent);
    list->setGeometry(place);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// The arrows leave the focus where it was, so that the list the user works
// in stays the one they act on.
QToolButton* Make_Arrow(QWidget* parent, const QString& picture, const QPoint& at)
{
    QToolButton* button = MainWindowControls::Make_Bevel_Button(parent, picture);
    button->move(at);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Gives the row of the first selected item, or -1 when nothing is selected; in single selection
// mode there is at most one.
int Selected_Row(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

// ---------------------------------------------------------------- common part

ChooserWindow::ChooserWindow(Page_Host& host, Choice choice, const QSize& size, int list_height,
                             const QString& chosen_heading)
    : QDialog(host.Host_Window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
    , m_src_table(Module1::src_table)
    , m_table(Module1::current_table)
    , m_choice(choice)
    , m_limit(modDATABASE::Choice_Limit(choice, Module1::src_table))
{
    // Window modality blocks the host window while the chooser is up, and exec in the entry points
    // waits for it to close.
    setWindowModality(Qt::WindowModal);
    resize(size);
    Label1 = Add_Label(QStringLiteral("Available Columns"), QRect(10, 10, kListWidth, 20));
    Label2 = Add_Label(chosen_heading, QRect(320, 10, kListWidth, 20));
    Listbox1 = Make_Chooser_List(this, QRect(kLeftListX, kListTop, kListWidth, list_height));
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox2 = Make_Chooser_List(this, QRect(kRightListX, kListTop, kListWidth, list_height));
    Listbox2->setObjectName(QStringLiteral("Listbox2"));
    btnLEFT = Make_Arrow(this, QStringLiteral("lb_left"), QPoint(256, 152));
    btnRIGHT = Make_Arrow(this, QStringLiteral("lb_right"), QPoint(290, 152));
    btnUP = Make_Arrow(this, QStringLiteral("lb_up"), QPoint(273, 122));
    btnDOWN = Make_Arrow(this, QStringLiteral("lb_down"), QPoint(273, 182));
    // For example, the column chooser's height of 408 puts Ok and Cancel at 374, on the same row
    // as its "Set Sort" button; the sort chooser's 399 puts them at 365.
    const int button_top = size.height() - kButtonsAboveBottom;
    btnCANCEL = Add_Button(QStringLiteral("Cancel"), QRect(388, button_top, 80, 20));
    btnOK = Add_Button(QStringLiteral("Ok"), QRect(480, button_top, 80, 20));

    // The filter lets eventFilter follow focus and arrow keys on both lists, and every selection
    // change works out the arrows again.
    for (QListWidget* list : {Listbox1, Listbox2}) {
        list->installEventFilter(this);
        connect(list, &QListWidget::itemSelectionChanged, this, &ChooserWindow::Update_Buttons);
    }
    connect(btnRIGHT, &QToolButton::clicked, this, &ChooserWindow::Move_Row_Right);
    connect(btnLEFT, &QToolButton::clicked, this, &ChooserWindow::Move_Row_Left);
    connect(btnUP, &QToolButton::clicked, this, &ChooserWindow::Move_Row_UP);
    connect(btnDOWN, &QToolButton::clicked, this, &ChooserWindow::Move_Row_DOWN);
    // Cancel calls done itself, because reject is overridden to do nothing.
    connect(btnCANCEL, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // The choices are written and the record list switched before done, so the host has them
        // by the time exec returns.
        Update_Data();
        done(QDialog::Accepted);
    });
}

QPushButton* ChooserWindow::Add_Button(const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, this);
    button->setGeometry(place);
    // Return presses no button of a chooser.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* ChooserWindow::Add_Label(const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, this);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void ChooserWindow::Open_Chooser()
{
    // Fill only appends, so the lists must be empty here; Open_Chooser runs once, at the end of a
    // member's constructor.
    Fill(Listbox1, modDATABASE::Available_Fields(m_choice, m_src_table, m_table));
    Fill(Listbox2, modDATABASE::Chosen_Fields(m_choice, m_src_table, m_table));
    m_host.Set_Title(Title());
    // Title and Opened reach the member's overrides because this runs from the member's
    // constructor, where the object already has its member type.
    Opened();
    // No list counts as the source until one gets the focus, so every arrow starts disabled.
    m_source = kNone;
    Update_Buttons();
}

bool ChooserWindow::Report_Mode() const
{
    return modDATABASE::Is_Report_Table(m_src_table);
}

void ChooserWindow::Fill(QListWidget* list, const QVector<modDATABASE::Choice_Row>& rows)
{
    for (const modDATABASE::Choice_Row& row : rows) {
        auto* item = new QListWidgetItem(row.text, list);
        item->setData(kFieldNameRole, row.field_name);
    }
}

void ChooserWindow::Update_Buttons()
{
    // All arrows go off first and are enabled again case by case. For example, with three chosen
    // rows and row 2 selected, Left and Up come on and Down stays off, since 2 < 2 is false.
    for (QToolButton* arrow : {btnDOWN, btnUP, btnLEFT, btnRIGHT})
        arrow->setEnabled(false);
    if (m_source == kAvailable && Selected_Row(Listbox1) >= 0)
        btnRIGHT->setEnabled(true);
    const int chosen = Selected_Row(Listbox2);
    if (m_source == kChosen && chosen >= 0) {
        btnLEFT->setEnabled(true);
        btnUP->setEnabled(chosen > 0);
        btnDOWN->setEnabled(chosen < Listbox2->count() - 1);
    }
    // This check comes after the Right enable: once the chosen list holds m_limit rows, no
    // selection can add another.
    if (Listbox2->count() >= m_limit)
        btnRIGHT->setEnabled(false);
    // Saving needs at least one chosen field, and the member's hook gets the same flag, which the
    // column chooser applies to "Set Sort".
    const bool can_save = Listbox2->count() > 0;
    btnOK->setEnabled(can_save);
    Buttons_Updated(can_save);
}

void ChooserWindow::Move_Row(QListWidget* from, QListWidget* to)
{
    const int row = Selected_Row(from);
    if (row < 0)
        return;
    // A returned field goes to the end: the available list is not sorted again.
    to->addItem(from->takeItem(row));
    m_source = to == Listbox1 ? kAvailable : kChosen;
    // The focus and the selection follow the moved row to the end of its new list, so the next
    // arrow press acts on it again.
    to->setFocus();
    to->setCurrentRow(to->count() - 1);
    Update_Buttons();
}

void ChooserWindow::Move_Row_Right()
{
    Move_Row(Listbox1, Listbox2);
}

void ChooserWindow::Move_Row_Left()
{
    Move_Row(Listbox2, Listbox1);
}

void ChooserWindow::Move_Chosen_Row(int step)
{
    const int row = Selected_Row(Listbox2);
    // The step is -1 or 1. At row 0 with step -1 the target is -1, and a move past either end does
    // nothing.
    const int target = row + step;
    if (row < 0 || target < 0 || target >= Listbox2->count())
        return;
    // For row 2 and step -1, the item is taken out of row 2 and put back in at row 1.
    Listbox2->insertItem(target, Listbox2->takeItem(row));
    Listbox2->setCurrentRow(target);
    Update_Buttons();
}

void ChooserWindow::Move_Row_UP()
{
    Move_Chosen_Row(-1);
}

void ChooserWindow::Move_Row_DOWN()
{
    Move_Chosen_Row(1);
}

void ChooserWindow::Update_Data()
{
    QStringList fields;
    // The field names are collected in the order shown, so the chosen list's order is the order
    // written.
    for (int row = 0; row < Listbox2->count(); ++row)
        fields << Listbox2->item(row)->data(kFieldNameRole).toString();
    // The sort chooser passes std::nullopt as the landscape flag.
    modDATABASE::Write_Choices(m_choice, m_src_table, m_table, fields, Landscape());
    // The reload flag is set before the panel switch, which then builds the list from the new
    // choices.
    Module1::reload_record_screen = true;
    m_host.Switch_Panel(Page::Record_List, true);
}

void ChooserWindow::done(int result)
{
    // The title is cleared only after the dialog has closed, whatever the result.
    QDialog::done(result);
    m_host.Set_Title(QString());
}

// The arrow keys act like the arrow buttons while those are enabled. A key
// that moved a row is taken, so the list does not move the selection off
// the row just moved; any other key reaches the list as usual.
bool ChooserWindow::List_Key(QListWidget* list, int key, bool shift)
{
    // Runs the move only while its button is enabled, and tells the caller whether the key was
    // used.
    const auto press = [this](QAbstractButton* button, void (ChooserWindow::*row_move)()) {
        if (!button->isEnabled())
            return false;
        (this->*row_move)();
        return true;
    };
    // In the available list only Right acts. In the chosen list, Up and Down without Shift stay
    // ordinary selection moves.
    if (list == Listbox1)
        return key == Qt::Key_Right && press(btnRIGHT, &ChooserWindow::Move_Row_Right);
    if (key == Qt::Key_Left)
        return press(btnLEFT, &ChooserWindow::Move_Row_Left);
    if (shift && key == Qt::Key_Up)
        return press(btnUP, &ChooserWindow::Move_Row_UP);
    if (shift && key == Qt::Key_Down)
        return press(btnDOWN, &ChooserWindow::Move_Row_DOWN);
    return false;
}

bool ChooserWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QListWidget*>(watched);
    // Gaining focus makes that list the source, which is how a click into a list enables its
    // arrows.
    if (list && event->type() == QEvent::FocusIn) {
        m_source = list == Listbox1 ? kAvailable : kChosen;
        Update_Buttons();
    } else if (list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (List_Key(list, key->key(), key->modifiers().testFlag(Qt::ShiftModifier)))
            return true;
    }
    // Any event not used above goes on to the list as usual.
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- column chooser

winCOLUMNS::winCOLUMNS(Page_Host& host)
    : ChooserWindow(host, Choice::Columns, QSize(570, 408), 300, QStringLiteral("Display Columns"))
{
    setObjectName(QStringLiteral("winCOLUMNS"));
    // This label shares a spot with the landscape box, and Opened shows one of the two.
    lbl = Add_Label(QString(), QRect(10, 345, 550, 20));
    btnSORT = Add_Button(QStringLiteral("Set Sort"), QRect(10, 374, 80, 20));
    cbLandScape = new QCheckBox(QStringLiteral("Print Landscape"), this);
    cbLandScape->setGeometry(121, 373, 150, 20);
    // "Set Sort" also saves, then closes with kSetSort so that Choose_Columns opens the sort
    // chooser.
    connect(btnSORT, &QPushButton::clicked, this, [this] {
        Update_Data();
        done(kSetSort);
    });
    // This comes last because Opened uses lbl and cbLandScape, which must exist first.
    Open_Chooser();
}

QString winCOLUMNS::Title() const
{
    return Report_Mode() ? QStringLiteral("Select Columns for Report") : QStringLiteral("Select Screen Display Columns");
}

void winCOLUMNS::Opened()
{
    lbl->setVisible(!Report_Mode());
    cbLandScape->setVisible(Report_Mode());
    // In report mode the landscape box takes the label's place and starts from the stored flag; in
    // screen mode the label gives the limit.
    if (Report_Mode()) {
        cbLandScape->move(lbl->pos());
        cbLandScape->setChecked(modDATABASE::Get_Landscape(m_table));
    } else {
        lbl->setText(QStringLiteral("Select between 1 and %1 fields to display on Record Selection screen.").arg(Limit()));
    }
}

void winCOLUMNS::Buttons_Updated(bool can_save)
{
    btnSORT->setEnabled(can_save);
}

std::optional<bool> winCOLUMNS::Landscape() const
{
    // In screen mode no flag is given, so Write_Choices gets none for the record-list columns.
    if (!Report_Mode())
        return std::nullopt;
    return cbLandScape->isChecked();
}

// ---------------------------------------------------------------- sort chooser

winSORT::winSORT(Page_Host& host)
    : ChooserWindow(host, Choice::Sort, QSize(570, 399), 275, QStringLiteral("Sort Columns"))
{
    setObjectName(QStringLiteral("winSORT"));
    Label3 = Add_Label(QStringLiteral("Select between 1 and 3 fields to SORT records by."), QRect(10, 313, 550, 20));
    Label4 = Add_Label(QStringLiteral("Note : this affects both Record Selection Screen AND Reports."),
                       QRect(10, 336, 550, 20));
    // The sort chooser's labels exist before opening, although it keeps the base's empty Opened.
    Open_Chooser();
}

QString winSORT::Title() const
{
    return Report_Mode() ? QStringLiteral("Sort Order for Report") : QStringLiteral("Sort Order for Screen Display");
}

// ---------------------------------------------------------------- entry points

namespace ConfigDialogs {

void Choose_Columns(Page_Host& host)
{
    // The record list rebuilt by the save sets the source table for its own
    // query; the sort chooser that follows works on the columns' table.
    const QString source = Module1::src_table;
    // Ok and Cancel both end here; only a "Set Sort" closing goes on.
    if (One_Window<winCOLUMNS>(host)->exec() != ChooserWindow::kSetSort)
        return;
    Module1::src_table = source;
    Choose_Sort(host);
}

void Choose_Sort(Page_Host& host)
{
    // The sort chooser reads Module1::src_table when it is built, which is why Choose_Columns
    // restores it first.
    One_Window<winSORT>(host)->exec();
}

} // namespace ConfigDialogs
