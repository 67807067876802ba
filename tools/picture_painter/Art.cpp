/*
 * Builds pictograms as ordered lists of filled parts and supplies the shape helpers they are made
 * from, all in 32 x 32 design-grid coordinates. The Path functions return QPainterPath areas:
 * rectangles, circles, strokes turned into fillable outlines, text glyphs and transformed copies.
 * Callers combine these with Qt's path set operations and pass the results to Art's role methods.
 * Art only ever appends, so the order of parts is kept and later parts lie over earlier ones;
 * rotated() builds a new Art and leaves this one unchanged.
 */
#include "Art.h"

#include <QFont>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace Painter {

Art& Art::add(const QPainterPath& path, Hue hue, Role role)
{
    m_parts.append({path, hue, role});
    return *this;
}

Art& Art::add(const Art& other)
{
    // Appends every part of other after this one's parts, in other's order, so other's parts are
    // drawn on top.
    m_parts.append(other.m_parts);
    return *this;
}

Art Art::rotated(qreal degrees, QPointF centre) const
{
    Art turned;
    for (const Part& part : m_parts)
        turned.add(Path::rotated(part.path, degrees, centre), part.hue, part.role);
    return turned;
}

namespace Path {

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath p;
    // A radius of zero or less gives a rectangle with sharp corners.
    if (radius > 0)
        p.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        p.addRect(QRectF(x, y, w, h));
    return p;
}

QPainterPath circle(qreal cx, qreal cy, qreal r)
{
    return ellipse(cx, cy, r, r);
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

QPainterPath stroke(const QPainterPath& centre, qreal width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    // The stroker's outline can contain overlapping subpaths; simplified() merges them into one
    // non-overlapping area that fills as a single region.
    return stroker.createStroke(centre).simplified();
}

QPainterPath line(QPointF from, QPointF to, qreal width, Qt::PenCapStyle cap)
{
    QPainterPath centre(from);
    centre.lineTo(to);
    return stroke(centre, width, cap);
}

QPainterPath ring(qreal cx, qreal cy, qreal r, qreal width)
{
    // The ring is the band between radii r - width/2 and r + width/2; for example, r 5 and width
    // 1.8 give an outer radius of 5.9 and an inner radius of 4.1.
    return circle(cx, cy, r + width / 2).subtracted(circle(cx, cy, r - width / 2));
}

QPainterPath rounded(const QPainterPath& shape, qreal radius)
{
    // Uniting the shape with a stroke 2·radius wide grows it by radius on every side, and the
    // round joins round off its corners.
    return shape.united(stroke(shape, 2 * radius, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath text(const QString& text, QPointF centre, qreal height, bool bold, bool italic, bool serif)
{
    QFont font(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    // Glyphs are laid out at a fixed 100-pixel size and then rescaled, so the result depends only
    // on the requested height.
    font.setPixelSize(100);
    font.setBold(bold);
    font.setItalic(italic);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF box = glyphs.boundingRect();
    // The transform reads from the last step to the first: it moves the glyph box centre to the
    // origin, scales so the box height equals height, then moves to centre. A box 70 units tall
    // with height 24 gives a factor of about 0.343.
    const qreal factor = height / box.height();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(factor, factor);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(glyphs);
}

QPainterPath rotated(const QPainterPath& shape, qreal degrees, QPointF centre)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t.map(shape);
}

QPainterPath moved(const QPainterPath& shape, qreal dx, qreal dy)
{
    return shape.translated(dx, dy);
}

QPainterPath scaled(const QPainterPath& shape, qreal factor, QPointF centre)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(factor, factor);
    t.translate(-centre.x(), -centre.y());
    return t.map(shape);
}

QPainterPath mirrored(const QPainterPath& shape)
{
    // Maps x to 32 - x and leaves y unchanged, so x 5.5 becomes 26.5.
    QTransform t(-1, 0, 0, 1, 32, 0);
    return t.map(shape);
}

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points)
{
    QPolygonF corners;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        // Corners alternate between the outer and inner radius, starting straight up at -90
        // degrees and stepping π/points; with 5 points there are 10 corners, 36 degrees apart.
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        corners << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    QPainterPath p;
    p.addPolygon(corners);
    p.closeSubpath();
    return p;
}

} // namespace Path

} // namespace Painter
