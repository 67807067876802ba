/*
 * Holds the printouts of the named categories in kCategories, with kGeneral for every other table,
 * and turns a chooser answer into a routine call. Report_For maps the choice to a chooser row with
 * Row_Of, takes that row of the category's printouts and lets Call_Of fill in the argument from
 * the choice or the subject. Routine_Names gathers the distinct routines named anywhere in these
 * rows.
 */
#include "reports/core/printouts.h"

#include <algorithm>

namespace modREPORTS {

namespace {

using namespace Report_Routines;
using A = Argument;

// Each printouts initializer gives kind, the six chooser rows, always_ask, own_lists,
// print_on_entry_page, record_sheet and setup in that order; an empty {} row prints nothing.
struct Category_Row
{
    const char* table;
    Category_Printouts printouts;
};

// Every category not named here has the general row.
const Category_Row kCategories[] = {
    {"RECIPES",
     {kGeneralKind, {{{kRecipe, A::Choice}, {kRecipe, A::All}}}, true, false, false, {kRecipe, A::Selected},
      Report_Setup::Sort}},
    {"INVENTORY",
     {kInventoryKind,
      {{{kItemDetail, A::Choice}, {kGenericReport, A::Zero}, {kHomeInventory, A::Zero}}},
      false, false, false, {kItemDetail, A::All}, Report_Setup::Columns}},
    {"HARDWARE",
     {kInventoryKind,
      {{{kItemDetail, A::Choice}, {kGenericReport, A::Zero}, {kHomeInventory, A::Zero}}},
      false, false, false, {}, Report_Setup::Columns}},
    {"MEDICATIONS",
     {kMedicalKind, {{{kMedicalReport, A::Selected}, {}, {kMedicalCard, A::Selected}}}, true, true, true, {},
      Report_Setup::Columns}},
    {"STOCK_401K",
     {kStockKind,
      {{{}, {kStockDetail, A::Selected}, {kStockSummary, A::Zero}, {},
        {Report_Routines::kTrendChart, A::Chart_Account}, {Report_Routines::kPieChart, A::Chart_Account}}},
      false, true, true, {}, Report_Setup::Columns}},
    {"JUST_NOTES",
     {kGeneralKind, {{{kNotesReport, A::Choice}, {kNotesReport, A::Zero}}}, false, false, true, {},
      Report_Setup::Sort}},
    {"CONTACTS",
     {kContactsKind,
      {{{kGenericReportSingle, A::Choice}, {kGenericReport, A::Zero}, {}, {Report_Routines::kMailingLabels, A::Zero}}},
      false, false, false, {}, Report_Setup::Columns}},
};

// Only the single record and the whole list have routines, so the other chooser answers print
// nothing for these categories.
const Category_Printouts kGeneral{
    kGeneralKind, {{{kGenericReportSingle, A::Choice}, {kGenericReport, A::Zero}}}, false, false, false, {},
    Report_Setup::Columns};

// The chooser's row of a choice: row 0 for a record, -2 to -6 for the others.
int Row_Of(int choice)
{
    // E.g. -2 gives row 1 and -6 row 5; -1 would give row 0 and kNoChoice row 9998, and both are
    // rejected as -1.
    if (choice >= 0)
        return 0;
    const int row = -choice - 1;
    return row >= 1 && row < kChooserRows ? row : -1;
}

} // namespace

const Category_Printouts& Printouts_Of(const QString& table)
{
    // Linear search; a table not listed gets kGeneral.
    for (const Category_Row& row : kCategories) {
        if (table.compare(QLatin1String(row.table), Qt::CaseInsensitive) == 0)
            return row.printouts;
    }
    return kGeneral;
}

Report_Call Call_Of(const Printout& printout, int choice, const Report_Subject& subject)
{
    // A row with no routine yields an empty call, the same result Report_For gives for an invalid
    // choice.
    if (!printout.routine)
        return {};
    const auto argument = [&] {
        // A::Choice passes the chooser's answer unchanged, so a record id reaches the routine as
        // is; Zero gives 0.
        switch (printout.argument) {
        case A::All: return -1;
        case A::Choice: return choice;
        case A::Selected: return subject.selected_id;
        case A::Chart_Account: return subject.chart_account;
        case A::Zero: break;
        }
        return 0;
    };
    return {QString::fromLatin1(printout.routine), argument()};
}

Report_Call Report_For(const QString& table, int choice, const Report_Subject& subject)
{
    const int row = Row_Of(choice);
    if (row < 0)
        return {};
    return Call_Of(Printouts_Of(table).rows[size_t(row)], choice, subject);
}

QStringList Routine_Names()
{
    QStringList names;
    const auto add = [&names](const Category_Printouts& printouts) {
        for (const Printout& printout : printouts.rows)
            if (printout.routine)
                names << QString::fromLatin1(printout.routine);
        // The record sheet's routine is counted too; removeDuplicates drops routines that several
        // categories share, such as kGenericReport.
        if (printouts.record_sheet.routine)
            names << QString::fromLatin1(printouts.record_sheet.routine);
    };
    for (const Category_Row& row : kCategories)
        add(row.printouts);
    add(kGeneral);
    names.removeDuplicates();
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace modREPORTS
