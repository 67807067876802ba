/*
 * Builds the painter's catalogue by expanding the shared picture-table macro once per row into a
 * PictureRow. Each row's name is turned into a string, its mark into a bool, and its style, hue
 * and shape into enumerators.
 */
#include "Catalogue.h"

#include "shell/core/InterfacePictures.h"

namespace Painter {

namespace {
enum Mark { Unmarked, Marked };
}

QList<PictureRow> catalogue()
{
    return {
#define HOLDVEX_PICTURE_SPEC(name, width, height, mark, style, hue, shape) \
    {QStringLiteral(#name), QSize(width, height), mark == Marked, Style::style, Hue::hue, Shape::shape},
        HOLDVEX_INTERFACE_PICTURES(HOLDVEX_PICTURE_SPEC)
#undef HOLDVEX_PICTURE_SPEC
    };
}

} // namespace Painter
