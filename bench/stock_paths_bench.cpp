// Every path that reads the stock transactions, over 10,000 of them in
// twelve accounts, with shares and prices as a user types them: the current
// values worked out again (as at every start), a transaction saved and
// deleted (each followed by the account's list and the current values), the
// transaction lists of every account, the detail report of the largest
// account and the summary report, the pie, the growth of every transaction
// over the one before it, and the trend chart of all accounts. Beside them
// in the same run, the plain read of the transactions' rows that each path
// starts from (rows_ms); each path reports its time in milliseconds and as
// a multiple of that read (x_rows). A last pair reads the figure and the
// double of a stored number of 1.25 million digits, which only an import
// brings.
//
// For instruction counts, run one benchmark at a time under callgrind and
// collect only the measured work:
//   valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*Measured*'
//       bench/stock_paths_bench --benchmark_filter=BM_StartRecompute
#include "bench_database.h"
#include "bench_main.h"
#include "pdf_print_jobs.h"

#include "fields/exact_decimal.h"
#include "fields/run_state.h"
#include "recordscreen/core/sub_record_views.h"
#include "reports/engine/PageSurface.h"
#include "reports/investment/chart_drawing.h"
#include "reports/investment/stock_reports.h"
#include "store/record_writer.h"
#include "subrecords/core/stock_history.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace {

constexpr int kAccounts = 12;
constexpr int kTransactions = 10000;
constexpr qsizetype kLongDigits = 1'250'000;

double g_rows_ms = 0;

// The work of one iteration, apart from the benchmark's own, for callgrind's
// --toggle-collect.
[[gnu::noinline]] void Measured(const std::function<void()>& work)
{
    work();
}

// Transaction n belongs to account n % kAccounts + 1 but for every third,
// which the first account takes (so that one account is long), and falls
// on day n * 7300 / kTransactions of twenty years from 2005; shares and
// price as typed ("125.5", "40.17").
bool Fill_Stock_Accounts()
{
    modDATABASE::Transaction group;
    for (int id = 1; id <= kAccounts; ++id)
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO STOCK_401K (ID,TYPE,DESCRIPTION) VALUES (?1,?2,?3)"),
                QVector<StoredValue>{StoredValue::FromInteger(id), StoredValue::FromText(QStringLiteral("401K")),
                                     StoredValue::FromText(QStringLiteral("Account number %1").arg(id))}))
            return false;
    quint32 seed = 12345;
    for (int n = 0; n < kTransactions; ++n) {
        seed = seed * 1103515245u + 12345u;
        const QString shares = QString::number(50 + seed % 400) + (n % 4 == 0 ? QStringLiteral(".5") : QString());
        seed = seed * 1103515245u + 12345u;
        const QString price = QStringLiteral("%1.%2").arg(5 + seed % 90).arg(seed / 90 % 100, 2, 10, QLatin1Char('0'));
        const QVector<StoredValue> values{
            StoredValue::FromInteger(n % 3 == 0 ? 1 : n % kAccounts + 1),
            StoredValue::FromText(QDate(2005, 1, 1).addDays(qint64(n) * 7300 / kTransactions).toString(u"yyyyMMdd")),
            StoredValue::FromText(shares), StoredValue::FromText(price)};
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO ZREF_INFO_401K (SUB_ID,DT_TRANS,SHARES,PRICE) VALUES (?1,?2,?3,?4)"),
                values))
            return false;
    }
    if (!group.Commit())
        return false;
    modDATABASE::Update_STOCK_Values();
    return true;
}

// The accounts in a database of their own, the current category, its
// reports printed into a file of its folder.
struct Stock_File : Bench_Database
{
    Stock_File()
        : Bench_Database(Fill_Stock_Accounts)
    {
        Module1::Set_Current_Table({QStringLiteral("STOCK_401K"), QStringLiteral("Stocks")});
        Print_To_Pdf(folder.filePath(QStringLiteral("report.pdf")));
    }
};

