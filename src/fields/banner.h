#pragma once

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

namespace Module1 {

// Draws the banner across a page or dialog of width w and height h: a blue
// band with the title and the picture in a framed white box. A category of
// the personal documents gets the document border over its picture.
// Without a picture the icon box is left out.
void Make_Banner(QPainter& g, int w, int h, const QString& title, const QImage& picture, int icon_size,
                 const QString& table);

// The geometry of one banner form (icon box, band height, pad, inset).
struct BannerForm
{
    int S;
    int B;
    int P;
    int D;
    int title_size_entry;
};
BannerForm Banner_Form(int icon_size, int h);
// The title's font in a banner form, and where the title starts.
QFont Banner_Title_Font(const BannerForm& form);
int Banner_Title_Left(const BannerForm& form);

} // namespace Module1
