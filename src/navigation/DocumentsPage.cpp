#include "navigation/DocumentsPage.h"

#include "fields/controls/Canvas.h"
#include "mainwindow/ControlSet.h"
#include "mainwindow/control_making.h"
#include "store/modDATABASE.h"

using namespace MainWindowControls;

DocumentsPage::DocumentsPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DocumentsPage"));
    // Its lower 25 pixels reach below the window and are never seen.
    Place(*controls.Add(QStringLiteral("canvasDocuments"), new Canvas(this)), QRect(0, 136, 1000, 586), kPageOrigin);
}

QString DocumentsPage::PDOC_Title()
{
    return modDATABASE::Get_Table_Description(QStringLiteral("DOCUMENTS"));
}