// The account's transaction list as the sub-record block loads it: each
// row read whole by its column names, then listed.
int List_Account(int account)
{
    int listed = 0;
    for (const SubRecordViews::Query& query : SubRecordViews::Queries(SubRecordViews::kStockView, account)) {
        std::unique_ptr<RecordSet> rs;
        if (!modDATABASE::DB_Select_Bound(query.statement, query.values, rs) || !rs)
            continue;
        QVector<QHash<QString, QString>> found;
        for (; !rs->EOF_(); rs->MoveNext()) {
            QHash<QString, QString> columns;
            for (int c = 0; c < rs->FieldCount(); ++c)
                columns.insert(rs->ColumnName(c).toUpper(), rs->IdxField(c).StringValue());
            found.append(std::move(columns));
        }
        QVector<SubRecordViews::Stored_Row> stored;
        for (const QHash<QString, QString>& columns : found)
            stored.append([&columns](const QString& column) { return columns.value(column.toUpper()); });
        listed += int(SubRecordViews::Listed_Rows(SubRecordViews::kStockView, query.stopped_group, stored).size());
    }
    return listed;
}

// Runs the path once per iteration; the milliseconds of one run, also as a
// multiple of the plain read of the rows.
void Run_Path(benchmark::State& state, const std::function<void()>& path)
{
    Stock_File file;
    if (!file.ready) {
        state.SkipWithError("the transactions could not be written");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state)
        Measured(path);
    const double ms = double(clock.elapsed()) / double(state.iterations());
    state.counters["ms"] = ms;
    if (g_rows_ms > 0)
        state.counters["x_rows"] = ms / g_rows_ms;
}

// The transactions' rows read as every path reads them, their texts taken
// and nothing worked out from them.
void BM_PlainRowRead(benchmark::State& state)
{
    Stock_File file;
    QElapsedTimer clock;
    clock.start();
    qsizetype characters = 0;
    for (auto _ : state) {
        Measured([&characters] {
            std::unique_ptr<RecordSet> rs;
            if (!modDATABASE::DB_Select(QStringLiteral("SELECT sub_id,id,dt_trans,shares,price FROM ZREF_INFO_401K"), rs))
                return;
            for (; !rs->EOF_(); rs->MoveNext())
                for (int c = 0; c < 5; ++c)
                    characters += rs->IdxField(c).StringValue().size();
        });
    }
    benchmark::DoNotOptimize(characters);
    g_rows_ms = double(clock.elapsed()) / double(state.iterations());
    state.counters["rows_ms"] = g_rows_ms;
}
BENCHMARK(BM_PlainRowRead)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartRecompute(benchmark::State& state)
{
    Run_Path(state, [] { modDATABASE::Update_STOCK_Values(); });
}
BENCHMARK(BM_StartRecompute)->Unit(benchmark::kMillisecond)->Iterations(10);

