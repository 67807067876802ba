#pragma once

#include "support/database_template.h"
#include "support/query_rows.h"
#include "support/test_environment.h"

#include "fields/rtf_writer.h"
#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "reports/engine/print_job.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

// One word of a printed page as pdftotext places it, in points from the
// page's top-left corner.
struct Pdf_Word
{
    int page = 0;   // from 1
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    QString text;
};

inline QString Run_Tool(const QString& tool, const QStringList& arguments)
{
    QProcess run;
    run.start(tool, arguments);
    EXPECT_TRUE(run.waitForFinished(120000)) << tool.toStdString();
    return QString::fromUtf8(run.readAllStandardOutput());
}

// The text of every page, laid out as printed; pages end with a form feed.
inline QString Pdf_Text(const QString& pdf)
{
    return Run_Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

inline QStringList Pdf_Pages(const QString& pdf)
{
    QStringList pages = Pdf_Text(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A line of pdfinfo ("Pages", "Page size"), its value trimmed.
inline QString Pdf_Info(const QString& pdf, const QString& key)
{
    const QString info = Run_Tool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(key) + QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// The first page's width and height in points.
inline double Pdf_Page_Width(const QString& pdf)
{
    return Pdf_Info(pdf, QStringLiteral("Page size")).section(QLatin1Char(' '), 0, 0).toDouble();
}

inline double Pdf_Page_Height(const QString& pdf)
{
    return Pdf_Info(pdf, QStringLiteral("Page size")).section(QLatin1Char(' '), 2, 2).toDouble();
}

inline QVector<Pdf_Word> Pdf_Words(const QString& pdf)
{
    const QString html = Run_Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QVector<Pdf_Word> words;
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"));
        words.append({page, match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                      match.captured(4).toDouble(), text});
    }
    return words;
}

// The first word with that text (on that page, 0: any).
inline Pdf_Word Find_Word(const QVector<Pdf_Word>& words, const QString& text, int page = 0)
{
    for (const Pdf_Word& word : words)
        if (word.text == text && (page == 0 || word.page == page))
            return word;
    ADD_FAILURE() << "no word " << text.toStdString();
    return Pdf_Word();
}

// A stored note (Base64 of RTF) made of plain text.
inline QString Stored_Note(const QString& text)
{
    QTextDocument note;
    note.setPlainText(text);
    return QString::fromLatin1(Rtf::Write(note).toLatin1().toBase64());
}

// A new database of its own, a fixed clock, every message recorded, and a
// print job that prints to a PDF file in the test's folder (letter paper,
// the orientation and resolution that the report asks for) unless the
// test cancels the dialog.
class ListReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modOPTIONS::optionDatabasePath = m_database.path();
        modOPTIONS::Brand_New = false;
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
        messages.Clear();
        modREPORTS::Reset_Engine_State();
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
    }

    void TearDown() override { modDATABASE::Reset(); }

    QString Pdf() const { return m_out.filePath(QStringLiteral("report.pdf")); }
    bool Printed() const { return QFile::exists(Pdf()); }

    void Run(const QString& sql, const QStringList& values = {})
    {
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(sql, values)) << sql.toStdString() << ": "
                                                              << modDATABASE::DB->ErrorMessage().toStdString();
    }

    // A row of the table with the values of those columns (text, or NULL
    // for a null QString).
    void Insert(const QString& table, const QStringList& columns, const QStringList& values)
    {
        QVector<StoredValue> bound;
        QStringList marks;
        for (const QString& value : values) {
            bound.append(value.isNull() ? StoredValue() : StoredValue::FromText(value));
            marks.append(QLatin1Char('?') + QString::number(marks.size() + 1));
        }
        const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(','))
            + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(sql, bound)) << sql.toStdString();
    }

    // The printed PDF kept where a person can look at it.
    void Keep(const QString& name)
    {
        if (Printed())
            TestEnvironment::Keep_File(Pdf(), name + QStringLiteral(".pdf"));
    }

    MessageRecorder messages;
    Test_Clock clock;
    int dialogs = 0;
    bool cancel = false;
    int printer_dpi = 0;   // the printer's resolution; 0: the one asked for
    modREPORTS::Print_Request request;

private:
    QTemporaryDir m_database;
    QTemporaryDir m_out;
    Scoped_Seam<std::unique_ptr<QPagedPaintDevice>(const modREPORTS::Print_Request&)> m_job{
        modREPORTS::Print_Job(), [this](const modREPORTS::Print_Request& asked) {
            ++dialogs;
            request = asked;
            if (cancel)
                return std::unique_ptr<QPagedPaintDevice>();
            auto pdf = std::make_unique<QPdfWriter>(Pdf());
            pdf->setResolution(printer_dpi > 0 ? printer_dpi : asked.dpi > 0 ? asked.dpi : 300);
            pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter),
                                           asked.orientation.value_or(QPageLayout::Portrait),
                                           QMarginsF(18, 18, 18, 18)));
            return std::unique_ptr<QPagedPaintDevice>(std::move(pdf));
        }};
};
