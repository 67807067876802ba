#include "recordscreen/SubRecordBlock.h"

#include "fields/controls/Canvas.h"
#include "fields/controls/ControlSet.h"
#include "fields/controls/list_selection.h"
#include "fields/controls/ListBoxHeader.h"
#include "fields/controls/myTextField.h"
#include "fields/controls/one_window.h"
#include "fields/controls/PageHost.h"
#include "fields/controls/RecordGate.h"
#include "fields/messages.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "recordscreen/SegmentedControl.h"
#include "recordscreen/SubRecordPainter.h"
#include "recordscreen/core/sub_record_views.h"
#include "shell/core/InterfacePictures.h"
#include "store/modDATABASE.h"
#include "subrecords/winTABLE_401K.h"
#include "subrecords/winTABLE_RX.h"
#include "subrecords/winTABLE_RX_CONTACTS.h"

#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>
#include <optional>

using namespace SubRecordViews;

namespace {

enum Data_Button { kAdd, kDelete, kEdit };

const QString kAddTag = QStringLiteral("ADD");
const QString kDeleteTag = QStringLiteral("DEL");
const QString kEditTag = QStringLiteral("EDIT");

std::optional<int> View_Shown()
{
    return Shown_View(Module1::current_table, Module1::Medical_Sub_Table);
}

// An editor shown modally; exec() deletes it when it closes.
template <typename Editor>
void Run_Modal(SubRecordParent& parent)
{
    One_Window<Editor>(parent)->exec();
}

} // namespace

SubRecordBlock::SubRecordBlock(const ControlSet& controls, const Hosted_Page& page, QObject* parent)
    : QObject(parent)
    , m_page(page)
    , m_title(controls.Get<myTextField>(QStringLiteral("inp_TEXT"), 0))
    , m_list(controls.Get<QTableWidget>(QStringLiteral("inp_LISTBOX")))
    , m_header(controls.Get<ListBoxHeader>(QStringLiteral("inp_HEADER")))
    , m_segments(controls.Get<SegmentedControl>(QStringLiteral("inp_SEGCTRL")))
    , m_logo(controls.Get<Canvas>(QStringLiteral("inp_LOGO")))
    , m_viewport(m_list->viewport())
{
    for (int i = 0; i < int(m_buttons.size()); ++i)
        m_buttons[i] = controls.Get<QToolButton>(QStringLiteral("btn_data"), i);
    new SubRecordPainter(m_list);
    Connect_Controls();
}

void SubRecordBlock::Connect_Controls()
{
    connect(m_segments, &SegmentedControl::Action, this, &SubRecordBlock::inp_SEGCTRL_Action);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &SubRecordBlock::inp_LISTBOX_Change);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { inp_LISTBOX_DoubleClick(row); });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &SubRecordBlock::Show_Contextual_Menu);
    connect(m_logo, &Canvas::Paint, this, &SubRecordBlock::inp_LOGO_Paint);
    connect(m_buttons[kAdd], &QToolButton::clicked, this, [this] { Ref_Record_EDIT(true); });
    connect(m_buttons[kDelete], &QToolButton::clicked, this, &SubRecordBlock::Ref_Record_DELETE);
    connect(m_buttons[kEdit], &QToolButton::clicked, this, [this] { Ref_Record_EDIT(false); });
    m_list->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

Page_Host* SubRecordBlock::Host() const
{
    return m_page.Host();
}

// ---------------------------------------------------------------- the list

void SubRecordBlock::Setup_Table_Relation()
{
    m_list->setRowCount(0);
    m_header->Clear();
    const std::optional<int> view = View_Shown();
    if (!view)
        return;
    for (const QString& title : Header_Titles(*view))
        m_header->Add_Header(title);
    m_widths = Column_Widths(*view);
    Apply_Column_Widths();
}

// Widths are worked out on the space the rows have, so that a scroll bar
// coming or going makes the columns fit again. A list not on screen has
// not laid out its rows' space yet: it takes all within its frame.
void SubRecordBlock::Apply_Column_Widths()
{
    if (m_widths.isEmpty())
        return;
    const int width = m_list->isVisible() ? m_list->viewport()->width() : m_list->maximumViewportSize().width();
    const QVector<int> pixels = Column_Pixels(m_widths, width);
    for (int column = 0; column < kColumns && column < int(pixels.size()); ++column) {
        m_list->setColumnHidden(column, pixels[column] == 0);
        if (pixels[column] > 0)
            m_list->setColumnWidth(column, pixels[column]);
    }
    m_header->update();
}

