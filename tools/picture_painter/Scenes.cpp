/*
 * Draws the interface pictures that have artwork of their own rather than a single pictogram.
 * scene() picks a private builder by Shape; each builder starts from blankPicture, paints with
 * antialiasing and returns the image, and any Shape not listed gets a blank picture. The logo
 * mark, document border and editor badges are laid out on a 32-unit grid scaled to the picture's
 * width, while the strips, wells, doors and lock panel use fixed pixel positions. matteFor gives
 * the colour each marked picture's soft edges are blended with.
 */
#include "Scenes.h"

#include "Art.h"
#include "Renderer.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace Painter {

using namespace Path;

namespace {

// The gradient runs in the painter's own coordinates, so callers pass the drawn shape's top and
// bottom to span exactly that shape.
QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

// Laid out on the 32-unit grid and mirror-symmetric about x = 16: the top point is at (16, 4.5),
// the shoulders at y = 7.2 span x 6 to 26, and the tip is at (16, 28.5).
QPainterPath shieldShape()
{
    QPainterPath p(QPointF(16, 4.5));
    p.cubicTo(19.5, 6.5, 23, 7.2, 26, 7.2);
    p.lineTo(26, 15);
    p.cubicTo(26, 21.5, 21.5, 25.8, 16, 28.5);
    p.cubicTo(10.5, 25.8, 6, 21.5, 6, 15);
    p.lineTo(6, 7.2);
    p.cubicTo(9, 7.2, 12.5, 6.5, 16, 4.5);
    p.closeSubpath();
    return p;
}

QPainterPath keyhole()
{
    // The trapezoid's top edge at y = 15.5 lies inside the circle, whose bottom is at 16.8, so the
    // union is one connected hole shape.
    return circle(16, 14, 2.8).united(rounded(polygon({{14.8, 15.5}, {17.2, 15.5}, {18, 21.5}, {14, 21.5}}), 0.4));
}

// The program's mark: a white shield with a keyhole on a tile of the hue.
void drawLogoMark(QPainter& g, const QRectF& box, Hue hue)
{
    const Tones tone = tones(hue);
    // Only the width sets the unit, so a non-square box is treated as square. Example: a 64-wide
    // box gives unit 2, a 1 px inset tile and corner radius 0.22 × 62 = 13.64.
    const qreal unit = box.width() / 32;
    const QRectF tile = box.adjusted(unit * 0.5, unit * 0.5, -unit * 0.5, -unit * 0.5);
    // The diagonal runs from blue into the row's hue; for Hue::Blue the tile comes out a single
    // colour.
    QLinearGradient ground(tile.topLeft(), tile.bottomRight());
    ground.setColorAt(0, tones(Hue::Blue).base);
    ground.setColorAt(1, tone.base);
    // The outline never gets thinner than 1 px on very small logos.
    g.setPen(QPen(tone.dark, std::max(1.0, unit * 0.4)));
    g.setBrush(ground);
    g.drawRoundedRect(tile, tile.width() * 0.22, tile.width() * 0.22);

    // t maps a grid point (x, y) to (box.x + unit·x, box.y + unit·y), so the same grid paths serve
    // every box size.
    QTransform t;
    t.translate(box.x(), box.y());
    t.scale(unit, unit);
    const QPainterPath shield = t.map(scaled(shieldShape(), 0.86, {16, 16.5}));
    g.setPen(Qt::NoPen);
    // The shadow is drawn first and moved down 0.8 unit, so the white shield covers all of it
    // except a sliver under its lower edge.
    g.setBrush(QColor(0, 0, 0, 70));
    g.drawPath(shield.translated(0, unit * 0.8));
    // The fade uses the shield's own mapped bounds, so it always runs from its top point to its
    // tip.
    g.setBrush(vertical(shield.boundingRect().top(), shield.boundingRect().bottom(), glyphWhite(), QColor(0xDD, 0xE8, 0xF6)));
    g.drawPath(shield);
    g.setBrush(Qt::NoBrush);
    // A smaller copy of the shield, stroked with no fill, forms the gold inner border.
    g.setPen(QPen(tones(Hue::Gold).base, unit * 0.9));
    g.drawPath(t.map(scaled(shieldShape(), 0.66, {16, 16.8})));
    g.setPen(Qt::NoPen);
    // The keyhole takes the tile's base colour so it looks cut through the shield to the ground.
    g.setBrush(tone.base);
    g.drawPath(t.map(scaled(keyhole(), 0.9, {16, 16.5})));
}

QImage logo(QSize size, Hue hue)
{
    QImage image = blankPicture(size);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    drawLogoMark(g, QRectF(QPointF(0, 0), QSizeF(size)), hue);
    return image;
}

// The top strip's logo: the mark, the name, and a dark plate at the lower
// right on which the window writes the encryption state in light text.
QImage wordmark(QSize size, Hue hue)
{
    const Tones tone = tones(hue);
    QImage image = blankPicture(size);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // The mark gets a fixed 44 × 44 box at (6, 6), so its unit here is 1.375.
    drawLogoMark(g, QRectF(6, 6, 44, 44), hue);

    const QPainterPath name = text(QStringLiteral("Holdvex"), {0, 0}, 24);
    // The name's path is shifted so its left edge lands at x = 60, just right of the mark, and its
    // vertical centre at y = 27.
    const QPainterPath placed = name.translated(60 - name.boundingRect().left(), 27 - name.boundingRect().center().y());
    g.setPen(Qt::NoPen);
    // A translucent white copy 1 px lower, under the coloured text, gives an engraved edge.
    g.setBrush(QColor(255, 255, 255, 120));
    g.drawPath(placed.translated(0, 1));
    g.setBrush(vertical(placed.boundingRect().top(), placed.boundingRect().bottom(), tone.light, tone.dark));
    g.drawPath(placed);

    // The plate is 24 tall but starts only 19 px above the bottom, so its lower rounded corners
    // fall outside the picture. Example: 300 × 60 gives a plate from (166, 41) to (296, 65), cut
    // at 60. The gradient spans just the 19 visible pixels.
    const QRectF plate(size.width() - 134, size.height() - 19, 130, 24);
    g.setPen(QPen(tones(Hue::Steel).dark, 1));
    g.setBrush(vertical(plate.top(), plate.top() + 19, tones(Hue::Steel).light, tones(Hue::Steel).base));
    g.drawRoundedRect(plate, 7, 7);
    return image;
}

QImage documentBorder(QSize size, Hue hue)
{
    QImage image = blankPicture(size);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // As in the logo, the unit comes from the width alone, and the tile is inset by one unit on
    // each side.
    const qreal unit = size.width() / 32.0;
    const QRectF tile = QRectF(unit, unit, size.width() - 2 * unit, size.height() - 2 * unit);
    const qreal radius = tile.width() * 0.22;
    // Despite the name, this uses the caller's hue.
    const Tones gold = tones(hue);

    QPainterPath frame;
    // The frame sits 0.9 unit inside the tile, with its radius reduced by a unit so the curves
    // stay close to parallel.
    frame.addRoundedRect(tile.adjusted(unit * 0.9, unit * 0.9, -unit * 0.9, -unit * 0.9), radius - unit, radius - unit);
    g.setBrush(Qt::NoBrush);
    // The same path is stroked twice, 2.2 units dark and then 1.4 units with the gradient, leaving
    // a 0.4 unit dark rim on both sides.
    g.setPen(QPen(gold.dark, unit * 2.2));
    g.drawPath(frame);
    g.setPen(QPen(QBrush(vertical(0, size.height(), gold.light, gold.base)), unit * 1.4));
    g.drawPath(frame);

    // The tile is 30 units wide, so radius is 6.6 units and this inner line's radius is 4 units,
    // positive for any size.
    const QRectF inner = tile.adjusted(unit * 2.6, unit * 2.6, -unit * 2.6, -unit * 2.6);
    g.setPen(QPen(gold.dark, std::max(1.0, unit * 0.35)));
    g.drawRoundedRect(inner, radius - unit * 2.6, radius - unit * 2.6);
    g.setPen(Qt::NoPen);
    g.setBrush(gold.base);
    // d = 0.29 × 4 units = 1.16 units pulls each diamond in from the rectangle's corner toward the
    // rounded arc. Example: width 64 gives unit 2 and d 2.32.
    const qreal d = (radius - unit * 2.6) * 0.29;
    // Each 1.4-unit square is turned 45 degrees about its own centre into a diamond.
    for (QPointF corner : {inner.topLeft() + QPointF(d, d), inner.topRight() + QPointF(-d, d),
                           inner.bottomLeft() + QPointF(d, -d), inner.bottomRight() + QPointF(-d, -d)})
        g.drawPath(rotated(rect(corner.x() - unit * 0.7, corner.y() - unit * 0.7, unit * 1.4, unit * 1.4), 45, corner));
    return image;
}

QImage editorBadge(QSize size, Hue hue, bool add)
{
    // The badge sits centred at (25, 25) on the 32-unit grid, in the lower right of the picture.
    const QPointF c(25, 25);
    QPainterPath sign;
    if (add) {
        sign = rect(c.x() - 3.6, c.y() - 1.1, 7.2, 2.2, 0.6).united(rect(c.x() - 1.1, c.y() - 3.6, 2.2, 7.2, 0.6));
    } else {
        // For editing, a bar ending in a pointed tip is turned by -45 degrees around the badge
        // centre.
        sign = rotated(rect(c.x() - 4, c.y() - 1.2, 6.2, 2.4, 0.4)
                           .united(polygon({{c.x() + 2.6, c.y() - 1.2}, {c.x() + 4.6, c.y()}, {c.x() + 2.6, c.y() + 1.2}})),
                       -45, c);
    }
    Art art;
    // A paper disc, then a smaller disc in the hue, leaves a 1-unit paper ring around the coloured
    // face, with the sign on top in paper.
    art.flat(circle(c.x(), c.y(), 6.6), Hue::Paper);
    art.accent(circle(c.x(), c.y(), 5.6), hue);
    art.flat(sign, Hue::Paper);
    QImage image = blankPicture(size);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    drawTool(g, art, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// A folder tab as wide as the row: rounded top corners, the folder's colour
// running down to the bottom, where the next row's folder body continues it.
QImage folderTab(QSize size, Hue hue)
{
    const Tones tone = tones(hue);
    const qreal w = size.width();
    const qreal h = size.height();
    // The tab's outline is closed down to the bottom edge, so the fill reaches the row below.
    QPainterPath tab(QPointF(0, h));
    tab.lineTo(0, 9);
    tab.quadTo(0, 0.5, 9, 0.5);
    tab.lineTo(w - 8, 0.5);
    tab.quadTo(w, 0.5, w, 8);
    tab.lineTo(w, h);
    tab.closeSubpath();

    QImage image = blankPicture(size);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(vertical(0, h, tone.light, tone.base));
    g.drawPath(tab);
    // The outline covers only the top and its two corners, never the sides below them, so the
    // bottom stays open to join the folder body.
    QPainterPath edge(QPointF(0, 9));
    edge.quadTo(0, 0.5, 9, 0.5);
    edge.lineTo(w - 8, 0.5);
    edge.quadTo(w, 0.5, w, 8);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(tone.dark, 1));
    g.drawPath(edge);
    g.setPen(QPen(QColor(255, 255, 255, 150), 1));
    // The highlight sits 1.2 px under the edge and is clipped to the tab so it cannot stray
    // outside the rounded corners.
    g.drawPath(edge.translated(0, 1.2).intersected(tab));
    return image;
}

// The search field's strip: left end with a magnifier, middle piece, the
// plain right end and the right end with the clear button, side by side.
QImage searchStrip(QSize size)
{
    const int h = size.height();
    // A 120 px pill is drawn once, and the strip is then cut from it.
    QImage pill = blankPicture(QSize(120, h));
    {
        QPainter g(&pill);
        g.setRenderHint(QPainter::Antialiasing);
        // The half-pixel offset puts the 1 px outline on pixel centres.
        const QRectF body(0.5, 0.5, 119, h - 1);
        g.setPen(QPen(QColor(0x9A, 0xA3, 0xAE), 1));
        g.setBrush(vertical(0, h, QColor(0xE6, 0xE9, 0xED), glyphWhite()));
        g.drawRoundedRect(body, (h - 1) / 2.0, (h - 1) / 2.0);
        g.setPen(Qt::NoPen);
        g.setBrush(glyphWhite());
        // The white inner face starts 4 px down and leaves a band of the grey gradient showing at
        // the top as an inset shadow.
        g.drawRoundedRect(body.adjusted(1.5, 4, -1.5, -1.5), (h - 6) / 2.0, (h - 6) / 2.0);
    }
    QImage strip = blankPicture(size);
    QPainter g(&strip);
    // The slices are the left end (0 to 18), a straight middle (50 to 66) and the right end (103
    // to 120), the last one twice. They are placed at 0, 21, 40 and 58, so the strip must be at
    // least 75 px wide.
    g.drawImage(0, 0, pill, 0, 0, 18, h);
    g.drawImage(21, 0, pill, 50, 0, 16, h);
    g.drawImage(40, 0, pill, 103, 0, 17, h);
    g.drawImage(58, 0, pill, 103, 0, 17, h);
    g.setRenderHint(QPainter::Antialiasing);

    const QColor mark(0x7A, 0x84, 0x90);
    g.setPen(QPen(mark, 1.6));
    g.setBrush(Qt::NoBrush);
    // The magnifier is drawn on the left-end slice.
    g.drawEllipse(QPointF(10, h / 2.0 - 1), 3.6, 3.6);
    g.drawLine(QPointF(12.7, h / 2.0 + 1.7), QPointF(15.5, h / 2.0 + 4.5));

    // The clear button is centred 7 px into the second right-end slice.
    const QPointF clear(58 + 7, h / 2.0);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xA9, 0xB1, 0xBB));
    g.drawEllipse(clear, 5.5, 5.5);
    g.setPen(QPen(glyphWhite(), 1.6, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(clear + QPointF(-2.3, -2.3), clear + QPointF(2.3, 2.3));
    g.drawLine(clear + QPointF(2.3, -2.3), clear + QPointF(-2.3, 2.3));
    return strip;
}

void drawPhotoSign(QPainter& g, const QRectF& box)
{
    Art photo;
    photo.body(rect(2.5, 5.5, 27, 21, 2), Hue::Paper);
    photo.hole(rect(5.5, 8.5, 21, 15), Hue::Grey);
    photo.flat(polygon({{5.5, 23.5}, {12.5, 14}, {17.5, 20}, {20.5, 16.5}, {26.5, 23.5}}), Hue::Silver);
    photo.flat(circle(21.5, 12.8, 2.3), Hue::Silver);
    drawTool(g, photo, box);
}

QImage photoWell(QSize size)
{
    QImage image = blankPicture(size);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // The well is inset 4 px so the dashed outline fits inside the picture.
    const QRectF well = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xF3, 0xF5, 0xF8));
    g.drawRoundedRect(well, 14, 14);
    QPen dashes(QColor(0xA9, 0xB3, 0xBF), 2, Qt::DashLine, Qt::RoundCap);
    // The dash pattern counts in pen widths, so with a 2 px pen this gives 6 px dashes and 5 px
    // gaps, which the round caps lengthen.
    dashes.setDashPattern({3, 2.5});
    g.setPen(dashes);
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(well, 14, 14);

