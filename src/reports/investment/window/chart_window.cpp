/*
 * A dialog that shows one stock chart, trend or pie, chosen by a one-letter code, on a canvas
 * filling the window, and prints the same chart on request. Each repaint calls Draw with printing
 * false; the Print button opens a print job and calls Draw with printing true on its page. The
 * data check runs only in Event_Open and before printing, so a repaint never raises a warning.
 * Show_Chart_Window gets the window from One_Window, runs Event_Open and then runs the window
 * modally.
 */
#include "reports/investment/window/chart_window.h"

#include "fields/controls/Canvas.h"
#include "reports/engine/page_framework.h"
#include "reports/investment/chart_drawing.h"
#include "shell/core/InterfacePictures.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

winGRAPH::Chart_Kind winGRAPH::Kind_Of(const QString& chart)
{
    // The code is trimmed and compared without case, so " p " gives the pie; any other code gives
    // None, which draws nothing and never warns.
    const QString code = chart.trimmed();
    if (code.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
        return Chart_Kind::Pie;
    if (code.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
        return Chart_Kind::Trend;
    return Chart_Kind::None;
}

bool winGRAPH::Has_Data() const
{
    switch (m_kind) {
    case Chart_Kind::Trend: return modCHARTS::Has_Trend_Data(m_account);
    case Chart_Kind::Pie: return modCHARTS::Has_Pie_Data();
    case Chart_Kind::None: break;
    }
    return false;
}

void winGRAPH::Draw(Page_Surface& g, bool printing) const
{
    if (m_kind == Chart_Kind::Pie)
        modCHARTS::Draw_Pie(g, printing);
    else if (m_kind == Chart_Kind::Trend)
        // On the window the chart leaves the Print button's corner free.
        modCHARTS::Draw_Chart(g, m_account, printing, printing ? QRect() : BevelButton1->geometry());
}

winGRAPH::winGRAPH(const QString& chart, int account)
    : m_kind(Kind_Of(chart))
    , m_account(account)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(kWidth, kHeight);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);
    setSizeGripEnabled(false);

    // The canvas must exist before the button, which is its child; Draw reads the button's
    // geometry on every repaint.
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
    if (m_kind == Chart_Kind::Trend)
        setWindowTitle(QStringLiteral("Trend Chart"));
    else if (m_kind == Chart_Kind::Pie)
        setWindowTitle(QStringLiteral("Distribution Pie Chart"));
    if (m_kind != Chart_Kind::None && !Has_Data())
        modCHARTS::No_Data_Warning();
}

void winGRAPH::Canvas1_Paint(QPainter& painter)
{
    Page_Surface g(painter);
    Draw(g, false);
}

void winGRAPH::BevelButton1_Action()
{
    if (m_kind == Chart_Kind::None)
        return;
    if (!Has_Data()) {
        modCHARTS::No_Data_Warning();
        return;
    }
    std::unique_ptr<Page_Surface> page = modREPORTS::Get_Printer_Graphic(2);
    // A null page, as when the print dialog is cancelled, ends here with nothing printed.
    if (!page)
        return;
    Draw(*page, true);
    // The job goes to the printer as the page is let go.
}

namespace modREPORTS {

void Show_Chart_Window(const QString& chart, const int account)
{
    // One_Window is passed the chart code and account; Event_Open sets the title and may warn
    // before the modal loop starts.
    winGRAPH* window = One_Window<winGRAPH>(chart, account);
    window->Event_Open();
    window->exec();
}

} // namespace modREPORTS
