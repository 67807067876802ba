/*
 * Draws a page banner: a grey field with a blue top band, a shadowed white title and, when a
 * picture is given, a framed square holding it. Banner_Form picks the band and box measures from
 * the icon size. The title font and left edge derive from those measures, so the title clears the
 * picture box.
 */
#include "fields/banner.h"

#include "fields/picture_drawing.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"

#include <QFontMetrics>
#include <QPainter>

namespace Module1 {

BannerForm Banner_Form(int icon_size, int h)
{
    if (icon_size <= 56)
        return {48, h - 10, 6, 3, 0};
    if (icon_size <= 96)
        return {64, h - 12, 8, 4, 1};
    return {128, h - 24, 12, 6, 2};
}

QFont Banner_Title_Font(const BannerForm& form)
{
    QFont font(modOPTIONS::optionFONTTitle);
    font.setPixelSize(modOPTIONS::optionFONTTitleSize[size_t(form.title_size_entry)]);
    font.setBold(true);
    return font;
}

int Banner_Title_Left(const BannerForm& form)
{
    return form.S + 4 * form.P;
}

void Make_Banner(QPainter& g, int w, int h, const QString& title, const QImage& picture, int icon_size,
                 const QString& table)
{
    // A size below 1 lets the picture's own height choose the form.
    if (icon_size < 1)
        icon_size = picture.height();
    const BannerForm f = Banner_Form(icon_size, h);

    g.save();
    g.setPen(Qt::NoPen);
    g.fillRect(QRect(0, 0, w, h), QColor(0xE0E0E0));
    g.fillRect(QRect(0, 0, w, f.B), QColor(0x0267D2));
    g.setPen(QColor(0x7C7C7C));
    g.drawLine(0, f.B, w, f.B);
    g.drawLine(0, 0, w, 0);

    const QFont font = Banner_Title_Font(f);
    g.setFont(font);
    const QFontMetrics fm(font);
    // This centres the text vertically in the band: with B 88, font height 20 and ascent 16, the
    // baseline is at 34 + 16 = 50.
    const int y = (f.B - fm.height()) / 2 + fm.ascent();
    const int x = Banner_Title_Left(f);
    g.setPen(QColor(0x7C7C7C));
    // The grey copy two pixels down and right, drawn before the white one, gives the title its
    // shadow.
    g.drawText(x + 2, y + 2, title);
    g.setPen(QColor(0xFEFEFE));
    g.drawText(x, y, title);

    if (!picture.isNull()) {
        g.fillRect(QRect(2 * f.P, f.P, f.P + f.S, f.P + f.S), QColor(0x0096FF));
        const QRect box(2 * f.P + f.D, f.P + f.D, f.S, f.S);
        g.fillRect(box, QColor(0xFEFEFE));
        Draw_Picture(g, box, picture);
        // For tables whose names start with ZDOC, a border image is drawn over the picture, with a
        // source rectangle the size of the picture.
        if (table.left(4).compare(QLatin1String("ZDOC"), Qt::CaseInsensitive) == 0) {
            const QImage border = Pictures::named(QStringLiteral("icon2_border"));
            if (!border.isNull())
                Draw_Picture(g, box, border, QRect(0, 0, picture.width(), picture.height()));
        }
    }
    // Restoring returns the pen and font to what the caller had set.
    g.restore();
}

} // namespace Module1
