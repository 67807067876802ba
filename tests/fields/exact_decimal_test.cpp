#include "fields/exact_decimal.h"

#include "fields/digit_product.h"
#include "fields/field_types.h"
#include "fields/number_text.h"
#include "subrecords/core/stock_amounts.h"
#include "subrecords/core/stock_history.h"

#include "support/dot_decimal_test.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using NumberText::Exact_Decimal;

class ExactDecimal : public Dot_Decimal_Test
{
};

Exact_Decimal Exact_Number(const QString& text)
{
    const std::optional<Exact_Decimal> number = Exact_Decimal::Read(text);
    EXPECT_TRUE(number) << text.left(80).toStdString();
    return number.value_or(Exact_Decimal());
}

Exact_Decimal Exact_Number(const char* text)
{
    return Exact_Number(QString::fromLatin1(text));
}

// A figure as the list, the reports and the pie show it: "$66.51", or
// "Out of range" where the currency's range ends.
QString Figure(const char* amount)
{
    QString shown = QString::fromLatin1(amount);
    if (shown != FieldType::kOutOfRange && !shown.isEmpty())
        shown.insert(shown.startsWith(u'-') ? 1 : 0, FieldType::Currency_Sign());
    return shown;
}

// Digits as a test writes a long number: head, then count times digit, then tail.
QString Long_Number(const char* head, char digit, qsizetype count, const char* tail)
{
    return QString::fromLatin1(head) + QString(count, QLatin1Char(digit)) + QString::fromLatin1(tail);
}

} // namespace

