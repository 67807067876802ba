/*
 * Draws each pictogram of the picture set as an Art on the 32 x 32 grid. pictogram() switches on
 * the Shape and either adds a few parts inline or calls one helper that returns the whole Art.
 * Helpers reuse shared shapes such as the arrow, plus sign, heart, key, page, person, gear,
 * envelope, globe, badge, clipboard and card. Pictogram helpers take the caller's hue for their
 * main parts, while category helpers ignore it and use set colours, relying on hole and detail
 * parts to become cut-outs on a tile. Scene shapes get an empty Art.
 */
#include "Pictograms.h"

#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <cmath>
#include <utility>

namespace Painter {

using namespace Path;

namespace {

// ---- Parts shared by several pictograms --------------------------------

QPainterPath arrowLeft()
{
    // The arrow points left with its tip at (5.5, 16), a head spanning y 6.5 to 25.5 and a shaft 7
    // units high. Rounding by 1.5 grows it to about x 4 to 28. The other three arrows are this
    // shape mirrored or rotated.
    return rounded(polygon({{5.5, 16}, {15, 6.5}, {15, 12.5}, {26.5, 12.5}, {26.5, 19.5}, {15, 19.5}, {15, 25.5}}), 1.5);
}

QPainterPath plusSign(QPointF c, qreal length, qreal width)
{
    // Two bars of the given length and width cross at c, each with corner radius width/3. For
    // example, length 15 and width 4.6 at (16, 16) give bars running from 8.5 to 23.5.
    return rect(c.x() - length / 2, c.y() - width / 2, length, width, width / 3)
        .united(rect(c.x() - width / 2, c.y() - length / 2, width, length, width / 3));
}

QPainterPath crossSign(QPointF c, qreal length, qreal width)
{
    // The plus sign turned 45 degrees about its own centre, so its arms run diagonally.
    return rotated(plusSign(c, length, width), 45, c);
}

QPainterPath heart()
{
    // Four cubic segments run from the bottom point (16, 28) up the left lobe to the cleft at (16,
    // 9) and down the right lobe; each control point on one side mirrors one on the other about x
    // 16.
    QPainterPath p(QPointF(16, 28));
    p.cubicTo(6, 21, 2.5, 15.5, 4, 10);
    p.cubicTo(5.5, 4.5, 13, 3.5, 16, 9);
    p.cubicTo(19, 3.5, 26.5, 4.5, 28, 10);
    p.cubicTo(29.5, 15.5, 26, 21, 16, 28);
    p.closeSubpath();
    return p;
}

// A key lying along the x axis, its bow centred on (8, 16).
QPainterPath keyShape()
{
    // The bow circle is united with a shaft from x 12.5 to 28.5 and two teeth below it, and a
    // small hole is then cut just left of the bow centre. The bow centre (8, 16) is the anchor
    // that keyAt() moves to the origin.
    return circle(8, 16, 5.5)
        .united(rect(12.5, 14.2, 16, 3.6, 1))
        .united(rect(21.5, 16.5, 2.6, 5, 0.6))
        .united(rect(25.5, 16.5, 2.6, 3.8, 0.6))
        .subtracted(circle(6.8, 16, 2));
}

QPainterPath page()
{
    // The page outline has its top-right corner cut off from (20, 3) to (26, 9); pageFold() fills
    // exactly that triangle.
    return polygon({{6, 3}, {20, 3}, {26, 9}, {26, 29}, {6, 29}});
}

QPainterPath pageFold()
{
    return polygon({{20, 3}, {20, 9}, {26, 9}});
}

QPainterPath personShape(qreal cx, qreal top, qreal scale)
{
    // The shoulders are a closed dome from cx - 12·scale to cx + 12·scale, between y top +
    // 14.5·scale and top + 26·scale, and the head circle sits above them at top + 7·scale. Every
    // measure, the rounding included, scales with scale, so 0.5 halves the figure about (cx, top).
    QPainterPath shoulders(QPointF(cx - 12 * scale, top + 26 * scale));
    shoulders.cubicTo(cx - 12 * scale, top + 17 * scale, cx - 7 * scale, top + 14.5 * scale, cx, top + 14.5 * scale);
    shoulders.cubicTo(cx + 7 * scale, top + 14.5 * scale, cx + 12 * scale, top + 17 * scale, cx + 12 * scale, top + 26 * scale);
    shoulders.closeSubpath();
    return circle(cx, top + 7 * scale, 6 * scale).united(rounded(shoulders, 0.5 * scale));
}

QPainterPath gearShape(qreal outer, qreal hole)
{
    // The core circle has radius outer - 3. Eight teeth, each a 5.2-wide rect starting at y 16 -
    // outer, are turned in 45-degree steps about (16, 16), so their tips reach radius outer. The
    // centre hole is cut last, after all the teeth are united.
    QPainterPath gear = circle(16, 16, outer - 3);
    for (int i = 0; i < 8; ++i)
        gear = gear.united(rotated(rect(13.4, 16 - outer, 5.2, 6, 1.2), i * 45, {16, 16}));
    return gear.subtracted(circle(16, 16, hole));
}

QPainterPath envelopeFlap(qreal x, qreal y, qreal w, qreal h)
{
    // The flap is a V from the top corners, inset by 1.5, down to the middle at 58 percent of the
    // height, stroked 1.6 wide.
    QPainterPath flap(QPointF(x + 1.5, y + 1.5));
    flap.lineTo(x + w / 2, y + h * 0.58);
    flap.lineTo(x + w - 1.5, y + 1.5);
    return stroke(flap, 1.6);
}

Art envelope(qreal x, qreal y, qreal w, qreal h, Hue hue)
{
    Art art;
    // The body is always paper; only the flap takes the given hue, in its dark tone.
    art.body(rect(x, y, w, h, 2.2), Hue::Paper);
    art.detail(envelopeFlap(x, y, w, h), hue);
    return art;
}

Art globe(qreal cx, qreal cy, qreal r, Hue hue)
{
    // The lines are clipped to a circle 1.2 inside the body, so they stop short of its rim.
    const QPainterPath inside = circle(cx, cy, r - 1.2);
    // The line width is 12 percent of r; r 13.5 gives about 1.6.
    const qreal w = r * 0.12;
    // The lines are the equator, two parallels at ±r/2 and a straight meridian, plus an elliptical
    // meridian band of half-width 0.48·r and thickness w.
    QPainterPath lines = line({cx - r, cy}, {cx + r, cy}, w)
        .united(line({cx - r, cy - r * 0.5}, {cx + r, cy - r * 0.5}, w))
        .united(line({cx - r, cy + r * 0.5}, {cx + r, cy + r * 0.5}, w))
        .united(line({cx, cy - r}, {cx, cy + r}, w))
        .united(ellipse(cx, cy, r * 0.48, r).subtracted(ellipse(cx, cy, r * 0.48 - w, r - w)));
    Art art;
    art.body(circle(cx, cy, r), hue);
    // passport() takes this path as the Art's last part, so it must stay the final part added
    // here.
    art.hole(lines.intersected(inside), Hue::Glass);
    return art;
}

Art badge(QPointF c, qreal r, Hue hue, const QPainterPath& sign)
{
    Art art;
    // A paper disc 1.6 larger than the badge is laid first, so a paper border separates the badge
    // from whatever it overlaps.
    art.flat(circle(c.x(), c.y(), r + 1.6), Hue::Paper);
    // The badge is an accent, so it keeps its hue on every background.
    art.accent(circle(c.x(), c.y(), r), hue);
    art.flat(sign, Hue::Paper);
    return art;
}

Art clipboard(Hue board)
{
    Art art;
    // Board, paper sheet and clip are added in that order; pasteBoard() and conditions() draw
    // their marks over these three parts.
    art.body(rect(5, 4.5, 22, 25.5, 2.5), board);
    art.body(rect(8.5, 8.5, 15, 19, 1), Hue::Paper);
    art.body(rect(11, 2.5, 10, 5, 1.5), Hue::Silver);
    return art;
}

Art card(Hue hue)
{
    Art art;
    // This is the same rectangle that pictogram() uses for the envelope; each card helper adds its
    // own stripes and marks over it.
    art.body(rect(2.5, 6.5, 27, 19, 2.5), hue);
    return art;
}

// ---- Pictograms ---------------------------------------------------------

Art trash(Hue hue)
{
    // The handle is an open three-sided path above the lid, stroked rather than filled.
    QPainterPath handle(QPointF(12.5, 7));
    handle.lineTo(12.5, 4);
    handle.lineTo(19.5, 4);
    handle.lineTo(19.5, 7);
    Art art;
    art.body(stroke(handle, 1.8), hue);
    // The tapered bin comes first and the lid over its top edge; the three grooves are then drawn
    // in the hue's dark tone.
    art.body(rounded(polygon({{8.5, 12}, {23.5, 12}, {22.2, 28}, {9.8, 28}}), 1), hue);
    art.body(rect(5.5, 7, 21, 4, 1.5), hue);
    for (qreal x : {12.5, 16.0, 19.5})
        art.detail(line({x, 15}, {x, 25}, 1.6), hue);
    return art;
}

Art printer(Hue hue)
{
    Art art;
    // The feed sheet is drawn behind the body, and the printed sheet over the body's slot strip.
    art.body(rect(9, 3.5, 14, 10, 1), Hue::Paper);
    art.body(rect(3.5, 11, 25, 12.5, 3), hue);
    art.detail(rect(7, 18.5, 18, 2.4, 1), hue);
    art.body(rect(9, 19.5, 14, 9.5, 0.8), Hue::Paper);
    art.flat(line({11.5, 23}, {20.5, 23}, 1.2), Hue::Grey);
    art.flat(line({11.5, 26}, {18, 26}, 1.2), Hue::Grey);
    art.accent(circle(24.5, 14.5, 1.3), Hue::Green);
    return art;
}

Art house(Hue roof)
{
    QPainterPath roofLine(QPointF(4, 15.5));
    roofLine.lineTo(16, 4.5);
    roofLine.lineTo(28, 15.5);
    Art art;
    // The chimney is drawn first, so the walls and roof cover its lower end.
    art.body(rect(20.5, 5, 4, 8, 0.6), Hue::Brown);
    art.body(rect(7, 13.5, 18, 15.5, 1), Hue::Cream);
    // The roof is a 4.5-wide stroked chevron drawn after the walls, so it overlaps their top edge.
    art.body(stroke(roofLine, 4.5), roof);
    art.hole(rect(13.5, 19.5, 5, 9.5, 1), Hue::Brown);
    art.hole(rect(19.5, 17, 3.8, 3.8, 0.6), Hue::Glass);
    art.hole(rect(8.7, 17, 3.8, 3.8, 0.6), Hue::Glass);
    return art;
}

Art listPage(Hue hue)
{
    Art art;
    // Rounding by 0.5 grows the page slightly; the silver fold is drawn over its cut corner.
    art.body(rounded(page(), 0.5), Hue::Paper);
    art.body(pageFold(), Hue::Silver);
    for (qreal y : {13.5, 18.5, 23.5}) {
        art.accent(circle(10.5, y, 1.6), hue);
        art.flat(line({14, y}, {22.5, y}, 2), hue);
    }
    return art;
}

Art camera(Hue hue)
{
    Art art;
    // The top hump comes first, so the body, whose top is at 9, covers the hump's lower edge at
    // 9.5.
    art.body(rounded(polygon({{11, 9.5}, {12.8, 6}, {19.2, 6}, {21, 9.5}}), 0.8), hue);
    art.body(rect(3, 9, 26, 18, 3.5), hue);
    art.body(circle(16, 18, 6.8), Hue::Silver);
    art.accent(circle(16, 18, 4.3), Hue::Navy);
    art.flat(circle(14.5, 16.5, 1.3), Hue::Paper);
    art.accent(rect(22.5, 11.5, 4, 2.5, 0.6), Hue::Gold);
    return art;
}

Art heartWithBadge(Hue hue, Hue badgeHue, bool plus)
{
    Art art;
    // The heart is shrunk to 86 percent about (4, 4) to free the lower right for the badge; its
    // bottom point (16, 28) moves to about (14.3, 24.6).
    art.body(scaled(heart(), 0.86, {4, 4}), hue);
    const QPointF c(23.5, 23.5);
    // The add badge gets a plus; the other badge gets a bar 8.5 wide from x 19.25 and 2.6 high
    // from y 22.2, which is centred on c (23.5, 23.5).
    art.add(badge(c, 6.8, badgeHue, plus ? plusSign(c, 8.5, 2.6) : rect(19.25, 22.2, 8.5, 2.6, 0.8)));
    return art;
}

// A key of keyShape() placed with its bow centre at bow, turned by degrees.
QPainterPath keyAt(QPointF bow, qreal degrees, qreal scale)
{
    // The transform reads from the last step to the first: it moves the bow centre (8, 16) to the
    // origin, scales, rotates by degrees and then places the key at bow. For example, key() uses
    // 45 degrees at 1.12 times the size.
    QTransform t;
    t.translate(bow.x(), bow.y());
    t.rotate(degrees);
    t.scale(scale, scale);
    t.translate(-8, -16);
    return t.map(keyShape());
}

Art keyPair(Hue hue)
{
    Art art;
    // A silver ring goes behind; a silver key and a key in the hue are then laid over it at 22 and
    // 62 degrees, both at 0.8 times the size.
    art.body(ring(8.5, 8.5, 5, 1.8), Hue::Silver);
    art.body(keyAt({15, 10.5}, 22, 0.8), Hue::Silver);
    art.body(keyAt({10.5, 15}, 62, 0.8), hue);
    return art;
}

Art key(Hue hue)
{
    Art art;
    art.body(keyAt({9, 9}, 45, 1.12), hue);
    return art;
}

Art letter(const QString& text, Hue hue, bool italic, bool serif)
{
    Art art;
    // The glyph is centred on the grid and is 24 units high.
    art.flat(Path::text(text, {16, 16}, 24, true, italic, serif), hue);
    return art;
}

Art underlined(Hue hue)
{
    Art art;
    // The U is raised to a centre of 13.5 to leave room for the underline bar, which starts at y
    // 26.5.
    art.flat(Path::text(QStringLiteral("U"), {16, 13.5}, 20), hue);
    art.flat(rect(6.5, 26.5, 19, 3, 0.8), hue);
    return art;
}

Art textColour(Hue hue)
{
    Art art;
    art.flat(Path::text(QStringLiteral("A"), {16, 12.5}, 20), Hue::Ink);
    // The swatch bar is an accent, so it shows the chosen hue on any ground.
    art.accent(rect(4, 25, 24, 5, 1), hue);
    return art;
}

Art clock(Hue hue)
{
    Art art;
    art.body(circle(16, 16, 13.5), hue);
    // A paper face of radius 10.5 leaves a 3-unit rim in the hue; the hands are drawn in ink over
    // it.
    art.flat(circle(16, 16, 10.5), Hue::Paper);
    art.flat(line({16, 16}, {16, 8.5}, 2.4), Hue::Ink);
    art.flat(line({16, 16}, {21.5, 19}, 2.4), Hue::Ink);
    art.accent(circle(16, 16, 1.7), Hue::Red);
    return art;
}

Art pencil(Hue hue)
{
    Art art;
    art.body(rect(2, 12.5, 5, 7, 1.5), Hue::Pink);
    art.body(rect(6, 12.5, 3, 7), Hue::Silver);
    art.body(rect(9, 12.5, 14.5, 7), hue);
    art.body(polygon({{23.5, 12.5}, {30, 16}, {23.5, 19.5}}), Hue::Cream);
    art.flat(polygon({{27.6, 14.7}, {30, 16}, {27.6, 17.3}}), Hue::Ink);
    // The pencil is drawn lying along y 16 with the eraser at the left; the whole Art is then
    // turned -45 degrees about the centre, so the point ends up at the upper right.
    return art.rotated(-45, {16, 16});
}

Art magnifier(Hue hue)
{
    Art art;
    // The handle is drawn first so the lens ring covers its inner end; the glass hole leaves a
    // ring 3.2 wide.
    art.body(line({19.5, 19.5}, {27.5, 27.5}, 5.5), hue);
    art.body(circle(13, 13, 10), hue);
    art.hole(circle(13, 13, 6.8), Hue::Glass);
    art.flat(ellipse(10.8, 10.5, 2.4, 1.6), Hue::Paper);
    return art;
}

Art eye(Hue hue)
{
    // Two quadratic curves meet at (2, 16) and (30, 16) to form the almond.
    QPainterPath almond(QPointF(2, 16));
    almond.quadTo(16, 2, 30, 16);
    almond.quadTo(16, 30, 2, 16);
    almond.closeSubpath();
    Art art;
    art.body(almond, Hue::Paper);
    art.accent(circle(16, 16, 6.5), hue);
    art.flat(circle(16, 16, 2.8), Hue::Dark);
    art.flat(circle(14, 14, 1.4), Hue::Paper);
    return art;
}

Art copy(Hue hue)
{
    Art art;
    // The back sheet is offset up and left in silver, with the paper front sheet over it.
    art.body(rect(4, 3, 16, 20, 1.5), Hue::Silver);
    art.body(rect(12, 9, 16, 20, 1.5), Hue::Paper);
    for (qreal y : {15.0, 21.0})
        art.flat(line({15.5, y}, {24.5, y}, 2.4), hue);
    return art;
}

Art tileGrid(Hue hue)
{
    Art art;
    // Four 11-unit squares at 3.5 and 17.5 leave a 3-unit gap between them.
    for (qreal x : {3.5, 17.5})
        for (qreal y : {3.5, 17.5})
            art.body(rect(x, y, 11, 11, 2.2), hue);
    return art;
}

Art listLines(Hue hue)
{
    Art art;
    for (qreal y : {7.0, 16.0, 25.0}) {
        art.body(rect(3, y - 3, 6, 6, 1.5), hue);
        art.body(rect(12, y - 2.5, 17, 5, 1.5), hue);
    }
    return art;
}

Art tools(Hue hue)
{
    // The wrench head is a disc with a 4-wide slot cut into it and turned 45 degrees about its
    // centre.
    const QPainterPath wrenchHead = circle(22.5, 9.5, 6.8)
        .subtracted(rotated(rect(20.5, 0, 4, 9.5, 0.5), 45, {22.5, 9.5}));
    // The wrench runs from the head to a round end, and a hole of radius 1.5 is cut in that end.
    const QPainterPath wrench = wrenchHead
        .united(line({20, 12}, {8, 24}, 5.2))
        .united(circle(7.5, 24.5, 3.8))
        .subtracted(circle(7.5, 24.5, 1.5));
    Art art;
    // The screwdriver shaft has flat caps and a triangular tip at its top-left end, with a red
    // grip over its other end; the wrench is added last and lies over all three.
    art.body(line({8, 8}, {20, 20}, 2.4, Qt::FlatCap), Hue::Silver);
    art.body(polygon({{5, 5}, {8.5, 6.5}, {6.5, 8.5}}), Hue::Silver);
    art.body(line({19.5, 19.5}, {26.5, 26.5}, 6.5), Hue::Red);
    art.body(wrench, hue);
    return art;
}

Art wand(Hue hue)
{
    Art art;
    // A paper tip is drawn over the upper end of the dark shaft; the stars are four-pointed
    // (points 4).
    art.body(line({5, 27}, {20, 12}, 3.6), Hue::Dark);
    art.body(line({18.8, 13.2}, {22, 10}, 3.6), Hue::Paper);
    art.accent(star({25, 7}, 5.5, 1.9, 4), Hue::Gold);
    art.accent(star({12.5, 6.5}, 3.5, 1.3, 4), hue);
    art.accent(star({26, 18}, 3.2, 1.2, 4), hue);
    return art;
}

Art trafficLight(Hue hue)
{
    Art art;
    art.body(rect(9.5, 2, 13, 28, 4), hue);
    art.accent(circle(16, 8.5, 3.4), Hue::Red);
    art.accent(circle(16, 16, 3.4), Hue::Gold);
    art.accent(circle(16, 23.5, 3.4), Hue::Green);
    return art;
}

Art photo(Hue hue)
{
    Art art;
    art.body(rect(2.5, 5.5, 27, 21, 2), Hue::Paper);
    // With Grey, the window and scene use silver and grey instead of glass, green and gold, so the
    // photo has no colour.
    art.hole(rect(5.5, 8.5, 21, 15), hue == Hue::Grey ? Hue::Silver : Hue::Glass);
    art.accent(polygon({{5.5, 23.5}, {12.5, 14}, {17.5, 20}, {20.5, 16.5}, {26.5, 23.5}}), hue == Hue::Grey ? Hue::Grey : Hue::Green);
    art.accent(circle(21.5, 12.8, 2.3), hue == Hue::Grey ? Hue::Grey : Hue::Gold);
    return art;
}

Art scissors(Hue hue)
{
    Art art;
    // The blades are symmetric about x 16 and cross near (16, 12.8), where the pivot dot is drawn.
    art.body(line({12, 19.5}, {21.5, 3.5}, 3.2), Hue::Silver);
    art.body(line({20, 19.5}, {10.5, 3.5}, 3.2), Hue::Silver);
    art.body(ring(9.5, 24.5, 3.8, 2.6), hue);
    art.body(ring(22.5, 24.5, 3.8, 2.6), hue);
    art.flat(circle(16, 13, 1.4), Hue::Ink);
    return art;
}

Art pasteBoard(Hue hue)
{
    // The board takes the hue, and two blue lines lie over the paper sheet.
    Art art = clipboard(hue);
    for (qreal y : {14.5, 20.5})
        art.flat(line({11.5, y}, {20.5, y}, 2.4), Hue::Blue);
    return art;
}

Art roundSign(Hue hue, const QString& glyph, Hue glyphHue, qreal height, bool serif = false)
{
    Art art;
    // The disc has radius 14 with the bold glyph centred on it; pictogram() passes serif only for
    // the i.
    art.body(circle(16, 16, 14), hue);
    art.flat(Path::text(glyph, {16, 16}, height, true, false, serif), glyphHue);
    return art;
}

Art stopSign(Hue hue)
{
    QPainterPath octagon;
    QPolygonF corners;
    // The eight corners lie at radius 14.5, starting 22.5 degrees off the axis, so the octagon has
    // flat top, bottom and sides.
    for (int i = 0; i < 8; ++i)
        corners << QPointF(16, 16) + QPointF(14.5 * std::cos((22.5 + 45 * i) * M_PI / 180),
                                             14.5 * std::sin((22.5 + 45 * i) * M_PI / 180));
    octagon.addPolygon(corners);
    octagon.closeSubpath();
    Art art;
    // Shrinking to 0.95 and then rounding by 0.7 ends near the original radius: 14.5·0.95 + 0.7 ≈
    // 14.48.
    art.body(rounded(scaled(octagon, 0.95, {16, 16}), 0.7), hue);
    art.flat(crossSign({16, 16}, 16, 4.2), Hue::Paper);
    return art;
}

Art exclamation(Hue hue)
{
    Art art;
    // The triangle is grown by 2.2 to round its corners, and the ! is placed below the centre at y
    // 19, in the wider part of the triangle.
    art.body(rounded(polygon({{16, 5}, {28, 26.5}, {4, 26.5}}), 2.2), hue);
    art.flat(Path::text(QStringLiteral("!"), {16, 19}, 14), Hue::Ink);
    return art;
}

Art comboLock(Hue hue)
{
    QPainterPath shackle(QPointF(9.5, 15));
    shackle.lineTo(9.5, 10);
    // The arc follows the top of a 13-unit circle from its left side to its right side, joining
    // the two legs at x 9.5 and 22.5.
    shackle.arcTo(QRectF(9.5, 3.5, 13, 13), 180, -180);
    shackle.lineTo(22.5, 15);
    Art art;
    art.body(stroke(shackle, 3.6), Hue::Silver);
    art.body(rect(5, 13.5, 22, 16, 3.5), hue);
    art.body(circle(16, 21.5, 5.6), Hue::Silver);
    // Twelve dial ticks are placed every 30 degrees; each is a small rect just above the dial
    // centre, turned about (16, 21.5).
    for (int i = 0; i < 12; ++i)
        art.flat(rotated(rect(15.6, 16.6, 0.8, 1.6), i * 30, {16, 21.5}), Hue::Ink);
    art.flat(circle(16, 21.5, 1.8), Hue::Slate);
    art.detail(line({16, 21.5}, {16, 18.5}, 1), Hue::Slate);
    return art;
}

Art openLock(Hue hue)
{
    QPainterPath shackle(QPointF(22.5, 15));
    shackle.lineTo(22.5, 9);
    // The left leg ends at y 10.5, so a gap remains above the body, whose top is at 14, while the
    // right leg reaches into it.
    shackle.arcTo(QRectF(9.5, 2.5, 13, 13), 0, 180);
    shackle.lineTo(9.5, 10.5);
    Art art;
    art.body(stroke(shackle, 3.6), Hue::Silver);
    art.body(rect(6, 14, 20, 15.5, 3.5), hue);
    // The keyhole is a round top united with a tapered slot and added as a single detail part.
    art.detail(circle(16, 19.8, 2.4).united(rounded(polygon({{15, 21}, {17, 21}, {17.8, 25.3}, {14.2, 25.3}}), 0.4)), Hue::Dark);
    return art;
}

Art pillBottle(Hue hue)
{
    Art art;
    // The bottle takes the hue; the cap is paper with four grey lines; a paper label carries a red
    // plus as an accent.
    art.body(rect(7, 10, 18, 20, 3), hue);
    art.body(rect(6, 3, 20, 7.5, 2), Hue::Paper);
    for (qreal x : {10.0, 14.0, 18.0, 22.0})
        art.flat(line({x, 5}, {x, 8.5}, 1), Hue::Grey);
    art.body(rect(9.5, 14.5, 13, 11, 1), Hue::Paper);
    art.accent(plusSign({16, 20}, 7, 2.6), Hue::Red);
    return art;
}

Art emergencyContact(Hue hue)
{
    Art art;
    // The person is always blue; the hue goes only to the plus badge at the lower right.
    art.body(personShape(13, 3, 1), Hue::Blue);
    const QPointF c(23.5, 23);
    art.add(badge(c, 7, hue, plusSign(c, 8.5, 3)));
    return art;
}

Art stethoscope(Hue hue)
{
    QPainterPath tubes(QPointF(9, 4));
    tubes.lineTo(9, 10);
    tubes.cubicTo(9, 16, 12, 18.5, 15.5, 18.5);
    tubes.cubicTo(19, 18.5, 22, 16, 22, 10);
    tubes.lineTo(22, 4);
    QPainterPath hose(QPointF(15.5, 18.5));
    hose.lineTo(15.5, 23);
    hose.cubicTo(15.5, 29.5, 24, 30, 24.5, 24.5);
    Art art;
    // The tubes and the hose are stroked and united into one part, so they share a single outline
    // where they meet.
    art.body(stroke(tubes, 2.6).united(stroke(hose, 2.6)), hue);
    art.body(circle(9, 3.5, 2), Hue::Dark);
    art.body(circle(22, 3.5, 2), Hue::Dark);
    art.body(circle(24.5, 21, 5), Hue::Silver);
    art.flat(circle(24.5, 21, 2.4), Hue::Slate);
    return art;
}

Art conditions(Hue hue)
{
    QPainterPath pulse(QPointF(10, 19));
    // The trace runs flat, spikes up, dips deep and returns to the baseline at y 19.
    for (QPointF p : {QPointF(12.5, 19), QPointF(14, 14), QPointF(16.5, 24), QPointF(18.5, 16.5), QPointF(19.8, 19), QPointF(22, 19)})
        pulse.lineTo(p);
    // The board is always brown here; the hue colours only the pulse trace.
    Art art = clipboard(Hue::Brown);
    art.accent(stroke(pulse, 2, Qt::RoundCap, Qt::RoundJoin), hue);
    return art;
}

Art flower(Hue hue)
{
    Art art;
    art.body(line({13, 20}, {13, 30}, 2.2), Hue::Green);
    art.body(rotated(ellipse(17.5, 25, 4, 2), -30, {17.5, 25}), Hue::Green);
    QPainterPath petals;
    // Six petals of radius 4.2 sit on a circle of radius 5.3 around (13, 13), 60 degrees apart,
    // united into one part.
    for (int i = 0; i < 6; ++i)
        petals = petals.united(circle(13 + 5.3 * std::cos(i * M_PI / 3), 13 + 5.3 * std::sin(i * M_PI / 3), 4.2));
    art.body(petals, hue);
    art.accent(circle(13, 13, 3.6), Hue::Gold);
    // A slightly larger paper triangle goes under the gold one to form a border, and the ! is
    // placed inside the gold triangle.
    art.flat(rounded(polygon({{24.5, 17.5}, {30.5, 28.5}, {18.5, 28.5}}), 1.6), Hue::Paper);
    art.accent(rounded(polygon({{24.5, 18.5}, {29.5, 27.5}, {19.5, 27.5}}), 0.8), Hue::Gold);
    art.flat(Path::text(QStringLiteral("!"), {24.5, 24.2}, 6.5), Hue::Ink);
    return art;
}

Art stockChart(Hue hue)
{
    QPainterPath trend(QPointF(6.5, 17));
    trend.lineTo(12, 12.5);
    trend.lineTo(16.5, 15);
    trend.lineTo(23, 8);
    Art art;
    art.body(rect(3, 4, 26, 24, 2.5), Hue::Paper);
    // Three rising bars take the hue; the blue trend line and its arrowhead are drawn over them.
    art.accent(rect(7, 19, 4, 6, 0.6), hue);
    art.accent(rect(14, 16, 4, 9, 0.6), hue);
    art.accent(rect(21, 12, 4, 13, 0.6), hue);
    art.accent(stroke(trend, 2.2, Qt::RoundCap, Qt::RoundJoin), Hue::Blue);
    art.accent(polygon({{26.5, 5}, {25.5, 11}, {20.5, 6.8}}), Hue::Blue);
    return art;
}

Art singlePage(Hue hue)
{
    Art art;
    art.body(rounded(page(), 0.5), Hue::Paper);
    art.body(pageFold(), Hue::Silver);
    // The picture window is a glass hole, with short lines in the hue beside it and grey text
    // lines below.
    art.hole(rect(9, 7.5, 7.5, 7.5, 0.8), Hue::Glass);
    art.flat(line({19, 9.5}, {21.5, 9.5}, 1.6), hue);
    art.flat(line({19, 13}, {22.5, 13}, 1.6), hue);
    for (qreal y : {18.5, 22.0, 25.5})
        art.flat(line({10, y}, {22.5, y}, 1.6), Hue::Grey);
    return art;
}

Art tableReport(Hue hue)
{
    Art art;
    // A silver sheet is offset up and to the right behind the paper sheet.
    art.body(rect(7.5, 2.5, 20, 25, 1.2), Hue::Silver);
    art.body(rect(4.5, 5.5, 20, 25, 1.2), Hue::Paper);
    art.accent(rect(7.5, 8.5, 14, 3.5, 0.5), hue);
    for (qreal y : {15.0, 19.0, 23.0, 27.0})
        art.flat(line({7.5, y}, {21.5, y}, 1.3), Hue::Grey);
    art.flat(line({12.5, 13}, {12.5, 27}, 1), Hue::Grey);
    art.flat(line({17, 13}, {17, 27}, 1), Hue::Grey);
    return art;
}

Art walletCard(Hue hue)
{
    Art art;
    art.body(rect(2.5, 6.5, 27, 19, 2.5), Hue::Paper);
    art.accent(circle(10.5, 16, 5.2), hue);
    art.flat(plusSign({10.5, 16}, 6.6, 2.4), Hue::Paper);
    for (qreal y : {12.5, 16.0, 19.5})
        art.flat(line({18.5, y}, {26, y}, 1.6), Hue::Grey);
    return art;
}

Art lineGraph(Hue hue)
{
    QPainterPath axes(QPointF(6.5, 6));
    axes.lineTo(6.5, 25.5);
    axes.lineTo(26.5, 25.5);
    QPainterPath trend(QPointF(9, 21));
    for (QPointF p : {QPointF(13.5, 15.5), QPointF(17.5, 18.5), QPointF(24, 9)})
        trend.lineTo(p);
    Art art;
    art.body(rect(2.5, 3, 27, 26, 2.5), Hue::Paper);
    art.flat(stroke(axes, 1.5), Hue::Slate);
    art.accent(stroke(trend, 2.6, Qt::RoundCap, Qt::RoundJoin), hue);
    // The dots use the same four points as the trend line, so each vertex is marked.
    for (QPointF p : {QPointF(9, 21), QPointF(13.5, 15.5), QPointF(17.5, 18.5), QPointF(24, 9)})
        art.accent(circle(p.x(), p.y(), 1.9), hue);
    return art;
}

// Makes a pie wedge at c. arcTo first draws a line from c to the arc start, then sweeps span
// degrees from from, and closeSubpath returns to c.
QPainterPath slice(QPointF c, qreal r, qreal from, qreal span)
{
    QPainterPath p(c);
    p.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), from, span);
    p.closeSubpath();
    return p;
}

