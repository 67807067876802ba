#include "navigation/RecordListPage.h"

#include "fields/controls/ControlSet.h"
#include "fields/controls/ListBoxHeader.h"
#include "fields/controls/control_making.h"
#include "fields/controls/RecordGate.h"
#include "fields/run_state.h"
#include "navigation/RecordListModel.h"
#include "navigation/RecordListView.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/run_state_queries.h"

#include <QLabel>
#include <QMenu>
#include <QPixmap>

using namespace MainWindowControls;

namespace {

// The toolbar buttons whose state the context menu copies.
constexpr int kAddButton = 2;
constexpr int kDeleteButton = 3;
constexpr int kPrintButton = 5;
// The membership column's configured width.
constexpr int kMembershipClaim = 20;

bool Is(const QString& table, const char* name)
{
    return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Only the lists of contacts and recipes have a mailing list or cookbook.
bool Membership_Mode()
{
    return (Is(Module1::current_table, "CONTACTS") || Is(Module1::current_table, "RECIPES"))
        && !Module1::Current_List().isEmpty();
}

} // namespace

RecordListPage::RecordListPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
    , m_controls(controls)
    , m_list(controls.Add(QStringLiteral("lb_SELECT"), new RecordListView(this)))
    , m_search(*this, [this](int record_id) { return Show_Record(record_id); })
{
    setObjectName(QStringLiteral("RecordListPage"));
    Place(*m_list, QRect(20, 161, 960, 488), kPageOrigin);
    QFont font = m_list->font();
    font.setFamily(modOPTIONS::optionFONTData);
    m_list->setFont(font);
    Set_Text_Size(*m_list, modOPTIONS::optionFONTDataSize);

    QLabel* hint = controls.Add(
        QStringLiteral("lbl"), 3,
        Make_Label(this, QStringLiteral("You can also Double click selection to view/edit"), 16, Qt::AlignHCenter));
    Set_Italic(*hint);
    Make_Opaque(*hint);
    Place(*hint, QRect(0, 673, 1000, 20), kPageOrigin);

    // Drawn over the list's top edge; it follows the list once bound.
    m_header = controls.Add(QStringLiteral("ListBoxHeader2"), new ListBoxHeader(this));
    m_header->setFocusPolicy(Qt::NoFocus);
    Place(*m_header, QRect(70, 136, 100, 25), kPageOrigin);
    m_header->Attach_to_Listbox(m_list, true);

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RecordListPage::lb_SELECT_Change);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &RecordListPage::lb_SELECT_DoubleClick);
    connect(&m_list->Rows(), &RecordListModel::Membership_Toggled, this, &RecordListPage::lb_SELECT_CellAction);
    connect(m_list, &QWidget::customContextMenuRequested, this, &RecordListPage::Show_Context_Menu);
}

// ---------------------------------------------------------------- page

Tool_Layout RecordListPage::Tools() const
{
    Tool_Layout tools;
    tools.left_row = {Toolbar::PREV, Toolbar::NEXT, Toolbar::ADD, Toolbar::DEL, Toolbar::CANCEL, Toolbar::PRINT};
    tools.right_row = {Toolbar::HOME, Toolbar::FAV};
    tools.low_pref_help = QStringLiteral("Customize Column Display");
    tools.logo = false;
    tools.record_tools = true;
    return tools;
}

void RecordListPage::Open_Page()
{
    if (Module1::reload_record_screen)
        Listbox_SELECT_Load();
    if (Row_Count() > 0 && Selected_Row() < 0)
        m_list->selectRow(0);
    m_list->setFocus();
}

void RecordListPage::Key_Down(const QString& key)
{
    if (!Module1::Enter_KEY(key) || !Row_Chosen())
        return;
    if (Page_Host* main = Host())
        main->action_CURRENT_RECORD();
}

bool RecordListPage::Row_Chosen() const
{
    return Selected_Row() >= 0;
}

int RecordListPage::Row_Count() const
{
    return m_list->Rows().rowCount();
}

int RecordListPage::Selected_Row() const
{
    return m_list->Selected_Row();
}

int RecordListPage::Record_ID(int row) const
{
    return m_list->Rows().Record_ID(row);
}

void RecordListPage::Select_Row(int row)
{
    if (row >= 0 && row < Row_Count())
        m_list->selectRow(row);
}

void RecordListPage::Clear_Selection()
{
    m_list->clearSelection();
}

QVector<int> RecordListPage::Ticked_Records() const
{
    const RecordListModel& rows = m_list->Rows();
    QVector<int> ticked;
    if (!rows.Has_Membership())
        return ticked;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const bool member = rows.data(rows.index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
        if (member && rows.Record_ID(row) > 0)
            ticked << rows.Record_ID(row);
    }
    return ticked;
}

