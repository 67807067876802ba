// Opening a recipe whose ingredients hold 100k lines of one letter up to as
// many as a stored value may hold, as the recipe import stores them, the way
// the shown main window opens a record from its list, then letting its event
// loop run while the user scrolls to the note's end. Each reports the time
// of the open itself (s), the longest the window then went without a turn
// of its event loop, the open among them (ms: what a user waits for an
// answer), the growth of the program's peak resident memory (MB), and how
// long the note took to show its last line (s).
#include "gui_bench_main.h"
#include "peak_memory.h"

#include "exchange/core/transfer_limits.h"
#include "fields/controls/myTextArea.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "mainwindow/winMAIN.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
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

// The most lines whose stored note a transfer file still carries.
qsizetype Lines_At_Size_Limit()
{
    constexpr qsizetype kSample = 1000;
    const double per_line = double(Stored_Lines(2 * kSample).size() - Stored_Lines(kSample).size()) / kSample;
    qsizetype lines = qsizetype(double(modTOOLS::kLongestTransferValue - Stored_Lines(1).size()) / per_line);
    while (Stored_Lines(lines).size() > modTOOLS::kLongestTransferValue)
        lines -= 16;
    return lines;
}

bool Shows_Last_Line(const myTextArea& notes)
{
    return !notes.Loading()
           && notes.cursorForPosition(QPoint(4, notes.viewport()->height() - 4)).block() == notes.document()->lastBlock();
}

void Open_Recipe(benchmark::State& state, qsizetype lines)
{
    QTemporaryDir folder;
    Module1::Message_Presenter().Install([](const Module1::Message&, int) { return Module1::kOk; });
    modOPTIONS::Set_Defaults();
    modOPTIONS::optionDatabasePath = folder.path();
    modDATABASE::DB_Connect();
    modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO RECIPES (ID, TITLE, INGREDIENTS) VALUES(1, 'Long', ?1)"),
                                  QStringList{Stored_Lines(lines)});
    winMAIN* window = winMAIN::Instance();
    window->show();
    QApplication::processEvents();
    auto* notes = window->Controls().Get<myTextArea>(QStringLiteral("inp_NOTES"), 1);
    long growth_kb = 0;
    qint64 open_ms = 0;
    qint64 longest_ms = 0;
    qint64 last_line_ms = 0;
    for (auto _ : state) {
        const long start_kb = Restart_Peak_Resident_KB();
        QElapsedTimer since_open;
        since_open.start();
        // As a pick in the record list opens it, from within the event loop.
        Module1::Set_Current_Table({QStringLiteral("RECIPES"), QStringLiteral("Recipes")});
        Module1::Record_ID[0] = 1;
        window->action_CURRENT_RECORD();
        open_ms = since_open.elapsed();
        longest_ms = open_ms;
        QElapsedTimer since_turn;
        since_turn.start();
        QScrollBar* bar = notes->verticalScrollBar();
        int turn = 0;
        bool shown = false;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest_ms = std::max(longest_ms, since_turn.restart());
            if (turn++ % 5 == 0)
                bar->setValue(bar->maximum());
            if (!shown && Shows_Last_Line(*notes)) {
                shown = true;
                last_line_ms = since_open.elapsed();
            }
        });
        ticks.start(0);
        // A quarter of a second past the last line, for the layout's own timers.
        while (!shown || since_open.elapsed() < last_line_ms + 250)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        growth_kb = std::max(growth_kb, Peak_Resident_KB() - start_kb);
    }
    if (notes->document()->toPlainText().count(QLatin1Char('\n')) + 1 != lines)
        state.SkipWithError("the note did not open whole");
    state.counters["lines"] = double(lines);
    state.counters["open_s"] = double(open_ms) / 1000;
    state.counters["longest_gap_ms"] = double(longest_ms);
    state.counters["last_line_shown_s"] = double(last_line_ms) / 1000;
    state.counters["peak_growth_MB"] = double(growth_kb) / 1024;
    Module1::Set_Record_Changed(false);
    winMAIN::Reset();
    modDATABASE::Reset();
}

void BM_OpenRecipeOfLines(benchmark::State& state)
{
    Open_Recipe(state, state.range(0));
}
BENCHMARK(BM_OpenRecipeOfLines)
    ->Arg(100000)
    ->Arg(400000)
    ->Arg(450000)
    ->Arg(800000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_OpenRecipeAtSizeLimit(benchmark::State& state)
{
    Open_Recipe(state, Lines_At_Size_Limit());
}
BENCHMARK(BM_OpenRecipeAtSizeLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}
