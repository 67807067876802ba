/*
 * Lets the user rename categories, show or hide them and drag them into a new order. They appear
 * in a three-column table of check box, title and source table name, and the table name is kept in
 * the first column's UserRole. Clicks come through the viewport filter: any left press makes that
 * row's category the one being configured, and a press on the check column also toggles the
 * category in the store at once. Title edits are stored on Return or when the selection moves,
 * using new_cat_name_changed and last_row. The order is written only when the page is left with
 * Module1::ReOrder set. Changes raise reload_category_screen so that the category list rebuilds.
 */
#include "navigation/ConfigurationPage.h"

#include "fields/category_icons.h"
#include "fields/controls/control_making.h"
#include "fields/controls/ControlSet.h"
#include "fields/controls/list_selection.h"
#include "fields/controls/ListBoxHeader.h"
#include "fields/list_colours.h"
#include "fields/messages.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "fields/state_events.h"
#include "store/category_queries.h"
#include "store/modDATABASE.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

using namespace MainWindowControls;

namespace {

// Check box, title and source table: the title takes what the others leave.
constexpr int kCheckColumn = 28;
// kCheckColumn and kSourceColumn are widths in pixels; kTitleColumn and kSourceColumnIndex are
// column numbers.
constexpr int kSourceColumn = 160;
constexpr int kTitleColumn = 1;
constexpr int kSourceColumnIndex = 2;
// The icon stands this far into the title cell, the title after it.
constexpr int kIconLeft = 5;
// This is used only to centre the icon vertically; the icon itself is drawn at its own size.
constexpr int kIconHeight = 32;
constexpr int kTitleLeft = 44;
constexpr int kSourceLeft = 5;

const QColor kHiddenText(192, 192, 192);

// The reset question: Yes and No, question mark, No the default, so that
// Return undoes nothing.
constexpr int kResetQuestionFlags = 292;

QPushButton* Make_Push_Button(QWidget* parent, const QString& caption, const QRect& window_rect)
{
    auto* button = new QPushButton(caption, parent);
    // Neither button claims Return as a default button, so Return stays with the title field's
    // returnPressed.
    button->setDefault(false);
    button->setAutoDefault(false);
    Place(*button, window_rect, kPageOrigin);
    return button;
}

// Every cell is drawn here: stripes, the dark band of the selected row
// (the check box keeps its stripe), the category icon before the title, and
// the texts of a hidden category in grey.
class Configure_Row_Painter : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect;
        const int column = index.column();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QModelIndex row_tag = index.siblingAtColumn(0);
        // The shown state is read from column 0 for every column, so a hidden category greys its
        // title and its source alike.
        const bool shown = row_tag.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const bool dark = selected && column != 0;
        g->save();
        g->fillRect(cell, ListColours::Row_Ground(index.row(), dark));
        if (column == 0) {
            Paint_Check(g, option, cell, shown);
        } else {
            int left = cell.left() + kSourceLeft;
            if (column == kTitleColumn) {
                const QImage icon = Module1::Get_Table_ICON(row_tag.data(Qt::UserRole).toString(), false);
                // For a cell 40 high, (40 - 32) / 2 puts the icon 4 pixels below the cell's top.
                const QPoint icon_at(cell.left() + kIconLeft, cell.top() + (cell.height() - kIconHeight) / 2);
                if (!icon.isNull())
                    Module1::Draw_Picture(*g, QRect(icon_at, icon.size()), icon);
                // The title starts past the icon; the source column keeps only the small left
                // margin.
                left = cell.left() + kTitleLeft;
            }
            g->setFont(option.font);
            g->setPen(!shown ? kHiddenText : (selected ? QColor(Qt::white) : QColor(Qt::black)));
            // A name longer than its column ends in an ellipsis rather than cut off.
            const QRect text_area(left, cell.top(), cell.right() - left, cell.height());
            const QString text = QFontMetrics(option.font).elidedText(index.data().toString(), Qt::ElideRight,
                                                                      text_area.width());
            g->drawText(text_area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
        }
        g->restore();
    }

private:
    static void Paint_Check(QPainter* g, const QStyleOptionViewItem& option, const QRect& cell, bool checked)
    {
        const QWidget* list = option.widget;
        // Without a widget in the option, the application's style draws the box.
        QStyle* style = list ? list->style() : QApplication::style();
        QStyleOptionButton box;
        const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
        const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list);
        // The style's indicator is centred in the cell: a 13-pixel box in a 28-wide cell starts
        // (28 - 13) / 2 = 7 pixels in.
        box.rect = QRect(cell.left() + (cell.width() - w) / 2, cell.top() + (cell.height() - h) / 2, w, h);
        box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, g, list);
    }
};

} // namespace

