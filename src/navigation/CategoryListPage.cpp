/*
 * Shows the categories as a table of one or two columns and turns picks in it into the current
 * table and GO, print or wizard commands. Each cell's tag holds its table name and record count.
 * Listbox_CATEGORY_Load empties the list, refills it through Fill and selects the previous table
 * again, and painting reads only the tags. The viewport filter records each mouse press before the
 * cell-click callback sees it, so a Control-plus-modifier right click runs the two-step delete
 * warning, and m_gesture_taken then stops the context menu for that click. GO is reached by Enter
 * with a row chosen, by a double click allowed by click_is_ok, or by the menu.
 */
#include "navigation/CategoryListPage.h"

#include "fields/category_icons.h"
#include "fields/controls/ControlSet.h"
#include "fields/controls/FileBox.h"
#include "fields/controls/control_making.h"
#include "fields/count_badge.h"
#include "fields/messages.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "navigation/category_cells.h"
#include "reports/printing/print_command.h"
#include "shell/core/InterfacePictures.h"
#include "store/category_queries.h"
#include "store/modDATABASE.h"
#include "store/run_state_queries.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

using namespace MainWindowControls;

namespace {

// Up to this many categories stand in one column; more fill two.
constexpr int kOneColumnLimit = 14;
// Where a cell's parts stand: the icon, the title (with its light shadow
// one pixel below and to the right) and the top of the count badge.
constexpr QPoint kIconAt(22, 3);
constexpr int kTitleX = 59;
constexpr int kBadgeTop = 7;
const QColor kTitleShadow(254, 254, 254);
// The flags of the two warnings: Yes and No, exclamation mark, No the default.
constexpr int kWarningFlags = 308;

// A contextual click with Control and a second modifier held: the Command
// and Control keys where the platform has both, Control and Shift elsewhere.
bool Is_Delete_All_Click(Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    // Only the right button counts, and Control must be held: Meta or Shift without Control gives
    // the ordinary context menu.
    return button == Qt::RightButton && keys.testFlag(Qt::ControlModifier)
        && (keys.testFlag(Qt::MetaModifier) || keys.testFlag(Qt::ShiftModifier));
}

QTableWidgetItem* Empty_Cell()
{
    // Fill puts one of these in every slot first, so it can write categories through item()
    // anywhere, and a slot left over keeps the empty tag.
    auto* cell = new QTableWidgetItem();
    cell->setData(Qt::UserRole, CategoryCells::Empty_Tag());
    return cell;
}

} // namespace

CategoryListPage::CategoryListPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CategoryListPage"));
    // A call to action that no page state shows: the list speaks for itself.
    QLabel* call = controls.Add(QStringLiteral("lbl"), 1,
                                Make_Label(this, QStringLiteral("Select a Category and Click GO"), 16, Qt::AlignHCenter));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    call->setFont(font);
    QPalette palette = call->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    call->setPalette(palette);
    Place(*call, QRect(0, 63, 1000, 20), kPageOrigin);
    call->hide();

    QLabel* hint = controls.Add(
        QStringLiteral("lbl"), 2,
        Make_Label(this, QStringLiteral("You can also Double Click to quickly select a Category"), 16, Qt::AlignHCenter));
    Set_Italic(*hint);
    Place(*hint, QRect(0, 674, 1000, 24), kPageOrigin);

    m_list = controls.Add(QStringLiteral("lb_CATEGORY"), new FileBox(this));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The system font, size 20, rows 40 high.
    m_list->Reset_Fonts(QString(), 0);
    Place(*m_list, QRect(20, 63, 960, 586), kPageOrigin);

    // FileBox passes more arguments than the page uses; of the paint callback's extras only the
    // last is kept, as the y of the title's baseline.
    m_list->Set_CellClick([this](int row, int column, int, int) { return lb_CATEGORY_CellClick(row, column); });
    m_list->Set_CellTextPaint([this](QPainter& g, const QRect& cell, int row, int column, int, int y) {
        return lb_CATEGORY_CellTextPaint(g, cell, row, column, y);
    });
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CategoryListPage::lb_CATEGORY_Change);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &CategoryListPage::lb_CATEGORY_DoubleClick);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CategoryListPage::Show_Context_Menu);
    // Presses reach this filter before the viewport handles them, so m_press_button and
    // m_press_keys hold the click that the cell-click callback then reports.
    m_list->viewport()->installEventFilter(this);
}