Art pieChart(Hue hue)
{
    Art art;
    // The body covers 250 degrees from 90, and the gold slice covers the rest from -20 to 90. The
    // green slice sweeps -90 from -20, over part of the body, with its centre moved 1.8 right and
    // 1.8 up so that it is pulled out of the pie.
    art.body(slice({15, 17}, 12, 90, 250), hue);
    art.accent(slice({15, 17}, 12, -20, 110), Hue::Gold);
    art.accent(slice({16.8, 15.2}, 12, -20, -90), Hue::Green);
    return art;
}

Art cookbook(Hue hue)
{
    // The fork head is a U with a rounded bottom, later united with its handle.
    QPainterPath fork(QPointF(18.5, 8));
    fork.lineTo(18.5, 11.5);
    fork.quadTo(18.5, 13.5, 20.3, 13.5);
    fork.quadTo(22, 13.5, 22, 11.5);
    fork.lineTo(22, 8);
    Art art;
    art.body(rect(8, 5, 20, 25, 1.5), Hue::Paper);
    // The paper pages sit behind, offset to the right; the cover takes the hue, and the spine is a
    // detail strip in the dark tone.
    art.body(rect(4.5, 3, 20, 25, 2), hue);
    art.detail(rect(4.5, 3, 3.5, 25, 1.5), hue);
    art.flat(ellipse(14, 11, 2.2, 3.2), Hue::Paper);
    art.flat(line({14, 13}, {14, 22.5}, 1.7), Hue::Paper);
    art.flat(stroke(fork, 1.4).united(line({20.25, 13}, {20.25, 22.5}, 1.7)), Hue::Paper);
    return art;
}