ConfigurationPage::ConfigurationPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConfigurationPage"));
    m_list = controls.Add(QStringLiteral("lb_CONFIGURE"), Make_List(this, 3, 40, 20));
    m_list->setColumnWidth(0, kCheckColumn);
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_list->setColumnWidth(2, kSourceColumn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // InternalMove keeps drags inside the list, and the drop itself is carried out in eventFilter.
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    // Rows are dropped between rows, never onto one.
    m_list->setDragDropOverwriteMode(false);
    m_list->setDropIndicatorShown(true);
    m_list->setItemDelegate(new Configure_Row_Painter(m_list));
    Place(*m_list, QRect(20, 213, 960, 436), kPageOrigin);

    auto* header = m_header = controls.Add(QStringLiteral("ListBoxHeader3"), new ListBoxHeader(this));
    header->setFocusPolicy(Qt::NoFocus);
    Place(*header, QRect(188, 174, 100, 40), kPageOrigin);
    header->Attach_to_Listbox(m_list, true);
    header->Add_Header(QStringLiteral(" "));
    header->Add_Header(QStringLiteral("Category"));
    header->Add_Header(QStringLiteral("Source"));

    QLabel* title = controls.Add(QStringLiteral("lbl"), 0, Make_Label(this, QStringLiteral("Enter New Title"), 18, Qt::AlignLeft));
    Place(*title, QRect(22, 140, 137, 20), kPageOrigin);

    m_name = controls.Add(QStringLiteral("new_cat_name"), Make_Text_Field(this, 18));
    Place(*m_name, QRect(188, 140, 792, 28), kPageOrigin);

    auto* defaults = controls.Add(QStringLiteral("pbDEFAULTS"),
                                  Make_Push_Button(this, QStringLiteral("Reset Defaults"), QRect(870, 665, 110, 20)));
    // Shown only while a user category is chosen in the list.
    m_user_fields = controls.Add(QStringLiteral("pbUSER_FIELDS"),
                                 Make_Push_Button(this, QStringLiteral("User Fields"), QRect(734, 665, 110, 20)));
    m_user_fields->hide();

    QLabel* hint = controls.Add(QStringLiteral("lbl"), 5,
                                Make_Label(this, QStringLiteral("Drag rows to change display order."), 16, Qt::AlignHCenter));
    Set_Italic(*hint);
    Place(*hint, QRect(300, 673, 400, 20), kPageOrigin);

    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &ConfigurationPage::lb_CONFIGURE_Change);
    // setText and clear fire this too, so Update_New_Cat_Name and Open_Page reset the flag right
    // after they change the field.
    connect(m_name, &QLineEdit::textChanged, this, [this] { new_cat_name_changed = true; });
    connect(m_name, &QLineEdit::returnPressed, this, &ConfigurationPage::Update_New_Cat_Name);
    connect(defaults, &QPushButton::clicked, this, &ConfigurationPage::pbDEFAULTS_Action);
    connect(m_user_fields, &QPushButton::clicked, this, &ConfigurationPage::pbUSER_FIELDS_Action);
}

Seam<void()>& ConfigurationPage::User_Fields_Dialog()
{
    // A single static instance built with an empty callable; the User Fields button invokes
    // whatever it holds.
    static Seam<void()> seam([] {});
    return seam;
}

QString ConfigurationPage::Table_Of(int row) const
{
    const QTableWidgetItem* tag = m_list->item(row, 0);
    // A row without a first-column item gives an empty table name.
    return tag ? tag->data(Qt::UserRole).toString() : QString();
}

int ConfigurationPage::Row_Of(const QString& table) const
{
    for (int row = 0; row < m_list->rowCount(); ++row) {
        if (Table_Of(row) == table)
            return row;
    }
    return -1;
}

int ConfigurationPage::Selected_Row() const
{
    return ::Selected_Row(*m_list);
}

// ---------------------------------------------------------------- loading

