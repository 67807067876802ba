#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The names under which the report layers register their routines.
namespace Report_Routines {

inline constexpr const char* kMedicalReport = "PRINT_Medical_Report";
inline constexpr const char* kMedicalCard = "PRINT_Medical_CARD";
inline constexpr const char* kHomeInventory = "REPORT_HOME_INVENTORY";
inline constexpr const char* kItemDetail = "SnapShot_ITEM_DETAIL";
inline constexpr const char* kRecipe = "PRINT_Recipe";
inline constexpr const char* kStockDetail = "PRINT_401K_Detail";
inline constexpr const char* kStockSummary = "PRINT_401K_Summary";
inline constexpr const char* kTrendChart = "Trend_Chart";
inline constexpr const char* kPieChart = "Pie_Chart";
inline constexpr const char* kMailingLabels = "PRINT_Mailing_List";

} // namespace Report_Routines

// Which printout belongs to each category, in one table: the report kind
// the chooser offers its rows for, the report each row prints, whether the
// Print item prints the whole list, what the record-entry page prints and
// what the report wizard sets up. The print command, the report chooser,
// the snapshot, the wizard and Module1::Special_Table all read it here.
namespace modREPORTS {

// What the chooser answers: a record id (0 or more), or one of these.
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

// The reports that every category has.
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

// What a report is printed for besides the choice: the record offered as
// the single record (0 when none) and the account of a trend chart (-1:
// every account).
struct Report_Subject
{
    int selected_id = 0;
    int chart_account = -1;
};

// What a printout's routine is given.
enum class Argument
{
    Zero,
    All,            // -1
    Choice,         // the record chosen in the chooser
    Selected,       // the subject's record
    Chart_Account,  // the subject's account
};

struct Printout
{
    const char* routine = nullptr;
    Argument argument = Argument::Zero;
};

// What the report wizard (the WIZ word) sets up for the printed list.
enum class Report_Setup
{
    Columns,
    Sort,
};

inline constexpr int kChooserRows = 6;

struct Category_Printouts
{
    int kind = kGeneralKind;
    // The chooser's rows: the single record, the whole list, the third
    // report, the mailing labels, the trend chart, the pie chart.
    std::array<Printout, kChooserRows> rows{};
    // The chooser opens even when the whole list is asked for.
    bool always_ask = false;
    // The category prints its own lists: the Print item has no whole list.
    bool own_lists = false;
    // The record-entry page offers the print command rather than SNAP.
    bool print_on_entry_page = false;
    // What SNAP prints in place of the page's picture once its routine
    // exists; Selected is the record shown.
    Printout record_sheet;
    Report_Setup setup = Report_Setup::Columns;
};

// The printouts of a category (its table name, compared ignoring case).
const Category_Printouts& Printouts_Of(const QString& table);
// The report that a choice of the chooser prints for the category.
Report_Call Report_For(const QString& table, int choice, const Report_Subject& subject);
// The routine and argument of one printout.
Report_Call Call_Of(const Printout& printout, int choice, const Report_Subject& subject);
// Every routine that the table names, sorted.
QStringList Routine_Names();

} // namespace modREPORTS