// ---------------------------------------------------------------- loading

void RecordListPage::Listbox_SELECT_Load()
{
    const int previous_row = m_list->Selected_Row();
    // Read again, the list keeps the record in force wherever it now sorts.
    const int record_in_force = Lists(Module1::current_table) ? Module1::Record_ID[0] : -1;
    if (Module1::current_table.isEmpty())
        return;
    if (Is(Module1::current_table, "DOCUMENTS")) {
        if (Page_Host* main = Host())
            main->Switch_Panel(Page::Documents, false);
        return;
    }
    const std::optional<qsizetype> listed = Read_Rows();
    if (!listed)
        return;
    if (*listed == 0) {
        if (Page_Host* main = Host())
            main->action_ADD();
    }
    else {
        const int kept_row = m_list->Rows().Row_Of_Record(record_in_force);
        Show_List(kept_row >= 0 ? kept_row : previous_row);
    }
    if (Page_Host* main = Host())
        main->Repaint_Banner();
}

void RecordListPage::Reload_Rows()
{
    if (Module1::current_table.isEmpty() || Is(Module1::current_table, "DOCUMENTS"))
        return;
    // Emptying the list makes no record current: the current one stays.
    m_keeping_row = true;
    Read_Rows();
    m_keeping_row = false;
    Follow_Record(Module1::current_table, Module1::Record_ID[0]);
}

std::optional<qsizetype> RecordListPage::Read_Rows()
{
    QVector<modDATABASE::List_Column> columns;
    modDATABASE::List_Rows rows;
    // The error has been shown; the list must not offer rows of a category
    // it no longer lists, nor may the failure pass for an empty category.
    if (!Load_Rows(columns, rows)) {
        Empty_List();
        return std::nullopt;
    }
    const qsizetype count = rows.ids.size();
    Fill_List(columns, std::move(rows), Membership_Mode());
    m_listed_table = Module1::current_table;
    // Cleared before any page switch, which would load the list again.
    Module1::reload_record_screen = false;
    return count;
}

bool RecordListPage::Load_Rows(QVector<modDATABASE::List_Column>& columns, modDATABASE::List_Rows& rows)
{
    Module1::src_table = QStringLiteral("zsys_category_display");
    modDATABASE::List_Row_Query query;
    query.table = Module1::current_table;
    query.order_by = Module1::Get_Sort_Order(Module1::current_table);
    if (!modDATABASE::Read_List_Columns(Module1::current_table, columns))
        return false;
    for (const modDATABASE::List_Column& column : std::as_const(columns))
        query.fields.append(column.field_name);
    if (Membership_Mode()) {
        query.list_table = modDATABASE::get_list_table();
        query.list_name = Module1::Current_List();
    }
    return modDATABASE::Read_List_Rows(query, rows);
}

void RecordListPage::Fill_List(const QVector<modDATABASE::List_Column>& columns, modDATABASE::List_Rows rows, bool membership)
{
    QVector<RecordListModel::Column> shown;
    if (membership)
        shown.append({QStringLiteral("pc_id"), QString(), kMembershipClaim, RecordListModel::kMembershipType});
    for (const modDATABASE::List_Column& column : columns)
        shown.append({column.field_name, column.heading, column.width, column.inp_type});

    // Emptied by code, the selection still tells that no record is current.
    if (m_list->Selected_Row() >= 0)
        m_list->clearSelection();
    RecordListModel& model = m_list->Rows();
    model.Load(shown, std::move(rows), m_list->font(), m_list->width());
    m_list->Apply_Column_Widths(ListColumns::Column_Widths(model.Claims(), m_list->width()));
    m_header->Clear();
    for (const RecordListModel::Column& column : std::as_const(shown))
        m_header->Add_Header(column.heading);
}

void RecordListPage::Empty_List()
{
    modDATABASE::List_Rows none;
    Fill_List({}, std::move(none), false);
    m_listed_table.clear();
}

// The row asked for is selected (the last row when the list got shorter,
// the first when none was).
void RecordListPage::Show_List(int wanted_row)
{
    Page_Host* main = Host();
    if (main)
        main->Switch_Panel(Page::Record_List, false);
    int row = std::min(wanted_row, m_list->Rows().rowCount() - 1);
    if (row < 0) {
        if (main)
            main->Set_Pointer(m_list->Selected_Row());
        row = 0;
    }
    m_header->update();
    m_list->selectRow(row);
    m_list->setFocus();
}

