// Opening a recipe whose ingredients hold 100k lines of one letter up to as
// many as a stored value may hold, as the recipe import stores them, the way
// the shown main window opens a record from its list, then letting its event
// loop run while the user scrolls to the note's end. Each reports the time
// of the open itself (s), the longest the window then went without a turn
// of its event loop, the open among them (ms: what a user waits for an
// answer), the growth of the program's peak resident memory (MB), and how
// long the note took to show its first lines and its last line (s). The
// baseline has the window's own query read the note whole and hand its text
// to the area, as the window did before it read long notes aside.
#include "gui_bench_main.h"
#include "peak_memory.h"

#include "exchange/core/transfer_limits.h"
#include "fields/controls/myTextArea.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "mainwindow/winMAIN.h"
#include "shell/core/modOPTIONS.h"
#include "store/SQLiteDatabase.h"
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

// Notes the time from the open to the end of the first paint of the area's
// lines, the note's first lines among them: what the user sees first.
class First_Lines_Painted : public QObject
{
public:
    First_Lines_Painted(const myTextArea& notes, const QElapsedTimer& since_open)
        : m_notes(notes)
        , m_since_open(since_open)
    {
        m_notes.viewport()->installEventFilter(this);
    }

    // -1 until then.
    qint64 Ms() const { return m_ms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_notes.Loading() || m_notes.document()->isEmpty())
            return false;
        // Painted here, to count the painting itself.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        m_ms = m_since_open.elapsed();
        return true;
    }

private:
    const myTextArea& m_notes;
    const QElapsedTimer& m_since_open;
    qint64 m_ms = -1;
};

bool Shows_Last_Line(const myTextArea& notes)
{
    return !notes.Loading()
           && notes.cursorForPosition(QPoint(4, notes.viewport()->height() - 4)).block() == notes.document()->lastBlock();
}

// How the note reaches its area.
enum class Note_Read {
    Aside,            // as the record opens: from the file, away from the window
    By_The_Window,    // the baseline: the window's query reads it whole and hands its text over
};

void Open_Recipe(benchmark::State& state, qsizetype lines, Note_Read read = Note_Read::Aside)
{
    QTemporaryDir folder;
    Module1::Message_Presenter().Install([](const Module1::Message&, int) { return Module1::kOk; });
    modOPTIONS::Set_Defaults();
    modOPTIONS::optionDatabasePath = folder.path();
    modDATABASE::DB_Connect();
    modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO RECIPES (ID, TITLE, INGREDIENTS) VALUES(1, 'Long', ?1), (2, 'Short', NULL)"),
                                  QStringList{Stored_Lines(lines)});
    winMAIN* window = winMAIN::Instance();
    window->show();
    QApplication::processEvents();
    auto* notes = window->Controls().Get<myTextArea>(QStringLiteral("inp_NOTES"), 1);
    long growth_kb = 0;
    qint64 open_ms = 0;
    qint64 longest_ms = 0;
    qint64 last_line_ms = 0;
    qint64 first_lines_ms = 0;
    for (auto _ : state) {
        const long start_kb = Restart_Peak_Resident_KB();
        QElapsedTimer since_open;
        since_open.start();
        const First_Lines_Painted first_lines(*notes, since_open);
        // As a pick in the record list opens it, from within the event loop.
        Module1::Set_Current_Table({QStringLiteral("RECIPES"), QStringLiteral("Recipes")});
        if (read == Note_Read::Aside) {
            Module1::Record_ID[0] = 1;
            window->action_CURRENT_RECORD();
        } else {
            Module1::Record_ID[0] = 2;
            window->action_CURRENT_RECORD();
            std::unique_ptr<RecordSet> row;
            modDATABASE::DB_Select(QStringLiteral("SELECT * FROM RECIPES WHERE ID=1"), row);
            notes->Show_Stored(row->Field(QStringLiteral("INGREDIENTS")).StringValue());
        }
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
        first_lines_ms = first_lines.Ms();
    }
    if (notes->document()->toPlainText().count(QLatin1Char('\n')) + 1 != lines)
        state.SkipWithError("the note did not open whole");
    state.counters["lines"] = double(lines);
    state.counters["open_s"] = double(open_ms) / 1000;
    state.counters["longest_gap_ms"] = double(longest_ms);
    state.counters["first_lines_shown_s"] = double(first_lines_ms) / 1000;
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
void BM_OpenRecipeOfLinesReadByTheWindow(benchmark::State& state)
{
    Open_Recipe(state, state.range(0), Note_Read::By_The_Window);
}
BENCHMARK(BM_OpenRecipeOfLinesReadByTheWindow)
    ->Arg(200000)
    ->Arg(450000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK(BM_OpenRecipeOfLines)
    ->Arg(100000)
    ->Arg(200000)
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
