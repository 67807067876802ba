#pragma once

#include <QColor>

// The colours of the whole picture set. Every hue has a light tone (top of a
// gradient), a base tone (bottom of a gradient) and a dark tone (outlines), so
// that pictograms of any hue share one look.
namespace Painter {

enum class Hue {
    Blue, Navy, Indigo, Purple, Pink, Red, Orange, Amber, Gold, Manila,
    Green, Teal, Cyan, Brown, Slate, Steel, Grey, Ink,
    Paper, Glass, Cream, Silver, Dark,
};

struct Tones
{
    QColor light;
    QColor base;
    QColor dark;
};

Tones tones(Hue hue);

// The white of the artwork. Pure white is kept for the see-through parts of
// transparent-marked pictures, so nothing drawn is ever pure white.
inline QColor glyphWhite() { return QColor(0xFD, 0xFD, 0xFD); }

} // namespace Painter
