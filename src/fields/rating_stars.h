#pragma once

#include <QStringView>

class QPainter;

namespace Module1 {

// The stars stand this far apart; five of them fill 120 x 24.
constexpr int kStarPitch = 24;

// Draws a row of five stars from (x, y): gold up to the rating (clamped to
// 0..5), grey after it, each at its picture's own size.
void Draw_Rating(QPainter& g, int rating, int x, int y);

// The stars a stored rating shows, 0 to 5: its whole reading, clamped and
// without fraction; none for text that does not read whole ("3 stars") or
// is no finite number, which is shown as no rating and left as stored.
int Stars_Of(QStringView stored);

} // namespace Module1