Art mailStack(Hue hue)
{
    Art art;
    // The smaller back envelope is drawn first and the larger front one over it, then the gold
    // note at the lower right.
    art.add(envelope(9, 4, 20, 14, hue));
    art.add(envelope(3, 10, 22, 16, hue));
    art.accent(rect(17.5, 20.5, 11, 9, 1.2), Hue::Gold);
    for (qreal y : {23.0, 26.0})
        art.flat(line({19.8, y}, {26.2, y}, 1.3), Hue::Brown);
    return art;
}

// ---- Category pictograms (drawn white on a tile) ------------------------

Art pot()
{
    // Three S-shaped wisps above the lid, each running from y 9 up to 2.5, are united into one
    // grey part drawn behind the pot.
    QPainterPath steam;
    for (qreal x : {11.0, 16.0, 21.0}) {
        QPainterPath wisp(QPointF(x, 9));
        wisp.cubicTo(x - 2.2, 7, x + 2.2, 5, x, 2.5);
        steam = steam.united(stroke(wisp, 1.7));
    }
    Art art;
    art.flat(steam, Hue::Grey);
    art.body(rect(6, 14, 20, 14, 4), Hue::Red);
    art.body(rect(4, 11.5, 24, 3.6, 1.6), Hue::Red);
    art.body(rect(1.5, 16, 5, 3.2, 1.4).united(rect(25.5, 16, 5, 3.2, 1.4)), Hue::Red);
    // A thin hole band runs across the pot and becomes a cut-out line on a tile.
    art.hole(rect(6, 18.5, 20, 1.6), Hue::Red);
    return art;
}

