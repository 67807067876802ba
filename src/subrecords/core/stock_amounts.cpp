#include "subrecords/core/stock_amounts.h"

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

bool Held_Amount(const NumberText::Exact_Decimal& value)
{
    return NumberText::Currency_Amount(value.Text()).has_value();
}

} // namespace SubRecords