// ---------------------------------------------------------------- building

void CategoryListPage::Listbox_CATEGORY_Load()
{
    // The category chosen stays chosen across new counts: GO and Print go by it.
    const QString chosen = Selected_Table();
    // Clearing the rows drops every old cell and the selection with it, which is why the chosen
    // table is read first.
    m_list->setRowCount(0);
    // If the categories can't be read the list stays empty and Select_Table finds nothing. The
    // reload flag is cleared all the same.
    if (const auto categories = modDATABASE::Read_Categories(true))
        Fill(*categories);
    Select_Table(chosen);
    Module1::reload_category_screen = false;
}

QString CategoryListPage::Selected_Table() const
{
    // No selection, a missing item or an empty cell all give an empty string, which Select_Table
    // ignores.
    const int row = m_list->ListIndex();
    const QTableWidgetItem* cell = row >= 0 ? m_list->item(row, m_list->listcolumn) : nullptr;
    return CategoryCells::Is_Real(cell) ? CategoryCells::Table_Of(cell) : QString();
}

void CategoryListPage::Select_Table(const QString& table)
{
    if (table.isEmpty())
        return;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        for (int column = 0; column < m_list->columnCount(); ++column) {
            // The first cell whose tag names the table wins. Its column becomes listcolumn, so
            // ListIndex and listcolumn point at that cell again.
            if (CategoryCells::Table_Of(m_list->item(row, column)) == table) {
                m_list->listcolumn = column;
                m_list->selectRow(row);
                return;
            }
        }
    }
}

// One column up to its limit, else two, filled column by column: the first
// column holds the first half. Each cell carries its category's count.
void CategoryListPage::Fill(const QVector<modDATABASE::Category_Entry>& categories)
{
    // With 14 categories there is one column of 14 rows. With 15 there are two columns of (15 + 1)
    // / 2 = 8 rows. With none the loops do nothing.
    const int n = int(categories.size());
    const int columns = n <= kOneColumnLimit ? 1 : 2;
    const int rows = columns == 1 ? n : (n + 1) / 2;
    m_list->setColumnCount(columns);
    m_list->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            m_list->setItem(row, column, Empty_Cell());
    }
    for (int i = 0; i < n; ++i) {
        const modDATABASE::Category_Entry& category = categories.at(i);
        // Placement runs down each column: with 15 categories and 8 rows, index 7 goes to row 7,
        // column 0 and index 8 to row 0, column 1, so the last cell of the second column stays
        // empty.
        QTableWidgetItem* cell = m_list->item(i % rows, i / rows);
        cell->setText(category.title);
        // One count query runs per category per rebuild, and that count stays in the tag until the
        // next Listbox_CATEGORY_Load.
        cell->setData(Qt::UserRole, CategoryCells::Tag(category.table, modDATABASE::Get_Rowcount(category.table)));
    }
}

// ---------------------------------------------------------------- painting

bool CategoryListPage::lb_CATEGORY_CellTextPaint(QPainter& g, const QRect& cell, int row, int column, int y) const
{
    const QTableWidgetItem* item = m_list->item(row, column);
    // A missing item draws nothing; the method returns true on every path.
    if (!item)
        return true;
    const QString text = item->text();
    // The shadow is drawn first so that the black title lands on top of it.
    g.setPen(kTitleShadow);
    g.drawText(kTitleX + 1, y + 1, text);
    g.setPen(Qt::black);
    g.drawText(kTitleX, y, text);

    const QString table = CategoryCells::Table_Of(item);
    const QImage icon = Module1::Get_Table_ICON(table, false);
    if (!icon.isNull())
        Module1::Draw_Picture(g, QRect(kIconAt, icon.size()), icon);
    const int count = CategoryCells::Count_Of(item);
    // A count of zero or less draws no badge.
    if (count > 0)
        Module1::Oval_Text(g, cell.width(), QString::number(count), -1, kBadgeTop);
    return true;
}

