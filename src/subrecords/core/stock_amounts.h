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

// Shares times price for what only shows it (the list, the reports, the
// growth, the trend chart): a value that shows as the exact one does, the
// same figure, range and nearest double, worked out from as few of their
// digits as decide those, so that two long numbers of an import show in
// work along the digits that matter. Its later digits are not the exact
// value's: what is stored, and so added up later, takes Transaction_Value.
// Numbers of a few hundred characters at most take the exact value, as
// Transaction_Value has it. steps, when given, adds the multiply-adds done
// on longer ones.
std::optional<NumberText::Exact_Decimal> Shown_Value(QStringView shares, QStringView price, qint64* steps = nullptr);

// The value stored as an account's current value, which the pie adds up:
// the exact one while shares and price together are at most
// kLongestExactValue characters long; past that (only an import brings
// such numbers) the shown one, so that the stored text stays short enough
// to export and every start works it out quickly.
inline constexpr qsizetype kLongestExactValue = 100000;
std::optional<NumberText::Exact_Decimal> Stored_Value(QStringView shares, QStringView price);

// Whether the currency can hold the value as an amount, as an amount field
// reads its text (NumberText::Currency_Amount): the one rule by which a
// value shows "Out of range" on the list, the reports and the pie, takes
// part in no growth and is placed on no chart.
bool Held_Amount(const NumberText::Exact_Decimal& value);

} // namespace SubRecords
