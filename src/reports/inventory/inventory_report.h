#pragma once

#include "reports/engine/page_framework.h"

#include <QString>

class RecordSet;

namespace modREPORTS::Inventory_Layout {
class Currency_Sum;
}

// The home-inventory report of the INVENTORY and HARDWARE categories: the
// summaries by location and by category, the items listed by location and
// by category, and one page per item; and the sheet of a single item. They
// read the two tables through queries of their own and never write to them:
// an empty location reads as "*Unknown" and a missing cost as 0 in the
// queries themselves.
namespace modREPORTS {

// The group value of the detail section being printed (its band shows it).
extern QString last_location;

// The whole report: summaries and details for INVENTORY, the item pages
// for both categories; HARDWARE prints the item pages only.
void REPORT_HOME_INVENTORY();

// The page check before every row and total line: starts a page when none
// is open or the row would pass the bottom, and draws the section's pending
// heading bands; row_y is then the bottom edge of the row to draw.
void Home_Inventory_NEWPAGE(Page_Surface& g, bool& pending);
// The total line that closes a group or a table; prints both sums in the
// given columns, with the row of what they left out, and sets them back to 0.
void Home_Inventory_Subtotal(Page_Surface& g, Inventory_Layout::Currency_Sum& cost_sum,
                             Inventory_Layout::Currency_Sum& value_sum, int cost_column, int value_column,
                             const QString& label);
void Home_Inventory_ROOM_SUMMARY(Page_Surface& g);
void Home_Inventory_CATEGORY_SUMMARY(Page_Surface& g);
// The SQL expression that names a HARDWARE row's device category from its
// device type; it ends in "END AS category, ".
QString Summarize_DEVICES();

void Home_Inventory_ROOM_DETAIL(Page_Surface& g);
void Home_Inventory_CATEGORY_DETAIL(Page_Surface& g);

// One page per item of the report, ordered by location, category and
// description.
void Home_Inventory_ITEM_DETAIL(Page_Surface& g);
// The sheet of one record of the current category (a negative id: the
// current record) in a print job of its own; a record that is not there
// prints nothing and shows no print dialog.
void SnapShot_ITEM_DETAIL(int id);
// The item block of the row that rs stands on, from row_y down; leaves
// row_y at the baseline of the "Notes" line.
void Home_Inventory_ITEM_PRINT(Page_Surface& g, const RecordSet& rs);
// A bold dark-blue label ending at x, then its value after a gap of one "W",
// shortened to end by right.
void InvOutput_Text(Page_Surface& g, const QString& label, const QString& value, int x, int y, int right);

} // namespace modREPORTS