Art bank()
{
    Art art;
    // The pediment is rounded by 1 and has a round hole; the entablature, four columns and two
    // steps follow.
    art.body(rounded(polygon({{4, 10.5}, {16, 3.5}, {28, 10.5}}), 1), Hue::Slate);
    art.hole(circle(16, 8, 1.5), Hue::Slate);
    art.body(rect(4, 12, 24, 2.5, 0.5), Hue::Slate);
    for (qreal x : {6.0, 11.6, 17.4, 23.0})
        art.body(rect(x, 15.5, 3, 9, 0.5), Hue::Slate);
    art.body(rect(4, 25.5, 24, 2.2, 0.5), Hue::Slate);
    art.body(rect(2.5, 28.3, 27, 2.2, 0.5), Hue::Slate);
    return art;
}

Art monitor()
{
    Art art;
    art.body(rect(2.5, 4.5, 27, 18.5, 2.5), Hue::Slate);
    art.hole(rect(5, 7, 22, 13.5, 0.8), Hue::Glass);
    art.body(polygon({{13, 23}, {19, 23}, {20, 27.5}, {12, 27.5}}), Hue::Slate);
    art.body(rect(8.5, 27, 15, 2.8, 1.3), Hue::Slate);
    return art;
}

Art creditCard()
{
    Art art = card(Hue::Purple);
    // The stripe, chip and number line are holes, so they become cut-outs on a tile.
    art.hole(rect(2.5, 10.5, 27, 3.8), Hue::Dark);
    art.hole(rect(6, 17.2, 6, 4.5, 1), Hue::Gold);
    art.hole(rect(15, 19, 11, 2, 1), Hue::Grey);
    return art;
}

