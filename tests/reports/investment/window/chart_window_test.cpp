/*
 * Tests of the chart window reached through the stock report chooser's print command.
 * ChartWindowTest adds the chart routines to the base chart fixture, and Three_Accounts seeds
 * three valued accounts with their transactions. Run_Chart registers a handler for the window's
 * appearance, runs the chooser's call and checks that the window showed. Each test inspects the
 * window inside that handler. The tests cover pie and trend colours sampled from snapshots, growth
 * on resize, printing through the window's button, the blank corner under that button, case-blind
 * chart kinds and the single warning when there is no data.
 */
#include "reports/investment/chart_test_fixture.h"

#include "support/widgets/dialog_script.h"
#include "support/widgets/widget_snapshots.h"

#include "reports/investment/window/chart_routines.h"
#include "reports/investment/window/chart_window.h"
#include "reports/printing/print_command.h"

#include <QApplication>
#include <QToolButton>

namespace {

class ChartWindowTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Registered after the base set-up in every test, because Run_Chart asserts that its call
        // can run.
        modREPORTS::Register_Chart_Routines();
    }

    static void Three_Accounts()
    {
        Valued_Account(1, QStringLiteral("Bonds"), QStringLiteral("100"));
        Valued_Account(2, QStringLiteral("Stocks"), QStringLiteral("100"));
        Valued_Account(3, QStringLiteral("Cash"), QStringLiteral("200"));
        Transaction(1, QStringLiteral("20090215"), QStringLiteral("1"), QStringLiteral("123.45"));
        Transaction(1, QStringLiteral("20100601"), QStringLiteral("2"), QStringLiteral("200"));
        Transaction(2, QStringLiteral("20090501"), QStringLiteral("10"), QStringLiteral("43.5"));
        Transaction(3, QStringLiteral("20101103"), QStringLiteral("1"), QStringLiteral("567.89"));
    }

    // The chart row of the report chooser run by the print command; the act
    // sees the modal window, which is closed afterwards.
    static void Run_Chart(int choice, int account, const std::function<void(winGRAPH&)>& act)
    {
        bool shown = false;
        // The handler must be registered before the runner starts: the window is modal, so the run
        // returns only once the handler has closed it.
        When_Shown<winGRAPH>([&](winGRAPH& window) {
            shown = true;
            act(window);
            window.close();
        });
        // The pair's second member is the account; the tests pass 1 to chart one account and -1
        // otherwise.
        const modREPORTS::Report_Call call = modREPORTS::Report_For(QStringLiteral("STOCK_401K"), choice, {0, account});
        ASSERT_TRUE(modREPORTS::Can_Run(call));
        modREPORTS::Report_Runner()(call);
        EXPECT_TRUE(shown);
    }
};

