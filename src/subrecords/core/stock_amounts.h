#pragma once

#include "fields/exact_decimal.h"

#include <QStringView>
#include <optional>

// The numbers of a stock transaction as the transaction list, the reports,
// the charts and the accounts' current values read them: shares and price
// each read whole (NumberText::Read_Whole), and the value worked out from
// them to its last digit.
namespace SubRecords {

// Shares times price, exact; nothing when either does not read whole, so
// that no value is worked out from a part of one.
std::optional<NumberText::Exact_Decimal> Transaction_Value(QStringView shares, QStringView price);

// Whether the currency can hold the value as an amount, as an amount field
// reads its text (NumberText::Currency_Amount): the one rule by which a
// value shows "Out of range" on the list, the reports and the pie, takes
// part in no growth and is placed on no chart.
bool Held_Amount(const NumberText::Exact_Decimal& value);

} // namespace SubRecords
