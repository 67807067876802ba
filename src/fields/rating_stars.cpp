/*
 * Draws a rating as a row of five star pictures and reads a stored rating into the number of stars
 * it shows; each star goes through Draw_Picture, so the transparency mark applies.
 */
#include "fields/rating_stars.h"

#include "fields/number_text.h"
#include "fields/picture_drawing.h"
#include "shell/core/InterfacePictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Module1 {

void Draw_Rating(QPainter& g, int rating, int x, int y)
{
    const int n = std::clamp(rating, 0, 5);
    const QImage gold = Pictures::named(QStringLiteral("star_gold"));
    const QImage grey = Pictures::named(QStringLiteral("star_gray"));
    for (int i = 1; i <= 5; ++i) {
        const QImage& star = i <= n ? gold : grey;
        // Star i is drawn at x + (i - 1) * kStarPitch, so the third star sits at x + 48.
        Draw_Picture(g, QRect(QPoint(x + (i - 1) * kStarPitch, y), star.size()), star);
    }
}

int Stars_Of(QStringView stored)
{
    const std::optional<double> whole = NumberText::Read_Whole(stored);
    if (!whole || !std::isfinite(*whole))
        return 0;
    // The value is clamped first and then cut to a whole number: 3.7 shows 3, 7 shows 5, and -2
    // shows 0.
    return int(std::clamp(*whole, 0.0, 5.0));
}

} // namespace Module1
