// The start from the settings to the main window shown with its doors open,
// on a plain database of every category: what a user waits for at each
// start, the key derivation of an encrypted file aside.
#include "gui_bench_main.h"

#include "fields/messages.h"
#include "mainwindow/winMAIN.h"
#include "shell/MenuBar1.h"
#include "shell/Startup.h"
#include "shell/core/App.h"
#include "shell/core/modOPTIONS.h"
#include "shell/winSPLASH.h"
#include "store/modDATABASE.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void quiet()
{
    Module1::Message_Presenter().Install([](const Module1::Message&, int) { return Module1::kOk; });
    App::Quit_Handler().Install([](int) {});
}

// The steps of App::Run from the splash to the end of Initialize_App.
void startToMainWindow(const QString& folder)
{
    App::Show_Splash();
    modOPTIONS::Set_Defaults();
    modOPTIONS::optionDatabasePath = folder;
    winMAIN* window = winMAIN::Instance();
    window->show();
    window->Reset_Lockdown();
    window->Door_CLOSE();
    App::Initialize_App();
}

void BM_ColdStartToMainWindow(benchmark::State& state)
{
    quiet();
    QTemporaryDir folder;
    modOPTIONS::optionDatabasePath = folder.path();
    modDATABASE::DB_Connect();
    modDATABASE::Reset();
    for (auto _ : state) {
        startToMainWindow(folder.path());
        state.PauseTiming();
        winMAIN::Reset();
        MenuBar1::Reset();
        modDATABASE::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}
