#include "support/print_jobs.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

int jobDpi(int dpi, const modREPORTS::Print_Request& request)
{
    if (dpi > 0)
        return dpi;
    return request.dpi > 0 ? request.dpi : 72;
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

Pdf_Print_Job::Pdf_Print_Job(int dpi)
    : m_dpi(dpi)
    , m_installed(modREPORTS::Print_Job(), [this](const modREPORTS::Print_Request& request) {
        m_requests.push_back(request);
        auto writer = std::make_unique<QPdfWriter>(File(Jobs()));
        writer->setResolution(jobDpi(m_dpi, request));
        writer->setPageLayout(Letter_Layout(request.orientation.value_or(QPageLayout::Portrait)));
        return std::unique_ptr<QPagedPaintDevice>(std::move(writer));
    })
{
}

QString Pdf_Print_Job::File(int job) const
{
    return m_folder.filePath(QStringLiteral("job-%1.pdf").arg(job > 0 ? job : Jobs()));
}

Recording_Print_Job::Recording_Print_Job(int dpi, int reported_dpi)
    : m_dpi(dpi)
    , m_reported_dpi(reported_dpi)
    , m_installed(modREPORTS::Print_Job(), [this](const modREPORTS::Print_Request& request) {
        m_requests.push_back(request);
        m_drawings.push_back(std::make_shared<Recorded_Drawing>());
        return std::unique_ptr<QPagedPaintDevice>(std::make_unique<Recording_Page_Device>(
            m_drawings.back(), jobDpi(m_dpi, request),
            Letter_Layout(request.orientation.value_or(QPageLayout::Portrait)), m_reported_dpi));
    })
{
}

const Recorded_Drawing& Recording_Print_Job::Drawing(int job) const
{
    static const Recorded_Drawing none;
    const int index = (job > 0 ? job : Jobs()) - 1;
    return index >= 0 && index < Jobs() ? *m_drawings[size_t(index)] : none;
}

namespace Pdf {

QString Text(const QString& file)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

int Pages(const QString& file)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {file}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

QSizeF Page_Size(const QString& file)
{
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                                             .match(run(QStringLiteral("pdfinfo"), {file}));
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
}

} // namespace Pdf