// A transaction added to the long account and deleted again, each followed
// by the account's list and the current values, as the sub-record block
// has them.
void BM_SaveAndDelete(benchmark::State& state)
{
    Run_Path(state, [] {
        const modDATABASE::Write_Result saved = modDATABASE::Insert_Sub_Row(
            QStringLiteral("ZREF_INFO_401K"), 1,
            {{QStringLiteral("DT_TRANS"), StoredValue::FromText(QStringLiteral("20250102"))},
             {QStringLiteral("SHARES"), StoredValue::FromText(QStringLiteral("212.5"))},
             {QStringLiteral("PRICE"), StoredValue::FromText(QStringLiteral("41.37"))}});
        benchmark::DoNotOptimize(List_Account(1));
        modDATABASE::Update_STOCK_Values();
        modDATABASE::Delete_Sub_Row(QStringLiteral("ZREF_INFO_401K"), int(saved.id), 1);
        modDATABASE::Update_STOCK_Values();
        benchmark::DoNotOptimize(List_Account(1));
    });
}
BENCHMARK(BM_SaveAndDelete)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TransactionLists(benchmark::State& state)
{
    Run_Path(state, [] {
        for (int account = 1; account <= kAccounts; ++account)
            benchmark::DoNotOptimize(List_Account(account));
    });
}
BENCHMARK(BM_TransactionLists)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DetailReport(benchmark::State& state)
{
    Run_Path(state, [] { modREPORTS::PRINT_401K_Detail(1); });
}
BENCHMARK(BM_DetailReport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SummaryReport(benchmark::State& state)
{
    Run_Path(state, [] { modREPORTS::PRINT_401K_Summary(); });
}
BENCHMARK(BM_SummaryReport)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Pie(benchmark::State& state)
{
    QImage picture(QSize(1200, 900), QImage::Format_ARGB32_Premultiplied);
    Run_Path(state, [&picture] {
        QPainter painter(&picture);
        Page_Surface g(painter);
        benchmark::DoNotOptimize(modCHARTS::Draw_Pie(g, false));
    });
}
BENCHMARK(BM_Pie)->Unit(benchmark::kMillisecond)->Iterations(10);

// The growth of every transaction over the one before it in its account,
// the transactions read beforehand.
void BM_Growth(benchmark::State& state)
{
    Stock_File file;
    std::vector<std::vector<SubRecords::Stock_Transaction>> accounts(kAccounts + 1);
    std::unique_ptr<RecordSet> rs;
    if (modDATABASE::DB_Select(QStringLiteral("SELECT sub_id,id,dt_trans,shares,price FROM ZREF_INFO_401K"), rs))
        for (; !rs->EOF_(); rs->MoveNext())
            accounts[size_t(rs->IdxField(0).Int64Value())].push_back(SubRecords::Read_Transaction(
                rs->IdxField(1).Int64Value(), rs->IdxField(2).StringValue(), rs->IdxField(3).StringValue(),
                rs->IdxField(4).StringValue()));
    for (std::vector<SubRecords::Stock_Transaction>& transactions : accounts)
        SubRecords::Sort_Newest_First(transactions);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state)
        Measured([&accounts] {
            for (const std::vector<SubRecords::Stock_Transaction>& transactions : accounts)
                for (size_t n = 0; n < transactions.size(); ++n)
                    benchmark::DoNotOptimize(SubRecords::Growth_Text(
                        transactions[n], n + 1 < transactions.size() ? &transactions[n + 1] : nullptr));
        });
    state.counters["ms"] = double(clock.elapsed()) / double(state.iterations());
}
BENCHMARK(BM_Growth)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Trend(benchmark::State& state)
{
    QImage picture(QSize(1200, 900), QImage::Format_ARGB32_Premultiplied);
    Run_Path(state, [&picture] {
        QPainter painter(&picture);
        Page_Surface g(painter);
        benchmark::DoNotOptimize(modCHARTS::Draw_Chart(g, -1, false));
    });
}
BENCHMARK(BM_Trend)->Unit(benchmark::kMillisecond)->Iterations(10);

// Shares of 1.25 million digits, as an import can store them: a fraction
// (1.66...), or a whole number of as many digits.
QString Long_Shares(bool whole)
{
    QString shares = whole ? QStringLiteral("1") : QStringLiteral("1.");
    quint32 seed = 12345;
    for (qsizetype i = 0; i < kLongDigits; ++i) {
        seed = seed * 1103515245u + 12345u;
        shares += QChar(u'0' + (seed >> 16) % 10);
    }
    return shares;
}

// The figure the list and the reports show for the stored number.
void Long_Figure(benchmark::State& state, bool whole)
{
    const QString shares = Long_Shares(whole);
    for (auto _ : state)
        Measured([&shares] { benchmark::DoNotOptimize(SubRecords::Number_Text(shares, FieldType::Decimal)); });
}

// The stored number read as the double that the chart and the growth take.
void Long_Double(benchmark::State& state, bool whole)
{
    const QString shares = Long_Shares(whole);
    for (auto _ : state)
        Measured([&shares] { benchmark::DoNotOptimize(NumberText::Exact_Decimal::Read(shares)->Number()); });
}

BENCHMARK_CAPTURE(Long_Figure, fraction, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Long_Figure, whole, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Long_Double, fraction, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Long_Double, whole, true)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}
