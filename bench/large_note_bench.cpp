// Opening a recipe whose ingredients hold 100k to 800k one-letter lines, as
// the recipe import stores them, on the entry page of the shown main
// window, until the page is drawn: twice the lines should take about twice
// the time (the per_100k_lines counter stays level). Each reports the
// growth of the program's peak resident memory over the open (MB) and the
// time that laying out the rest of the note then takes (s).
#include "gui_bench_main.h"
#include "peak_memory.h"

#include "fields/controls/myTextArea.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "mainwindow/winMAIN.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// The stored ingredients of so many one-letter lines.
QString Stored_Lines(qsizetype lines)
{
    QString plain;
    plain.reserve(lines * 2);
    for (qsizetype i = 0; i < lines; ++i)
        plain += QStringLiteral("x\n");
    plain.chop(1);
    return Module1::OUTPUT_NOTE(plain);
}

void Open_Recipe(benchmark::State& state, qsizetype lines)
{
    QTemporaryDir folder;
    Module1::Message_Presenter().Install([](const QString&, int) { return Module1::kOk; });
    modOPTIONS::Set_Defaults();
    modOPTIONS::optionDatabasePath = folder.path();
    modDATABASE::DB_Connect();
    modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO RECIPES (ID, TITLE, INGREDIENTS) VALUES(1, 'Long', ?1)"),
                                  QStringList{Stored_Lines(lines)});
    winMAIN* window = winMAIN::Instance();
    window->show();
    const QString table = QStringLiteral("RECIPES");
    Module1::current_table = table;
    Module1::Record_ID[0] = 1;
    RecordEntryPage& page = window->Entry_Page();
    page.Build_Screen(table, table);
    window->Switch_Panel(Page::Record_Entry, false);
    auto* notes = window->Controls().Get<myTextArea>(QStringLiteral("inp_NOTES"), 1);
    long growth_kb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        notes->document()->clear();
        const long start_kb = Restart_Peak_Resident_KB();
        state.ResumeTiming();
        page.Set_Current_Record();
        window->repaint();
        growth_kb = std::max(growth_kb, Peak_Resident_KB() - start_kb);
    }
    // The rest of the note is laid out in steps as the event loop runs.
    QElapsedTimer whole;
    whole.start();
    notes->document()->documentLayout()->documentSize();
    state.counters["rest_laid_out_s"] = double(whole.elapsed()) / 1000;
    if (notes->toPlainText().count(QLatin1Char('\n')) + 1 != lines)
        state.SkipWithError("the note did not open whole");
    state.counters["lines"] = double(lines);
    state.counters["per_100k_lines"] = benchmark::Counter(double(lines) / 100000,
                                                          benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_growth_MB"] = double(growth_kb) / 1024;
    Module1::Set_Record_Changed(false);
    winMAIN::Reset();
    modDATABASE::Reset();
}

void BM_OpenRecipeOfLines(benchmark::State& state)
{
    Open_Recipe(state, state.range(0));
}
BENCHMARK(BM_OpenRecipeOfLines)->Arg(100000)->Arg(200000)->Arg(400000)->Arg(800000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}