void ConfigurationPage::Listbox_CONFIGURE_Load()
{
    // The rows are cleared first, so if the categories can't be read the page shows an empty list.
    m_list->setRowCount(0);
    const auto categories = modDATABASE::Read_Categories(false);
    if (!categories)
        return;
    m_list->setRowCount(int(categories->size()));
    for (int row = 0; row < categories->size(); ++row) {
        const modDATABASE::Category_Entry& category = categories->at(row);
        // The page toggles the check itself; the list must not.
        auto* check = new QTableWidgetItem();
        check->setFlags(check->flags() & ~Qt::ItemIsUserCheckable);
        check->setData(Qt::CheckStateRole, category.active ? Qt::Checked : Qt::Unchecked);
        check->setData(Qt::UserRole, category.table);
        m_list->setItem(row, 0, check);
        m_list->setItem(row, kTitleColumn, new QTableWidgetItem(category.title));
        // The source column shows the table name in capitals, while the tag keeps it as stored.
        m_list->setItem(row, kSourceColumnIndex, new QTableWidgetItem(category.table.toUpper()));
    }
}

// ---------------------------------------------------------------- clicks and keys

bool ConfigurationPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Every press counts as user activity, even one outside any cell.
        Q_EMIT Module1::Events().User_Activity();
        const QModelIndex cell = m_list->indexAt(press->position().toPoint());
        // Only a left press on a cell reaches CellClick. A true result, from the check column,
        // keeps the press from the list, so a toggle does not also start the list's own handling
        // of the press.
        return cell.isValid() && press->button() == Qt::LeftButton && lb_CONFIGURE_CellClick(cell.row(), cell.column());
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        Drop_Row_At(drop->position().toPoint());
        // The row has been moved here: the drag is answered as no move at
        // all, or it would remove its source row as a finished move does;
        // and the view leaves its drag state.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_list->viewport(), &leave);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ConfigurationPage::lb_CONFIGURE_CellClick(int row, int column)
{
    const QString table = Table_Of(row);
    // A table name starting with USER, in any case, shows the User Fields button; any other row
    // hides it.
    m_user_fields->setVisible(table.startsWith(QLatin1String("USER"), Qt::CaseInsensitive));
    Module1::configure_table = table;
    Module1::configure_title = m_list->item(row, kTitleColumn)->text();
    if (column != 0)
        return false;
    Toggle_Active(row);
    return true;
}

// A failed store leaves the check as clicked until the page is loaded
// again; the category views are rebuilt all the same.
void ConfigurationPage::Toggle_Active(int row)
{
    QTableWidgetItem* check = m_list->item(row, 0);
    // The new state is the opposite of the stored check: an unchecked row becomes Checked and is
    // stored as active.
    const bool shown = check->data(Qt::CheckStateRole).toInt() != Qt::Checked;
    check->setData(Qt::CheckStateRole, shown ? Qt::Checked : Qt::Unchecked);
    modDATABASE::Set_Category_Active(Table_Of(row), shown);
    Module1::reload_category_screen = true;
    m_list->viewport()->update();
    // If the row was not already selected, this fires lb_CONFIGURE_Change, which stores any
    // pending title edit for the previous row.
    m_list->selectRow(row);
}

void ConfigurationPage::lb_CONFIGURE_Change()
{
    // During Drag_Row the remove and insert change the selection, and m_moving keeps those changes
    // from storing titles against rows that are moving.
    if (!m_moving && Selected_Row() >= 0)
        Update_New_Cat_Name();
}

void ConfigurationPage::Update_New_Cat_Name()
{
    // With no host nothing happens, not even a refresh of the field.
    if (!Host())
        return;
    // last_row is the row whose title the field was showing; when it is unset or past the end, the
    // current selection takes its place.
    if (last_row < 0 || last_row >= m_list->rowCount())
        last_row = Selected_Row();
    if (last_row < 0)
        return;
    // The edit is stored against last_row, the row the text belonged to, before the field moves on
    // to the newly selected row.
    if (new_cat_name_changed) {
        const QString table = Table_Of(last_row);
        QString title = m_name->text().trimmed();
        // An emptied field brings the default title back.
        if (title.isEmpty())
            title = modDATABASE::Category_Description(table);
        // If the store refuses the title, the list keeps the old one; the field is reset from the
        // list below either way.
        if (modDATABASE::Set_Category_Title(table, title)) {
            m_list->item(last_row, kTitleColumn)->setText(title);
            Module1::reload_category_screen = true;
        }
        // Renaming CONTACTS also refreshes the menu descriptions, whether or not the store took
        // the title.
        if (table.compare(QLatin1String("CONTACTS"), Qt::CaseInsensitive) == 0)
            modDATABASE::Update_Menu_Descriptions();
    }
    const int row = Selected_Row();
    last_row = row;
    // The field now follows the selected row. With no selection it is emptied and last_row becomes
    // -1.
    m_name->setText(row >= 0 ? m_list->item(row, kTitleColumn)->text() : QString());
    new_cat_name_changed = false;
}

