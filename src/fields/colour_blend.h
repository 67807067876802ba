#pragma once

#include <QColor>

class QPainter;
class QSize;

namespace Module1 {

// Fills an area row by row from the top colour towards the bottom colour;
// the last row stops one step short of the bottom colour.
void Gradient(QPainter& g, const QSize& area, const QColor& top, const QColor& bottom);

} // namespace Module1
