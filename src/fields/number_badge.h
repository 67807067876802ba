#pragma once

#include <QColor>
#include <QImage>

namespace Module1 {

// A number badge h pixels high: a vertical blend from top to bottom colour
// with a light inner frame, a grey outer frame and the number in near white
// (99999 shows as a check mark). At least h wide. The result is marked
// transparent for pure white. Badges are kept once made, so asking again for
// the same badge costs no drawing; the caller gets its own copy on write.
QImage Make_Badge(int number, int h, const QColor& top, const QColor& bottom);

} // namespace Module1
