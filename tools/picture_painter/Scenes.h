#pragma once

#include "Catalogue.h"

#include <QColor>
#include <QImage>
#include <QSize>

namespace Painter {

// A picture with an artwork of its own (logo, folder tab, search strip, lock
// doors, ...), with a transparent ground.
QImage scene(Shape shape, Hue hue, QSize size);

// The colour a transparent-marked picture is usually drawn on; its soft edges
// are blended with it.
QColor matteFor(Shape shape);

} // namespace Painter
