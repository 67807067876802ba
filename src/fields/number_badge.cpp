/*
 * Draws number badges and keeps them in a table keyed by number, height and the RGB values of both
 * colours. Make_Badge returns a kept badge when its key is found; otherwise badgeFont picks the
 * text size, the blend is painted row by row, frameInside draws both frames, the text goes on
 * last, and Mark_Transparent gets the image. Once the table holds kKeptBadges badges, it is
 * emptied whole before the next one is added.
 */
#include "fields/number_badge.h"

#include "fields/picture_drawing.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

// The number 99999 stands for "has records" and shows as a check mark.
constexpr int kCheckMarkNumber = 99999;
constexpr qsizetype kKeptBadges = 512;

struct BadgeKey
{
    int number;
    int h;
    QRgb top;
    QRgb bottom;
    bool operator==(const BadgeKey&) const = default;
};

size_t qHash(const BadgeKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.number, k.h, k.top, k.bottom);
}

// Shrinks the pixel size one step at a time from h until the wrapped text is at most h - 6 high;
// size 1 is returned even when the text still does not fit.
QFont badgeFont(const QString& text, int h)
{
    QFont font(QStringLiteral("Helvetica"));
    int size = std::max(h, 1);
    for (;;) {
        font.setPixelSize(size);
        const QFontMetrics fm(font);
        const int text_height = fm.boundingRect(QRect(0, 0, 999, 10000), Qt::TextWordWrap, text).height();
        if (text_height <= h - 6 || size <= 1)
            return font;
        --size;
    }
}

// A frame of the given width drawn inside rect, as the pen of the badge
// outlines does.
void frameInside(QPainter& g, const QRect& rect, int pen, const QColor& colour)
{
    g.fillRect(QRect(rect.left(), rect.top(), rect.width(), pen), colour);
    g.fillRect(QRect(rect.left(), rect.bottom() - pen + 1, rect.width(), pen), colour);
    g.fillRect(QRect(rect.left(), rect.top(), pen, rect.height()), colour);
    g.fillRect(QRect(rect.right() - pen + 1, rect.top(), pen, rect.height()), colour);
}

QImage drawBadge(int number, int h, const QColor& top, const QColor& bottom)
{
    const QString text = number == kCheckMarkNumber ? QString(QChar(0x2713)) : QString::number(number);
    const QFont font = badgeFont(text, h);
    const QFontMetricsF fm(font);
    const double tw = fm.horizontalAdvance(text);
    // At least h wide, otherwise half again the text width: h 20 and a text 30 wide give 45.
    const int W = std::max(h, int(1.5 * tw));
    const int pen = std::max(1, h / 20);
    const int left = int(std::ceil((W - tw) / 2.0));
    const int ascent = int(fm.ascent());
    // Centres the ascent in the height, one pixel up: h 20 and ascent 12 give 12 + 4 - 1 = 15.
    const int baseline = int(ascent + (h - ascent) / 2.0 - 1);

    QImage badge(W, std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::white);
    QPainter g(&badge);
    for (int i = 0; i < h; ++i) {
        // The whole component drops its fraction, not just the step.
        const auto channel = [&](int t, int b) { return int(t + double(i) * (b - t) / h); };
        // From top 200 to bottom 100 over h 10, row 3 gets 170 and the last row 110, short of the
        // bottom colour.
        g.setPen(QColor(channel(top.red(), bottom.red()), channel(top.green(), bottom.green()),
                        channel(top.blue(), bottom.blue())));
        g.drawLine(0, i, W, i);
    }
    // Near white rather than white, so the inner frame and the text stay opaque when the untouched
    // white is made transparent.
    frameInside(g, QRect(1, 1, W - 2, h - 2), pen, QColor(0xFE, 0xFE, 0xFE));
    frameInside(g, QRect(0, 0, W, h), 1, QColor(0xA0, 0xA0, 0xA0));
    g.setFont(font);
    g.setPen(QColor(0xFE, 0xFE, 0xFE));
    g.drawText(QPointF(left, baseline), text);
    g.end();
    Mark_Transparent(badge);
    return badge;
}

} // namespace

QImage Make_Badge(int number, int h, const QColor& top, const QColor& bottom)
{
    static QHash<BadgeKey, QImage> kept;
    const BadgeKey key{number, h, top.rgb(), bottom.rgb()};
    if (const auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    if (kept.size() >= kKeptBadges)
        kept.clear();
    const QImage badge = drawBadge(number, h, top, bottom);
    kept.insert(key, badge);
    return badge;
}

} // namespace Module1
