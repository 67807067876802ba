// The trend chart of all accounts over 10,000 transactions drawn into a
// picture, as the chart window redraws it at every paint (queries included),
// beside the same number of plain antialiased lines of the same pen drawn
// into the same picture in the same run. The chart reports its time in
// milliseconds (chart_ms) and as a multiple of the plain lines' time
// (chart_ratio); it must stay well under 100 ms.
#include "bench_database.h"
#include "bench_main.h"

#include "reports/engine/PageSurface.h"
#include "reports/investment/chart_drawing.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kAccounts = 12;
constexpr int kTransactions = 10000;
constexpr QSize kCanvas(1200, 900);

double g_chart_ms = 0;

// Twelve accounts whose transactions fall on every few days over twenty
// years, with values that wander up and down.
bool Fill_Stock_Accounts()
{
    modDATABASE::Transaction group;
    for (int id = 1; id <= kAccounts; ++id)
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO STOCK_401K (ID,DESCRIPTION,CURRENT_VALUE) VALUES (?1,?2,?3)"),
                QVector<StoredValue>{StoredValue::FromInteger(id),
                                     StoredValue::FromText(QStringLiteral("Account number %1").arg(id)),
                                     StoredValue::FromText(QStringLiteral("1000"))}))
            return false;
    quint32 seed = 12345;
    const QDate start(2005, 1, 1);
    for (int n = 0; n < kTransactions; ++n) {
        seed = seed * 1103515245u + 12345u;
        const int account = n % kAccounts + 1;
        const QDate day = start.addDays(n * 7300 / kTransactions);
        const QVector<StoredValue> values{StoredValue::FromInteger(account),
                                          StoredValue::FromText(day.toString(QStringLiteral("yyyyMMdd"))),
                                          StoredValue::FromText(QString::number(100 + account * 10)),
                                          StoredValue::FromText(QString::number(20 + (seed % 4000) / 100.0))};
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO ZREF_INFO_401K (SUB_ID,DT_TRANS,SHARES,PRICE) VALUES (?1,?2,?3,?4)"),
                values))
            return false;
    }
    return group.Commit();
}

void BM_TrendChartAllAccounts(benchmark::State& state)
{
    Bench_Database file(Fill_Stock_Accounts);
    if (!file.ready) {
        state.SkipWithError("the transactions could not be written");
        return;
    }
    QImage picture(kCanvas, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        QPainter painter(&picture);
        Page_Surface g(painter);
        if (modCHARTS::Draw_Chart(g, -1, false) != modCHARTS::Chart_Result::Drawn) {
            state.SkipWithError("the chart drew nothing");
            return;
        }
    }
    g_chart_ms = double(clock.elapsed()) / double(state.iterations());
    state.counters["chart_ms"] = g_chart_ms;
    state.counters["transactions"] = kTransactions;
}
BENCHMARK(BM_TrendChartAllAccounts)->Unit(benchmark::kMillisecond)->Iterations(20);

// The baseline: as many antialiased lines of the series' pen, drawn
// straight with the painter over the same picture.
void BM_PlainLinesSameCount(benchmark::State& state)
{
    QImage picture(kCanvas, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPointF> points;
    quint32 seed = 12345;
    for (int n = 0; n < kTransactions; ++n) {
        seed = seed * 1103515245u + 12345u;
        points.emplace_back(100 + n * 900.0 / kTransactions, 100 + double(seed % 700));
    }
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(picture.rect(), Qt::white);
        painter.setPen(QPen(QColor(0xFF9966), 3));
        for (size_t n = 1; n < points.size(); ++n)
            painter.drawLine(points[n - 1], points[n]);
    }
    const double plain_ms = double(clock.elapsed()) / double(state.iterations());
    state.counters["plain_ms"] = plain_ms;
    if (g_chart_ms > 0 && plain_ms > 0)
        state.counters["chart_ratio"] = g_chart_ms / plain_ms;
}
BENCHMARK(BM_PlainLinesSameCount)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}
