#include "subrecords/core/stock_amounts.h"

#include "fields/field_types.h"
#include "fields/number_text.h"

#include <QString>

namespace SubRecords {

std::optional<NumberText::Exact_Decimal> Transaction_Value(QStringView shares, QStringView price)
{
    const std::optional<NumberText::Exact_Decimal> held = NumberText::Exact_Decimal::Read(shares);
    const std::optional<NumberText::Exact_Decimal> paid = NumberText::Exact_Decimal::Read(price);
    if (!held || !paid)
        return std::nullopt;
    return *held * *paid;
}

namespace {

// The digits of each number kept at first: far more than a figure in range
// needs, so that all but a value a hair from a half cent or from a double's
// rounding point decide at once.
constexpr qsizetype kFirstKept = 256;

// Whether two values show alike everywhere a holding's value shows: its
// figure or "Out of range", and the double that the growth and the trend
// chart take. A value between the two then shows as they do.
bool showsAlike(const NumberText::Exact_Decimal& a, const NumberText::Exact_Decimal& b)
{
    return a.Number() == b.Number()
        && Module1::INPUT_TEXT(a.Shortened().Text(), FieldType::Currency)
               == Module1::INPUT_TEXT(b.Shortened().Text(), FieldType::Currency);
}

} // namespace

std::optional<NumberText::Exact_Decimal> Shown_Value(QStringView shares, QStringView price, qint64* steps)
{
    // Numbers as typed are cut nowhere: their bounds are the exact product,
    // worked out once.
    if (shares.size() <= kFirstKept && price.size() <= kFirstKept)
        return Transaction_Value(shares, price);
    const std::optional<NumberText::Exact_Decimal> held = NumberText::Exact_Decimal::Read(shares);
    const std::optional<NumberText::Exact_Decimal> paid = NumberText::Exact_Decimal::Read(price);
    if (!held || !paid)
        return std::nullopt;
    // Doubled until the bounds show alike, as they do once nothing is cut.
    for (qsizetype kept = kFirstKept;; kept *= 2) {
        auto [low, high] = NumberText::Exact_Decimal::Product_Bounds(*held, *paid, kept, steps);
        if (showsAlike(low, high))
            return std::move(low);
    }
}

std::optional<NumberText::Exact_Decimal> Stored_Value(QStringView shares, QStringView price)
{
    return shares.size() + price.size() <= kLongestExactValue ? Transaction_Value(shares, price)
                                                               : Shown_Value(shares, price);
}

bool Held_Amount(const NumberText::Exact_Decimal& value)
{
    return NumberText::Currency_Amount(value.Shortened().Text()).has_value();
}

} // namespace SubRecords