Art car()
{
    Art art;
    art.body(rounded(polygon({{3.5, 21.5}, {3.5, 17}, {7.5, 15.5}, {11, 9.5}, {21, 9.5}, {25.5, 15.5}, {28.5, 17}, {28.5, 21.5}}), 1.2), Hue::Red);
    art.hole(polygon({{12, 11.2}, {15.3, 11.2}, {15.3, 15.2}, {9.5, 15.2}}), Hue::Glass);
    art.hole(polygon({{17, 11.2}, {20.2, 11.2}, {23.2, 15.2}, {17, 15.2}}), Hue::Glass);
    for (qreal x : {9.5, 22.5}) {
        // A hole disc larger than each tyre clears a gap in the body; the dark tyre and the silver
        // hub hole are drawn over it.
        art.hole(circle(x, 22.5, 5.2), Hue::Red);
        art.body(circle(x, 22.5, 3.8), Hue::Dark);
        art.hole(circle(x, 22.5, 1.4), Hue::Silver);
    }
    return art;
}

Art network()
{
    // The three links are united and drawn flat first, so the hub and node bodies cover their
    // ends.
    QPainterPath links = line({16, 9}, {16, 16}, 1.8)
        .united(line({16, 16}, {7, 22}, 1.8))
        .united(line({16, 16}, {25, 22}, 1.8));
    Art art;
    art.flat(links, Hue::Slate);
    art.body(circle(16, 16, 2.8), Hue::Slate);
    for (QPointF at : {QPointF(16, 6), QPointF(7, 24), QPointF(25, 24)}) {
        art.body(rect(at.x() - 5, at.y() - 4, 10, 7, 1.5), Hue::Slate);
        art.hole(rect(at.x() - 3.3, at.y() - 2.4, 6.6, 3.8, 0.5), Hue::Glass);
    }
    return art;
}