    // The 60 × 60 sign is centred across and lifted 2 px above the middle.
    const QRectF sign(size.width() / 2.0 - 30, size.height() / 2.0 - 32, 60, 60);
    drawPhotoSign(g, sign);
    Art plus;
    plus.flat(circle(24, 24, 6.6), Hue::Paper);
    plus.accent(circle(24, 24, 5.4), Hue::Green);
    plus.flat(rect(20.6, 23, 6.8, 2, 0.6).united(rect(23, 20.6, 2, 6.8, 0.6)), Hue::Paper);
    // The plus badge is drawn in a box shifted 6 px right and down, so it overlaps the photo's
    // lower right.
    drawTool(g, plus, sign.translated(6, 6));
    return image;
}

QImage noPhoto(QSize size)
{
    QImage image = blankPicture(size);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    g.setPen(QPen(QColor(0xC5, 0xCC, 0xD4), 1));
    g.setBrush(vertical(0, size.height(), QColor(0xF2, 0xF4, 0xF7), QColor(0xE3, 0xE7, 0xEC)));
    g.drawRect(frame);
    // The photo sign takes 55% of the height and is centred.
    const qreal side = size.height() * 0.55;
    const QRectF sign(size.width() / 2.0 - side / 2, size.height() / 2.0 - side / 2, side, side);
    drawPhotoSign(g, sign);
    g.setPen(QPen(QColor(0x9A, 0xA3, 0xAE), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(sign.topRight() + QPointF(-4, 6), sign.bottomLeft() + QPointF(4, -6));
    return image;
}

// One lock door, its meeting edge at the bottom: ribbed steel, rivets, a
// hazard band along the edge and half of the vault ring.
QImage door(int width, int height)
{
    const Tones steel = tones(Hue::Steel);
    QImage image = blankPicture(QSize(width, height));
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(image.rect(), vertical(0, height, steel.light, steel.base));

    // Ribs fall every 42 px from y = 34 and stop 60 px above the bottom, clear of the band.
    // Example: height 300 gives ribs at 34, 76, 118, 160 and 202.
    for (int y = 34; y < height - 60; y += 42) {
        g.fillRect(QRectF(40, y, width - 80, 2), steel.dark);
        g.fillRect(QRectF(40, y + 2, width - 80, 1), QColor(0x5E, 0x68, 0x78));
    }
    // Two 40 px side rails. Each rail's 1 px dark seam is on its inner edge, at 39 on the left
    // rail and at x on the right one.
    for (int x : {0, width - 40}) {
        g.fillRect(QRectF(x, 0, 40, height), vertical(0, height, QColor(0x3C, 0x44, 0x50), QColor(0x24, 0x29, 0x31)));
        g.fillRect(QRectF(x == 0 ? 39 : x, 0, 1, height), steel.dark);
        for (int y = 24; y < height - 40; y += 48) {
            // The gradient centre is 2 px up and to the left of the rivet's centre, which gives it
            // a highlight.
            QRadialGradient rivet(QPointF(x + 18, y - 2), 6);
            rivet.setColorAt(0, QColor(0x9A, 0xA4, 0xB2));
            rivet.setColorAt(1, QColor(0x3A, 0x41, 0x4C));
            g.setPen(QPen(steel.dark, 1));
            g.setBrush(rivet);
            g.drawEllipse(QPointF(x + 20, y), 5, 5);
        }
    }

    // The stripes are slanted parallelograms 18 wide, every 36 px. They are drawn from -40 to
    // width + 40 so the slant covers both ends, and the clip trims them to the band until
    // restore().
    const QRectF band(0, height - 30, width, 26);
    g.save();
    g.setClipRect(band);
    g.fillRect(band, QColor(0x1B, 0x1E, 0x22));
    g.setPen(Qt::NoPen);
    g.setBrush(tones(Hue::Gold).base);
    for (int x = -40; x < width + 40; x += 36)
        g.drawPath(polygon({{qreal(x), band.bottom()}, {x + 18.0, band.bottom()}, {x + 44.0, band.top()}, {x + 26.0, band.top()}}));
    g.restore();
    // A near-black 4 px lip marks the door's meeting edge.
    g.fillRect(QRectF(0, height - 4, width, 4), QColor(0x0E, 0x10, 0x13));
    g.fillRect(QRectF(0, height - 31, width, 1), QColor(0x5E, 0x68, 0x78));

    // The hub lies on the bottom edge, so only the upper half of every ring falls inside this
    // image.
    const QPointF hub(width / 2.0, height);
    QRadialGradient hatch(hub, 160);
    hatch.setColorAt(0, QColor(0x22, 0x27, 0x2E));
    hatch.setColorAt(1, QColor(0x3A, 0x42, 0x4E));
    g.setPen(QPen(steel.dark, 2));
    g.setBrush(hatch);
    g.drawEllipse(hub, 156, 156);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(0x4E, 0x58, 0x66), 1.5));
    for (int r : {110, 70})
        g.drawEllipse(hub, r, r);
    // The ring is stroked 30 px dark and then 24 px with the gradient, leaving 3 px dark rims. Its
    // outer edge at radius 185 is where the gradient starts.
    g.setPen(QPen(steel.dark, 30));
    g.drawEllipse(hub, 170, 170);
    g.setPen(QPen(QBrush(vertical(height - 185, height, QColor(0x6B, 0x76, 0x86), QColor(0x39, 0x40, 0x4B))), 24));
    g.drawEllipse(hub, 170, 170);
    g.setPen(QPen(tones(Hue::Gold).dark, 3));
    g.drawEllipse(hub, 184, 184);
    g.setPen(QPen(steel.dark, 1));
    // Odd i gives the angles -15°, -45° … -165°, six bolts, all above the hub because y grows
    // downward.
    for (int i = 1; i < 12; i += 2) {
        const QPointF bolt = hub + QPointF(170 * std::cos(-i * M_PI / 12), 170 * std::sin(-i * M_PI / 12));
        QRadialGradient shine(bolt - QPointF(2, 2), 8);
        shine.setColorAt(0, QColor(0xB4, 0xBD, 0xC8));
        shine.setColorAt(1, QColor(0x4A, 0x53, 0x61));
        g.setBrush(shine);
        g.drawEllipse(bolt, 7, 7);
    }
    return image;
}