void RecordListPage::lb_SELECT_Change()
{
    // The row of the record kept on the entry page is being put back.
    if (m_keeping_row)
        return;
    const int row = m_list->Selected_Row();
    Page_Host* main = Host();
    const bool valid = row >= 0 && row < m_list->Rows().rowCount();
    // The entry page is left for the row's record only once the record it
    // shows is saved; a refused save keeps both the page and the row.
    if (valid && main && main->Current_Page() == Page::Record_Entry && !Record_Gate::May_Leave()) {
        Keep_Row(Module1::Record_Pointer);
        main->update_nav_label();
        return;
    }
    Module1::Record_Pointer = -1;
    Module1::Record_ID[0] = -1;
    if (valid) {
        Module1::Record_Pointer = row;
        Module1::Record_ID[0] = m_list->Rows().Record_ID(row);
        if (main && main->Current_Page() == Page::Record_Entry)
            main->Load_Current_Record();
    }
    if (!main)
        return;
    main->Button_Update();
    main->Set_Pointer(row);
}

void RecordListPage::Keep_Row(int row)
{
    m_keeping_row = true;
    if (row >= 0 && row < m_list->Rows().rowCount())
        m_list->selectRow(row);
    else
        m_list->clearSelection();
    m_keeping_row = false;
}

// A double click below the last record opens nothing: only a row reports one.
void RecordListPage::lb_SELECT_DoubleClick()
{
    if (Page_Host* main = Host()) {
        main->Reset_Lockdown();
        main->action_CURRENT_RECORD();
    }
}

// A failed write has been shown; the box keeps what the user clicked.
void RecordListPage::lb_SELECT_CellAction(int row, bool member)
{
    if (Module1::Current_List().isEmpty())
        return;
    modDATABASE::Set_List_Member(modDATABASE::get_list_table(), Module1::Current_List(),
                                 m_list->Rows().Record_ID(row), member);
}

QMenu* RecordListPage::lb_SELECT_ConstructContextualMenu()
{
    auto* menu = new QMenu(this);
    const int row = Selected_Row();
    const int record = row >= 0 ? Record_ID(row) : -1;
    const auto add = [this, menu, record](const QString& caption, const QString& tag, const char* icon, int button) {
        QAction* item = menu->addAction(QPixmap::fromImage(Pictures::named(QString::fromLatin1(icon))), caption);
        item->setData(tag);
        item->setEnabled(m_controls.Get<QWidget>(QStringLiteral("btn_tool"), button)->isEnabled());
        // The command runs once the menu has closed and its click is over:
        // the command may switch pages, and the menu goes as it closes.
        connect(item, &QAction::triggered, this, [this, tag, record] {
            QMetaObject::invokeMethod(
                this,
                [this, tag, record] {
                    Page_Host* main = Host();
                    if (!main)
                        return;
                    // It acts on the row the menu was opened on, whatever
                    // was opened meanwhile; on no other, when that row has
                    // gone or the record shown cannot be left for it.
                    if (record >= 0 && Module1::Record_ID[0] != record)
                        Show_Record(record);
                    if (record >= 0 && Module1::Record_ID[0] != record)
                        return;
                    main->action_COMMAND(tag);
                },
                Qt::QueuedConnection);
        });
    };
    add(QStringLiteral("Edit/View current record"), QStringLiteral("CUR_REC"), "small_edit", kDeleteButton);
    menu->addSeparator();
    add(QStringLiteral("Add a new record"), QStringLiteral("ADD"), "small_add", kAddButton);
    add(QStringLiteral("Delete this record"), QStringLiteral("DEL"), "small_delete", kDeleteButton);
    add(QStringLiteral("Print"), QStringLiteral("PRINT"), "small_printer", kPrintButton);
    return menu;
}

void RecordListPage::Show_Context_Menu(const QPoint& at)
{
    QMenu* menu = lb_SELECT_ConstructContextualMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_list->viewport()->mapToGlobal(at));
}

void RecordListPage::Search_FOR(const QString& text)
{
    m_search.Search_FOR(text);
}

void RecordListPage::Search_Next()
{
    m_search.Search_Next();
}

void RecordListPage::Drop_Search()
{
    m_search.Drop();
}

// The list's rows come with the reading of the categories' records; until
// then no record has a row to show.
bool RecordListPage::Show_Record(int record_id)
{
    return m_list->Select_Record(record_id);
}

void RecordListPage::Follow_Record(const QString& table, int record_id)
{
    const int row = Lists(table) ? m_list->Rows().Row_Of_Record(record_id) : -1;
    Keep_Row(row);
    if (row >= 0)
        m_list->scrollTo(m_list->Rows().index(row, 0));
    Module1::Record_Pointer = row;
}

bool RecordListPage::Lists(const QString& table) const
{
    return !m_listed_table.isEmpty() && table.compare(m_listed_table, Qt::CaseInsensitive) == 0;
}
