#pragma once

#include <QColor>

// The grounds every list of the program shares: dark blue under the
// selected row, pale blue under every second row.
namespace ListColours {

inline const QColor kSelectedRow(0, 0, 153);
inline const QColor kStripedRow(237, 243, 254);

// The ground of a striped list's row; row 0 is white.
inline QColor Row_Ground(int row, bool selected)
{
    if (selected)
        return kSelectedRow;
    return row % 2 == 1 ? kStripedRow : QColor(Qt::white);
}

} // namespace ListColours
