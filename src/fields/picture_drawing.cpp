#include "fields/picture_drawing.h"

#include <QBuffer>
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

QString Stored_Picture_Text(const QImage& picture)
{
    if (picture.isNull())
        return QString();
    // Palette and 1-bit pictures keep their colours in a table, which the
    // copy below would leave behind: they are stored as plain pixels.
    const QImage plain = Plain_Picture(picture);
    // Rebuilt from its pixels so that no drawing mark is written into the file.
    const QImage pixels =
        QImage(plain.constBits(), plain.width(), plain.height(), plain.bytesPerLine(), plain.format()).copy();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Deflate's fastest level: a photograph comes out hardly larger than at
    // the default level, in a quarter of the time, and a save waits for it.
    constexpr int kFastestDeflate = 80;
    pixels.save(&buffer, "PNG", kFastestDeflate);
    return QString::fromLatin1(png.toBase64());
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
