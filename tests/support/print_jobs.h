#pragma once

#include "reports/engine/print_job.h"
#include "support/recording_page_device.h"
#include "support/test_environment.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// Answers every print dialog of the reports with a PDF file of its own in a
// temporary folder (job 1 prints "job-1.pdf", ...). The file is written
// only when the report draws; the paper is letter with quarter-inch
// margins, turned as the report asks.
class Pdf_Print_Job
{
public:
    // dpi 0: the resolution the report asks for (72 when it asks for none).
    explicit Pdf_Print_Job(int dpi = 0);

    int Jobs() const { return int(m_requests.size()); }
    const std::vector<modREPORTS::Print_Request>& Requests() const { return m_requests; }
    // The file of job n, counted from 1 (by default the last job).
    QString File(int job = 0) const;

private:
    QTemporaryDir m_folder;
    int m_dpi;
    std::vector<modREPORTS::Print_Request> m_requests;
    Scoped_Seam<std::unique_ptr<QPagedPaintDevice>(const modREPORTS::Print_Request&)> m_installed;
};

// Answers every print dialog with a recording device (see
// recording_page_device.h) whose drawing stays here.
class Recording_Print_Job
{
public:
    // dpi 0: the resolution the report asks for; reported_dpi: see the device.
    explicit Recording_Print_Job(int dpi = 0, int reported_dpi = -1);

    int Jobs() const { return int(m_drawings.size()); }
    const std::vector<modREPORTS::Print_Request>& Requests() const { return m_requests; }
    // The drawing of job n, counted from 1 (by default the last job).
    const Recorded_Drawing& Drawing(int job = 0) const;

private:
    int m_dpi;
    int m_reported_dpi;
    std::vector<modREPORTS::Print_Request> m_requests;
    std::vector<std::shared_ptr<Recorded_Drawing>> m_drawings;
    Scoped_Seam<std::unique_ptr<QPagedPaintDevice>(const modREPORTS::Print_Request&)> m_installed;
};

// What poppler says of a PDF file.
namespace Pdf {
// The text of the pages laid out as printed (pdftotext -layout); pages
// are separated by form feeds.
QString Text(const QString& file);
int Pages(const QString& file);
// The page size in points, as pdfinfo gives it.
QSizeF Page_Size(const QString& file);
} // namespace Pdf
