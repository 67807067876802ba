#pragma once

#include <QString>
#include <functional>

// The report routines that the print command reaches by name and that the
// report kinds provide (the medical form and wallet card, the inventory
// report and item sheet, recipes, the stock reports, the charts, mailing
// labels): each takes the record id or choice it is given. The chooser
// offers a routine's row only while the routine is registered.
namespace Report_Routines {

// The names the print command and the snapshot look for.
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

// Gives the name its routine in place of any it had; an empty routine
// takes the name away.
void Register(const QString& name, std::function<void(int)> routine);
bool Has(const QString& name);
// Runs the routine with the argument; false, running nothing, when the
// name has none.
bool Run(const QString& name, int argument);
// Forgets every routine (tests).
void Reset();

} // namespace Report_Routines
