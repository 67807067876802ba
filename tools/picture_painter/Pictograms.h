#pragma once

#include "Art.h"
#include "Catalogue.h"

namespace Painter {

// The pictogram of a shape on the 32 x 32 design grid; hue is the main
// colour the catalogue gives it.
Art pictogram(Shape shape, Hue hue);

} // namespace Painter
