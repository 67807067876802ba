/*
 * Checks the investment charts, meaning the trend of one account or of every account, the pie of
 * current values, and their printed forms. Tests draw into images, recording devices or a print
 * job, then read back pixels, recorded items or PDF text. Each fixture test first stores accounts
 * and transactions through Valued_Account and Transaction, then draws. Drawing leaves axis bounds
 * and plot geometry in values such as y_axis_min and x_axis_left, which tests read afterwards
 * together with Get_X and Get_Y. Window_Chart and Printed_Chart run one draw callback on a 72-dpi
 * window surface or a 200-dpi printed page, so one set of checks covers both.
 */
#include "chart_test_fixture.h"

#include "reports/investment/chart_geometry.h"

#include <QPageLayout>
#include <QSet>

using namespace modCHARTS;
using namespace Qt::StringLiterals;

namespace {

// One account whose values run from 123.45 to 567.89 between 15 February
// 2009 and 3 November 2010.
void Growth_Fund()
{
    // Dates are written year, month, day, and a point's value is shares times price: 1 × 123.45,
    // then 2 × 200 = 400, then 1 × 567.89.
    ChartTest::Valued_Account(1, QStringLiteral("Growth Fund"), QStringLiteral("567.89"));
    ChartTest::Transaction(1, QStringLiteral("20090215"), QStringLiteral("1"), QStringLiteral("123.45"));
    ChartTest::Transaction(1, QStringLiteral("20100601"), QStringLiteral("2"), QStringLiteral("200"));
    ChartTest::Transaction(1, QStringLiteral("20101103"), QStringLiteral("1"), QStringLiteral("567.89"));
}

TEST_F(ChartTest, TrendOfOneAccountSetsItsAxesAndKeepsItsLastDotOnTheCanvas)
{
    Growth_Fund();
    Chart_Result result = Chart_Result::Failed;
    const QImage picture = Picture(800, 600, [&](Page_Surface& g) { result = Draw_Chart(g, 1, false); });
    TestEnvironment::Save_Snapshot(picture, QStringLiteral("trend-one-account"));
    ASSERT_EQ(result, Chart_Result::Drawn);
    // The value axis rounds outward to whole steps, 123.45 down to 120 and 567.89 up to 570. The
    // date axis widens to quarter bounds: 15 February 2009 starts it at 1 January, and 3 November
    // 2010 ends it at 31 December.
    EXPECT_FLOAT_EQ(y_axis_min, 120);
    EXPECT_FLOAT_EQ(y_axis_max, 570);
    EXPECT_EQ(x_axis_min, QDate(2009, 1, 1));
    EXPECT_EQ(x_axis_max, QDate(2010, 12, 31));
    // With a single account, the plot's right end lies 6 pixels inside the 800-pixel width.
    EXPECT_EQ(x_axis_left + x_axis_w, 800 - 6);
    // Get_Y maps the axis minimum onto the plot's bottom row and the maximum onto its top row.
    EXPECT_EQ(Get_Y(120), y_axis_bot);
    EXPECT_EQ(Get_Y(570), y_axis_top);
    // The middle transaction's dot in the first colour; the background white.
    EXPECT_EQ(picture.pixelColor(Get_X(QDate(2010, 6, 1)), Get_Y(400)), QColor(0xFF9966));
    EXPECT_EQ(picture.pixelColor(799, 599), QColor(Qt::white));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// What a chart drew, and the size of the surface it drew on.
struct Recorded_Chart
{
    // Held through a shared pointer, so copying a Recorded_Chart into a case table keeps one
    // recording.
    std::shared_ptr<Recorded_Drawing> drawing = std::make_shared<Recorded_Drawing>();
    QRectF surface;
};

// A chart drawn as the window's canvas draws it, at 72 dpi.
template <typename Draw>
Recorded_Chart Window_Chart(Draw draw)
{
    Recorded_Chart chart;
    // The painter opens on the device before the surface wraps it, and the surface's size is
    // recorded before draw runs.
    Recording_Page_Device device(chart.drawing, 72, Letter_Layout(QPageLayout::Landscape));
    QPainter painter(&device);
    Page_Surface g(painter);
    chart.surface = QRectF(0, 0, g.Width(), g.Height());
    draw(g);
    return chart;
}

// A chart printed on a landscape page at 200 dpi.
template <typename Draw>
Recorded_Chart Printed_Chart(Draw draw)
{
    Recorded_Chart chart;
    const Recording_Print_Job job(200);
    {
        // The page lives only in this block, so it is destroyed before the job's drawing is copied
        // out.
        std::unique_ptr<Page_Surface> page = modREPORTS::Get_Printer_Graphic(2);
        chart.surface = QRectF(0, 0, page->Width(), page->Height());
        draw(*page);
    }
    *chart.drawing = job.Drawing();
    return chart;
}

// The last transaction on the axis's last day (a quarter's end) and a name
// wider than the surface: every dot, text and the plot's frame still lie
// on the surface, on the window and on the printed page.
TEST_F(ChartTest, EveryDotAndLabelOfOneAccountLiesOnTheSurface)
{
    // A name of twelve repeats is far wider than either surface. The transactions fall on a
    // quarter's last day and on the date axis's last day, the places where a dot or label could
    // reach past an edge.
    Valued_Account(1, QStringLiteral("Quarterly Statements ").repeated(12), QStringLiteral("300"));
    Transaction(1, QStringLiteral("20090331"), QStringLiteral("1"), QStringLiteral("100"));
    Transaction(1, QStringLiteral("20101231"), QStringLiteral("1"), QStringLiteral("300"));
    // draw(printing) builds a callback that draws with the printing flag matching the surface it
    // is given.
    const auto draw = [](bool printing) {
        return [printing](Page_Surface& g) { EXPECT_EQ(Draw_Chart(g, 1, printing), Chart_Result::Drawn); };
    };
    const struct
    {
        const char* name;
        Recorded_Chart chart;
    } cases[] = {{"window", Window_Chart(draw(false))}, {"page", Printed_Chart(draw(true))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // There is one ellipse for each of the two transactions.
        const std::vector<Recorded_Drawing::Item> dots = c.chart.drawing->Of(Recorded_Drawing::Item::Ellipse);
        EXPECT_EQ(dots.size(), 2u);
        // Each recorded item's rect is checked against the surface in that surface's own units.
        for (const auto kind : {Recorded_Drawing::Item::Ellipse, Recorded_Drawing::Item::Text, Recorded_Drawing::Item::Rect})
            for (const Recorded_Drawing::Item& item : c.chart.drawing->Of(kind))
                EXPECT_TRUE(c.chart.surface.contains(item.rect))
                    << item.text.toStdString() << " at " << item.rect.x() << "," << item.rect.y() << " "
                    << item.rect.width() << "x" << item.rect.height();
    }
}

// Every label of the value axis tells a value of its own, from the lowest
// bound up: whole amounts where the step is a whole amount, cents where it
// is not.
TEST_F(ChartTest, EveryValueLabelOfTheTrendIsADifferentValue)
{
    // Eleven labels make ten steps. 123.45 to 567.89 rounds to 120 to 570 in steps of 45, and 3 to
    // 18 steps by 1.5, so it shows cents. A flat 0 widens to 0 to 1 in steps of 0.10, and a flat
    // 1000 to 900 to 1000 in steps of 10.
    const struct
    {
        const char *lowest, *highest;   // prices of one share
        QStringList labels;             // the first two and the last
    } cases[] = {
        {"24.10", "24.90", {u"$24.00"_s, u"$24.10"_s, u"$25.00"_s}},
        {"3", "18", {u"$3.00"_s, u"$4.50"_s, u"$18.00"_s}},
        {"0", "0", {u"$0.00"_s, u"$0.10"_s, u"$1.00"_s}},
        {"123.45", "567.89", {u"$120"_s, u"$165"_s, u"$570"_s}},
        {"1000", "1000", {u"$900"_s, u"$910"_s, u"$1,000"_s}},
    };
    // Each case adds and charts its own account id, so the accounts of earlier cases are not
    // drawn.
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lowest) + " to " + c.highest);
        ++id;
        Valued_Account(id, u"Fund %1"_s.arg(id));
        Transaction(id, u"20240101"_s, u"1"_s, QLatin1String(c.lowest));
        Transaction(id, u"20240601"_s, u"1"_s, QLatin1String(c.highest));
        const Recorded_Chart chart = Window_Chart([id](Page_Surface& g) { EXPECT_EQ(Draw_Chart(g, id, false), Chart_Result::Drawn); });
        QStringList labels;
        // Only texts starting with a dollar sign are value labels; titles and date labels are left
        // out.
        for (const QString& text : chart.drawing->Texts())
            if (text.startsWith(u'$'))
                labels << text;
        ASSERT_EQ(labels.size(), 11) << labels.join(u' ').toStdString();
        // The set drops duplicates, so a size of 11 means no two labels match.
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), 11) << labels.join(u' ').toStdString();
        EXPECT_EQ((QStringList{labels[0], labels[1], labels[10]}), c.labels);
    }
}

