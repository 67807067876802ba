/*
 * Stands in for the reports' print dialog and reads back what was printed. Each job class hands
 * modREPORTS::Print_Job() a lambda through a Scoped_Seam; the lambda records the request and
 * returns a device. Pdf_Print_Job returns a QPdfWriter writing "job-N.pdf" in its temporary
 * folder, or no device when cancelled. Recording_Print_Job returns a Recording_Page_Device whose
 * drawing it keeps. Both take the resolution from jobDpi and the paper from jobLayout. The Pdf
 * functions run poppler's pdftotext, pdfinfo and pdftoppm and parse their standard output.
 */
#include "support/print_jobs.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The job's own dpi comes first, then the request's, then 72: dpi 0 with request.dpi 300 gives
// 300, and both 0 give 72.
int jobDpi(int dpi, const modREPORTS::Print_Request& request)
{
    if (dpi > 0)
        return dpi;
    return request.dpi > 0 ? request.dpi : 72;
}

// The paper that the report asks for, or else the printer's.
QPageLayout jobLayout(const modREPORTS::Print_Request& request, const QPageSize& paper, const QMarginsF& margins)
{
    // The request's paper and orientation win when set; otherwise the printer's paper, upright,
    // with margins counted in points.
    return QPageLayout(request.paper.value_or(paper), request.orientation.value_or(QPageLayout::Portrait), margins,
                       QPageLayout::Point);
}

// A report of a hundred pages and more takes pdftotext a while.
QString run(const QString& program, const QStringList& arguments)
{
    // Waits up to two minutes; on a timeout the test fails but whatever output arrived is still
    // returned. Standard error is dropped.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString unescaped(QString text)
{
    // "&amp;" is replaced last, so "&amp;lt;" becomes the literal "&lt;" rather than "<".
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

} // namespace

Pdf_Print_Job::Pdf_Print_Job(int dpi)
    : m_dpi(dpi)
    , m_installed(modREPORTS::Print_Job(), [this](const modREPORTS::Print_Request& request) {
        // The request is stored before the cancel check, so Jobs() counts cancelled dialogs and
        // each one uses up a job number.
        m_requests.push_back(request);
        if (m_cancel)
            return std::unique_ptr<QPagedPaintDevice>();
        // Jobs() already includes this request, so the first dialog writes job-1.pdf.
        auto writer = std::make_unique<QPdfWriter>(File(Jobs()));
        writer->setResolution(jobDpi(m_dpi, request));
        writer->setPageLayout(jobLayout(request, m_paper, m_margins));
        return std::unique_ptr<QPagedPaintDevice>(std::move(writer));
    })
{
}

QString Pdf_Print_Job::File(int job) const
{
    // A job of 0 or less means the last job.
    return m_folder.filePath(QStringLiteral("job-%1.pdf").arg(job > 0 ? job : Jobs()));
}

bool Pdf_Print_Job::Printed(int job) const
{
    return QFile::exists(File(job));
}

QPageLayout Pdf_Print_Job::Layout(int job) const
{
    // The layout is rebuilt from the stored request using the paper and margins set now; a job
    // number out of range gives a default QPageLayout.
    const int index = (job > 0 ? job : Jobs()) - 1;
    return index >= 0 && index < Jobs() ? jobLayout(m_requests[size_t(index)], m_paper, m_margins) : QPageLayout();
}

void Pdf_Print_Job::Keep(const QString& name, int job) const
{
    if (Printed(job))
        TestEnvironment::Keep_File(File(job), name + QStringLiteral(".pdf"));
}

Recording_Print_Job::Recording_Print_Job(int dpi, int reported_dpi)
    : m_dpi(dpi)
    , m_reported_dpi(reported_dpi)
    , m_installed(modREPORTS::Print_Job(), [this](const modREPORTS::Print_Request& request) {
        // The drawing is shared with the device, so it stays here after the report destroys the
        // device. The paper is always letter with 18-point margins.
        m_requests.push_back(request);
        m_drawings.push_back(std::make_shared<Recorded_Drawing>());
        return std::unique_ptr<QPagedPaintDevice>(std::make_unique<Recording_Page_Device>(
            m_drawings.back(), jobDpi(m_dpi, request), jobLayout(request, QPageSize(QPageSize::Letter), QMarginsF(18, 18, 18, 18)), m_reported_dpi));
    })
{
}

const Recorded_Drawing& Recording_Print_Job::Drawing(int job) const
{
    // An empty drawing is returned for job numbers out of range, so there is always something to
    // refer to.
    static const Recorded_Drawing none;
    const int index = (job > 0 ? job : Jobs()) - 1;
    return index >= 0 && index < Jobs() ? *m_drawings[size_t(index)] : none;
}

namespace Pdf {

QString Text(const QString& file)
{
    // "-" sends the text to standard output instead of a file.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

QStringList Page_Texts(const QString& file)
{
    // Every page ends with a form feed, so "a\fb\f" splits into "a", "b" and an empty tail, and
    // the tail is dropped.
    QStringList pages = Text(file).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString Info(const QString& file, const QString& key)
{
    // MultilineOption anchors ^ and $ at each line; a key with no line gives an empty string.
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(key) + QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {file})).captured(1).trimmed();
}

int Pages(const QString& file)
{
    // A missing or unreadable count gives 0.
    return Info(file, QStringLiteral("Pages")).toInt();
}

QSizeF Page_Size(const QString& file)
{
    // "612 x 792 pts (letter)"
    const QStringList size = Info(file, QStringLiteral("Page size")).split(QLatin1Char(' '));
    // Splitting on spaces puts the width at index 0 and the height at index 2; with fewer than
    // three parts the size is empty.
    return size.size() >= 3 ? QSizeF(size[0].toDouble(), size[2].toDouble()) : QSizeF();
}

QVector<Word> Words(const QString& file)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // Matches both page openings and words, so a single pass can number the pages.
    static const QRegularExpression token(QStringLiteral(
        "<page |<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QVector<Word> words;
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            // page starts at 0, so the words after the first "<page" belong to page 1.
            ++page;
            continue;
        }
        words.append({page, match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                      match.captured(4).toDouble(), unescaped(match.captured(5))});
    }
    return words;
}

Word Find_Word(const QVector<Word>& words, const QString& text, int page)
{
    for (const Word& word : words)
        if (word.text == text && (page == 0 || word.page == page))
            return word;
    // A non-fatal failure; the caller gets a Word with page 0 and zero coordinates.
    ADD_FAILURE() << "no word " << text.toStdString();
    return Word();
}

QImage First_Page(const QString& file, int dpi, const QString& png_base)
{
    // -singlefile renders only the first page and names the file "<png_base>.png" with no page
    // suffix.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-singlefile"), file, png_base});
    // If pdftoppm wrote nothing, the image is null.
    return QImage(png_base + QStringLiteral(".png"));
}

} // namespace Pdf
