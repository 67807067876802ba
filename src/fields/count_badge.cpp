/*
 * Draws a count badge from a number given as text: leadingNumber reads the count, Make_Badge draws
 * the badge, and Oval_Text places it.
 */
#include "fields/count_badge.h"

#include "fields/number_badge.h"
#include "fields/picture_drawing.h"

#include <QPainter>

namespace Module1 {

namespace {

// The leading number of a text, as a whole number; 0 when there is none.
int leadingNumber(const QString& text)
{
    // A whole-number text is used as it stands. Otherwise the sign, digits and dots at its start
    // are read as a decimal and truncated: "12 records" gives 12, "3.7 kg" gives 3, and "1.2.3" or
    // "abc" gives 0.
    bool ok = false;
    const int plain = text.toInt(&ok);
    if (ok)
        return plain;
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t.at(end) == QLatin1Char('-') || t.at(end) == QLatin1Char('+')))
        ++end;
    while (end < t.size() && (t.at(end).isDigit() || t.at(end) == QLatin1Char('.')))
        ++end;
    return int(t.left(end).toDouble());
}

} // namespace

void Oval_Text(QPainter& g, int area_width, const QString& number, int x, int y)
{
    const QImage badge = Make_Badge(leadingNumber(number), 24, QColor(0xFE, 0x00, 0xFE), QColor(0x3F, 0x00, 0x3F));
    // A positive x is the badge's right edge; otherwise the badge stands 25 pixels in from the
    // area's right edge.
    const int left = x > 0 ? x - badge.width() : area_width - badge.width() - 25;
    Draw_Picture(g, QRect(QPoint(left, y), badge.size()), badge);
}

} // namespace Module1