Art disc()
{
    Art art;
    art.body(circle(16, 16, 13.5), Hue::Silver);
    art.hole(ring(16, 16, 7.5, 1), Hue::Grey);
    art.hole(circle(16, 16, 3.2), Hue::Grey);
    // A 50-degree highlight arc starts at 110 degrees; arcMoveTo places its start without a line
    // from the origin, and the lambda builds the path inline for stroke().
    art.hole(stroke([] {
        QPainterPath arc;
        arc.arcMoveTo(QRectF(5.5, 5.5, 21, 21), 110);
        arc.arcTo(QRectF(5.5, 5.5, 21, 21), 110, 50);
        return arc;
    }(), 1.2), Hue::Grey);
    return art;
}

Art umbrella()
{
    // The canopy is the upper half of a disc, with three shallow ellipses reaching up to y 14.4
    // cut from its bottom edge at 16 to form scallops.
    QPainterPath canopy = circle(16, 16, 13.5).intersected(rect(0, 0, 32, 16));
    for (qreal x : {7.0, 16.0, 25.0})
        canopy = canopy.subtracted(ellipse(x, 17.2, 4.5, 2.8));
    // The handle starts inside the canopy, runs down and hooks to the left at the bottom.
    QPainterPath handle(QPointF(16, 13));
    handle.lineTo(16, 25.5);
    handle.cubicTo(16, 29.5, 11, 29.5, 11, 26);
    Art art;
    art.body(canopy, Hue::Green);
    art.body(stroke(handle, 2.2), Hue::Green);
    art.body(line({16, 1.5}, {16, 3.5}, 1.8), Hue::Green);
    return art;
}

Art browser()
{
    Art art;
    art.body(rect(2.5, 4.5, 27, 23, 2.5), Hue::Slate);
    art.hole(rect(4.5, 10.5, 23, 15, 0.8), Hue::Paper);
    for (qreal x : {6.5, 9.8, 13.1})
        art.hole(circle(x, 7.5, 1.1), Hue::Grey);
    // A blue globe sits inside the window, and its parts are appended after the browser's.
    art.add(globe(16, 18, 5.6, Hue::Blue));
    return art;
}

Art addressBook()
{
    Art art;
    art.body(rect(6, 3, 22, 26, 2.5), Hue::Blue);
    for (qreal y : {8.0, 13.5, 19.0, 24.5}) {
        // For each ring tab, a wider hole clears a gap at the left edge and a short bar body is
        // drawn inside it.
        art.hole(rect(2, y - 2.4, 8, 4.8, 2.4), Hue::Blue);
        art.body(rect(3, y - 1.2, 6, 2.4, 1.2), Hue::Blue);
    }
    art.hole(personShape(17.5, 7.5, 0.62), Hue::Blue);
    return art;
}

Art notepad()
{
    Art art;
    art.body(rect(5, 5, 22, 24.5, 2), Hue::Gold);
    for (qreal y : {13.0, 17.5, 22.0})
        art.hole(rect(9, y, 14, 1.8, 0.9), Hue::Gold);
    for (qreal x : {9.5, 15.0, 20.5}) {
        // The spiral uses the same pattern: a hole slot in the top edge with a slate ring over it.
        art.hole(rect(x - 0.6, 1.5, 3.4, 8, 1.7), Hue::Gold);
        art.body(rect(x, 2, 2.2, 7, 1.1), Hue::Slate);
    }
    return art;
}

Art medicalCross()
{
    Art art;
    // The cross is two 7-wide bars, united and then rounded by 1.2.
    art.body(rounded(rect(12.5, 4.5, 7, 23).united(rect(4.5, 12.5, 23, 7)), 1.2), Hue::Red);
    return art;
}

Art risingBars()
{
    QPainterPath trend(QPointF(4, 16));
    trend.lineTo(10.5, 10);
    trend.lineTo(15, 13);
    trend.lineTo(23.5, 5.5);
    Art art;
    art.body(rect(5, 22, 5, 7, 1), Hue::Green);
    art.body(rect(13, 18.5, 5, 10.5, 1), Hue::Green);
    art.body(rect(21, 14, 5, 15, 1), Hue::Green);
    // The trend line and its arrowhead are bodies, so on a tile they turn white like the bars.
    art.body(stroke(trend, 2.4, Qt::RoundCap, Qt::RoundJoin), Hue::Green);
    art.body(rounded(polygon({{27.5, 2.5}, {26.2, 9.2}, {20.8, 4}}), 0.5), Hue::Green);
    return art;
}

