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
