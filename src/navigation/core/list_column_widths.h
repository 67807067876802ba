#pragma once

#include <QVector>

// How the record list shares its width among its columns.
namespace ListColumns {

struct Column_Claim
{
    double natural = 0;    // what the heading and the widest text need, in pixels
    int configured = 0;    // the column's configured share of spare room
    bool rating = false;   // a star-rating column: always five stars wide
};

// The width of five stars 24 pixels apart.
inline constexpr int kRatingWidth = 120;

// The actual width of each column in a list list_width pixels wide. Spare
// pixels go one per pass to every column whose share of the total is below
// its configured share, until the list is full or no column is below; then
// every column is scaled to the list's width, fraction dropped.
QVector<int> Column_Widths(QVector<Column_Claim> columns, int list_width);

} // namespace ListColumns
