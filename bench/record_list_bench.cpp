// The record list of 100,000 contacts shown: the column and row queries, the
// display texts and widths of every cell, and the first paint of the list,
// beside the same row statement run by the sqlcipher command-line tool in
// the same run. The shown list also reports the program's peak resident
// memory (MB).
#include "bench_database.h"
#include "gui_bench_main.h"
#include "peak_memory.h"

#include "fields/run_state.h"
#include "mainwindow/winMAIN.h"
#include "navigation/RecordListPage.h"
#include "navigation/RecordListView.h"
#include "store/modDATABASE.h"
#include "store/record_list_rows.h"
#include "store/run_state_queries.h"

#include <QPixmap>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr int kContacts = 100000;

// The contacts in a database of their own.
struct Contacts_File : Bench_Database
{
    Contacts_File()
        : Bench_Database([] { return Fill_Contacts(kContacts); })
    {
    }
};

// The row statement that the list's load runs for the contacts.
QString Row_Statement()
{
    QVector<modDATABASE::List_Column> columns;
    modDATABASE::Read_List_Columns(QStringLiteral("CONTACTS"), columns);
    Module1::src_table = QStringLiteral("zsys_category_display");
    QString statement = QStringLiteral("SELECT a.ID");
    for (const modDATABASE::List_Column& column : columns)
        statement += QStringLiteral(",a.\"") + column.field_name + QLatin1Char('"');
    return statement + QStringLiteral(" FROM \"CONTACTS\" a ") + Module1::Get_Sort_Order(QStringLiteral("CONTACTS"));
}

void BM_RecordListShown(benchmark::State& state)
{
    Contacts_File file;
    if (!file.ready) {
        state.SkipWithError("the contacts could not be written");
        return;
    }
    winMAIN* window = winMAIN::Instance();
    window->show();
    Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
    auto* page = window->findChild<RecordListPage*>();
    auto* list = window->Controls().Get<RecordListView>(QStringLiteral("lb_SELECT"));
    for (auto _ : state) {
        page->Listbox_SELECT_Load();
        const QPixmap first_paint = list->grab();
        benchmark::DoNotOptimize(first_paint.cacheKey());
    }
    if (list->model()->rowCount() != kContacts)
        state.SkipWithError("the list does not hold every contact");
    state.counters["peak_rss_MB"] = Peak_Resident_MB();
    winMAIN::Reset();
}
BENCHMARK(BM_RecordListShown)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same row statement through the command-line tool, its output read
// through a pipe.
void BM_CommandLineToolSameStatement(benchmark::State& state)
{
    Contacts_File file;
    const QString database = modDATABASE::DB->DatabaseFile;
    const QString statement = Row_Statement();
    modDATABASE::Reset();
    qint64 bytes = 0;
    for (auto _ : state) {
        QProcess tool;
        tool.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), database, statement});
        tool.waitForFinished(-1);
        bytes = tool.readAllStandardOutput().size();
    }
    state.counters["output_bytes"] = double(bytes);
    state.SetLabel(statement.toStdString());
}
BENCHMARK(BM_CommandLineToolSameStatement)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}
