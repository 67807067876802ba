#pragma once

#include "reports/engine/print_job.h"
#include "support/recording_page_device.h"
#include "support/test_environment.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <memory>
#include <vector>

// Answers every print dialog of the reports with a PDF file of its own in a
// temporary folder (job 1 prints "job-1.pdf", ...), or cancels it when told
// to. The file is written only when the report draws; the paper is the one
// the report asks for, or else letter (see Set_Paper), with quarter-inch
// margins, turned as the report asks.
class Pdf_Print_Job
{
public:
    // dpi 0: the resolution the report asks for (72 when it asks for none).
    explicit Pdf_Print_Job(int dpi = 0);

    // The printer's resolution for the dialogs still to come (0: as asked).
    void Set_Dpi(int dpi) { m_dpi = dpi; }
    // The printer's paper and its unprintable margins (in points) for the
    // dialogs still to come; a report that asks for its paper gets that.
    void Set_Paper(const QPageSize& paper, const QMarginsF& margins = QMarginsF(18, 18, 18, 18))
    {
        m_paper = paper;
        m_margins = margins;
    }
    // Whether the dialogs still to come are cancelled.
    void Cancel(bool cancel = true) { m_cancel = cancel; }

    // Every dialog asked, the cancelled ones too.
    int Jobs() const { return int(m_requests.size()); }
    const std::vector<modREPORTS::Print_Request>& Requests() const { return m_requests; }
    // The file of job n, counted from 1 (by default the last job); it
    // exists only when the job printed.
    QString File(int job = 0) const;
    bool Printed(int job = 0) const;
    // The paper of job n as the report was given it.
    QPageLayout Layout(int job = 0) const;
    // Keeps the file of job n, if it printed, where a person can look at
    // it (TestEnvironment::Keep_File) as "<name>.pdf".
    void Keep(const QString& name, int job = 0) const;

private:
    QTemporaryDir m_folder;
    int m_dpi;
    bool m_cancel = false;
    QPageSize m_paper{QPageSize::Letter};
    QMarginsF m_margins{18, 18, 18, 18};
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

// The text of the pages laid out as printed (pdftotext -layout); every
// page ends with a form feed.
QString Text(const QString& file);
// The text of each page, laid out as printed.
QStringList Page_Texts(const QString& file);
// A line of pdfinfo ("Pages", "Page size"), its value trimmed.
QString Info(const QString& file, const QString& key);
int Pages(const QString& file);
// The first page's size in points.
QSizeF Page_Size(const QString& file);

// One word of a printed page as pdftotext places it, in points from the
// page's top-left corner.
struct Word
{
    int page = 0;   // from 1
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    QString text;
};
QVector<Word> Words(const QString& file);
// The first word with that text (on that page, 0: any); a test fails
// when there is none.
Word Find_Word(const QVector<Word>& words, const QString& text, int page = 0);

// The first page as a picture at that resolution, saved as "<png_base>.png".
QImage First_Page(const QString& file, int dpi, const QString& png_base);

} // namespace Pdf