Art pram()
{
    QPainterPath hood(QPointF(14.5, 15));
    // The hood is a quarter wedge of a circle centred on (14.5, 15), sweeping from 90 to 180
    // degrees, and is moved 0.5 right and 1.5 up before rounding.
    hood.arcTo(QRectF(3.5, 4, 22, 22), 90, 90);
    hood.closeSubpath();
    QPainterPath basket(QPointF(3.5, 16.5));
    basket.lineTo(27, 16.5);
    // The basket has a flat top edge at y 16.5 and is closed by the lower half of an ellipse
    // centred on that line.
    basket.arcTo(QRectF(3.5, 9.5, 23.5, 14), 0, -180);
    basket.closeSubpath();
    Art art;
    art.body(rounded(hood.translated(0.5, -1.5), 0.6), Hue::Pink);
    art.body(basket, Hue::Pink);
    art.body(line({26.5, 16.5}, {29.5, 9.5}, 2), Hue::Pink);
    art.body(circle(9, 26.5, 3), Hue::Pink);
    art.body(circle(21.5, 26.5, 3), Hue::Pink);
    return art;
}

Art diploma()
{
    Art art;
    art.body(rect(3, 5, 26, 19, 1.5), Hue::Paper);
    art.hole(rect(7, 9, 18, 2.2, 1.1), Hue::Grey);
    art.hole(rect(7, 13.5, 12, 1.8, 0.9), Hue::Grey);
    art.hole(rect(7, 17.5, 9, 1.8, 0.9), Hue::Grey);
    art.accent(polygon({{20, 24}, {18.5, 30.5}, {21, 29}, {23, 30.5}, {23.2, 25}}), Hue::Red);
    art.accent(polygon({{24.5, 25}, {25, 30.5}, {27, 29}, {29.2, 30.5}, {27.5, 24}}), Hue::Red);
    art.accent(circle(23.8, 21.5, 4.8), Hue::Gold);
    return art;
}

Art steeringWheel()
{
    Art art;
    // The rim, hub and three spokes are united into one slate body, and the hub hole is added as a
    // separate hole part.
    art.body(ring(16, 16, 11.2, 3.6)
                 .united(circle(16, 17, 4.3))
                 .united(line({5.5, 14.5}, {13, 16.5}, 3.2))
                 .united(line({26.5, 14.5}, {19, 16.5}, 3.2))
                 .united(line({16, 20}, {16, 26.5}, 3.2)),
             Hue::Slate);
    art.hole(circle(16, 17, 1.6), Hue::Slate);
    return art;
}

Art idCard()
{
    Art art = card(Hue::Slate);
    // The photo window is a glass hole with a small person over it, next to three text lines of
    // widths 10, 10 and 7.
    art.hole(rect(5.5, 10, 9, 12, 1.2), Hue::Glass);
    art.body(personShape(10, 11.5, 0.38), Hue::Slate);
    for (auto [y, w] : {std::pair{11.0, 10.0}, {15.0, 10.0}, {19.0, 7.0}})
        art.hole(rect(17, y, w, 2, 1), Hue::Grey);
    return art;
}

Art rings()
{
    // Two linked rings: the right one passes over the left at the bottom
    // crossing and under it at the top one; gaps keep the crossings readable.
    const QPainterPath left = ring(11.5, 18.5, 7.5, 2.6);
    const QPainterPath right = ring(20.5, 18.5, 7.5, 2.6);
    const QPainterPath top = rect(10, 6, 12, 10);
    Art art;
    // The order makes the crossings. A 5-wide hole around the right ring, kept outside the top
    // box, gaps the left ring where the right ring passes over it at the bottom. A 5-wide hole
    // around the left ring, kept inside the box, gaps the right ring at the top, and the left
    // ring's top part is then redrawn over that gap.
    art.body(left, Hue::Gold);
    art.hole(ring(20.5, 18.5, 7.5, 5).subtracted(top), Hue::Gold);
    art.body(right, Hue::Gold);
    art.hole(ring(11.5, 18.5, 7.5, 5).intersected(top), Hue::Gold);
    art.body(left.intersected(top), Hue::Gold);
    // A glass diamond sits on top of the right ring.
    art.body(rounded(polygon({{20.5, 3}, {23.2, 6}, {20.5, 9}, {17.8, 6}}), 0.4), Hue::Glass);
    return art;
}

Art passport()
{
    Art art;
    art.body(rect(6.5, 3, 19, 26, 2.2), Hue::Navy);
    // The globe is built only to borrow its clipped line work, its last part, which is reused as a
    // hole together with the passport's own ring.
    const Art emblem = globe(16, 13.5, 5.5, Hue::Navy);
    art.hole(ring(16, 13.5, 5.5, 1.6), Hue::Navy);
    art.hole(emblem.parts().last().path, Hue::Navy);
    art.hole(rect(11, 22.5, 10, 2, 1), Hue::Navy);
    return art;
}

Art piggyBank()
{
    Art art;
    // The coin is an accent, so it stays gold even on a tile.
    art.accent(circle(15, 5, 3.6), Hue::Gold);
    // Body, snout, ear and two legs are united into one pink body; the slot, eye and nostril are
    // cut as holes.
    art.body(ellipse(15, 18, 11, 8.2)
                 .united(rect(23.5, 14.5, 6, 6, 1.8))
                 .united(rounded(polygon({{8, 12}, {10.5, 6.5}, {14, 11}}), 0.8))
                 .united(rect(8, 23, 4, 6, 1.2))
                 .united(rect(18, 23, 4, 6, 1.2)),
             Hue::Pink);
    art.hole(rect(12, 11.5, 7, 1.8, 0.9), Hue::Pink);
    art.hole(circle(21, 15.5, 1.1), Hue::Pink);
    art.hole(circle(27.8, 17.5, 0.7), Hue::Pink);
    return art;
}

Art securityCard()
{
    QPainterPath shield(QPointF(10.5, 9.5));
    shield.lineTo(15.5, 11.2);
    shield.lineTo(15.5, 15.5);
    shield.cubicTo(15.5, 19.5, 12.5, 21.5, 10.5, 22.5);
    shield.cubicTo(8.5, 21.5, 5.5, 19.5, 5.5, 15.5);
    shield.lineTo(5.5, 11.2);
    shield.closeSubpath();
    Art art = card(Hue::Blue);
    art.hole(shield, Hue::Gold);
    // A tick is stroked over the gold shield hole; the lambda builds the path inline.
    art.body(stroke([] {
        QPainterPath tick(QPointF(8.2, 15.8));
        tick.lineTo(10, 17.8);
        tick.lineTo(13, 13.5);
        return tick;
    }(), 1.3), Hue::Blue);
    for (qreal x : {18.5, 22.2, 25.9})
        art.hole(rect(x - 1.5, 17.5, 3, 3, 0.8), Hue::Grey);
    art.hole(rect(17, 11, 10.5, 2, 1), Hue::Grey);
    return art;
}

Art document()
{
    Art art;
    // The page has its fold triangle cut out, and a smaller rounded fold is then set inside the
    // cut, leaving a thin gap between them.
    art.body(rounded(page(), 0.6).subtracted(pageFold()), Hue::Paper);
    art.body(rounded(polygon({{21.5, 3.5}, {21.5, 7.5}, {25.5, 7.5}}), 0.5), Hue::Paper);
    for (qreal y : {13.0, 17.5, 22.0})
        art.hole(rect(10, y, 12, 1.9, 0.95), Hue::Grey);
    return art;
}

Art briefcase()
{
    Art art;
    // The handle is a rounded rect with an inner rect cut out; its lower part is covered by the
    // case drawn next.
    art.body(rect(11, 3.5, 10, 7, 2.5).subtracted(rect(13.4, 5.8, 5.2, 5, 0.8)), Hue::Brown);
    art.body(rect(3, 8.5, 26, 19.5, 3), Hue::Brown);
    art.hole(rect(3, 15.5, 26, 1.8), Hue::Brown);
    art.body(rect(13.5, 13.5, 5, 6, 1), Hue::Gold);
    art.hole(rect(15.2, 15.3, 1.6, 2.4, 0.5), Hue::Brown);
    return art;
}