// ---------------------------------------------------------------- page

Tool_Layout CategoryListPage::Tools() const
{
    Tool_Layout tools;
    tools.right_row = {Toolbar::GO, Toolbar::FAV, Toolbar::SHW_PW};
    tools.low_pref_help = QStringLiteral("Customize Categories");
    tools.banner = false;
    tools.view_buttons = true;
    return tools;
}

// GO needs a real category under the selection (an empty cell's tag is "*").
void CategoryListPage::Open_Page()
{
    Module1::personal_doc_flag = false;
    Module1::update_personal_documents();
    click_is_ok = false;
    const int row = m_list->ListIndex();
    // The column is checked against the current number of columns before the cell is read, so a
    // listcolumn from an earlier fill with more columns reads no cell.
    if (row >= 0 && m_list->listcolumn < m_list->columnCount()) {
        const QTableWidgetItem* cell = m_list->item(row, m_list->listcolumn);
        click_is_ok = cell && cell->data(Qt::UserRole).toStringList().value(0) != QLatin1String("*");
    }
    // The reload comes after click_is_ok is set, so the flag reflects the selection as it stood
    // before the rebuild. Listbox_CATEGORY_Load then keeps that same table selected.
    if (Module1::reload_category_screen)
        Listbox_CATEGORY_Load();
}

void CategoryListPage::Key_Down(const QString& key)
{
    // Only Enter acts, and only while a row is selected.
    if (!Module1::Enter_KEY(key) || !Row_Chosen())
        return;
    if (Page_Host* w = Host())
        w->action_COMMAND(QStringLiteral("GO"));
}

bool CategoryListPage::Row_Chosen() const
{
    // A selected row is enough here, even when the cell at listcolumn is empty.
    return m_list->ListIndex() >= 0;
}

// ---------------------------------------------------------------- clicks

bool CategoryListPage::lb_CATEGORY_CellClick(int row, int column)
{
    const QTableWidgetItem* cell = m_list->item(row, column);
    const bool real = CategoryCells::Is_Real(cell);
    // GO follows the pick also when it lands in the row already selected.
    click_is_ok = real;
    // The toolbar is refreshed before the empty-cell return, so the host sees the new click_is_ok
    // on both paths.
    if (Page_Host* w = Host())
        w->Button_Update();
    if (!real)
        return true;
    // Every real click selects its row and makes the category current before the gesture is
    // checked.
    m_list->selectRow(row);
    Module1::Set_Current_Table({CategoryCells::Table_Of(cell), cell->text()});
    if (Is_Delete_All_Click(m_press_button, m_press_keys)) {
        // This is set before the warnings open, so the context-menu request that this same right
        // click raises is dropped by Show_Context_Menu.
        m_gesture_taken = true;
        Delete_All_Gesture();
        // The list may have been rebuilt under the click.
        return true;
    }
    return false;
}

void CategoryListPage::lb_CATEGORY_Change()
{
    const int row = m_list->ListIndex();
    if (row >= 0 && row < m_list->rowCount()) {
        const QTableWidgetItem* cell = m_list->item(row, m_list->listcolumn);
        if (CategoryCells::Is_Real(cell))
            Module1::Set_Current_Table({CategoryCells::Table_Of(cell), cell->text()});
    }
    if (Page_Host* w = Host())
        w->Button_Update();
    // Each selection change scrolls back to the top, in keeping with the wheel being blocked in
    // eventFilter.
    m_list->verticalScrollBar()->setValue(0);
}

void CategoryListPage::lb_CATEGORY_DoubleClick()
{
    Page_Host* w = Host();
    // click_is_ok comes from the last single click or page opening, so a double click on an empty
    // cell does nothing.
    if (w && click_is_ok)
        w->action_COMMAND(QStringLiteral("GO"));
}

