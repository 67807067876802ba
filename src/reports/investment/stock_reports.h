#pragma once

#include <QString>

// The printed reports of the stock accounts: the transactions of one
// account and the latest state of every account. Each starts its own print
// job and prints nothing when the print dialog is cancelled or there is
// nothing to print.
namespace modREPORTS {

// A single-precision number as the shortest text that reads back as it
// (exponent form for very large or small numbers), which the display
// converters read; empty for a number that is none (inf, nan).
QString Single_Text(float value);
// The gain or loss of a value against the older value, in percent with two
// decimals ("-10.00%"); empty when it cannot be worked out (an older value
// of 0); "Out of range" when either value is an amount the currency cannot
// hold.
QString Gain_Loss_Text(float value, double older_value);

// The transactions of the account, newest first, with the gain or loss of
// each against the one before it.
void PRINT_401K_Detail(int id);
// One line per account that has transactions, from its latest one.
void PRINT_401K_Summary();

} // namespace modREPORTS
