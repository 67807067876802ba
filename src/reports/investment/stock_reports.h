#pragma once

#include <QString>

// The printed reports of the stock accounts: the transactions of one
// account and the latest state of every account. Each starts its own print
// job and prints nothing when the print dialog is cancelled or there is
// nothing to print.
namespace modREPORTS {

// The transactions of the account, newest first, with the gain or loss of
// each against the one before it (SubRecords::Growth_Text, as the
// transaction list has it).
void PRINT_401K_Detail(int id);
// One line per account that has transactions, from its latest one.
void PRINT_401K_Summary();

} // namespace modREPORTS
