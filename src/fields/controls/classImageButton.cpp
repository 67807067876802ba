#include "fields/controls/classImageButton.h"

#include "fields/picture_drawing.h"
#include "shell/core/modOPTIONS.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Buttons this far below the top of their window stand on the skin colour;
// higher up (the toolbar) they let the window show through.
constexpr int kToolbarDepth = 200;
// The picture is centred as if it were this wide.
constexpr int kPictureWidth = 32;
} // namespace

classImageButton::classImageButton(QWidget* parent)
    : QWidget(parent)
{
}

void classImageButton::create(const QImage& picture, const QImage& disabled_picture, const QString& command,
                              const QString& title, const QString& tooltip)
{
    // Marked once here rather than at every paint: the mark is drawn, never baked in.
    image = picture;
    Module1::Mark_Transparent(image);
    image_x = disabled_picture;
    cmd = command;
    Title = title;
    setToolTip(tooltip);
    update();
}

void classImageButton::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    QPainter g(this);

    if (mapTo(window(), QPoint(0, 0)).y() > kToolbarDepth)
        g.fillRect(rect(), modOPTIONS::optionSKIN_BGCOLOR);

    QColor text_colour(0xFF, 0x00, 0x00);
    if (!image.isNull()) {
        const int x = (W - kPictureWidth) / 2;
        const QImage& shown = isEnabled() ? image : image_x;
        Module1::Draw_Picture(g, QRect(QPoint(x, 0), shown.size()), shown);
        text_colour = isEnabled() ? QColor(0x00, 0x00, 0x00) : QColor(0x77, 0x77, 0x77);
    } else {
        g.fillRect(QRect(0, 0, W - 1, H - 1), text_colour);
    }

    if (Title.isEmpty() || Title == QLatin1String("*"))
        return;
    QFont font(QStringLiteral("System"));
    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(text_colour);
    const int x = (W - g.fontMetrics().horizontalAdvance(Title)) / 2;
    g.drawText(x, H - 2, Title);
}

void classImageButton::mousePressEvent(QMouseEvent* event)
{
    // A disabled button never gets here: the platform keeps presses from it.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        event->ignore();
}

void classImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Where the button is released does not matter: the press chose it.
    if (event->button() == Qt::LeftButton)
        Q_EMIT Action(cmd);
}
