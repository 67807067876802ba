#include "reports/investment/window/chart_window.h"

#include "fields/controls/Canvas.h"
#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "reports/investment/chart_drawing.h"
#include "shell/core/InterfacePictures.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

enum class Chart_Kind
{
    None,
    Trend,
    Pie,
};

Chart_Kind Current_Kind()
{
    const QString answer = Module1::Dialog_Answer.trimmed();
    if (answer.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
        return Chart_Kind::Pie;
    if (answer.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
        return Chart_Kind::Trend;
    return Chart_Kind::None;
}

bool Has_Data(Chart_Kind kind)
{
    switch (kind) {
    case Chart_Kind::Trend: return modCHARTS::Has_Trend_Data(Module1::Dialog_Setup);
    case Chart_Kind::Pie: return modCHARTS::Has_Pie_Data();
    case Chart_Kind::None: break;
    }
    return false;
}

void Draw(Page_Surface& g, Chart_Kind kind, bool printing)
{
    if (kind == Chart_Kind::Pie)
        modCHARTS::Draw_Pie(g, printing);
    else if (kind == Chart_Kind::Trend)
        modCHARTS::Draw_Chart(g, Module1::Dialog_Setup, printing);
}

} // namespace

winGRAPH::winGRAPH()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(kWidth, kHeight);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);
    setSizeGripEnabled(false);

    auto* canvas = new Canvas(this);
    connect(canvas, &Canvas::Paint, this, &winGRAPH::Canvas1_Paint);
    Canvas1 = canvas;
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(0, 0, kWidth, kHeight);

    BevelButton1 = new QToolButton(Canvas1);
    BevelButton1->setObjectName(QStringLiteral("BevelButton1"));
    BevelButton1->setText(QStringLiteral("Print"));
    BevelButton1->setIcon(QPixmap::fromImage(Pictures::small_printer()));
    BevelButton1->setIconSize(QSize(16, 16));
    BevelButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BevelButton1->setGeometry(8, 8, 70, 22);
    connect(BevelButton1, &QToolButton::clicked, this, &winGRAPH::BevelButton1_Action);
}

void winGRAPH::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The canvas follows all four edges.
    Canvas1->setGeometry(rect());
}

void winGRAPH::Event_Open()
{
    const Chart_Kind kind = Current_Kind();
    if (kind == Chart_Kind::Trend)
        setWindowTitle(QStringLiteral("Trend Chart"));
    else if (kind == Chart_Kind::Pie)
        setWindowTitle(QStringLiteral("Distribution Pie Chart"));
    if (kind != Chart_Kind::None && !Has_Data(kind))
        modCHARTS::No_Data_Warning();
}

void winGRAPH::Canvas1_Paint(QPainter& painter)
{
    Page_Surface g(painter);
    Draw(g, Current_Kind(), false);
}

void winGRAPH::BevelButton1_Action()
{
    const Chart_Kind kind = Current_Kind();
    if (kind == Chart_Kind::None)
        return;
    if (!Has_Data(kind)) {
        modCHARTS::No_Data_Warning();
        return;
    }
    std::unique_ptr<Page_Surface> page = modREPORTS::Get_Printer_Graphic(2);
    if (!page)
        return;
    Draw(*page, kind, true);
    // The job goes to the printer as the page is let go.
}

namespace modREPORTS {

void Show_Chart_Window()
{
    winGRAPH* window = One_Window<winGRAPH>();
    window->Event_Open();
    window->exec();
}

} // namespace modREPORTS
