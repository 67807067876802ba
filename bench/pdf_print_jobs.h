#pragma once

#include "reports/engine/print_job.h"

#include <QPdfWriter>
#include <QString>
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
