#include "support/test_environment.h"

#include "subrecords/core/stock_date.h"

#include <gtest/gtest.h>

namespace {

using namespace SubRecords;

struct Step_Case
{
    QDate latest;
    int step;
    QDate expected;
};

// Stepping over the end of a month carries the surplus days on, never
// clamps them to the shorter month.
const Step_Case kSteps[] = {
    {QDate(2023, 12, 31), StepDay, QDate(2024, 1, 1)},
    {QDate(2024, 1, 28), StepWeek, QDate(2024, 2, 4)},
    {QDate(2023, 12, 31), StepMonth, QDate(2024, 1, 31)},
    {QDate(2023, 1, 31), StepMonth, QDate(2023, 3, 3)},
    {QDate(2024, 1, 31), StepMonth, QDate(2024, 3, 2)},
    {QDate(2022, 11, 30), StepQuarter, QDate(2023, 3, 2)},
    {QDate(2023, 11, 30), StepQuarter, QDate(2024, 3, 1)},
    {QDate(2024, 3, 31), StepQuarter, QDate(2024, 7, 1)},
    {QDate(2024, 2, 29), StepYear, QDate(2025, 3, 1)},
    {QDate(2024, 5, 17), 5, QDate(2024, 5, 17)},
    {QDate(2024, 5, 17), -1, QDate(2024, 5, 17)},
};

TEST(StockDate, StepsFollowTheCalendarWithoutClamping)
{
    for (const Step_Case& c : kSteps)
        EXPECT_EQ(Step_Stock_Date(c.latest, c.step), c.expected)
            << c.latest.toString(Qt::ISODate).toStdString() << " step " << c.step;
}

TEST(StockDate, StoredDigitsGiveTheDayOrNothing)
{
    EXPECT_EQ(Stored_Date(QStringLiteral("20240131")), QDate(2024, 1, 31));
    EXPECT_EQ(Stored_Date(QStringLiteral("19000101")), QDate(1900, 1, 1));
    for (const char* bad : {"20240100", "2024013", "202401311", "2024-1-31", "", "abcdefgh", "20240230"})
        EXPECT_FALSE(Stored_Date(QString::fromLatin1(bad)).isValid()) << bad;
}

// A transaction's date reads whole as the lists show it as a date, day 00
// (a month alone) as the month's first day; any other text has no day.
TEST(StockDate, TransactionDatesReadWholeWithDayZeroAsTheFirst)
{
    const struct
    {
        const char* stored;
        QDate read;   // invalid: none
    } cases[] = {
        {"20090215", QDate(2009, 2, 15)}, {"20090200", QDate(2009, 2, 1)}, {" 20101103 ", QDate(2010, 11, 3)},
        {"00000000", QDate()},            {"99999999", QDate()},           {"", QDate()},
        {"2009021", QDate()},             {"20090231", QDate()},           {"2009-2-1", QDate()},
        {"00010100", QDate(1, 1, 1)},     {"31.12.1999", QDate()},         {"2024", QDate()},
        {"20240101x", QDate()},           {"2024 0101", QDate()},
    };
    for (const auto& c : cases) {
        const std::optional<QDate> read = Transaction_Day(QString::fromLatin1(c.stored));
        EXPECT_EQ(read.value_or(QDate()), c.read) << c.stored;
        EXPECT_EQ(read.has_value(), c.read.isValid()) << c.stored;
    }
    // Digits of another script are no stored date.
    EXPECT_FALSE(Transaction_Day(QStringLiteral("\u0662\u0660\u0662\u0664\u0660\u0661\u0660\u0661")));
}

TEST(StockDate, StoredTextRoundTrips)
{
    EXPECT_EQ(Stored_Text(QDate(2024, 3, 2)), QStringLiteral("20240302"));
}

TEST(RowID, NewRowsStayAboveOneThousand)
{
    const std::pair<qint64, qint64> cases[] = {{0, 1001}, {42, 1001}, {1000, 1001}, {1001, 1002}, {1500, 1501}};
    for (const auto& [highest, next] : cases)
        EXPECT_EQ(Next_Row_ID(highest), next) << highest;
}

} // namespace
