#pragma once

#include "reports/engine/page_framework.h"
#include "reports/engine/print_job.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

// The pages every report of a benchmark prints on, so that the reports of
// one run are measured alike: letter paper, quarter-inch margins, 200 dpi
// (the "Economy" print quality).
inline std::unique_ptr<QPdfWriter> Pdf_Writer(const QString& file)
{
    auto pdf = std::make_unique<QPdfWriter>(file);
    pdf->setResolution(200);
    pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)));
    return pdf;
}

// Sends every following print job to the file.
inline void Print_To_Pdf(const QString& file)
{
    modREPORTS::Print_Job().Install(
        [file](const modREPORTS::Print_Request&) { return std::unique_ptr<QPagedPaintDevice>(Pdf_Writer(file)); });
}

// Prints with the report into the file once per iteration; answers the
// milliseconds of one run and counts the pages and the file's size.
template <typename Report>
double Time_Printout(benchmark::State& state, const QString& file, Report report)
{
    Print_To_Pdf(file);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state)
        report();
    const double ms = double(clock.elapsed()) / double(state.iterations());
    state.counters["pages"] = modREPORTS::page_num;
    state.counters["pdf_MB"] = QFileInfo(file).size() / 1048576.0;
    return ms;
}
