#pragma once

#include <QStringView>
#include <optional>

// The numbers of a stock transaction as the transaction list, the reports,
// the charts and the accounts' current values read them: shares and price
// each read whole (NumberText::Read_Whole), and the value worked out from
// them.
namespace SubRecords {

// Shares times price; nothing when either does not read whole, so that no
// value is worked out from a part of one.
std::optional<double> Transaction_Value(QStringView shares, QStringView price);

// The number when the currency can hold it as an amount; nothing when it is
// beyond the currency's range, infinite or not a number: it then shows
// "Out of range" and no chart places it.
std::optional<double> Held_Amount(double number);

} // namespace SubRecords
