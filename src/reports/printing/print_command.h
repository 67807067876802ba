#pragma once

#include "fields/seam.h"
#include "reports/core/printouts.h"

#include <QString>
#include <optional>

class Page_Host;
class QObject;

// The print command: the report chooser for the current category and the
// report that the choice names in the printout table.
namespace modREPORTS {

// Whether the call names a routine that exists now.
bool Can_Run(const Report_Call& call);
// Runs the report of the call; the tests see it here.
Seam<void(const Report_Call&)>& Report_Runner();

// The record that the print command offers as the single record: the one
// shown on the record-entry page, or the selected row of the record list
// while that list is shown. Nothing for a record never saved, for no
// selected row, and on the other pages, where the list may still hold
// the rows of another category.
std::optional<int> Selected_Record(const Page_Host& host);
// The account a trend chart shows: the one shown on the record-entry
// page; -1, every account, on the list and for a new account.
int Chart_Account(const Page_Host& host);

// The report the print command prints for the current category: the
// chooser's choice (always asked for RECIPES and MEDICATIONS, otherwise
// unless skip_chooser, which prints the category's whole list). Nothing
// when the chooser is cancelled.
std::optional<Report_Call> Chosen_Report(Page_Host& host, bool skip_chooser);

// Saves a changed record, then prints the chosen report.
void PRINT_Report(Page_Host& host, bool skip_chooser);
// Prints the chosen report, for a caller that has had a changed record
// saved already.
void Print_Chosen_Report(Page_Host& host, bool skip_chooser);

// Prints the category's own sheet of the record shown; a record never
// saved (-1) prints nothing. False when the category has no sheet or its
// routine does not exist yet, for the caller to print the page as it looks.
bool Print_Record_Sheet(int shown_record);

// Gives the command word PRINT its handler (the print command with the
// chooser, behind the dispatcher's save) for as long as the owner lives.
void Register_Print_Command(Page_Host& host, const QObject* owner);

} // namespace modREPORTS
