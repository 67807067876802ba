#include "subrecords/core/stock_amounts.h"

#include "fields/number_text.h"

#include <QString>
#include <cmath>

namespace SubRecords {

std::optional<double> Transaction_Value(QStringView shares, QStringView price)
{
    const std::optional<double> held = NumberText::Read_Whole(shares);
    const std::optional<double> paid = NumberText::Read_Whole(price);
    if (!held || !paid)
        return std::nullopt;
    return *held * *paid;
}

std::optional<double> Held_Amount(double number)
{
    if (!std::isfinite(number) || !NumberText::Currency_Amount(QString::number(number, 'g', 17)))
        return std::nullopt;
    return number;
}

} // namespace SubRecords
