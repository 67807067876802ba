/*
 * Lays pictures out four to a row so the set can be looked over, showing each picture twice: once
 * on a light grey square and once on a dark one, with a caption below. For marked pictures,
 * withoutWhite first makes pure white see-through. contactSheet then zooms or fits each picture,
 * centres it in both squares and writes its name and size.
 */
#include "ContactSheet.h"

#include <QPainter>

#include <algorithm>

namespace Painter {

namespace {

QImage withoutWhite(const QImage& picture)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Only the colour bits are compared, so any pixel whose RGB is pure white is cleared
            // to fully transparent, whatever its alpha.
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = 0;
        }
    }
    return out;
}

} // namespace

QImage contactSheet(const QList<SheetItem>& items, int zoom)
{
    const int box = 128;
    const int cellWidth = 2 * box + 24;
    const int cellHeight = box + 26;
    const int columns = 4;
    // Rounds up, so 9 items in 4 columns need 3 rows.
    const int rows = (int(items.size()) + columns - 1) / columns;
    QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(0xF7, 0xF7, 0xF7));
    QPainter g(&sheet);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    g.setFont(font);

    for (int i = 0; i < items.size(); ++i) {
        const SheetItem& item = items[i];
        const QPoint cell((i % columns) * cellWidth, (i / columns) * cellHeight);
        const QImage shown = item.marked ? withoutWhite(item.picture) : item.picture;
        QSizeF size = QSizeF(shown.size()) * zoom;
        if (size.width() > box || size.height() > box)
            size.scale(box, box, Qt::KeepAspectRatio);
        const QColor grounds[] = {QColor(0xEC, 0xEC, 0xEC), QColor(0x2B, 0x31, 0x3A)};
        for (int k = 0; k < 2; ++k) {
            const QRect ground(cell.x() + 8 + k * (box + 8), cell.y() + 6, box, box);
            g.fillRect(ground, grounds[k]);
            const QRectF target(ground.x() + (box - size.width()) / 2, ground.y() + (box - size.height()) / 2,
                                size.width(), size.height());
            g.drawImage(target, shown);
        }
        g.setPen(Qt::black);
        // The caption shows the unzoomed picture size and ends with " T" for marked pictures.
        g.drawText(QRect(cell.x() + 8, cell.y() + box + 8, cellWidth - 16, 16), Qt::AlignLeft,
                   QStringLiteral("%1 %2x%3%4").arg(item.name).arg(item.picture.width()).arg(item.picture.height())
                       .arg(item.marked ? QStringLiteral(" T") : QString()));
    }
    return sheet;
}

} // namespace Painter