// The product of two stored numbers to its last digit, written so that an
// amount field reads it exactly, and shown rounded once, half away from
// zero, from every digit of it, as the list, the reports and the pie show
// a holding's value.
TEST_F(ExactDecimal, AProductKeepsEveryDigitAndRoundsOnce)
{
    const struct
    {
        const char* a;
        const char* b;
        const char* text;
        const char* shown;
    } cases[] = {
        {"6298.982162", "19468.27", "122630285.45499974", "122,630,285.45"},
        {"0.999999999999999", "1.005", "1.004999999999998995", "1.00"},
        {"1", "110135.025", "110135.025", "110,135.03"},
        {" 2.50 ", "+4", "10", "10.00"},
        {"-0.5", "0.01", "-0.005", "-0.01"},
        {"-0.5", "-0.00999", "0.004995", "0.00"},
        {"-1", "0", "0", "0.00"},
        {"", "12", "0", "0.00"},
        {".5", "5.", "2.5", "2.50"},
        {"1.5e3", "2E-2", "30", "30.00"},
        {"922337203685477.58074", "1", "922337203685477.58074", "922,337,203,685,477.58"},
        {"922337203685477.58075", "1", "922337203685477.58075", "Out of range"},
        {"1e20", "1", "100000000000000000000", "Out of range"},
        {"1e300", "1e300", "1e600", "Out of range"},
        {"-1e300", "1e300", "-1e600", "Out of range"},
        {"1e-300", "3", "3e-300", "0.00"},
        {"1e-40", "1", "0.0000000000000000000000000000000000000001", "0.00"},
        // Exponents read whole, however far, with their signs and leading
        // zeros: far ones that cancel give the figure they make.
        {"1e1000000001", "1e-1000000000", "10", "10.00"},
        {"5e1000000020", "2e-1000000000", "1000000000000000000000", "Out of range"},
        {"5e1000000020", "2e-1000000020", "10", "10.00"},
        {"-2.5e-1000000000", "4e+1000000000", "-10", "-10.00"},
        {"1e+0000000000000000000000002", "3", "300", "300.00"},
        {"-25e-00000000000000000000003", "1", "-0.025", "-0.03"},
        {"1e999999999999999999", "1e-999999999999999998", "10", "10.00"},
        {"1e-999999999999999999", "-7", "-7e-999999999999999999", "0.00"},
        {"3e999999999999999999", "-1", "-3e999999999999999999", "Out of range"},
        {"1e9999999999999", "1e9999999999999", "1e19999999999998", "Out of range"},
        // A product whose exponent is longer than a stored one may be is
        // written as the farthest readable one on its side.
        {"1e999999999999999999", "1e999999999999999999", "1e999999999999999999", "Out of range"},
        {"-1.5e-999999999999999999", "1e-9", "-1e-999999999999999999", "0.00"},
    };
    for (const auto& c : cases) {
        const Exact_Decimal product = Exact_Number(c.a) * Exact_Number(c.b);
        EXPECT_EQ(product.Text(), QString::fromLatin1(c.text)) << c.a << " x " << c.b;
        // The stored current value reads back as the figure it was worked out as.
        EXPECT_EQ(SubRecords::Value_Text(Exact_Decimal::Read(product.Text())), Figure(c.shown)) << c.a << " x " << c.b;
        EXPECT_EQ(SubRecords::Value_Text(product), Figure(c.shown)) << c.a << " x " << c.b;
        EXPECT_EQ(SubRecords::Held_Amount(product), Figure(c.shown) != FieldType::kOutOfRange) << c.a << " x " << c.b;
        EXPECT_EQ(SubRecords::Value_Text(SubRecords::Transaction_Value(QString::fromLatin1(c.a), QString::fromLatin1(c.b))),
                  Figure(c.shown)) << c.a << " x " << c.b;
        EXPECT_EQ(SubRecords::Value_Text(SubRecords::Shown_Value(QString::fromLatin1(c.a), QString::fromLatin1(c.b))),
                  Figure(c.shown)) << c.a << " x " << c.b;
    }
    EXPECT_EQ(Exact_Decimal(-12345, -2).Text(), QStringLiteral("-123.45"));
    EXPECT_EQ(Exact_Number("1e400").Number(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Exact_Number("-1e-400").Number(), 0.0);
    EXPECT_EQ(Exact_Number("110135.025").Number(), 110135.025);
    // The nearest double of a long number, from its first digits and
    // whether more follow: on either side of the half way between 1 and
    // the next double, 1 + 2^-53, however far down the difference lies.
    const char* const half_way = "1.00000000000000011102230246251565404236316680908203125";
    const double above_one = std::nextafter(1.0, 2.0);
    const struct
    {
        QString number;
        double nearest;
    } doubles[] = {
        {QString::fromLatin1(half_way), 1.0},
        {Long_Number(half_way, '0', 746, "1"), above_one},    // 801 digits
        {Long_Number(half_way, '0', 747, "1"), above_one},    // 802
        {Long_Number(half_way, '0', 1'000'000, "1"), above_one},
        {Long_Number("-1.00000000000000011102230246251565404236316680908203124", '9', 1'000'000, ""), -1.0},
        {Long_Number(half_way, '0', 1'000'000, "1e400"), std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(Exact_Number(c.number).Number(), c.nearest) << c.number.left(80).toStdString();
    // Its figure likewise, at a half cent and at the range's edge, written
    // out or with an exponent.
    const struct
    {
        QString number;
        const char* shown;
    } figures[] = {
        {Long_Number("0.005", '0', 1'000'000, "1"), "0.01"},
        {Long_Number("-0.004", '9', 1'000'000, ""), "0.00"},
        {Long_Number("922337203685477.58074", '9', 1'000'000, ""), "922,337,203,685,477.58"},
        {Long_Number("922337203685477.58075", '0', 1'000'000, "1"), "Out of range"},
        {Long_Number("1", '0', 1'000'000, "1"), "Out of range"},
        {Long_Number("-1", '0', 1'000'000, "1e-1000050"), "0.00"},
    };
    for (const auto& c : figures)
        EXPECT_EQ(SubRecords::Number_Text(c.number, FieldType::Currency), Figure(c.shown))
            << c.number.left(80).toStdString();
    // An exponent past 18 digits is refused, not cut to another number:
    // nothing is worked out from it.
    for (const char* text : {"1,000", "12 shares", "inf", "nan", "1e", "--1", "1e1000000000000000000",
                             "1e-0001000000000000000000"}) {
        EXPECT_FALSE(Exact_Decimal::Read(QString::fromLatin1(text))) << text;
        EXPECT_EQ(SubRecords::Value_Text(SubRecords::Transaction_Value(QString::fromLatin1(text), u"1")), QString())
            << text;
    }
}

// A number of more than a hundred digits (an import brings them) counts to
// its last digit: a product or a sum a hair either side of a half cent
// shows the cent it is on, however far down the hair lies.
TEST_F(ExactDecimal, LongNumbersRoundByTheirLastDigit)
{
    const struct
    {
        const char* what;
        QString a;
        QString b;
        const char* product;
        const char* sum;
    } cases[] = {
        {"shares of 103 digits at $6: 66.505000...0002", Long_Number("11.08416", '6', 95, "7"), QStringLiteral("6"),
         "66.51", "17.08"},
        {"(1 + 1e-150) x (0.005 - 1e-150), just below", Long_Number("1.", '0', 149, "1"), Long_Number("0.004", '9', 147, ""),
         "0.00", "1.01"},
        {"(1 - 1e-150) x (0.005 + 1e-150), just above", Long_Number("0.", '9', 150, ""), Long_Number("0.005", '0', 146, "1"),
         "0.01", "1.01"},
        {"0.0025 + 1e-120 and 0.0025 - 1e-150, a sum just above", Long_Number("0.0025", '0', 115, "1"),
         Long_Number("0.0024", '9', 146, ""), "0.00", "0.01"},
        {"0.0025 - 1e-120 and 0.0025 + 1e-150, a sum just below", Long_Number("0.0024", '9', 116, ""),
         Long_Number("0.0025", '0', 145, "1"), "0.00", "0.00"},
        {"-0.0025 - 1e-150 and -0.0025, a sum past a half cent below zero", Long_Number("-0.0025", '0', 145, "1"),
         QStringLiteral("-0.0025"), "0.00", "-0.01"},
        // Around the length past which a shown value is worked out from
        // bounds: 255 to 258 characters, 256 and 257 digits.
        {"(1 + 1e-253) x 0.005, 255 characters", Long_Number("1.", '0', 252, "1"), QStringLiteral("0.005"), "0.01",
         "1.01"},
        {"(1 + 1e-254) x 0.005, 256 characters", Long_Number("1.", '0', 253, "1"), QStringLiteral("0.005"), "0.01",
         "1.01"},
        {"(1 + 1e-255) x 0.005, 257 characters", Long_Number("1.", '0', 254, "1"), QStringLiteral("0.005"), "0.01",
         "1.01"},
        {"(1 + 1e-256) x 0.005, 257 digits", Long_Number("1.", '0', 255, "1"), QStringLiteral("0.005"), "0.01",
         "1.01"},
        {"(1 - 1e-255) x 0.005, 257 characters", Long_Number("0.", '9', 255, ""), QStringLiteral("0.005"), "0.00",
         "1.00"},
        {"(1 - 1e-257) x 0.005, 257 digits", Long_Number("0.", '9', 257, ""), QStringLiteral("0.005"), "0.00",
         "1.00"},
        {"-(0.005 + 1e-251) written with an exponent, 255 characters", Long_Number("-5", '0', 247, "1e-251"),
         QStringLiteral("1"), "-0.01", "0.99"},
        {"-(0.005 + 1e-254) written with an exponent, 258 characters", Long_Number("-5", '0', 250, "1e-254"),
         QStringLiteral("1"), "-0.01", "0.99"},
        {"0.005 - 1e-300, 301 digits, by 256 characters", Long_Number("0.004", '9', 297, ""),
         Long_Number("1.", '0', 253, "1"), "0.01", "1.01"},
    };
    for (const auto& c : cases) {
        const Exact_Decimal a = Exact_Number(c.a);
        const Exact_Decimal b = Exact_Number(c.b);
        EXPECT_EQ(SubRecords::Value_Text(SubRecords::Transaction_Value(c.a, c.b)), Figure(c.product)) << c.what;
        EXPECT_EQ(SubRecords::Value_Text(SubRecords::Shown_Value(c.a, c.b)), Figure(c.product)) << c.what;
        EXPECT_EQ(SubRecords::Shown_Value(c.a, c.b)->Number(), (a * b).Number()) << c.what;
        EXPECT_EQ(SubRecords::Value_Text(a * b), Figure(c.product)) << c.what;
        EXPECT_EQ(SubRecords::Value_Text(Exact_Decimal::Sum({a, b})), Figure(c.sum)) << c.what;
        EXPECT_EQ(SubRecords::Value_Text(Exact_Decimal::Sum({b, a})), Figure(c.sum)) << c.what;
    }
    // Numbers of a million digits, every one of them kept.
    const QString long_fraction = QStringLiteral("0.00") + QString(1'000'000, u'4') + u'9';
    const QString long_whole = QStringLiteral("1") + QString(1'000'000, u'0');
    const Exact_Decimal just_below = Exact_Number(long_fraction) * Exact_Number(long_fraction);
    EXPECT_EQ(SubRecords::Value_Text(just_below), Figure("0.00"));
    EXPECT_EQ(just_below.Text().size(), 2 * 1'000'003 + 2);
    const Exact_Decimal past_half = Exact_Number(QStringLiteral("0.005") + QString(1'000'000, u'0') + u'1')
        * Exact_Number(long_whole.first(1));
    EXPECT_EQ(SubRecords::Value_Text(past_half), Figure("0.01"));
    EXPECT_EQ((Exact_Number(long_whole) * Exact_Number(long_whole)).Text(), QStringLiteral("1e2000000"));
}

// A sum of values far apart (an import can store 1e-999999999999999999 as
// a current value) is worked along their digits, never along the places
// between them, and still rounds to the cent, and falls in or out of
// range, as the exact sum does; values that cancel leave the rest as it is.
TEST_F(ExactDecimal, ASumOfFarValuesRoundsAsTheExactSum)
{
    const struct
    {
        std::vector<const char*> values;
        const char* shown;
        const char* text;   // when the sum is exact
    } cases[] = {
        {{"5", "1e-999999999999999999"}, "5.00", nullptr},
        {{"0.005", "-1e-999999999999999999"}, "0.00", nullptr},
        {{"0.005", "1e-999999999999999999"}, "0.01", nullptr},
        {{"-0.005", "1e-999999999999999999"}, "0.00", nullptr},
        {{"-0.005", "-1e-999999999999999999"}, "-0.01", nullptr},
        {{"1e-999999999999999999", "0.005", "-2e-999999999999999999"}, "0.00", nullptr},
        {{"7.25", "1e-999999999999999999", "-1e-999999999999999999"}, "7.25", "7.25"},
        {{"1e-999999999999999999", "7.25", "-1e-999999999999999999", "0.00499"}, "7.25", "7.25499"},
        {{"1e-999999999999999999", "-1e-999999999999999999"}, "0.00", "0"},
        // Far above: a pair that cancels leaves the rest; one that does not is past the range.
        {{"3e999999999999999999", "0.004", "-3e999999999999999999"}, "0.00", "0.004"},
        {{"1e999999999999999999", "1e-999999999999999999"}, "Out of range", nullptr},
        {{"-1e999999999999999999", "5", "1e-999999999999999999"}, "Out of range", nullptr},
        // A value in range takes in every value down to 1e-7, however far
        // below its own last digit: 10,000,000,000.006 is a cent up.
        {{"1e10", "0.006", "1e-999999999999999999"}, "10,000,000,000.01", nullptr},
        {{"1e10", "0.004", "0.001", "-1e-999999999999999999"}, "10,000,000,000.00", nullptr},
        {{"922337203685477.58074", "1e-999999999999999999"}, "922,337,203,685,477.58", nullptr},
        {{"922337203685477.58075", "-1e-999999999999999999"}, "922,337,203,685,477.58", nullptr},
        {{"922337203685477.58074", "0.00001", "-1e-999999999999999999"}, "922,337,203,685,477.58", nullptr},
        {{"922337203685477.58074", "0.00001", "1e-999999999999999999"}, "Out of range", nullptr},
        // Twelve values two places under the next one outweigh it: what lies
        // below the half cent has their sign, not its.
        {{"0.005", "1e-100", "-9e-102", "-9e-102", "-9e-102", "-9e-102", "-9e-102", "-9e-102", "-9e-102", "-9e-102",
          "-9e-102", "-9e-102", "-9e-102", "-9e-102"},
         "0.00", nullptr},
        {{"0.005", "-1e-100", "9e-102", "9e-102", "9e-102", "9e-102", "9e-102", "9e-102", "9e-102", "9e-102", "9e-102",
          "9e-102", "9e-102", "9e-102"},
         "0.01", nullptr},
    };
    for (const auto& c : cases) {
        std::vector<Exact_Decimal> values;
        QString what;
        for (const char* value : c.values) {
            values.push_back(Exact_Number(value));
            what += QString::fromLatin1(value) + u' ';
        }
        const Exact_Decimal sum = Exact_Decimal::Sum(values);
        EXPECT_EQ(SubRecords::Value_Text(sum), Figure(c.shown)) << what.toStdString();
        EXPECT_LT(sum.Text().size(), 60) << what.toStdString();
        if (c.text) {
            EXPECT_EQ(sum.Text(), QString::fromLatin1(c.text)) << what.toStdString();
        }
        std::reverse(values.begin(), values.end());
        EXPECT_EQ(SubRecords::Value_Text(Exact_Decimal::Sum(values)), Figure(c.shown)) << what.toStdString();
    }
}

// Two long numbers (an import brings them) show from as few of their
// digits as decide the figure and the nearest double: two random numbers
// of a million digits from their first few hundred, and a pair whose
// product lies a hair from a half cent from every digit, showing the cent
// it is on.
TEST_F(ExactDecimal, LongNumbersShowFromTheDigitsThatDecide)
{
    QString shares = u"1."_qs;
    QString price = u"2."_qs;
    quint32 seed = 12345;
    for (int i = 0; i < 1'000'000; ++i) {
        seed = seed * 1103515245u + 12345u;
        shares += QChar(u'0' + (seed >> 16) % 10);
        seed = seed * 1103515245u + 12345u;
        price += QChar(u'0' + (seed >> 16) % 10);
    }
    qint64 steps = 0;
    const std::optional<Exact_Decimal> shown = SubRecords::Shown_Value(shares, price, &steps);
    const std::optional<Exact_Decimal> exact = SubRecords::Transaction_Value(shares, price);
    ASSERT_TRUE(shown && exact);
    EXPECT_LE(steps, 20'000);   // the whole product takes 32,481,570
    EXPECT_EQ(SubRecords::Value_Text(shown), SubRecords::Value_Text(exact));
    EXPECT_EQ(shown->Number(), exact->Number());

    constexpr qsizetype kLong = 100'000;
    const struct
    {
        const char* what;
        QString shares;
        QString price;
        const char* shown;
    } cases[] = {
        {"(1 + 1e-100000) x (0.005 - 1e-100003), just above", Long_Number("1.", '0', kLong - 1, "1"),
         Long_Number("0.004", '9', kLong, ""), "0.01"},
        {"(1 + 1e-100000) x (0.005 - 1e-100002), just below", Long_Number("1.", '0', kLong - 1, "1"),
         Long_Number("0.004", '9', kLong - 1, ""), "0.00"},
        {"(1 - 1e-100000) x (0.005 + 1e-100003), just below", Long_Number("0.", '9', kLong, ""),
         Long_Number("0.005", '0', kLong - 1, "1"), "0.00"},
        {"-(1 + 1e-100000) x (0.005 - 1e-100003), just past a half cent below zero",
         Long_Number("-1.", '0', kLong - 1, "1"), Long_Number("0.004", '9', kLong, ""), "-0.01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SubRecords::Value_Text(SubRecords::Shown_Value(c.shares, c.price)), Figure(c.shown)) << c.what;
        EXPECT_EQ(SubRecords::Value_Text(SubRecords::Transaction_Value(c.shares, c.price)), Figure(c.shown)) << c.what;
    }
}

// Every digit of a product, long by short and long by long alike, for as
// much work as the numbers' length and not its square: a number of an
// import's size (48 MB) by a price in one multiply-add a four digits of it,
// two of a million digits each by a transform.
TEST(DigitProduct, EveryDigitForWorkAlongTheNumbers)
{
    qint64 steps = 0;
    const QByteArray nines(5000, '9');
    const QByteArray square = NumberText::Digits_Product(nines, nines, &steps);
    EXPECT_EQ(square, QByteArray(4999, '9') + '8' + QByteArray(4999, '0') + '1');
    EXPECT_EQ(NumberText::Digits_Product("0123", "45"), QByteArray("005535"));
    EXPECT_EQ(NumberText::Digits_Product("", "45"), QByteArray("00"));

    // x times 10^n - 1 is x times 10^n less x, as an exact sum has it.
    QByteArray x;
    for (int i = 0; i < 3000; ++i)
        x += char('0' + (i * 7 + i / 13) % 10);
    x += '7';
    const Exact_Decimal by_sum = Exact_Decimal::Sum({Exact_Decimal::Read(QString::fromLatin1(x + QByteArray(4000, '0'))).value(),
                                                     Exact_Decimal::Read(u'-' + QString::fromLatin1(x)).value()});
    const QByteArray product = NumberText::Digits_Product(x, QByteArray(4000, '9'));
    const QString written = QString::fromLatin1(product).remove(QRegularExpression(QStringLiteral("^0+")));
    EXPECT_TRUE(written + QStringLiteral("e0") == by_sum.Text());   // far past any amount, so with its exponent

    constexpr qsizetype kImport = 48'000'000;
    QByteArray shares(kImport + 8, '6');   // 1108416, 6 more times than a price has digits, then 7
    shares.replace(0, 7, "1108416");
    shares.back() = '7';
    const QByteArray value = NumberText::Digits_Product(shares, "6", &steps);
    EXPECT_EQ(value.first(8), QByteArray("06650500"));
    EXPECT_EQ(value.last(2), QByteArray("02"));
    EXPECT_LE(steps, kImport / 4 + 3);
    shares.clear();

    const QByteArray million(1'000'000, '7');
    const QByteArray square_of_sevens = NumberText::Digits_Product(million, million, &steps);
    EXPECT_EQ(square_of_sevens.first(4), QByteArray("6049"));
    EXPECT_EQ(square_of_sevens.last(4), QByteArray("1729"));
    EXPECT_LE(steps, 100 * million.size());   // a long multiplication takes 62,500,000,000
}
