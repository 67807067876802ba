#include "subrecords/core/stock_history.h"

#include "fields/exact_decimal.h"
#include "subrecords/core/stock_amounts.h"

#include "fields/run_state.h"

#include "support/dot_decimal_test.h"

#include <gtest/gtest.h>

namespace {

using namespace SubRecords;
using namespace Qt::StringLiterals;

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
        const char* value;
        const char* older;
        const char* text;
    } cases[] = {
        {"110", "100", "10.00%"},
        {"90", "100", "-10.00%"},
        {"0", "100", "-100.00%"},
        {"100", "100", "0.00%"},
        {"99.999", "100", "0.00%"},   // rounds to nothing: no minus, not red
        {"1001", "1", "100,000.00%"},
        {"-50", "100", "-150.00%"},
        {"50", "-100", "-150.00%"},
        {"50", "0", ""},
        {"0", "0", ""},
        {"1e14", "1e-30", ""},   // past any single-precision number
        {"1e400", "100", "Out of range"},
        {"110", "1e300", "Out of range"},
        {"1e30", "100", "Out of range"},
        // The currency's limit, to the ten-thousandth, as the list and the
        // reports show the value.
        {"922337203685477.58074", "461168601842738.79037", "100.00%"},
        {"922337203685477.58075", "461168601842738.79037", "Out of range"},
    };
    for (const auto& c : cases) {
        const auto value = NumberText::Exact_Decimal::Read(QString::fromLatin1(c.value));
        const auto older = NumberText::Exact_Decimal::Read(QString::fromLatin1(c.older));
        ASSERT_TRUE(value && older);
        EXPECT_EQ(Growth_Text(*value, *older), QString::fromLatin1(c.text)) << c.value << " / " << c.older;
    }
}

// Shares, a price or a value show the stored numbers to the cent, rounded
// once: stored shares or a price as the number they read as, a value as
// the exact product of the two, never the rounding of a double or of a
// single-precision number; "Out of range" when the currency cannot hold it.
TEST_F(StockHistory, AmountsShowTheStoredNumberToTheCent)
{
    const struct
    {
        const char* stored;
        FieldType::Code type;
        const char* shown;   // a currency amount without its sign
    } numbers[] = {
        {"12.5", FieldType::Decimal, "12.50"},
        {"-0.25", FieldType::Decimal, "-0.25"},
        {"0.1", FieldType::Decimal, "0.10"},
        {"1e-20", FieldType::Decimal, "0.00"},
        {"123456790", FieldType::Decimal, "123,456,790.00"},
        {"10.005", FieldType::Currency, "10.01"},
        {"110135.025", FieldType::Currency, "110,135.03"},
        {"1.0049999999999999999", FieldType::Currency, "1.00"},
        {"-20", FieldType::Currency, "-20.00"},
        {"1e15", FieldType::Decimal, "Out of range"},
        {"1e999", FieldType::Currency, "Out of range"},
        {"nan", FieldType::Currency, "nan"},
    };
    const struct
    {
        const char* shares;
        const char* price;
        const char* shown;
    } values[] = {
        {"2345.678", "52.37", "122,843.16"},
        {"1000", "1234.5678", "1,234,567.80"},
        {"3", "0.335", "1.01"},
        {"-4", "5", "-20.00"},
        {"6298.982162", "19468.27", "122,630,285.45"},   // 122,630,285.45499974
        {"0.999999999999999", "1.005", "1.00"},          // 1.004999999999998995
        {"1", "110135.025", "110,135.03"},
        {"12345.6789", "1234567891.23", "15,241,578,765,375.71"},
        {"1e-300", "1e-300", "0.00"},
        {"922337203685477.58074", "1", "922,337,203,685,477.58"},
        {"922337203685477.58075", "1", "Out of range"},
        {"7598438.89462545", "121385091.921693", "Out of range"},   // 922,337,203,685,477.599...
        {"1e300", "1e300", "Out of range"},
    };
    const QString sign = FieldType::Currency_Sign();
    const auto shown = [&sign](const char* text, FieldType::Code type) {
        QString amount = QString::fromLatin1(text);
        if (type == FieldType::Currency && amount != FieldType::kOutOfRange && amount != u"nan")
            amount.insert(amount.startsWith(u'-') ? 1 : 0, sign);
        return amount;
    };
    for (const auto& c : numbers)
        EXPECT_EQ(Number_Text(QLatin1String(c.stored), c.type), shown(c.shown, c.type)) << c.stored;
    for (const auto& c : values) {
        const auto value = Transaction_Value(QString::fromLatin1(c.shares), QString::fromLatin1(c.price));
        ASSERT_TRUE(value) << c.shares;
        EXPECT_EQ(Value_Text(value), shown(c.shown, FieldType::Currency)) << c.shares << " x " << c.price;
    }
    EXPECT_EQ(Value_Text(Transaction_Value(u"2345.678", u"52.37")), Number_Text(u"122843.16"_s, FieldType::Currency));
    EXPECT_EQ(Value_Text(std::nullopt), QString());
}

} // namespace
