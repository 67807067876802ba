#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace Module1 {

// A picture marked transparent is drawn without its pure white pixels. The
// mark travels with the picture; the pixels themselves are never changed, so
// a marked picture saves as it was loaded.
void Mark_Transparent(QImage& picture, bool transparent = true);
bool Is_Marked_Transparent(const QImage& picture);

// Draws a picture (or its source region) scaled into target, honouring the
// transparency mark. The see-through form of a marked picture is made once
// and kept while the picture lives.
void Draw_Picture(QPainter& g, const QRect& target, const QImage& picture, const QRect& source = QRect());

// The form in which a picture is drawn: marked pictures lose their white.
QImage Drawable_Picture(const QImage& picture);

// A picture whose colours live in a table (palette and 1-bit pictures) as
// plain 32-bit pixels, with alpha when it has any; any other picture as it
// is. A photo is held, drawn, scaled and stored in this form: a 1-bit
// picture is scaled by sampling, which turns a dithered one into noise.
QImage Plain_Picture(const QImage& picture);

// A picture in the stored form of a photo column: its plain form as PNG in
// Base64; empty for no picture.
QString Stored_Picture_Text(const QImage& picture);

// The most memory one picture may take once decoded, in megabytes: a photo
// of about 268 megapixels at 32 bits a pixel. Qt's own limit (128 MB, about
// 33 megapixels) refuses the photos of many cameras; a bound stays so that
// a damaged file claiming a giant size cannot exhaust the memory.
constexpr int kLargestPictureMB = 1024;
// Raises the decoding limit of every picture read from here on to that.
void Allow_Large_Pictures();

} // namespace Module1
