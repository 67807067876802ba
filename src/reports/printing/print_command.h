#pragma once

#include "fields/seam.h"

#include <QString>
#include <optional>

class Page_Host;
class QObject;

// The print command: the report chooser for the current category and the
// report that the choice names.
namespace modREPORTS {

// What the chooser answers (Module1::Report_ID): a record id (0 or more),
// or one of these.
inline constexpr int kNoChoice = -9999;
inline constexpr int kWholeList = -2;        // "Detail Report"
inline constexpr int kThirdReport = -3;      // summary, item detail, wallet card
inline constexpr int kMailingLabels = -4;
inline constexpr int kTrendChart = -5;
inline constexpr int kPieChart = -6;

// The report kinds that the chooser offers its rows for.
inline constexpr int kStockKind = 101;
inline constexpr int kGeneralKind = 102;
inline constexpr int kInventoryKind = 103;
inline constexpr int kMedicalKind = 104;
inline constexpr int kContactsKind = 105;

int Report_Kind(const QString& table);

// The reports that every category has, run directly; the other names are
// the routines of Report_Routines.
inline constexpr const char* kGenericReport = "PRINT_Generic_Report";
inline constexpr const char* kGenericReportSingle = "PRINT_Generic_Report_Single";
inline constexpr const char* kNotesReport = "PRINT_Notes_Report";

// One report routine and what it is given; no routine: nothing prints.
struct Report_Call
{
    QString routine;
    int argument = 0;

    bool operator==(const Report_Call&) const = default;
};

// The report that a choice prints for the category. selected_id is the
// record offered as the single record (0 when none); the charts take the
// account in Module1::Dialog_Setup.
Report_Call Report_For(const QString& table, int choice, int selected_id);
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

// Saves a changed record, then offers the chooser (always for RECIPES and
// MEDICATIONS, otherwise unless skip_chooser, which prints the category's
// whole list) and prints what is chosen.
void PRINT_Report(Page_Host& host, bool skip_chooser);

// Gives the command word PRINT its handler (the print command with the
// chooser) for as long as the owner lives.
void Register_Print_Command(Page_Host& host, const QObject* owner);

} // namespace modREPORTS
