#include "navigation/IconGridPage.h"

#include "fields/controls/Canvas.h"
#include "mainwindow/ControlSet.h"
#include "mainwindow/control_making.h"

using namespace MainWindowControls;

IconGridPage::IconGridPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("IconGridPage"));
    Place(*controls.Add(QStringLiteral("canvasICONS"), new Canvas(this)), QRect(0, 63, 1000, 586), kPageOrigin);
}
