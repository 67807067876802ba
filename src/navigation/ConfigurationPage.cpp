#include "navigation/ConfigurationPage.h"

#include "fields/controls/ListBoxHeader.h"
#include "mainwindow/ControlSet.h"
#include "mainwindow/control_making.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace MainWindowControls;

namespace {

// Check box, title and source table: the title takes what the others leave.
constexpr int kCheckColumn = 28;
constexpr int kSourceColumn = 160;

QPushButton* Make_Push_Button(QWidget* parent, const QString& caption, const QRect& window_rect)
{
    auto* button = new QPushButton(caption, parent);
    button->setDefault(false);
    button->setAutoDefault(false);
    Place(*button, window_rect, kPageOrigin);
    return button;
}

} // namespace

ConfigurationPage::ConfigurationPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConfigurationPage"));
    QTableWidget* list = controls.Add(QStringLiteral("lb_CONFIGURE"), Make_List(this, 3, 40, 20));
    list->setColumnWidth(0, kCheckColumn);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setColumnWidth(2, kSourceColumn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setDragDropMode(QAbstractItemView::InternalMove);
    Place(*list, QRect(20, 213, 960, 436), kPageOrigin);

    auto* header = controls.Add(QStringLiteral("ListBoxHeader3"), new ListBoxHeader(this));
    header->setFocusPolicy(Qt::NoFocus);
    Place(*header, QRect(188, 174, 100, 40), kPageOrigin);
    header->Attach_to_Listbox(list, true);
    header->Add_Header(QStringLiteral(" "));
    header->Add_Header(QStringLiteral("Category"));
    header->Add_Header(QStringLiteral("Source"));

    QLabel* title = controls.Add(QStringLiteral("lbl"), 0, Make_Label(this, QStringLiteral("Enter New Title"), 18, Qt::AlignLeft));
    Place(*title, QRect(22, 140, 137, 20), kPageOrigin);

    QLineEdit* name = controls.Add(QStringLiteral("new_cat_name"), Make_Text_Field(this, 18));
    Place(*name, QRect(188, 140, 792, 28), kPageOrigin);

    controls.Add(QStringLiteral("pbDEFAULTS"), Make_Push_Button(this, QStringLiteral("Reset Defaults"), QRect(870, 665, 110, 20)));
    // Shown only while a user category is chosen in the list.
    controls.Add(QStringLiteral("pbUSER_FIELDS"), Make_Push_Button(this, QStringLiteral("User Fields"), QRect(734, 665, 110, 20)))
        ->hide();

    QLabel* hint = controls.Add(QStringLiteral("lbl"), 5,
                                Make_Label(this, QStringLiteral("Drag rows to change display order."), 16, Qt::AlignHCenter));
    Set_Italic(*hint);
    Place(*hint, QRect(300, 673, 400, 20), kPageOrigin);
}

// The categories are read in with the configuration commands; until then
// the list keeps what it holds.
void ConfigurationPage::Listbox_CONFIGURE_Load() {}

// Nothing can be dragged before the list is filled.
void ConfigurationPage::Leave_Config_Screen() {}
