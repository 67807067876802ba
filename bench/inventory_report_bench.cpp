// The home-inventory report of 10,000 items in 500 locations to a PDF file
// (both summaries, the details by location and by category and a page per
// item), beside the column list of the same 10,000 rows in the same run.
// The column list runs first; the inventory report gives its time as a
// multiple of the column list's (inventory_to_list_ratio), its pages, the
// file's size and the program's peak resident memory (MB).
#include "bench_database.h"
#include "bench_main.h"
#include "pdf_print_jobs.h"
#include "peak_memory.h"

#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "reports/inventory/inventory_report.h"
#include "reports/lists/list_reports.h"
#include "store/modDATABASE.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 10000;
constexpr int kLocations = 500;

double g_column_list_ms = 0;

// The items, each in one of the locations and categories, with make,
// model, serial, costs and a short note, in one transaction.
bool Fill_Inventory(int count)
{
    static const char* const categories[] = {"Furniture", "Appliances", "Electronics", "Jewelry", "Tools",
                                             "Clothing",  "Books",      "Art",         "Kitchen", "Sports"};
    static const char* const makes[] = {"Acme", "Bell & Sons", "Cedar Works", "Delta", "Eastwood"};
    modDATABASE::Transaction group;
    quint32 seed = 4711;
    for (int id = 1; id <= count; ++id) {
        seed = seed * 1103515245u + 12345u;
        const QVector<StoredValue> values{
            StoredValue::FromInteger(id),
            StoredValue::FromText(QStringLiteral("Room %1").arg(seed % kLocations, 3, 10, QLatin1Char('0'))),
            StoredValue::FromText(QStringLiteral("Item %1 of the household").arg(id)),
            StoredValue::FromText(QString::fromUtf8(categories[seed % 10])),
            StoredValue::FromText(QStringLiteral("1")),
            StoredValue::FromText(QString::number(seed % 90000 / 100.0, 'f', 2)),
            StoredValue::FromText(QString::number(seed % 70000 / 100.0, 'f', 2)),
            StoredValue::FromText(QString::fromUtf8(makes[id % 5])),
            StoredValue::FromText(QStringLiteral("M-%1").arg(seed % 1000)),
            StoredValue::FromText(QStringLiteral("SN%1").arg(seed))};
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO INVENTORY (ID,LOCATION,DESCRIPTION,CATEGORY,QTY,INIT_COST,REPL_COST,MAKE,"
                               "MODEL,SERIAL) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)"),
                values))
            return false;
    }
    return group.Commit();
}

struct Inventory_File : Bench_Database
{
    Inventory_File()
        : Bench_Database([] { return Fill_Inventory(kItems); })
    {
        Module1::Set_Current_Table({QStringLiteral("INVENTORY"), QStringLiteral("Home Inventory")});
    }
};

void BM_ColumnListOfItems(benchmark::State& state)
{
    Inventory_File file;
    if (!file.ready) {
        state.SkipWithError("the items could not be written");
        return;
    }
    const QString pdf = file.folder.filePath(QStringLiteral("list.pdf"));
    g_column_list_ms = Time_Printout(state, pdf, [] { modREPORTS::PRINT_Generic_Report(); });
}
BENCHMARK(BM_ColumnListOfItems)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HomeInventoryReport(benchmark::State& state)
{
    Inventory_File file;
    if (!file.ready) {
        state.SkipWithError("the items could not be written");
        return;
    }
    const QString pdf = file.folder.filePath(QStringLiteral("inventory.pdf"));
    const double report_ms = Time_Printout(state, pdf, [] { modREPORTS::REPORT_HOME_INVENTORY(); });
    state.counters["peak_rss_MB"] = Peak_Resident_MB();
    if (g_column_list_ms > 0)
        state.counters["inventory_to_list_ratio"] = report_ms / g_column_list_ms;
}
BENCHMARK(BM_HomeInventoryReport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}
