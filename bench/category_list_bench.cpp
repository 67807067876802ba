// One full repaint of the category page's list (its categories in two
// columns with folder tabs, icons, names and count badges, over the filled
// database below) and of a star rating, drawn offscreen. After the first paint every picture comes from what was loaded
// or made once: a repaint reads no file and builds no picture.
//
// And the rebuild of the category list with its record counts over a
// database of 100,000 records spread over the 33 categories, as showing
// the category page does after a change: the document counts, then the
// list with one count per category. Beside it, the bare count statements of
// the 33 tables on the same connection: the floor the rebuild stands on.
#include "gui_bench_main.h"

#include "fields/controls/ControlSet.h"
#include "fields/controls/FileBox.h"
#include "fields/controls/myRATING.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "navigation/CategoryListPage.h"
#include "shell/core/App.h"
#include "store/modDATABASE.h"
#include "store/run_state_queries.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const char* const kTables[] = {
    "CONTACTS", "BANK_ACCOUNTS", "CREDIT_CARDS", "WEBSITES", "DOMAINS", "NETWORKS", "SOFTWARE",
    "HARDWARE", "VEHICLES", "INSURANCE", "INVENTORY", "MEDICATIONS", "STOCK_401K", "RECIPES",
    "JUST_NOTES", "DOCUMENTS", "ZDOC_BIRTH", "ZDOC_DIPLOMA", "ZDOC_DRIVER", "ZDOC_IDCARD", "ZDOC_MARRIAGE",
    "ZDOC_PASSPORT", "ZDOC_PENSION", "ZDOC_SSN", "ZDOC_DOCUMENT", "USER_1", "USER_2", "USER_3",
    "USER_4", "USER_5", "USER_6", "USER_7", "USER_8"};

void BM_StarRatingRepaint(benchmark::State& state)
{
    myRATING rating;
    rating.resize(120, 24);
    rating.Value(3);
    QImage canvas(rating.size(), QImage::Format_ARGB32_Premultiplied);
    rating.render(&canvas);
    for (auto _ : state) {
        rating.render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_StarRatingRepaint)->Unit(benchmark::kMicrosecond);

constexpr int kRecords = 100000;

// A new database in a folder of its own holding kRecords records, spread
// evenly over the category tables (the documents category keeps its records
// in the nine document tables); it stays connected for the run.
class Filled_Database
{
public:
    Filled_Database()
    {
        Module1::Message_Presenter().Install([](const Module1::Message&, int) { return Module1::kOk; });
        App::Quit_Handler().Install([](int) {});
        modOPTIONS::optionDatabasePath = m_folder.path();
        modDATABASE::DB_Connect();
        QStringList tables;
        for (const char* table : kTables)
            tables << QString::fromLatin1(table);
        tables.removeAll(QStringLiteral("DOCUMENTS"));
        modDATABASE::Transaction fill;
        for (int i = 0; i < tables.size(); ++i) {
            const int count = kRecords / int(tables.size()) + (i < kRecords % tables.size() ? 1 : 0);
            modDATABASE::DB_Execute(
                QStringLiteral("INSERT INTO %1 (ID, DT_CREATED, DT_UPDATED) WITH RECURSIVE n(i) AS "
                               "(SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%2) SELECT i, '202601011200', "
                               "'202602021530' FROM n")
                    .arg(tables.at(i))
                    .arg(count));
        }
        fill.Commit();
    }
    ~Filled_Database() { modDATABASE::Reset(); }

private:
    QTemporaryDir m_folder;
};

Filled_Database& Database()
{
    static Filled_Database database;
    return database;
}

void BM_CategoryListRepaint(benchmark::State& state)
{
    Database();
    ControlSet controls;
    CategoryListPage page(controls);
    page.Listbox_CATEGORY_Load();
    auto* list = controls.Get<FileBox>(QStringLiteral("lb_CATEGORY"));
    list->selectRow(3);
    QImage canvas(list->size(), QImage::Format_ARGB32_Premultiplied);
    list->render(&canvas);   // first paint: pictures loaded and badges made
    for (auto _ : state) {
        list->render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_CategoryListRepaint)->Unit(benchmark::kMillisecond);

void BM_CategoryListRebuildWithCounts(benchmark::State& state)
{
    Database();
    ControlSet controls;
    CategoryListPage page(controls);
    auto* list = controls.Get<FileBox>(QStringLiteral("lb_CATEGORY"));
    for (auto _ : state) {
        Module1::update_personal_documents();
        page.Listbox_CATEGORY_Load();
        benchmark::DoNotOptimize(list->rowCount());
    }
    state.counters["categories"] = double(list->rowCount() * list->columnCount() + Module1::personal_docs.size());
}
BENCHMARK(BM_CategoryListRebuildWithCounts)->Unit(benchmark::kMillisecond);

void BM_BareCountStatements(benchmark::State& state)
{
    Database();
    qint64 total = 0;
    for (auto _ : state) {
        total = 0;
        for (const char* table : kTables) {
            const auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table));
            total += rs->IdxField(0).Int64Value();
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["records"] = double(total);
}
BENCHMARK(BM_BareCountStatements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}
