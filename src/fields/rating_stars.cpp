#include "fields/rating_stars.h"

#include "fields/picture_drawing.h"
#include "shell/core/InterfacePictures.h"

#include <QPainter>
#include <algorithm>

namespace Module1 {

void Draw_Rating(QPainter& g, int rating, int x, int y)
{
    const int n = std::clamp(rating, 0, 5);
    const QImage gold = Pictures::named(QStringLiteral("star_gold"));
    const QImage grey = Pictures::named(QStringLiteral("star_gray"));
    for (int i = 1; i <= 5; ++i) {
        const QImage& star = i <= n ? gold : grey;
        Draw_Picture(g, QRect(QPoint(x + (i - 1) * kStarPitch, y), star.size()), star);
    }
}

} // namespace Module1