// An account's name shows as typed (its apostrophe, not the stored
// backquote) in the one-account title, the legend and the pie's labels.
TEST_F(ChartTest, AccountNamesShowInTheirDisplayForm)
{
    Valued_Account(1, QStringLiteral("Bob`s Fund"), QStringLiteral("300"));
    Transaction(1, QStringLiteral("20090331"), QStringLiteral("1"), QStringLiteral("100"));
    const struct
    {
        const char* name;
        Recorded_Chart chart;
    } cases[] = {
        {"one account", Window_Chart([](Page_Surface& g) { Draw_Chart(g, 1, false); })},
        {"every account", Window_Chart([](Page_Surface& g) { Draw_Chart(g, -1, false); })},
        {"pie", Window_Chart([](Page_Surface& g) { Draw_Pie(g, false); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList texts = c.chart.drawing->Texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("Bob's Fund"))) << texts.join(QLatin1Char('|')).toStdString();
        // No backquote may appear anywhere in the drawn texts, not only in the name.
        EXPECT_FALSE(texts.join(QString()).contains(QLatin1Char('`')));
    }
}

TEST_F(ChartTest, EveryAccountHasALegendEntryAndItsLineTheEntrysColour)
{
    // Fourteen accounts, one transaction each apart from account 7.
    for (int id = 1; id <= 14; ++id) {
        Valued_Account(id, QStringLiteral("Account %1").arg(id));
        // The month and day are padded to four digits: account 2 gets 20090215 and account 12 gets
        // 20091215, while 13 and 14 get 20090101 and 20090201. Each value is id × 100 at one
        // share.
        if (id != 7)
            Transaction(id, QStringLiteral("2009%1").arg(id < 13 ? id * 100 + 15 : (id - 12) * 100 + 1, 4, 10,
                                                          QLatin1Char('0')),
                        QStringLiteral("1"), QString::number(id * 100));
    }
    const QImage picture = Picture(1000, 700, [](Page_Surface& g) { EXPECT_EQ(Draw_Chart(g, -1, false), Chart_Result::Drawn); });
    TestEnvironment::Save_Snapshot(picture, QStringLiteral("trend-all-accounts"));
    // The legend takes room on the right, so the plot ends more than 100 pixels short of the
    // 1000-pixel width.
    EXPECT_LT(x_axis_left + x_axis_w, 1000 - 100);
    // Reads the pixel at an account's dot: its date on the x axis and its value, id × 100, on the
    // y axis.
    const auto dot = [&](int id, int month, int day) {
        return picture.pixelColor(Get_X(QDate(2009, month, day)), Get_Y(float(id * 100)));
    };
    // Colours follow legend order, so account 2 takes the second colour.
    EXPECT_EQ(dot(2, 2, 15), QColor(0x66CCFF));
    EXPECT_EQ(dot(8, 8, 15), QColor(0xFF7029));   // the 8th entry, although account 7 has no line
    EXPECT_EQ(dot(14, 2, 1), QColor(0xFF9966));   // the 14th starts the colours again
}

TEST_F(ChartTest, WithoutDataNothingIsDrawnAndNothingShown)
{
    Valued_Account(1, QStringLiteral("Empty"), QStringLiteral("0"));
    Valued_Account(2, QStringLiteral("Worthless"), QStringLiteral("abc"));
    // A zero-dated or undated transaction gives no point, and a zero or unreadable current value
    // gives no slice.
    Transaction(1, QStringLiteral("00000000"), QStringLiteral("1"), QStringLiteral("5"));
    Transaction(1, QStringLiteral(""), QStringLiteral("1"), QStringLiteral("5"));
    const QImage trend = Picture(400, 300, [](Page_Surface& g) { EXPECT_EQ(Draw_Chart(g, -1, false), Chart_Result::No_Data); });
    const QImage pie = Picture(400, 300, [](Page_Surface& g) { EXPECT_EQ(Draw_Pie(g, false), Chart_Result::No_Data); });
    // Without data, the centre of both surfaces is the same grey.
    EXPECT_EQ(trend.pixelColor(200, 150), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(pie.pixelColor(200, 150), QColor(0x80, 0x80, 0x80));
    EXPECT_FALSE(Has_Trend_Data(-1));
    EXPECT_FALSE(Has_Trend_Data(1));
    EXPECT_FALSE(Has_Pie_Data());
    // Drawing without data posts no message; only No_Data_Warning posts one.
    EXPECT_TRUE(messages.Messages().isEmpty());
    No_Data_Warning();
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Warning!^No Stock data to chart")});
}

// Awkward values and dates: the chart finishes, its axes hold every
// readable transaction and skip the others.
TEST_F(ChartTest, AwkwardValuesAndDatesStillChart)
{
    // Each case gets one account with one-share transactions, so each price is its point's value.
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> rows;   // date, price (one share)
        float min, max;
        QDate first, last;
    };
    // A lone readable value v gives an axis from v - 1 to v, so 80 gives 79 to 80, and all zeros
    // give 0 to 1. Values of 1e15 and more, infinity and NaN are dropped. In the bad-dates case
    // the three 999 rows are dropped, but the 20090200 row still counts: its 50 is the lowest
    // bound and its quarter starts the axis at 1 January.
    const Case cases[] = {
        {"all zero", {{"20090301", "0"}, {"20090601", "0"}}, 0, 1, QDate(2009, 1, 1), QDate(2009, 6, 30)},
        {"negative", {{"20090301", "-250"}, {"20090601", "40"}}, -250, 40, QDate(2009, 1, 1), QDate(2009, 6, 30)},
        {"huge", {{"20090301", "9e14"}, {"20090601", "5"}}, 0, 9e14f, QDate(2009, 1, 1), QDate(2009, 6, 30)},
        {"out of range",
         {{"20090101", "1e15"}, {"20090201", "1e300"}, {"20090301", "inf"}, {"20090415", "nan"}, {"20090601", "80"}},
         79, 80, QDate(2009, 4, 1), QDate(2009, 6, 30)},
        // A price that does not read whole is no price of 0: the point is left out.
        {"text", {{"20090301", "abc"}, {"20090601", "80"}}, 79, 80, QDate(2009, 4, 1), QDate(2009, 6, 30)},
        {"bad dates",
         {{"00000000", "999"}, {"99999999", "999"}, {"", "999"}, {"20090200", "50"}, {"20090415", "60"}},
         50, 60, QDate(2009, 1, 1), QDate(2009, 6, 30)},
    };
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        Valued_Account(id, QString::fromLatin1(c.name));
        for (const auto& [date, price] : c.rows)
            Transaction(id, QString::fromLatin1(date), QStringLiteral("1"), QString::fromLatin1(price));
        const QImage picture = Picture(640, 480, [&](Page_Surface& g) { EXPECT_EQ(Draw_Chart(g, id, false), Chart_Result::Drawn) << c.name; });
        EXPECT_FLOAT_EQ(y_axis_min, c.min) << c.name;
        EXPECT_FLOAT_EQ(y_axis_max, c.max) << c.name;
        EXPECT_EQ(x_axis_min, c.first) << c.name;
        EXPECT_EQ(x_axis_max, c.last) << c.name;
        // Even a flat or huge range leaves the plot a positive height.
        EXPECT_GT(y_axis_h, 0) << c.name;
    }
    // A current value of 9e14 beside accounts of 0 still makes a pie.
    Valued_Account(99, QStringLiteral("Huge"), QStringLiteral("9e14"));
    Picture(640, 480, [](Page_Surface& g) { EXPECT_EQ(Draw_Pie(g, false), Chart_Result::Drawn); });
    // The negative value lies below the zero line, inside the plot.
    Picture(640, 480, [](Page_Surface& g) { Draw_Chart(g, 2, false); });
    // Rows grow downward, so a lower value has a larger Get_Y. -250 is the axis minimum, so it
    // lands on the bottom row at most.
    EXPECT_GT(Get_Y(-250), Get_Y(0));
    EXPECT_LE(Get_Y(-250), y_axis_bot);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST(ChartFontTest, TextSizesArePointsOnTheScreenAndDevicePixelsOnAPage)
{
    modREPORTS::Printer_Rez = modREPORTS::Resolution{300, 300};
    // On a page, points become device pixels: 18 points at 300 dpi is 18 × 300 / 72 = 75. On
    // screen, 18 stays 18.
    EXPECT_FLOAT_EQ(G_Font(18, true), 75);
    EXPECT_FLOAT_EQ(G_Font(18, false), 18);
    // init_colors fills the 13-colour palette that chart lines and slices cycle through.
    init_colors();
    ASSERT_EQ(clr_list.size(), 13);
    EXPECT_EQ(clr_list.front(), QColor(0xFF9966));
    EXPECT_EQ(clr_list.back(), QColor(0x884DFF));
    // Printer_Rez was set by hand outside any fixture, so engine state is reset for later tests.
    modREPORTS::Reset_Engine_State();
}

TEST_F(ChartTest, PieSlicesReadBackFromThePicture)
{
    Valued_Account(1, QStringLiteral("Bonds"), QStringLiteral("100"));
    Valued_Account(2, QStringLiteral("Stocks"), QStringLiteral("100"));
    Valued_Account(3, QStringLiteral("Cash"), QStringLiteral("200"));
    Valued_Account(4, QStringLiteral("Closed"), QStringLiteral("0"));
    Valued_Account(5, QStringLiteral("Overdrawn"), QStringLiteral("-50"));
    Valued_Account(6, QStringLiteral("Unreadable"), QStringLiteral("abc"));
    const QImage picture = Picture(800, 600, [](Page_Surface& g) { EXPECT_EQ(Draw_Pie(g, false), Chart_Result::Drawn); });
    TestEnvironment::Save_Snapshot(picture, QStringLiteral("pie-three-accounts"));
    // Pie_Box finds the pie's bounding box in the picture, which must be wide, square within 2
    // pixels and centred on x = 400.
    const QRect box = Pie_Box(picture);
    ASSERT_GT(box.width(), 100);
    EXPECT_NEAR(box.width(), box.height(), 2);
    EXPECT_NEAR(box.center().x(), 400, 2);
    // 271 to 361 degrees the first colour, then the second to 91, the third back to 271.
    const struct
    {
        double degrees;
        QColor colour;
    } samples[] = {{274, QColor(0xFF9966)}, {316, QColor(0xFF9966)}, {358, QColor(0xFF9966)},
                   {4, QColor(0x66CCFF)},   {46, QColor(0x66CCFF)},  {88, QColor(0x66CCFF)},
                   {94, QColor(0xE666FF)},  {181, QColor(0xE666FF)}, {268, QColor(0xE666FF)}};
    // Bonds and Stocks at 100 each and Cash at 200 of a 400 total take 90, 90 and 180 degrees; the
    // zero, negative and unreadable accounts get none. Samples sit 3 degrees inside each edge and
    // mid-slice.
    for (const auto& sample : samples)
        EXPECT_EQ(Pie_Colour(picture, box, sample.degrees), sample.colour) << sample.degrees << " degrees";
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// An account whose value the currency cannot hold has no slice, and the
// total cannot be told.
TEST_F(ChartTest, APieWithAValueOutOfRangeSaysSoInItsTotal)
{
    Valued_Account(1, QStringLiteral("Bonds"), QStringLiteral("100"));
    Valued_Account(2, QStringLiteral("Moonshot"), QStringLiteral("1e301"));
    // Print_Pie sends the pie to the fixture's printer, whose PDF output is read back as text.
    Print_Pie();
    ASSERT_TRUE(printer.Printed());
    printer.Keep(QStringLiteral("pie-out-of-range"));
    const QString pie = Pdf::Text(printer.File());
    EXPECT_TRUE(pie.contains(QStringLiteral("Total : Out of range"))) << pie.toStdString();
    EXPECT_TRUE(pie.contains(QStringLiteral("$100.00")));
    // The out-of-range account has neither a slice nor a label, while Bonds still shows its
    // $100.00.
    EXPECT_FALSE(pie.contains(QStringLiteral("Moonshot")));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(ChartTest, ChartsPrintOnALandscapePage)
{
    Growth_Fund();
    Valued_Account(2, QStringLiteral("Bond Fund"), QStringLiteral("1432.11"));
    Transaction(2, QStringLiteral("20090501"), QStringLiteral("10"), QStringLiteral("43.5"));
    Transaction(2, QStringLiteral("20100901"), QStringLiteral("10"), QStringLiteral("51"));

    {
        // The page exists only in this block, so it is destroyed before the printer is asked
        // whether it printed.
        std::unique_ptr<Page_Surface> page = modREPORTS::Get_Printer_Graphic(2);
        ASSERT_TRUE(page);
        EXPECT_EQ(Draw_Chart(*page, -1, true), Chart_Result::Drawn);
    }
    ASSERT_TRUE(printer.Printed());
    printer.Keep(QStringLiteral("trend-chart"));
    EXPECT_EQ(printer.Layout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(Pdf::Pages(printer.File()), 1);
    const QSizeF paper = Pdf::Page_Size(printer.File());
    EXPECT_GT(paper.width(), paper.height());
    const QString trend = Pdf::Text(printer.File());
    // '$120' and '$570' are the same rounded value bounds as on screen; 'Apr' and ''10' are
    // date-axis labels.
    for (const char* text : {"Stock/401K Historical Trend", "Growth Fund", "Bond Fund", "$120", "$570", "Apr", "'10"})
        EXPECT_TRUE(trend.contains(QString::fromLatin1(text))) << text;
    const QVector<Pdf::Word> words = Pdf::Words(printer.File());
    // The legend stands right of the plot, the value labels left of it.
    EXPECT_GT(Pdf::Find_Word(words, QStringLiteral("Growth")).x_min, Pdf::Find_Word(words, QStringLiteral("Oct")).x_max);
    EXPECT_LT(Pdf::Find_Word(words, QStringLiteral("$570")).x_max, Pdf::Find_Word(words, QStringLiteral("Apr")).x_min);

    Print_Pie();
    // The pie is the printer's second job, so its check, kept copy and file all use index 2.
    ASSERT_TRUE(printer.Printed(2));
    printer.Keep(QStringLiteral("pie-chart"), 2);
    const QString pie = Pdf::Text(printer.File(2));
    // The total is the two current values, 567.89 + 1,432.11 = 2,000.00.
    for (const char* text : {"Stock/401K Distribution", "Total : $2,000.00", "Growth Fund", "$567.89", "Bond Fund",
                             "$1,432.11"})
        EXPECT_TRUE(pie.contains(QString::fromLatin1(text))) << text;
    EXPECT_TRUE(messages.Messages().isEmpty());
}

} // namespace
