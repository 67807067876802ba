/*
 * Extends the list report fixture to the MEDICATIONS table and adds helpers that insert one person
 * and that person's medications, contacts and conditions. Every sub-row is tied to the person
 * through SUB_ID set to kPerson. Occurrences counts whole-word hits in the extracted text.
 */
#pragma once

#include "reports/lists/list_report_fixture.h"
#include "support/plain_texts.h"

#include "fields/stored_value.h"

#include <QRegularExpression>

// The report fixture with the medical category in use (the fixed clock
// stands at 4 March 2026).
class MedicalTest : public ListReportTest
{
protected:
    // Serves both as the person's ID and as the SUB_ID of every sub-row, which links them.
    static constexpr int kPerson = 7;

    void SetUp() override
    {
        ListReportTest::SetUp();
        Module1::Set_Current_Table({QStringLiteral("MEDICATIONS"), QStringLiteral("Medical Records")});
    }

    // The default birthday is a leap day, which the age tests depend on. The name is stored
    // surname first.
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

    // The yes/no columns are stored as the text "True" or "False". The order value goes into
    // REC_ORDER.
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
        // The escaped word must have no word character before it, and neither a word character nor
        // " [" after it. With word "Med01", "Med010" and "Med01 [continued]" don't count, but
        // "Med01." does.
        return int(text.count(QRegularExpression(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(word)
                                                 + QStringLiteral("(?!\\w| \\[)"))));
    }
};
