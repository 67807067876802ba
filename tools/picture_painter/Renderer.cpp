/*
 * Turns a catalogue row into an image. render chooses a plain pictogram, a tile, a greyed
 * pictogram or a scene, then finishes the image in one of two ways. Pictograms are drawn on a 32 x
 * 32 design grid that gridTo maps onto the whole image. drawTool paints each part according to its
 * role. drawTile paints a rounded tile with a top shine, then a drop shadow, then a white glyph.
 * Marked rows come out opaque over a matte colour, while unmarked rows keep their alpha but lose
 * any pure white.
 */
#include "Renderer.h"

#include "Pictograms.h"
#include "Scenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace Painter {

namespace {

// Maps design-grid coordinates onto the target rectangle. For a 64 x 64 target at the origin the
// scale is 2, so grid point (16,16) lands on pixel (32,32).
QTransform gridTo(const QRectF& target)
{
    QTransform t;
    t.translate(target.x(), target.y());
    t.scale(target.width() / 32.0, target.height() / 32.0);
    return t;
}

// Outlines grow with the picture, but never below one pixel.
qreal outlineWidth(const QRectF& target)
{
    // A 32 px picture gets 1.15, a 64 px picture gets 2.3, and a 128 px picture would get 4.6 but
    // is held at 3.
    return std::clamp(target.width() / 32.0 * 1.15, 1.0, 3.0);
}

QLinearGradient verticalGradient(const QRectF& box, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// Fills the path with a top-to-bottom gradient from the light to the base tone across its bounding
// box, and outlines it in the dark tone with round caps and joins.
void shaded(QPainter& g, const QPainterPath& path, Hue hue, qreal outline)
{
    const Tones t = tones(hue);
    g.setBrush(verticalGradient(path.boundingRect(), t.light, t.base));
    g.setPen(QPen(t.dark, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(path);
}

void filled(QPainter& g, const QPainterPath& path, const QBrush& brush)
{
    g.setPen(Qt::NoPen);
    g.setBrush(brush);
    g.drawPath(path);
}

// Marked pictures become opaque: what is meant to show through is pure white,
// and soft edges are blended with the colour the picture is usually drawn on.
QImage keyedOnWhite(const QImage& art, const QColor& matte)
{
    // Non-premultiplied ARGB32 lets the colour channels be read directly and blended by alpha in
    // mix.
    const QImage source = art.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Alpha below 40 counts as see-through and becomes pure white, the key colour.
            if (a < 40) {
                line[x] = qRgb(255, 255, 255);
                continue;
            }
            // Linear blend toward the matte. At a = 255 the colour is unchanged; at a = 128 with c
            // = 0 and m = 200 the result is 200 * 127 / 255 = 99.
            const auto mix = [a](int c, int m) { return (c * a + m * (255 - a)) / 255; };
            QRgb pixel = qRgb(mix(qRed(in[x]), matte.red()), mix(qGreen(in[x]), matte.green()),
                              mix(qBlue(in[x]), matte.blue()));
            // A blend can land on pure white, which would then be keyed out as background, so it
            // is nudged to 254.
            if ((pixel & 0xFFFFFF) == 0xFFFFFF)
                pixel = qRgb(254, 254, 254);
            line[x] = pixel;
        }
    }
    return out;
}

// Callers may still key out white from unmarked pictures, so no visible pixel
// is left pure white.
QImage withoutPureWhite(const QImage& art)
{
    QImage out = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Only pixels with alpha of at least 128 count as visible; fainter white pixels are
            // left alone.
            if (qAlpha(line[x]) >= 128 && (line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = qRgba(254, 254, 254, qAlpha(line[x]));
        }
    }
    return out;
}

QImage pictogramImage(const PictureRow& row)
{
    QImage image = blankPicture(row.size);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    const Art art = pictogram(row.shape, row.hue);
    // The target covers the whole image, so tool and tile geometry both scale with row.size.
    const QRectF target(QPointF(0, 0), QSizeF(row.size));
    if (row.style == Style::Tile)
        drawTile(g, art, row.hue, target);
    else
        drawTool(g, art, target);
    return image;
}

} // namespace

QImage blankPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void drawTool(QPainter& g, const Art& art, const QRectF& target)
{
    const QTransform t = gridTo(target);
    const qreal outline = outlineWidth(target);
    for (const Part& part : art.parts()) {
        const QPainterPath path = t.map(part.path);
        const Tones tone = tones(part.hue);
        switch (part.role) {
        case Role::Body:
        case Role::Accent:
            shaded(g, path, part.hue, outline);
            break;
        case Role::Flat:
            filled(g, path, tone.base);
            break;
        case Role::Detail:
            filled(g, path, tone.dark);
            break;
        case Role::Hole:
            filled(g, path, verticalGradient(path.boundingRect(), tone.light, tone.base));
            break;
        }
    }
}

void drawTile(QPainter& g, const Art& art, Hue hue, const QRectF& target)
{
    const qreal unit = target.width() / 32.0;
    const Tones tone = tones(hue);
    // The tile is inset one grid unit on each side. For a 64 px image the unit is 2, the tile is
    // 60 x 60 and the radius is 13.2.
    const QRectF tile = target.adjusted(unit, unit, -unit, -unit);
    const qreal radius = tile.width() * 0.22;
    const QLinearGradient ground = verticalGradient(tile, tone.light, tone.base);

    QPainterPath tileShape;
    tileShape.addRoundedRect(tile, radius, radius);
    g.setBrush(ground);
    g.setPen(QPen(tone.dark, std::max(1.0, unit * 0.5)));
    g.drawPath(tileShape);
    // A soft light edge along the top gives the tile a little depth.
    const qreal inset = std::max(1.0, unit * 0.6);
    QPainterPath shine;
    // The shine is an inset copy of the tile outline. The clip below keeps only its upper half,
    // and save/restore drops that clip before the glyph is drawn.
    shine.addRoundedRect(tile.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    g.save();
    g.setClipRect(QRectF(tile.x(), tile.y(), tile.width(), tile.height() / 2));
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(255, 255, 255, 80), std::max(1.0, unit * 0.4)));
    g.drawPath(shine);
    g.restore();

