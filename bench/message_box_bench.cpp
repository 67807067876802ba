// The message box laid out, then shown and painted, for a message without
// details, beside the same message with 800,000 details (an import's
// summary of as many values left out), in the same run: the times and the
// peak memory the box adds to the details it is given.
#include "gui_bench_main.h"
#include "peak_memory.h"

#include "fields/controls/DetailsList.h"
#include "fields/controls/winMsgBOX.h"
#include "fields/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

Module1::Message_Details Details(int count)
{
    Module1::Message_Details lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("Personal Contacts record \"Surname%1, Anna\": HOBBY left out, \"Birdwatching %1\" has "
                                "no column to hold it")
                     .arg(i);
    return lines;
}

// arg: the number of details.
void BM_MessageBoxShown(benchmark::State& state)
{
    const Module1::Message message(QStringLiteral("Warning!^Not everything was imported^Each thing left out is "
                                                  "named below."),
                                   Details(int(state.range(0))));
    double seconds = 0;
    double lay_out_seconds = 0;
    long growth_kb = 0;
    bool listed = true;
    for (auto _ : state) {
        state.PauseTiming();
        const long start_kb = Restart_Peak_Resident_KB();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        winMsgBOX* box = winMsgBOX::instance();
        box->Lay_Out(message, 48);
        lay_out_seconds += timer.nsecsElapsed() / 1e9;
        box->show();
        QCoreApplication::processEvents();
        seconds += timer.nsecsElapsed() / 1e9;
        growth_kb = std::max(growth_kb, Peak_Resident_KB() - start_kb);
        listed = listed && (box->Details() ? box->Details()->model()->rowCount() : 0) == state.range(0);
        state.PauseTiming();
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (!listed)
        state.SkipWithError("the box did not list every detail");
    state.counters["lay_out_ms"] = lay_out_seconds / double(state.iterations()) * 1000;
    state.counters["shown_ms"] = seconds / double(state.iterations()) * 1000;
    state.counters["peak_growth_MB"] = double(growth_kb) / 1024.0;
    double details_bytes = 0;
    for (qsizetype row = 0; row < message.details.size(); ++row)
        details_bytes += double(message.details.Utf8(row).size());
    state.counters["details_MB"] = details_bytes / 1e6;
}
BENCHMARK(BM_MessageBoxShown)->Arg(0)->Arg(800000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}
