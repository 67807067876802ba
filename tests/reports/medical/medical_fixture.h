#pragma once

#include "support/database_template.h"
#include "support/print_jobs.h"
#include "support/test_environment.h"

#include "fields/run_state.h"
#include "fields/stored_value.h"
#include "reports/engine/page_framework.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A new database of its own with the medical category in use, a fixed
// clock (4 March 2026), every message recorded and print dialogs answered
// with PDF files.
// Texts written as plain literals.
inline QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

class MedicalTest : public ::testing::Test
{
protected:
    static constexpr int kPerson = 7;

    void SetUp() override
    {
        modOPTIONS::optionDatabasePath = m_database.path();
        modOPTIONS::Brand_New = false;
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
        messages.Clear();
        modREPORTS::Reset_Engine_State();
        Module1::Set_Current_Table({QStringLiteral("MEDICATIONS"), QStringLiteral("Medical Records")});
    }

    void TearDown() override { modDATABASE::Reset(); }

    QString Printout() const { return printer.File(); }
    bool Printed() const { return printer.Printed(); }
    void Keep(const QString& name) const { printer.Keep(name); }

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

    void Add_Person(const QString& birthday = QStringLiteral("19600229"))
    {
        Insert(QStringLiteral("MEDICATIONS"),
               Texts({"ID", "NAME", "ADDRESS", "CITY", "STATE", "ZIP", "GENDER", "BIRTHDAY", "BLOOD_TYPE", "PHONE",
                      "HEIGHT", "WEIGHT", "INSURANCE", "POLICY", "DT_UPDATED"}),
               QStringList{QString::number(kPerson)}
                   + Texts({"Lee, Ann", "12 Elm St", "Springfield", "IL", "627019999", "Female"})
                   + QStringList{birthday}
                   + Texts({"O+", "(217) 555 0100", "5'6\"", "140", "Blue`s Shield", "XG-1", "202602151230"}));
    }

    void Add_Medication(const QString& description, const QString& stopped,
                        const QString& started = QStringLiteral("20240101"), const QString& dose = QStringLiteral("10 mg"),
                        const QString& frequency = QStringLiteral("daily"))
    {
        Insert(QStringLiteral("ZREF_INFO_RX"), Texts({"SUB_ID", "DESCRIPTION", "DOSE", "FREQUENCY", "DT_STARTED", "DT_STOPPED"}),
               {QString::number(kPerson), description, dose, frequency, started, stopped});
    }

    void Add_Contact(const QString& name, bool doctor, int order, const QString& relation = QStringLiteral("Sister"),
                     const QString& phone_1 = QStringLiteral("555-0101"),
                     const QString& phone_2 = QStringLiteral("555-0199"))
    {
        Insert(QStringLiteral("ZREF_INFO_CONTACTS"),
               Texts({"SUB_ID", "NAME", "RELATION", "PHONE_1", "PHONE_2", "REC_ORDER", "IS_DOCTOR"}),
               {QString::number(kPerson), name, relation, phone_1, phone_2, QString::number(order),
                doctor ? QStringLiteral("True") : QStringLiteral("False")});
    }

    void Add_Condition(const QString& description, bool allergy, const QString& date = QStringLiteral("20200101"))
    {
        Insert(QStringLiteral("ZREF_INFO_MED_CONDITIONS"), Texts({"SUB_ID", "DESCRIPTION", "EVENT_DATE", "IS_ALLERGY"}),
               {QString::number(kPerson), description, date,
                allergy ? QStringLiteral("True") : QStringLiteral("False")});
    }

    // How often the text stands in the printout as a whole (not followed by
    // more of a word or by " [continued]").
    int Occurrences(const QString& text, const QString& word) const
    {
        return int(text.count(QRegularExpression(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(word)
                                                 + QStringLiteral("(?!\\w| \\[)"))));
    }

    MessageRecorder messages;
    Test_Clock clock;
    Pdf_Print_Job printer;

private:
    QTemporaryDir m_database;
};