    // The pictogram sits in the middle two thirds of the tile.
    QTransform t = gridTo(target);
    // Points pass through these from left to right: grid centre (16,16) moves to the origin, is
    // scaled by 0.66, moves back, then goes to the target. Grid corner (0,0) therefore becomes
    // (5.44,5.44) before mapping.
    t = QTransform().translate(-16, -16) * QTransform().scale(0.66, 0.66)
        * QTransform().translate(16, 16) * t;

    QPainterPath silhouette;
    for (const Part& part : art.parts()) {
        // Holes and details lie inside the solid parts, so only the solid parts form the shadow
        // outline.
        if (part.role != Role::Hole && part.role != Role::Detail)
            silhouette = silhouette.united(t.map(part.path));
    }
    // The shadow is translucent black, shifted down by 0.7 of a grid unit.
    filled(g, silhouette.translated(0, unit * 0.7), QColor(0, 0, 0, 60));

    for (const Part& part : art.parts()) {
        const QPainterPath path = t.map(part.path);
        switch (part.role) {
        case Role::Body:
        case Role::Flat:
            filled(g, path, glyphWhite());
            break;
        case Role::Hole:
        case Role::Detail:
            // Holes and details reuse the tile's own gradient, so they look cut through to the
            // ground.
            filled(g, path, ground);
            break;
        case Role::Accent:
            shaded(g, path, part.hue, std::max(1.0, unit * 0.6));
            break;
        }
    }
}

QImage greyed(const QImage& picture)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int grey = qGray(p);
            // Keeps 55% of the distance from white. Black (grey 0) becomes 255 - 140 = 115; alpha
            // is kept.
            const int light = 255 - (255 - grey) * 55 / 100;
            line[x] = qRgba(light, light, light, qAlpha(p));
        }
    }
    return out;
}

QImage render(const PictureRow& row)
{
    QImage art;
    switch (row.style) {
    case Style::Tool:
    case Style::Tile:
        art = pictogramImage(row);
        break;
    case Style::Greyed:
        art = greyed(pictogramImage(row));
        break;
    // Scenes skip the pictogram path and are drawn by scene at the row size.
    case Style::Scene:
        art = scene(row.shape, row.hue, row.size);
        break;
    }
    // Marked rows blend onto the matte chosen for their shape.
    return row.marked ? keyedOnWhite(art, matteFor(row.shape)) : withoutPureWhite(art);
}

} // namespace Painter