void SubRecordBlock::Ref_Record_LOAD()
{
    m_list->setRowCount(0);
    if (Parent_Of(Module1::current_table) == Parent::Medical)
        Setup_Table_Relation();
    if (const std::optional<int> view = View_Shown())
        for (const Query& query : Queries(*view, Module1::Record_ID[0]))
            Add_Rows(query, *view);
    m_list->clearSelection();
    m_list->viewport()->update();
    Update_LB_Buttons();
    if (Page_Host* host = Host())
        host->Button_Update();
}

// A failed query has shown its error and adds nothing. The rows are read
// whole before they are listed: the stock view orders its transactions as
// they read, and works each growth out from the rows below.
void SubRecordBlock::Add_Rows(const Query& query, int view)
{
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select_Bound(query.statement, query.values, rs) || !rs)
        return;
    QVector<QHash<QString, QString>> found;
    found.reserve(rs->RecordCount());
    for (; !rs->EOF_(); rs->MoveNext()) {
        QHash<QString, QString> columns;
        for (int c = 0; c < rs->FieldCount(); ++c)
            columns.insert(rs->ColumnName(c).toUpper(), rs->IdxField(c).StringValue());
        found.append(std::move(columns));
    }
    QVector<Stored_Row> stored;
    stored.reserve(found.size());
    for (const QHash<QString, QString>& columns : found)
        stored.append([&columns](const QString& column) { return columns.value(column.toUpper()); });
    for (const Listed_Row& row : Listed_Rows(view, query.stopped_group, stored))
        Add_Row(row.cells, row.id);
}

void SubRecordBlock::Add_Row(const QStringList& cells, int id)
{
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    for (int column = 0; column < kColumns; ++column)
        m_list->setItem(row, column, new QTableWidgetItem(cells.value(column)));
    m_list->item(row, 0)->setData(Qt::UserRole, id);
}

int SubRecordBlock::Selected_Row() const
{
    return ::Selected_Row(*m_list);
}

void SubRecordBlock::Update_LB_Buttons()
{
    const bool row_chosen = Selected_Row() >= 0;
    m_buttons[kAdd]->setEnabled(true);
    m_buttons[kDelete]->setEnabled(row_chosen);
    m_buttons[kEdit]->setEnabled(row_chosen);
}

// ---------------------------------------------------------------- commands

void SubRecordBlock::Ref_Record_EDIT(bool add)
{
    const std::optional<int> view = View_Shown();
    const QTableWidgetItem* chosen = add ? nullptr : m_list->item(Selected_Row(), 0);
    if (!view || (!add && !chosen) || !Host())
        return;
    const int row_id = add ? -1 : chosen->data(Qt::UserRole).toInt();
    Module1::Dialog_Setup = 0;
    // Only an editor's Cancel sets the flag that an add starts without, so
    // an edit runs once and an add until it is cancelled.
    do {
        Module1::Record_ID[1] = row_id;
        modDATABASE::User_Cancel = !add;
        if (*view != kStockView)
            Module1::Dialog_Setup = *view;
        Run_Editor(*view);
        Ref_Record_LOAD();
    } while (!modDATABASE::User_Cancel);

    if (*view == kStockView)
        modDATABASE::Update_STOCK_Values();
    Select_Remembered_Row();
}

// The row the list had when it lost the focus, when the list still has it.
void SubRecordBlock::Select_Remembered_Row()
{
    const int remembered = Module1::inp_lb_listindex;
    if (remembered >= 0 && remembered < m_list->rowCount())
        m_list->selectRow(remembered);
    else
        m_list->clearSelection();
}

void SubRecordBlock::Run_Editor(int view)
{
    SubRecordParent& parent = *this;
    switch (view) {
    case kMedications: Run_Modal<winTABLE_RX>(parent); break;
    case 1:
    case 2: Run_Modal<winTABLE_RX_CONTACTS>(parent); break;
    case 3:
    case kAllergies: Run_Modal<winTABLE_RX_CONDITION>(parent); break;
    case kStockView: Run_Modal<winTABLE_401K>(parent); break;
    default: break;
    }
}

// ---------------------------------------------------------------- the parent record

int SubRecordBlock::Parent_ID() const
{
    return Module1::Record_ID[0];
}

QString SubRecordBlock::Parent_Title() const
{
    return m_title->text();
}

void SubRecordBlock::Set_Parent_Title(const QString& title)
{
    m_title->setText(title);
}

bool SubRecordBlock::Store_Parent()
{
    Module1::Set_Record_Changed(true);
    return Record_Gate::Saver()();
}

void SubRecordBlock::Set_Window_Title(const QString& title)
{
    if (Page_Host* host = Host())
        host->Set_Title(title);
}