QImage doors(QSize size)
{
    // The lower door is the upper one flipped vertically, so the meeting edges touch at the middle
    // and the half rings join into a full vault ring. With an odd height the last row stays
    // transparent.
    const int half = size.height() / 2;
    const QImage upper = door(size.width(), half);
    QImage image = blankPicture(size);
    QPainter g(&image);
    g.drawImage(0, 0, upper);
    g.drawImage(0, half, upper.mirrored(false, true));
    return image;
}

// The lock panel's backdrop: a dark plate with a recess for the open button
// (at 28, 17, 40 x 40) and a slot for the password field (at 73, 17, 337 x 40).
QImage lockPanel(QSize size)
{
    QImage image = blankPicture(size);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // The 1 px inset keeps the 2 px outline inside the image.
    const QRectF plate = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    g.setPen(QPen(QColor(0x6A, 0x75, 0x86), 2));
    g.setBrush(vertical(0, size.height(), QColor(0x34, 0x3B, 0x46), QColor(0x14, 0x17, 0x1C)));
    g.drawRoundedRect(plate, 16, 16);
    g.setPen(QPen(QColor(255, 255, 255, 40), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(plate.adjusted(2, 2, -2, -2), 14, 14);

    // The slot encloses the password field (73, 17, 337 × 40) with a 3 px margin.
    g.setPen(QPen(QColor(0x0A, 0x0C, 0x0F), 2));
    g.setBrush(QColor(0x3C, 0x3C, 0x3C));
    g.drawRoundedRect(QRectF(70, 14, 343, 46), 9, 9);
    g.setPen(QPen(QColor(0x5A, 0x64, 0x72), 1.5));
    g.setBrush(QColor(0x03, 0x03, 0x04));
    // The recess encloses the open button (28, 17, 40 × 40) with a 4 px margin. It is drawn after
    // the slot, so it covers the slot's left end.
    g.drawRoundedRect(QRectF(24, 13, 48, 48), 11, 11);
    return image;
}

} // namespace

// Shapes not handled here, for example OpenLock or Alert, come back blank and transparent.
QImage scene(Shape shape, Hue hue, QSize size)
{
    switch (shape) {
    case Shape::Wordmark: return wordmark(size, hue);
    case Shape::DocumentBorder: return documentBorder(size, hue);
    case Shape::Logo: return logo(size, hue);
    case Shape::BadgeAdd: return editorBadge(size, hue, true);
    case Shape::BadgeEdit: return editorBadge(size, hue, false);
    case Shape::FolderTab: return folderTab(size, hue);
    case Shape::SearchStrip: return searchStrip(size);
    case Shape::PhotoWell: return photoWell(size);
    case Shape::Doors: return doors(size);
    case Shape::LockPanel: return lockPanel(size);
    case Shape::NoPhoto: return noPhoto(size);
    default: return blankPicture(size);
    }
}

// Any shape not listed is matted on white.
QColor matteFor(Shape shape)
{
    switch (shape) {
    case Shape::Wordmark: return QColor(0xE3, 0xE5, 0xE8);   // the top strip
    case Shape::FolderTab: return QColor(0xEF, 0xE3, 0xC4);  // the folder above
    case Shape::LockPanel: return tones(Hue::Steel).base;    // the lock doors
    case Shape::OpenLock: return QColor(0, 0, 0);            // the black open button
    case Shape::Alert: return QColor(255, 228, 222);         // the error bubble
    default: return QColor(255, 255, 255);
    }
}

} // namespace Painter
