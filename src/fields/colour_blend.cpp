/*
 * Paints a vertical gradient with one horizontal line per pixel row, moving each channel by a
 * fixed step per row.
 */
#include "fields/colour_blend.h"

#include <QPainter>
#include <QSize>

namespace Module1 {

void Gradient(QPainter& g, const QSize& area, const QColor& top, const QColor& bottom)
{
    const int W = area.width();
    const int H = area.height();
    // Returning here also keeps the step division below from dividing by zero.
    if (H <= 0)
        return;
    double r = top.red();
    double gr = top.green();
    double b = top.blue();
    // With red going from 0 to 255 over H = 5, the step is 51 and the rows get 0, 51, 102, 153,
    // 204.
    const double step_r = double(bottom.red() - top.red()) / H;
    const double step_g = double(bottom.green() - top.green()) / H;
    const double step_b = double(bottom.blue() - top.blue()) / H;
    g.save();
    for (int i = 0; i < H; ++i) {
        g.setPen(QColor(int(r), int(gr), int(b)));
        g.drawLine(0, i, W, i);
        r += step_r;
        gr += step_g;
        b += step_b;
    }
    g.restore();
}

} // namespace Module1
