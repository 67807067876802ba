#include "fields/picture_drawing.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>

namespace Module1 {

namespace {
const QString kTransparentKey = QStringLiteral("holdvex.transparent");

QImage withoutWhite(const QImage& picture)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF)
                line[x] = 0;
        }
    }
    return out;
}
} // namespace

void Mark_Transparent(QImage& picture, bool transparent)
{
    if (!picture.isNull())
        picture.setText(kTransparentKey, transparent ? QStringLiteral("1") : QString());
}

bool Is_Marked_Transparent(const QImage& picture)
{
    return !picture.isNull() && picture.text(kTransparentKey) == QLatin1String("1");
}

QImage Drawable_Picture(const QImage& picture)
{
    if (!Is_Marked_Transparent(picture))
        return picture;
    static QCache<qint64, QImage> cache(64);
    if (const QImage* hit = cache.object(picture.cacheKey()))
        return *hit;
    QImage drawable = withoutWhite(picture);
    cache.insert(picture.cacheKey(), new QImage(drawable));
    return drawable;
}

QImage Plain_Picture(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        // The conversion keeps the picture's texts, its transparency mark too.
        return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    default: return picture;
    }
}

void Draw_Picture(QPainter& g, const QRect& target, const QImage& picture, const QRect& source)
{
    if (picture.isNull())
        return;
    const QRect from = source.isNull() ? picture.rect() : source;
    g.drawImage(target, Drawable_Picture(picture), from);
}

void Allow_Large_Pictures()
{
    QImageReader::setAllocationLimit(kLargestPictureMB);
}

} // namespace Module1