// An editor coming up asks for this once the list has remembered its row.
void SubRecordBlock::Reselect_List_Row()
{
    if (Module1::inp_lb_listindex < 0)
        m_list->clearSelection();
    else
        m_list->selectRow(Module1::inp_lb_listindex);
}

// The delete names the parent as well as the row, so a row id that is not
// the open record's deletes nothing.
void SubRecordBlock::Ref_Record_DELETE()
{
    const std::optional<int> view = View_Shown();
    if (!view)
        return;
    if (Module1::msgConfirmDelete())
        SubRecords::Delete_Row(Table(*view), Module1::Record_ID[1], Module1::Record_ID[0]);
    if (*view == kStockView)
        modDATABASE::Update_STOCK_Values();
    Ref_Record_LOAD();
}

// ---------------------------------------------------------------- events

void SubRecordBlock::inp_SEGCTRL_Action(int index)
{
    if (index == Module1::Medical_Sub_Table)
        return;
    Module1::Medical_Sub_Table = index;
    m_logo->update();
    Ref_Record_LOAD();
}

void SubRecordBlock::inp_LISTBOX_Change()
{
    Update_LB_Buttons();
    const int row = Selected_Row();
    if (row >= 0 && m_list->item(row, 0))
        Module1::Record_ID[1] = m_list->item(row, 0)->data(Qt::UserRole).toInt();
}

void SubRecordBlock::inp_LISTBOX_DoubleClick(int row)
{
    if (row < 0 || row >= m_list->rowCount())
        return;
    m_list->selectRow(row);
    Ref_Record_EDIT(false);
}

// The row index is remembered for the editors, which select it again.
void SubRecordBlock::inp_LISTBOX_LostFocus()
{
    Module1::inp_lb_listindex = Selected_Row();
    m_list->clearSelection();
}

void SubRecordBlock::inp_LISTBOX_ConstructContextualMenu(QMenu& menu) const
{
    const std::optional<int> view = View_Shown();
    const QString noun = view ? Menu_Noun(*view) : QString();
    const struct
    {
        const char* icon;
        QString caption;
        const QString& tag;
    } items[] = {{"small_add", QStringLiteral("Add a new "), kAddTag},
                 {"small_delete", QStringLiteral("Delete this "), kDeleteTag},
                 {"small_edit", QStringLiteral("Edit this "), kEditTag}};
    for (const auto& item : items) {
        QAction* action = menu.addAction(QPixmap::fromImage(Pictures::named(QString::fromLatin1(item.icon))),
                                         item.caption + noun);
        action->setData(item.tag);
    }
}

void SubRecordBlock::inp_LISTBOX_ContextualMenuAction(const QString& tag)
{
    const bool row_chosen = Selected_Row() >= 0;
    if (tag == kAddTag)
        Ref_Record_EDIT(true);
    else if (tag == kDeleteTag && row_chosen)
        Ref_Record_DELETE();
    else if (tag == kEditTag && row_chosen)
        Ref_Record_EDIT(false);
}

void SubRecordBlock::Show_Contextual_Menu(const QPoint& at)
{
    QMenu menu;
    inp_LISTBOX_ConstructContextualMenu(menu);
    if (QAction* chosen = menu.exec(m_list->viewport()->mapToGlobal(at)))
        inp_LISTBOX_ContextualMenuAction(chosen->data().toString());
}

void SubRecordBlock::inp_LOGO_Paint(QPainter& g) const
{
    if (const std::optional<int> view = View_Shown()) {
        const QImage logo = Pictures::named(Logo(*view));
        Module1::Draw_Picture(g, QRect(QPoint(0, 0), logo.size()), logo);
    }
}

// Return or Enter on a selected row edits it and goes on unhandled; keys
// the list does not use reach the window's key handler as the list passes
// them up. A menu that opens over the list takes no selection away.
bool SubRecordBlock::eventFilter(QObject* watched, QEvent* event)
{
    // While the list is being destroyed it is no list any more: nothing of
    // it is asked then, and the pointers are compared only as objects.
    if (watched == m_viewport) {
        if (event->type() == QEvent::Resize && qobject_cast<QTableWidget*>(m_viewport->parent()))
            Apply_Column_Widths();
        return false;
    }
    if (!qobject_cast<QTableWidget*>(watched))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Selected_Row() >= 0)
            Ref_Record_EDIT(false);
        break;
    }
    case QEvent::FocusIn: m_header->update(); break;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            inp_LISTBOX_LostFocus();
        break;
    default: break;
    }
    return false;
}
