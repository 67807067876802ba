/*
 * Shares a list's width among its columns: spare pixels go one at a time to columns whose share of
 * the summed natural widths lags their configured share, then every column but a rating one is
 * scaled to the list's width.
 */
#include "navigation/core/list_column_widths.h"

#include <cstdint>

namespace ListColumns {

namespace {

// Drops the fraction after each addition, so naturals 10.6 and 10.6 total 20, not 21.
int32_t Whole_Total(const QVector<Column_Claim>& columns)
{
    int32_t total = 0;
    for (const Column_Claim& column : columns)
        total = int32_t(total + column.natural);
    return total;
}

// One pass of handing out spare pixels; true when some column gained one.
bool Hand_Out_Pass(QVector<Column_Claim>& columns, int32_t total, int configured_total, int& spare)
{
    bool changed = false;
    for (Column_Claim& column : columns) {
        // 0 / 0 is no share: with no configured width at all nothing is handed out.
        const bool below_share
            = configured_total != 0 && column.natural / total < double(column.configured) / configured_total;
        if (!below_share)
            continue;
        column.natural += 1;
        changed = true;
        if (--spare == 0)
            break;
    }
    return changed;
}

} // namespace

QVector<int> Column_Widths(QVector<Column_Claim> columns, int list_width)
{
    int configured_total = 0;
    for (const Column_Claim& column : columns)
        configured_total += column.configured;

    int32_t total = Whole_Total(columns);
    // Example: naturals 100 and 100, configured 3 and 1, width 204: each pass gives only the first
    // column a pixel until it reaches 104; widths come out 104 and 100.
    for (;;) {
        int spare = list_width - total;
        if (spare <= 0 || !Hand_Out_Pass(columns, total, configured_total, spare))
            break;
        total = Whole_Total(columns);
    }

    QVector<int> widths;
    widths.reserve(columns.size());
    for (const Column_Claim& column : columns) {
        const double width = column.rating ? kRatingWidth : total > 0 ? column.natural / total * list_width : 0;
        widths.append(int(width));
    }
    return widths;
}

} // namespace ListColumns
