#include "fields/number_text.h"

#include <gtest/gtest.h>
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
