#pragma once

#include <QString>

class QPainter;

namespace Module1 {

// Draws a record-count badge (24 high, magenta to dark purple) with its right
// edge at x, or 25 pixels in from the right edge of an area area_width wide
// when x <= 0. A number that does not read as one counts as 0.
void Oval_Text(QPainter& g, int area_width, const QString& number, int x, int y);

} // namespace Module1
