#include "subrecords/core/stock_history.h"

#include "fields/run_state.h"

#include "support/dot_decimal_test.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace SubRecords;

class StockHistory : public Dot_Decimal_Test
{
};

// Newest first by the day each date reads as, on one day the last entered
// first, and every date that does not read whole after the dated ones.
TEST_F(StockHistory, TransactionsListNewestFirstAndTheUndatedLast)
{
    std::vector<Stock_Transaction> transactions;
    const struct
    {
        qint64 id;
        const char* date;
    } stored[] = {
        {1, "20240110"}, {2, "31.12.1999"}, {3, "20231001"}, {4, "20240110"}, {5, "2024"},
        {6, " 20240201 "}, {7, "20240100"}, {8, "20240230"}, {9, ""},
    };
    for (const auto& s : stored)
        transactions.push_back(Read_Transaction(s.id, QString::fromLatin1(s.date), QStringLiteral("1"), QStringLiteral("1")));
    Sort_Newest_First(transactions);
    QList<qint64> order;
    for (const Stock_Transaction& t : transactions)
        order << t.id;
    EXPECT_EQ(order, (QList<qint64>{6, 4, 1, 7, 3, 9, 8, 5, 2}));

    ASSERT_TRUE(Newest(transactions));
    EXPECT_EQ(Newest(transactions)->id, 6);
    transactions.erase(transactions.begin(), transactions.begin() + 5);
    EXPECT_EQ(Newest(transactions), nullptr);
    EXPECT_EQ(Newest({}), nullptr);
}

// Growth only between two transactions that both have a day and a value.
TEST_F(StockHistory, GrowthNeedsTwoDatedValues)
{
    const auto transaction = [](const char* date, const char* shares, const char* price) {
        return Read_Transaction(0, QString::fromLatin1(date), QString::fromLatin1(shares), QString::fromLatin1(price));
    };
    const struct
    {
        const char* what;
        Stock_Transaction newer, older;
        const char* growth;
    } cases[] = {
        {"two dated values", transaction("20240201", "10.004", "10"), transaction("20240101", "10.004", "10"), "0.00%"},
        {"a rise of a cent in ten dollars", transaction("20240201", "1", "10.005"), transaction("20240101", "1", "10.004"),
         "0.01%"},
        {"an older date that does not read whole", transaction("20240201", "1", "2"), transaction("31.12.1999", "1", "1"), ""},
        {"a newer date that does not read whole", transaction("2024", "1", "2"), transaction("20240101", "1", "1"), ""},
        {"an older value not worked out", transaction("20240201", "1", "2"), transaction("20240101", "nan", "1"), ""},
        {"a newer value not worked out", transaction("20240201", "1", "inf"), transaction("20240101", "1", "1"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Growth_Text(c.newer, &c.older), QString::fromLatin1(c.growth)) << c.what;
    EXPECT_EQ(Growth_Text(transaction("20240201", "1", "2"), nullptr), QString());
}

TEST_F(StockHistory, GrowthOfAValueOverTheOlderOne)
{
    const struct
    {
        double value;
        double older;
        const char* text;
    } cases[] = {
        {110, 100, "10.00%"},
        {90, 100, "-10.00%"},
        {0, 100, "-100.00%"},
        {100, 100, "0.00%"},
        {99.999f, 100, "0.00%"},   // rounds to nothing: no minus, not red
        {1001, 1, "100,000.00%"},
        {-50, 100, "-150.00%"},
        {50, -100, "-150.00%"},
        {50, 0, ""},
        {0, 0, ""},
        {1e14f, 1e-30, ""},   // past any single-precision number
        {std::numeric_limits<float>::infinity(), 100, "Out of range"},
        {110, 1e300, "Out of range"},
        {1e30f, 100, "Out of range"},
        {std::numeric_limits<float>::quiet_NaN(), 100, "Out of range"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Growth_Text(c.value, c.older), QString::fromLatin1(c.text)) << c.value << " / " << c.older;
}

// Shares, a price or a value show the stored number in double to the cent,
// never a single-precision rounding of it: the number a stored real reads
// back as, in its field's display; "Out of range" when the currency cannot
// hold it.
TEST_F(StockHistory, AmountsShowTheStoredNumberToTheCent)
{
    const struct
    {
        double number;
        FieldType::Code type;
        const char* shown;   // a currency amount without its sign
    } cases[] = {
        {12.5, FieldType::Decimal, "12.50"},
        {-0.25, FieldType::Decimal, "-0.25"},
        {0.1, FieldType::Decimal, "0.10"},
        {1e-20, FieldType::Decimal, "0.00"},
        {123456790, FieldType::Decimal, "123,456,790.00"},
        {2345.678 * 52.37, FieldType::Currency, "122,843.16"},
        {1000 * 1234.5678, FieldType::Currency, "1,234,567.80"},
        {10.005, FieldType::Currency, "10.01"},
        {3 * 0.335, FieldType::Currency, "1.01"},
        {-20, FieldType::Currency, "-20.00"},
        {1e15, FieldType::Decimal, "Out of range"},
        {std::numeric_limits<double>::infinity(), FieldType::Currency, "Out of range"},
        {std::numeric_limits<double>::quiet_NaN(), FieldType::Currency, "Out of range"},
    };
    const QString sign = FieldType::Currency_Sign();
    for (const auto& c : cases) {
        QString shown = QString::fromLatin1(c.shown);
        if (c.type == FieldType::Currency && shown != FieldType::kOutOfRange)
            shown.insert(shown.startsWith(u'-') ? 1 : 0, sign);
        EXPECT_EQ(Amount_Text(c.number, c.type), shown) << c.number;
    }
    EXPECT_EQ(Value_Text(2345.678 * 52.37), Amount_Text(122843.16, FieldType::Currency));
    EXPECT_EQ(Value_Text(std::nullopt), QString());
}

} // namespace
