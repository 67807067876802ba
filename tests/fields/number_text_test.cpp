#include "fields/number_text.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

} // namespace

// A time typed as "1e300:00" reaches this with an hour far past 64 bits.
TEST(NumberText, WholeValueSaturatesInsteadOfOverflowing)
{
    const struct
    {
        const char* text;
        qint64 value;
    } cases[] = {
        {"1e300", kLargest},
        {"-1e300", -kLargest},
        {"1e300:00", kLargest},
        {"9.3e18", kLargest},
        {"-9.3e18", -kLargest},
        {"9.2e18", 9200000000000000000},
        {"99999999999999999999", kLargest},
        {"-99999999999999999999", -kLargest},
        {"1.5e3", 1500},
        {" -7x", -7},
        {"x", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::Whole_Value(QString::fromLatin1(c.text)), c.value) << c.text;
}

// A real of 15 significant digits inside the range of a double comes back
// from a column unchanged, and so does a whole number of 64 bits.
TEST(NumberText, FitsWhereTheColumnGivesTheValueBack)
{
    const QString many(400, QLatin1Char('0'));
    const struct
    {
        QString number;
        bool real;
        bool column;
    } cases[] = {
        {QStringLiteral("1234567890123456789"), false, true},
        {QStringLiteral("-9223372036854775808"), false, true},
        {QStringLiteral("9223372036854775808"), false, false},
        {QStringLiteral("123456789012345"), true, true},
        {QStringLiteral("12345678901234.5"), true, true},
        {QStringLiteral("123456789012345.6"), false, false},
        {QStringLiteral("12345678901234567.89"), false, false},
        {QStringLiteral("1234567.8900000000000000"), true, true},
        {QStringLiteral("0.000000000000001"), true, true},
        {QStringLiteral("10000000000000000000"), true, true},
        {QStringLiteral("-0.0"), true, true},
        {QStringLiteral("5."), true, true},
        {QStringLiteral(".5"), true, true},
        {QStringLiteral("1") + many, false, false},
        {QStringLiteral("1") + many.left(300), true, true},
        {QStringLiteral("0.") + many + QStringLiteral("1"), false, false},
        {QStringLiteral("0.") + many.left(300) + QStringLiteral("1"), true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::Fits_Real(c.number), c.real) << c.number.left(40).toStdString();
        EXPECT_EQ(NumberText::Fits_Column(c.number), c.column) << c.number.left(40).toStdString();
    }
}

// A stored number reads whole or not at all: a text that only starts with
// a number is none, so that nothing is worked out from a part of it, and
// the words of an infinite or not-a-number value name no number.
TEST(NumberText, StoredNumbersReadWholeOrNotAtAll)
{
    const double infinite = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* stored;
        std::optional<double> number;
    } cases[] = {
        {"12.5", 12.5},
        {" -4 ", -4},
        {"+3", 3},
        {".5", 0.5},
        {"1.5e3", 1500},
        {"", 0},
        {"   ", 0},
        {"1e400", infinite},
        {"-1e400", -infinite},
        {"inf", std::nullopt},
        {"-inf", std::nullopt},
        {"Infinity", std::nullopt},
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        {"1,000", std::nullopt},
        {"1.234,56", std::nullopt},
        {"€12.50", std::nullopt},
        {"$1,200.50", std::nullopt},
        {"12 shares", std::nullopt},
        {"50k", std::nullopt},
        {"CHF 900", std::nullopt},
        {"1e5x", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::Read_Whole(QString::fromUtf8(c.stored)), c.number) << c.stored;
}
