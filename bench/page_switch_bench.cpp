// A page switch between the category list and the record-entry page of the
// shown main window, on a new database: the deactivation and layout of the
// toolbar, the implicit save hook, the title, the enabling and the record
// position with its three count queries. One iteration is one switch there
// and one back.
#include "gui_bench_main.h"

#include "fields/messages.h"
#include "fields/run_state.h"
#include "mainwindow/winMAIN.h"
#include "shell/core/App.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_SwitchCategoryListAndEntryPage(benchmark::State& state)
{
    Module1::Message_Presenter().Install([](const Module1::Message&, int) { return Module1::kOk; });
    QTemporaryDir folder;
    modOPTIONS::Set_Defaults();
    modOPTIONS::optionDatabasePath = folder.path();
    modDATABASE::DB_Connect();
    Module1::current_table = QStringLiteral("BANK_ACCOUNTS");
    winMAIN* window = winMAIN::Instance();
    window->show();
    window->Switch_Panel(Page::Category_List, true);
    for (auto _ : state) {
        window->Switch_Panel(Page::Record_Entry, false);
        window->Switch_Panel(Page::Category_List, false);
    }
    if (window->Current_Page() != Page::Category_List)
        state.SkipWithError("the switch did not come back to the category list");
    winMAIN::Reset();
    modDATABASE::Reset();
}
BENCHMARK(BM_SwitchCategoryListAndEntryPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}
