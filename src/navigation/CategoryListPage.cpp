#include "navigation/CategoryListPage.h"

#include "fields/controls/FileBox.h"
#include "fields/run_state.h"
#include "mainwindow/ControlSet.h"
#include "mainwindow/control_making.h"

#include <QLabel>

using namespace MainWindowControls;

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

    auto* list = controls.Add(QStringLiteral("lb_CATEGORY"), new FileBox(this));
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The system font, size 20, rows 40 high.
    list->Reset_Fonts(QString(), 0);
    Place(*list, QRect(20, 63, 960, 586), kPageOrigin);
}

void CategoryListPage::Listbox_CATEGORY_Load()
{
    Module1::reload_category_screen = false;
}
