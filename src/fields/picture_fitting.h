#pragma once

#include <QImage>
#include <QSize>

namespace Module1 {

// The size of a picture fitted into a box of max_width x max_height with its
// proportions kept (whole pixels, fractions dropped): unchanged when it
// fits and force is false, otherwise as wide as the box or, when that is
// too high, as high as it. With force a smaller picture is enlarged until
// it touches the box.
QSize Fitted_Size(const QSize& picture, int max_width, int max_height, bool force);

// The picture fitted into the box: the picture itself when its size does
// not change, otherwise a 32-bit copy scaled to the fitted size; nothing for
// no picture or a box that leaves no pixel.
QImage Fit_Picture(const QImage& picture, int max_width, int max_height, bool force);

} // namespace Module1
