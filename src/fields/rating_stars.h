#pragma once

class QPainter;

namespace Module1 {

// The stars stand this far apart; five of them fill 120 x 24.
constexpr int kStarPitch = 24;

// Draws a row of five stars from (x, y): gold up to the rating (clamped to
// 0..5), grey after it, each at its picture's own size.
void Draw_Rating(QPainter& g, int rating, int x, int y);

} // namespace Module1
