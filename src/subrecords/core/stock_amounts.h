#pragma once

#include <QStringView>
#include <optional>

// The numbers of a stock transaction as the transaction list, the reports
// and the charts read them: shares, price and value (shares times price).
namespace SubRecords {

// A stored shares or price text as a number: the number leading it, 0 for
// text that is none; infinite or not a number where the text says so
// ("inf", "nan", "1e999"), so that such a number is never taken for 0.
double Stock_Number(QStringView stored);

// The number when the currency can hold it as an amount; nothing when it is
// beyond the currency's range, infinite or not a number: it then shows
// "Out of range" and no chart places it.
std::optional<double> Held_Amount(double number);

} // namespace SubRecords
