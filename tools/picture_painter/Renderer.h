#pragma once

#include "Art.h"
#include "Catalogue.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace Painter {

// The finished picture of one catalogue row, ready to be saved.
QImage render(const PictureRow& row);

// A fully transparent picture to draw on.
QImage blankPicture(QSize size);

// Draws a pictogram into target (a square): shaded parts with outlines.
void drawTool(QPainter& g, const Art& art, const QRectF& target);
// Draws a pictogram in white on a rounded tile of the hue, filling target.
void drawTile(QPainter& g, const Art& art, Hue hue, const QRectF& target);
// The disabled look: the same drawing in light greys.
QImage greyed(const QImage& picture);

} // namespace Painter
