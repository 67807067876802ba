#pragma once

#include "Palette.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <initializer_list>

// A pictogram is a list of filled parts drawn in order on a 32 x 32 design
// grid; the renderers scale it to the picture's size. Each part carries a
// hue and a role that tells the renderers how to paint it.
namespace Painter {

enum class Role {
    Body,   // shaded in its hue with an outline; white on a tile
    Flat,   // plain fill in its hue; white on a tile
    Detail, // plain fill in the dark tone of its hue; on a tile a cut-out
    Hole,   // light gradient of its hue; on a tile a cut-out
    Accent, // shaded in its hue on every background, also on a tile
};

struct Part
{
    QPainterPath path;
    Hue hue;
    Role role;
};

class Art
{
public:
    Art& body(const QPainterPath& path, Hue hue) { return add(path, hue, Role::Body); }
    Art& flat(const QPainterPath& path, Hue hue) { return add(path, hue, Role::Flat); }
    Art& detail(const QPainterPath& path, Hue hue) { return add(path, hue, Role::Detail); }
    Art& hole(const QPainterPath& path, Hue hue) { return add(path, hue, Role::Hole); }
    Art& accent(const QPainterPath& path, Hue hue) { return add(path, hue, Role::Accent); }
    Art& add(const Art& other);
    // The same pictogram turned about centre.
    Art rotated(qreal degrees, QPointF centre) const;

    const QList<Part>& parts() const { return m_parts; }

private:
    Art& add(const QPainterPath& path, Hue hue, Role role);
    QList<Part> m_parts;
};

// Shapes on the design grid.
namespace Path {

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0);
QPainterPath circle(qreal cx, qreal cy, qreal r);
QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry);
QPainterPath polygon(std::initializer_list<QPointF> points);
// A line or curve of the given width, as a fillable outline.
QPainterPath stroke(const QPainterPath& centre, qreal width,
                    Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin);
QPainterPath line(QPointF from, QPointF to, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);
QPainterPath ring(qreal cx, qreal cy, qreal r, qreal width);
// The shape grown by radius, with rounded corners.
QPainterPath rounded(const QPainterPath& shape, qreal radius);
// Text glyphs scaled to the given height and centred on the point.
QPainterPath text(const QString& text, QPointF centre, qreal height,
                  bool bold = true, bool italic = false, bool serif = false);
QPainterPath rotated(const QPainterPath& shape, qreal degrees, QPointF centre);
QPainterPath moved(const QPainterPath& shape, qreal dx, qreal dy);
QPainterPath scaled(const QPainterPath& shape, qreal factor, QPointF centre);
QPainterPath mirrored(const QPainterPath& shape); // left-right about x = 16
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points = 5);

} // namespace Path

} // namespace Painter