Art userFolder()
{
    Art art;
    // The tab and the folder are united into one indigo body, with a line hole under the tab row
    // and a person cut-out.
    art.body(rect(3, 5.5, 11, 6, 2).united(rect(3, 8.5, 26, 19.5, 2.5)), Hue::Indigo);
    art.hole(rect(3, 11.5, 26, 1.3), Hue::Indigo);
    art.hole(personShape(16, 14.5, 0.48), Hue::Indigo);
    return art;
}

} // namespace

Art pictogram(Shape shape, Hue hue)
{
    // The Art starts empty. Inline cases chain role methods on it, helper cases replace it whole,
    // and scene shapes leave it empty.
    Art art;
    switch (shape) {
    case Shape::ArrowLeft: art.body(arrowLeft(), hue); break;
    // All four arrows come from arrowLeft: mirrored about x 16 for right, turned 90 degrees for up
    // and -90 for down.
    case Shape::ArrowRight: art.body(mirrored(arrowLeft()), hue); break;
    case Shape::ArrowUp: art.body(rotated(arrowLeft(), 90, {16, 16}), hue); break;
    case Shape::ArrowDown: art.body(rotated(arrowLeft(), -90, {16, 16}), hue); break;
    case Shape::PlusCircle: art.body(circle(16, 16, 13.5), hue).flat(plusSign({16, 16}, 15, 4.6), Hue::Paper); break;
    case Shape::MinusCircle: art.body(circle(16, 16, 13.5), hue).flat(rect(8.5, 13.7, 15, 4.6, 1.5), Hue::Paper); break;
    case Shape::CancelCircle: art.body(circle(16, 16, 13.5), hue).flat(crossSign({16, 16}, 15, 4.4), Hue::Paper); break;
    case Shape::GoCircle:
        art.body(circle(16, 16, 13.5), hue)
            .flat(rounded(polygon({{10, 14}, {15.5, 14}, {15.5, 10}, {22.5, 16}, {15.5, 22}, {15.5, 18}, {10, 18}}), 0.8), Hue::Paper);
        break;
    case Shape::Trash: art = trash(hue); break;
    case Shape::Printer: art = printer(hue); break;
    case Shape::House: art = house(hue); break;
    // The silver ring is centred on the edge of the 4.5 hole, so it rims the gear's opening.
    case Shape::Gear: art.body(gearShape(14.5, 4.5), hue).hole(ring(16, 16, 4.5, 1.2), Hue::Silver); break;
    case Shape::ListPage: art = listPage(hue); break;
    case Shape::Camera: art = camera(hue); break;
    case Shape::Heart: art.body(heart(), hue); break;
    case Shape::HeartPlus: art = heartWithBadge(hue, Hue::Green, true); break;
    case Shape::HeartMinus: art = heartWithBadge(hue, Hue::Red, false); break;
    case Shape::KeyPair: art = keyPair(hue); break;
    case Shape::Key: art = key(hue); break;
    case Shape::LetterB: art = letter(QStringLiteral("B"), hue, false, false); break;
    case Shape::LetterI: art = letter(QStringLiteral("I"), hue, true, true); break;
    case Shape::LetterU: art = underlined(hue); break;
    case Shape::TextColour: art = textColour(hue); break;
    case Shape::Clock: art = clock(hue); break;
    case Shape::Pencil: art = pencil(hue); break;
    case Shape::Envelope: art = envelope(2.5, 6.5, 27, 19, hue); break;
    case Shape::Globe: art = globe(16, 16, 13.5, hue); break;
    case Shape::Magnifier: art = magnifier(hue); break;
    case Shape::Eye: art = eye(hue); break;
    case Shape::Copy: art = copy(hue); break;
    case Shape::Person: art.body(personShape(16, 3, 1.05), hue); break;
    case Shape::TileGrid: art = tileGrid(hue); break;
    case Shape::ListLines: art = listLines(hue); break;
    case Shape::Tools: art = tools(hue); break;
    case Shape::Wand: art = wand(hue); break;
    case Shape::TrafficLight: art = trafficLight(hue); break;
    case Shape::Photo: art = photo(hue); break;
    case Shape::Scissors: art = scissors(hue); break;
    case Shape::Clipboard: art = pasteBoard(hue); break;
    case Shape::StopSign: art = stopSign(hue); break;
    case Shape::Question: art = roundSign(hue, QStringLiteral("?"), Hue::Paper, 17); break;
    case Shape::Exclamation: art = exclamation(hue); break;
    case Shape::Info: art = roundSign(hue, QStringLiteral("i"), Hue::Paper, 17, true); break;
    case Shape::Alert: art = roundSign(hue, QStringLiteral("!"), Hue::Paper, 17); break;
    case Shape::ComboLock: art = comboLock(hue); break;
    case Shape::PillBottle: art = pillBottle(hue); break;
    case Shape::EmergencyContact: art = emergencyContact(hue); break;
    case Shape::Stethoscope: art = stethoscope(hue); break;
    case Shape::Conditions: art = conditions(hue); break;
    case Shape::Flower: art = flower(hue); break;
    case Shape::StockChart: art = stockChart(hue); break;
    case Shape::SinglePage: art = singlePage(hue); break;
    case Shape::TableReport: art = tableReport(hue); break;
    case Shape::WalletCard: art = walletCard(hue); break;
    case Shape::LineGraph: art = lineGraph(hue); break;
    case Shape::PieChart: art = pieChart(hue); break;
    case Shape::Cookbook: art = cookbook(hue); break;
    case Shape::MailStack: art = mailStack(hue); break;
    // A five-point star with outer radius 14 and inner radius 6, centred slightly low at y 17 and
    // rounded by 1.2.
    case Shape::Star: art.body(rounded(star({16, 17}, 14, 6), 1.2), hue); break;
    case Shape::OpenLock: art = openLock(hue); break;
    case Shape::Pot: art = pot(); break;
    case Shape::Bank: art = bank(); break;
    case Shape::Monitor: art = monitor(); break;
    case Shape::Card: art = creditCard(); break;
    case Shape::Car: art = car(); break;
    case Shape::Network: art = network(); break;
    case Shape::Disc: art = disc(); break;
    case Shape::Umbrella: art = umbrella(); break;
    case Shape::Browser: art = browser(); break;
    case Shape::AddressCard: art = addressBook(); break;
    case Shape::Notepad: art = notepad(); break;
    case Shape::MedicalCross: art = medicalCross(); break;
    case Shape::RisingBars: art = risingBars(); break;
    case Shape::Pram: art = pram(); break;
    case Shape::Diploma: art = diploma(); break;
    case Shape::SteeringWheel: art = steeringWheel(); break;
    case Shape::IdCard: art = idCard(); break;
    case Shape::Rings: art = rings(); break;
    case Shape::Passport: art = passport(); break;
    case Shape::PiggyBank: art = piggyBank(); break;
    case Shape::SecurityCard: art = securityCard(); break;
    case Shape::Document: art = document(); break;
    case Shape::Briefcase: art = briefcase(); break;
    case Shape::UserFolder: art = userFolder(); break;
    case Shape::Wordmark:
    case Shape::DocumentBorder:
    case Shape::Logo:
    case Shape::BadgeAdd:
    case Shape::BadgeEdit:
    case Shape::FolderTab:
    case Shape::SearchStrip:
    case Shape::PhotoWell:
    case Shape::Doors:
    case Shape::LockPanel:
    case Shape::NoPhoto:
        break; // scenes are painted whole (Scenes.cpp)
    }
    return art;
}

} // namespace Painter