// ---------------------------------------------------------------- order

void ConfigurationPage::Drop_Row_At(const QPoint& at)
{
    const int from = Selected_Row();
    if (from < 0)
        return;
    // A drop over the lower half of a row inserts after it: with rows 40 high, a drop 25 pixels
    // into row 3 gives 4. A drop below the last row gives rowCount.
    int before = m_list->rowAt(at.y());
    if (before < 0)
        before = m_list->rowCount();
    else if (at.y() >= m_list->rowViewportPosition(before) + m_list->rowHeight(before) / 2)
        ++before;
    Drag_Row(from, before);
}

void ConfigurationPage::Drag_Row(int from, int insert_before)
{
    // Any drop raises ReOrder, even one that moves nothing, so leaving the page writes the order.
    Module1::ReOrder = true;
    // Moving row 2 before row 5 lands it at index 4, because removing row 2 shifts the later rows
    // up. Moving it before row 1 lands it at 1, and before row 3 it stays put.
    const int to = insert_before > from ? insert_before - 1 : insert_before;
    if (from < 0 || from >= m_list->rowCount() || to == from)
        return;
    // The title field keeps its row, wherever that row moves.
    const QString edited = Host() && last_row >= 0 ? Table_Of(last_row) : QString();
    m_moving = true;
    QList<QTableWidgetItem*> cells;
    for (int column = 0; column < m_list->columnCount(); ++column)
        cells.append(m_list->takeItem(from, column));
    m_list->removeRow(from);
    m_list->insertRow(to);
    for (int column = 0; column < cells.size(); ++column)
        m_list->setItem(to, column, cells.at(column));
    m_list->selectRow(to);
    if (!edited.isEmpty())
        last_row = Row_Of(edited);
    m_moving = false;
}

Tool_Layout ConfigurationPage::Tools() const
{
    Tool_Layout tools;
    tools.right_row = {Toolbar::HOME};
    return tools;
}

void ConfigurationPage::Open_Page()
{
    // Each opening reloads from the store and drops any title edit not yet stored.
    Listbox_CONFIGURE_Load();
    last_row = -1;
    m_list->clearSelection();
    m_name->clear();
    new_cat_name_changed = false;
}

void ConfigurationPage::Page_Shown()
{
    m_header->update();
}

// The categories read the new order when they are shown next.
void ConfigurationPage::Leave_Page()
{
    if (Module1::ReOrder) {
        Leave_Config_Screen();
        Module1::reload_category_screen = true;
    }
    m_list->clearSelection();
}

void ConfigurationPage::Leave_Config_Screen()
{
    QStringList tables;
    for (int row = 0; row < m_list->rowCount(); ++row)
        tables.append(Table_Of(row));
    // The order is written top to bottom, as table names.
    modDATABASE::Write_Category_Order(tables);
}

// ---------------------------------------------------------------- buttons

// Every title, hidden category and the order the user gave are lost: the
// reset asks first.
void ConfigurationPage::pbDEFAULTS_Action()
{
    const QString question = QStringLiteral("Reset Defaults?^Every category gets back its own title and place and "
                                            "is shown again.")
        + Module1::EOL() + QStringLiteral("Are you sure?");
    if (Module1::Show_Message(question, kResetQuestionFlags) != Module1::kYes)
        return;
    // If the store refuses the reset, no flag is raised and the page stays.
    if (!modDATABASE::Reset_Categories())
        return;
    Module1::reload_category_screen = true;
    // The host goes straight to the category list, whose Open_Page rebuilds it because the flag is
    // raised.
    if (Page_Host* w = Host())
        w->Switch_Panel(Page::Category_List, false);
}

void ConfigurationPage::pbUSER_FIELDS_Action()
{
    // Runs whatever the seam holds; by default nothing happens.
    User_Fields_Dialog()();
}
