#include "fields/exact_decimal.h"

#include "fields/number_text.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using NumberText::Exact_Decimal;

Exact_Decimal Read_Exact(const char* text)
{
    const std::optional<Exact_Decimal> number = Exact_Decimal::Read(QString::fromLatin1(text));
    EXPECT_TRUE(number) << text;
    return number.value_or(Exact_Decimal());
}

} // namespace

// The product of two stored numbers to its last digit, written so that an
// amount field reads it exactly, and its cents rounded once, half away from
// zero, from every digit of it.
TEST(ExactDecimal, AProductKeepsEveryDigitAndRoundsOnce)
{
    constexpr std::optional<qint64> kBeyond;
    const struct
    {
        const char* a;
        const char* b;
        const char* text;
        std::optional<qint64> cents;
        bool held;   // by the currency, as an amount field reads the text
    } cases[] = {
        {"6298.982162", "19468.27", "122630285.45499974", 12263028545, true},
        {"0.999999999999999", "1.005", "1.004999999999998995", 100, true},
        {"1", "110135.025", "110135.025", 11013503, true},
        {" 2.50 ", "+4", "10", 1000, true},
        {"-0.5", "0.01", "-0.005", -1, true},
        {"-0.5", "-0.00999", "0.004995", 0, true},
        {"-1", "0", "0", 0, true},
        {"", "12", "0", 0, true},
        {".5", "5.", "2.5", 250, true},
        {"1.5e3", "2E-2", "30", 3000, true},
        {"922337203685477.58074", "1", "922337203685477.58074", 92233720368547758, true},
        {"922337203685477.58075", "1", "922337203685477.58075", 92233720368547758, false},
        {"1e20", "1", "100000000000000000000", kBeyond, false},
        {"1e300", "1e300", "1e600", kBeyond, false},
        {"-1e300", "1e300", "-1e600", kBeyond, false},
        {"1e-300", "3", "3e-300", 0, true},
        {"1e-40", "1", "0.0000000000000000000000000000000000000001", 0, true},
        {"1e9999999999999", "1e9999999999999", "1e2000000000", kBeyond, false},
    };
    for (const auto& c : cases) {
        const Exact_Decimal product = Read_Exact(c.a) * Read_Exact(c.b);
        EXPECT_EQ(product.Text(), QString::fromLatin1(c.text)) << c.a << " x " << c.b;
        EXPECT_EQ(product.Cents(), c.cents) << c.a << " x " << c.b;
        EXPECT_EQ(NumberText::Currency_Amount(product.Text()).has_value(), c.held) << c.a << " x " << c.b;
    }
    // A number of an import's size is read to its first hundred digits and
    // whether any more follow, which keeps it past a half cent.
    const QString long_fraction = QStringLiteral("0.00") + QString(1'000'000, u'4') + u'9';
    const QString long_whole = QStringLiteral("1") + QString(1'000'000, u'0');
    const Exact_Decimal just_below = *Exact_Decimal::Read(long_fraction) * *Exact_Decimal::Read(long_fraction);
    EXPECT_EQ(just_below.Cents(), 0);
    const Exact_Decimal past_half = *Exact_Decimal::Read(QStringLiteral("0.005") + QString(1'000'000, u'0') + u'1')
        * *Exact_Decimal::Read(long_whole.first(1));
    EXPECT_EQ(past_half.Cents(), 1);
    EXPECT_EQ((*Exact_Decimal::Read(long_whole) * *Exact_Decimal::Read(long_whole)).Text(), QStringLiteral("1e2000000"));
    EXPECT_LE(just_below.Text().size(), 2 * 101 + 8);
    EXPECT_EQ(Exact_Decimal(-12345, -2).Text(), QStringLiteral("-123.45"));
    EXPECT_EQ(Read_Exact("1e400").Number(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Read_Exact("-1e-400").Number(), 0.0);
    EXPECT_EQ(Read_Exact("110135.025").Number(), 110135.025);
    for (const char* text : {"1,000", "12 shares", "inf", "nan", "1e", "--1"})
        EXPECT_FALSE(Exact_Decimal::Read(QString::fromLatin1(text))) << text;
}

// A sum to the last digit of either number, carried and borrowed across the
// point, its sign that of the larger.
TEST(ExactDecimal, ASumKeepsEveryDigit)
{
    const struct
    {
        const char* a;
        const char* b;
        const char* sum;
    } cases[] = {
        {"1.005", "2.005", "3.01"},
        {"0.995", "0.005", "1"},
        {"999.999", "0.001", "1000"},
        {"100", "-0.01", "99.99"},
        {"-5", "3.25", "-1.75"},
        {"0.001", "-1000", "-999.999"},
        {"-2", "2", "0"},
        {"0", "-7.5", "-7.5"},
        {"1e-40", "1", "1.0000000000000000000000000000000000000001"},
        {"15241578765375.706047", "3.01", "15241578765378.716047"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((Read_Exact(c.a) + Read_Exact(c.b)).Text(), QString::fromLatin1(c.sum)) << c.a << " + " << c.b;
        EXPECT_EQ((Read_Exact(c.b) + Read_Exact(c.a)).Text(), QString::fromLatin1(c.sum)) << c.b << " + " << c.a;
    }
}
