#include "fields/picture_fitting.h"

namespace Module1 {

QSize Fitted_Size(const QSize& picture, int max_width, int max_height, bool force)
{
    if (picture.width() <= max_width && picture.height() <= max_height && !force)
        return picture;
    if (picture.height() <= 0)
        return QSize();
    // The ratio is kept in single precision, so the sizes come out as the
    // photo well has always shown them.
    const float ratio = float(picture.width()) / float(picture.height());
    int w = max_width;
    int h = int(float(max_width) / ratio);
    if (max_height < h) {
        w = int(ratio * float(max_height));
        h = max_height;
    }
    return QSize(w, h);
}

QImage Fit_Picture(const QImage& picture, int max_width, int max_height, bool force)
{
    if (picture.isNull())
        return QImage();
    const QSize fitted = Fitted_Size(picture.size(), max_width, max_height, force);
    if (fitted == picture.size())
        return picture;
    if (fitted.width() <= 0 || fitted.height() <= 0)
        return QImage();
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace Module1