TEST_F(ChartWindowTest, PieRowShowsThePieModallyAndItGrowsWithTheWindow)
{
    Three_Accounts();
    Run_Chart(modREPORTS::kPieChart, -1, [&](winGRAPH& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Distribution Pie Chart"));
        EXPECT_TRUE(window.isModal());
        EXPECT_GE(window.width(), 800);
        EXPECT_GE(window.height(), 600);
        EXPECT_EQ(window.minimumSize(), QSize(800, 600));
        EXPECT_EQ(window.BevelButton1->geometry(), QRect(8, 8, 70, 22));
        EXPECT_EQ(window.BevelButton1->text(), QStringLiteral("Print"));
        EXPECT_FALSE(window.BevelButton1->icon().isNull());

        const QImage small = Snapshot(window, QStringLiteral("chart-window-pie"));
        const QRect box = Pie_Box(small);
        ASSERT_GT(box.width(), 100);
        // Each slice is sampled at two angles a few degrees inside its edges, so the edge pixels
        // never decide a colour.
        const struct
        {
            double degrees;
            QRgb colour;
        } samples[] = {{274, 0xFF9966}, {358, 0xFF9966}, {4, 0x66CCFF}, {88, 0x66CCFF}, {94, 0xE666FF}, {268, 0xE666FF}};
        for (const auto& sample : samples)
            EXPECT_EQ(Pie_Colour(small, box, sample.degrees), QColor(sample.colour)) << sample.degrees << " degrees";

        window.resize(1200, 900);
        EXPECT_EQ(window.Canvas1->size(), QSize(1200, 900));
        const QRect large = Pie_Box(Snapshot(window, QStringLiteral("chart-window-pie-large")));
        // The window starts at least 800 wide, so 1200 is at most 1.5 times that; requiring more
        // than 14/10 leaves slack. For example, a 300-pixel pie must grow past 420.
        EXPECT_GT(large.width(), box.width() * 14 / 10);
    });
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(ChartWindowTest, TrendRowShowsTheAccountsTrendAndPrintsItOnALandscapePage)
{
    Three_Accounts();
    Run_Chart(modREPORTS::kTrendChart, -1, [&](winGRAPH& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Trend Chart"));
        const QImage picture = Snapshot(window, QStringLiteral("chart-window-trend"));
        EXPECT_EQ(picture.pixelColor(modCHARTS::Get_X(QDate(2010, 6, 1)), modCHARTS::Get_Y(400)), QColor(0xFF9966));
        EXPECT_EQ(window.BevelButton1->parentWidget(), window.Canvas1);
        EXPECT_TRUE(window.BevelButton1->isVisible());

        // The first print is cancelled at the dialog, which leaves nothing printed and the window
        // open. Cancel(false) lets the second click through, so the printed file is job 2 of 2.
        printer.Cancel();
        window.BevelButton1->click();
        EXPECT_FALSE(printer.Printed());
        EXPECT_TRUE(window.isVisible());
        printer.Cancel(false);
        window.BevelButton1->click();
    });
    ASSERT_EQ(printer.Jobs(), 2);
    ASSERT_TRUE(printer.Printed(2));
    printer.Keep(QStringLiteral("chart-window-trend"), 2);
    // An orientation left unset reads as portrait and fails the landscape check.
    EXPECT_EQ(printer.Requests().back().orientation.value_or(QPageLayout::Portrait), QPageLayout::Landscape);
    EXPECT_EQ(Pdf::Pages(printer.File(2)), 1);
    const QString text = Pdf::Text(printer.File(2));
    EXPECT_TRUE(text.contains(QStringLiteral("Stock/401K Historical Trend")));
    EXPECT_TRUE(text.contains(QStringLiteral("Cash")));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The Print button hides nothing of the chart in the window: with it out
// of the way, its corner of the canvas is blank, whether the chart has a
// description line or not.
TEST_F(ChartWindowTest, TheTrendChartLeavesThePrintButtonsCornerFree)
{
    Three_Accounts();
    for (const int account : {-1, 1}) {
        SCOPED_TRACE(account);
        Run_Chart(modREPORTS::kTrendChart, account, [&](winGRAPH& window) {
            // The button is hidden so the snapshot shows the canvas under it, and its geometry
            // still marks the corner to scan.
            window.BevelButton1->hide();
            const QImage picture = Snapshot(window, QStringLiteral("chart-window-trend-corner%1").arg(account));
            const QRect corner = window.BevelButton1->geometry();
            int marked = 0;
            for (int y = corner.top(); y <= corner.bottom(); ++y)
                for (int x = corner.left(); x <= corner.right(); ++x)
                    marked += picture.pixelColor(x, y) != QColor(Qt::white);
            EXPECT_EQ(marked, 0);
            // The top of the plot, at y_axis_max, must lie below the button's corner as well.
            EXPECT_GT(modCHARTS::Get_Y(modCHARTS::y_axis_max), corner.bottom());
        });
    }
}

TEST_F(ChartWindowTest, SingleTrendRowChartsTheAccountTheChooserChose)
{
    Three_Accounts();
    Run_Chart(modREPORTS::kTrendChart, 1, [&](winGRAPH& window) {
        const QImage picture = Snapshot(window, QStringLiteral("chart-window-trend-single"));
        // For account 1 the axis runs from 120 to 400, and the 2010-06-01 point is looked for at
        // the top value, 400.
        EXPECT_FLOAT_EQ(modCHARTS::y_axis_min, 120);
        EXPECT_FLOAT_EQ(modCHARTS::y_axis_max, 400);
        // The plot reaches the window's right edge less half a dot, so the last day's dot is whole.
        EXPECT_EQ(modCHARTS::x_axis_left + modCHARTS::x_axis_w, window.width() - 6);
        EXPECT_EQ(picture.pixelColor(modCHARTS::Get_X(QDate(2010, 6, 1)), modCHARTS::Get_Y(400)), QColor(0xFF9966));
    });
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(ChartWindowTest, ChartKindIsReadWithoutRegardToCase)
{
    Three_Accounts();
    const struct
    {
        const char* answer;
        const char* title;
    } cases[] = {{"C", "Trend Chart"}, {"c", "Trend Chart"}, {"P", "Distribution Pie Chart"},
                 {"p", "Distribution Pie Chart"}, {"X", "Untitled"}};
    for (const auto& c : cases) {
        // The window is opened directly with the kind's letter rather than through the chooser, so
        // the letter's case reaches the window unchanged.
        Open_Dialog<winGRAPH> window(QString::fromLatin1(c.answer), -1);
        window->Event_Open();
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.title));
        const QImage picture = window->grab().toImage();
        // The pixel at (790, 590) is expected to be white only for the letters C, c, P and p; for
        // "X" the window is titled "Untitled" and that pixel is expected to be some other colour.
        const bool charted = QByteArray("CcPp").contains(c.answer[0]);
        EXPECT_EQ(picture.pixelColor(790, 590) == QColor(Qt::white), charted) << c.answer;
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(ChartWindowTest, WithoutDataTheWarningComesOncePerOpeningOrPrintAndNoPrintDialog)
{
    Valued_Account(1, QStringLiteral("Closed"), QStringLiteral("0"));
    for (const int choice : {modREPORTS::kPieChart, modREPORTS::kTrendChart}) {
        messages.Clear();
        Run_Chart(choice, -1, [&](winGRAPH& window) {
            // The warning is raised once at opening; the grab, resize and repaint that follow must
            // not raise it again. Only the Print click adds a second warning, and no print job is
            // started.
            EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Warning!^No Stock data to chart")});
            window.grab();
            window.resize(900, 700);
            window.repaint();
            EXPECT_EQ(messages.Messages().size(), 1);
            window.BevelButton1->click();
            EXPECT_EQ(messages.Messages().size(), 2);
        });
        EXPECT_EQ(printer.Jobs(), 0) << choice;
    }
}

} // namespace
