#include "navigation/RecordListPage.h"

#include "fields/controls/ListBoxHeader.h"
#include "fields/run_state.h"
#include "mainwindow/ControlSet.h"
#include "mainwindow/control_making.h"

#include <QLabel>
#include <QTableWidget>

using namespace MainWindowControls;

RecordListPage::RecordListPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
    , m_search([this](int record_id) { Show_Record(record_id); })
{
    setObjectName(QStringLiteral("RecordListPage"));
    QTableWidget* list = controls.Add(QStringLiteral("lb_SELECT"), Make_List(this, 1, 25, 0));
    Place(*list, QRect(20, 161, 960, 488), kPageOrigin);

    QLabel* hint = controls.Add(
        QStringLiteral("lbl"), 3,
        Make_Label(this, QStringLiteral("You can also Double click selection to view/edit"), 16, Qt::AlignHCenter));
    Set_Italic(*hint);
    Make_Opaque(*hint);
    Place(*hint, QRect(0, 673, 1000, 20), kPageOrigin);

    // Drawn over the list's top edge; it follows the list once bound.
    auto* header = controls.Add(QStringLiteral("ListBoxHeader2"), new ListBoxHeader(this));
    header->setFocusPolicy(Qt::NoFocus);
    Place(*header, QRect(70, 136, 100, 25), kPageOrigin);
    header->Attach_to_Listbox(list, true);
}

// The rows themselves come with the reading of the categories' records.
void RecordListPage::Listbox_SELECT_Load()
{
    if (Module1::current_table.isEmpty())
        return;
    Module1::reload_record_screen = false;
}

void RecordListPage::Search_FOR(const QString& text)
{
    m_search.Search_FOR(text);
}

void RecordListPage::Search_Next()
{
    m_search.Search_Next();
}

// The list's rows come with the reading of the categories' records; until
// then no record has a row to show.
void RecordListPage::Show_Record(int /*record_id*/) {}
