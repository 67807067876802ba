#include "subrecords/core/stock_amounts.h"

#include "fields/number_text.h"

#include <QString>
#include <cmath>

namespace SubRecords {

double Stock_Number(QStringView stored)
{
    // A number too large for a double reads as infinite, but not as ok.
    const double whole = stored.trimmed().toDouble();
    if (std::isnan(whole) || std::isinf(whole))
        return whole;
    return NumberText::Value(stored);
}

std::optional<double> Held_Amount(double number)
{
    if (!std::isfinite(number) || !NumberText::Currency_Amount(QString::number(number, 'g', 17)))
        return std::nullopt;
    return number;
}

} // namespace SubRecords
