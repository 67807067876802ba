#pragma once

#include "support/database_template.h"
#include "support/print_jobs.h"
#include "support/query_rows.h"
#include "support/test_environment.h"

#include "fields/rtf_writer.h"
#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

// A stored note (Base64 of RTF) made of plain text.
inline QString Stored_Note(const QString& text)
{
    QTextDocument note;
    note.setPlainText(text);
    return QString::fromLatin1(Rtf::Write(note).toLatin1().toBase64());
}

// A stored photo (Base64 of PNG data) of one colour.
inline QString Stored_Photo(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, format);
    if (format == QImage::Format_Mono) {
        picture.setColorTable({colour.rgb(), colour.rgb()});
        picture.fill(0);
    } else {
        picture.fill(colour);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A new database of its own, a fixed clock, every message recorded, and
// print dialogs answered with PDF files (see Pdf_Print_Job).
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

    // The PDF of the last print job; it exists only when the job printed.
    QString Printout() const { return printer.File(); }
    bool Printed() const { return printer.Printed(); }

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
    void Keep(const QString& name) const { printer.Keep(name); }

    MessageRecorder messages;
    Test_Clock clock;
    Pdf_Print_Job printer;

private:
    QTemporaryDir m_database;
};
