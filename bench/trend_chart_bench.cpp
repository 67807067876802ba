// The trend chart of all accounts over 10,000 transactions drawn into a
// picture, as the chart window redraws it at every paint (its queries
// included), beside the same number of plain antialiased lines of the
// series' pen drawn into the same picture in the same run. The chart
// reports its time in milliseconds (chart_ms; it must stay well under
// 100 ms) and the plain lines theirs (plain_ms) with the chart's time as a
// multiple of it (chart_ratio).
//
// The values of each account wander a little from one transaction to the
// next, as account values do. A second run charts the worst case, values
// that jump over the whole axis at every transaction, so that every
// segment crosses the plot.
#include "bench_database.h"
#include "bench_main.h"

#include "reports/engine/PageSurface.h"
#include "reports/investment/chart_drawing.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kAccounts = 12;
constexpr int kTransactions = 10000;
constexpr QSize kCanvas(1200, 900);

double g_chart_ms = 0;

enum class Shape
{
    Wandering,
    Jumping,
};

// The price of every transaction, in order; transaction n belongs to
// account n % kAccounts + 1 and falls on day n * 7300 / kTransactions of
// twenty years from 2005.
std::vector<double> Prices(Shape shape)
{
    std::vector<double> prices(kTransactions);
    std::vector<double> last(kAccounts, 40);
    quint32 seed = 12345;
    for (int n = 0; n < kTransactions; ++n) {
        seed = seed * 1103515245u + 12345u;
        const double step = double(seed % 2001) / 1000.0 - 1;   // -1 to 1
        double& price = last[size_t(n % kAccounts)];
        price = shape == Shape::Wandering ? std::clamp(price + step, 5.0, 95.0) : 50 + 45 * step;
        prices[size_t(n)] = price;
    }
    return prices;
}

QDate Day_Of(int n)
{
    return QDate(2005, 1, 1).addDays(qint64(n) * 7300 / kTransactions);
}

bool Fill_Stock_Accounts(Shape shape)
{
    modDATABASE::Transaction group;
    for (int id = 1; id <= kAccounts; ++id)
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO STOCK_401K (ID,DESCRIPTION,CURRENT_VALUE) VALUES (?1,?2,?3)"),
                QVector<StoredValue>{StoredValue::FromInteger(id),
                                     StoredValue::FromText(QStringLiteral("Account number %1").arg(id)),
                                     StoredValue::FromText(QStringLiteral("1000"))}))
            return false;
    const std::vector<double> prices = Prices(shape);
    for (int n = 0; n < kTransactions; ++n) {
        const QVector<StoredValue> values{StoredValue::FromInteger(n % kAccounts + 1),
                                          StoredValue::FromText(Day_Of(n).toString(QStringLiteral("yyyyMMdd"))),
                                          StoredValue::FromText(QStringLiteral("100")),
                                          StoredValue::FromText(QString::number(prices[size_t(n)], 'f', 2))};
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO ZREF_INFO_401K (SUB_ID,DT_TRANS,SHARES,PRICE) VALUES (?1,?2,?3,?4)"),
                values))
            return false;
    }
    return group.Commit();
}

double Draw_Charts(benchmark::State& state, Shape shape)
{
    Bench_Database file([shape] { return Fill_Stock_Accounts(shape); });
    if (!file.ready) {
        state.SkipWithError("the transactions could not be written");
        return 0;
    }
    QImage picture(kCanvas, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        QPainter painter(&picture);
        Page_Surface g(painter);
        if (modCHARTS::Draw_Chart(g, -1, false) != modCHARTS::Chart_Result::Drawn) {
            state.SkipWithError("the chart drew nothing");
            return 0;
        }
    }
    const double ms = double(clock.elapsed()) / double(state.iterations());
    state.counters["chart_ms"] = ms;
    state.counters["transactions"] = kTransactions;
    return ms;
}

void BM_TrendChartAllAccounts(benchmark::State& state)
{
    g_chart_ms = Draw_Charts(state, Shape::Wandering);
}
BENCHMARK(BM_TrendChartAllAccounts)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same lines, one per transaction, at the places a plot of the
// picture's size gives them, drawn straight with the painter.
void BM_PlainLinesSameCount(benchmark::State& state)
{
    const std::vector<double> prices = Prices(Shape::Wandering);
    std::vector<std::vector<QPointF>> lines(kAccounts);
    for (int n = 0; n < kTransactions; ++n)
        lines[size_t(n % kAccounts)].emplace_back(80 + 900.0 * n / kTransactions,
                                                  50 + 780.0 * (1 - prices[size_t(n)] / 100));
    QImage picture(kCanvas, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(picture.rect(), Qt::white);
        painter.setPen(QPen(QColor(0xFF9966), 3));
        for (const std::vector<QPointF>& points : lines)
            for (size_t n = 0; n < points.size(); ++n)
                painter.drawLine(points[n > 0 ? n - 1 : 0], points[n]);
    }
    const double plain_ms = double(clock.elapsed()) / double(state.iterations());
    state.counters["plain_ms"] = plain_ms;
    if (g_chart_ms > 0 && plain_ms > 0)
        state.counters["chart_ratio"] = g_chart_ms / plain_ms;
}
BENCHMARK(BM_PlainLinesSameCount)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TrendChartJumpingValues(benchmark::State& state)
{
    Draw_Charts(state, Shape::Jumping);
}
BENCHMARK(BM_TrendChartJumpingValues)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}