// The list always shows its first rows: the wheel moves nothing. The
// button and keys of a mouse-down are kept for the cell it lands on.
bool CategoryListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            m_press_button = press->button();
            m_press_keys = press->modifiers();
            // The flag is cleared on every press, so a gesture flag left from an earlier click
            // cannot hide a later menu.
            m_gesture_taken = false;
        } else if (event->type() == QEvent::Wheel) {
            m_list->verticalScrollBar()->setValue(0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- delete all

void CategoryListPage::Delete_All_Gesture()
{
    QApplication::beep();
    // The title is read once, so both warnings name the same category.
    const QString title = Module1::current_title;
    const QString first = QStringLiteral("WARNING!^This action will DELETE ALL RECORDS from the table^'") + title
        + QStringLiteral("' ") + QStringLiteral("and they cannot be recovered.^^ARE YOU REALLY SURE?");
    // Any answer but Yes ends the gesture with nothing deleted. The second warning appears only
    // after a Yes to the first.
    if (Module1::Show_Message(first, kWarningFlags) != Module1::kYes)
        return;
    const QString last = QStringLiteral("WARNING!^LAST CHANCE!^Any data in '") + title
        + QStringLiteral("' will be lost.^^ARE YOU STILL REALLY SURE?");
    if (Module1::Show_Message(last, kWarningFlags) != Module1::kYes)
        return;
    // With no host, two Yes answers lead to nothing.
    if (Page_Host* w = Host())
        w->action_DELETE_PRIMARY(Page_Host::kDeleteAll);
}

// ---------------------------------------------------------------- context menu

bool CategoryListPage::Can_Print_Report() const
{
    const int row = m_list->ListIndex();
    if (row < 0 || Module1::Special_Table(false))
        return false;
    // The records stored, not the count the list was filled with: records
    // may have come in since, behind another page.
    const QTableWidgetItem* cell = m_list->item(row, m_list->listcolumn);
    return CategoryCells::Is_Real(cell) && modDATABASE::Get_Rowcount(CategoryCells::Table_Of(cell)) > 0;
}

std::unique_ptr<QMenu> CategoryListPage::Context_Menu()
{
    auto menu = std::make_unique<QMenu>();
    // Printability is judged once, when the menu is built, and the Go item is enabled whatever the
    // selection.
    const bool printable = Can_Print_Report();
    const auto add = [&menu](const QString& caption, const QString& tag, bool enabled, const QString& icon) {
        QAction* item = menu->addAction(QIcon(QPixmap::fromImage(Pictures::named(icon))), caption);
        item->setData(tag);
        item->setEnabled(enabled);
    };
    add(QStringLiteral("Go"), QStringLiteral("GO"), true, QStringLiteral("small_traffic"));
    menu->addSeparator();
    add(QStringLiteral("Print Report"), QStringLiteral("RPT"), printable, QStringLiteral("small_printer"));
    add(QStringLiteral("Report Wizard"), QStringLiteral("WIZ"), printable, QStringLiteral("small_wizard"));
    // The connection goes away with the menu, so the lambda cannot outlive the unique_ptr that
    // frees the menu.
    connect(menu.get(), &QMenu::triggered, this, [this](QAction* item) { Context_Menu_Action(item->data().toString()); });
    return menu;
}

void CategoryListPage::Context_Menu_Action(const QString& tag)
{
    Page_Host* w = Host();
    // Tags are compared without regard to case. An unknown tag or a missing host does nothing.
    const auto is = [&tag](const char* word) { return tag.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is("GO") && w)
        w->action_COMMAND(QStringLiteral("GO"));
    else if (is("RPT") && w)
        modREPORTS::PRINT_Report(*w, true);
    else if (is("WIZ") && w)
        w->action_COMMAND(QStringLiteral("WIZ"));
}

void CategoryListPage::Show_Context_Menu(const QPoint& at)
{
    if (m_gesture_taken) {
        m_gesture_taken = false;
        return;
    }
    const std::unique_ptr<QMenu> menu = Context_Menu();
    // exec blocks until the menu closes, and triggered runs Context_Menu_Action within that call,
    // so the menu can be freed at the end of this scope.
    menu->exec(m_list->viewport()->mapToGlobal(at));
}
