/*
 * Paints the validation error bubble and places it in its window. Of finds or makes one bubble for
 * each window. Show_By puts the bubble under a field, or above it where it would cover a button or
 * combo box. Show_At records the field and message, sets the geometry and raises the bubble.
 * Width_For and paintEvent measure with the same Font.
 */
#include "fields/controls/error_bubble.h"

#include "fields/picture_drawing.h"
#include "shell/core/InterfacePictures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr QSize kCreatedSize(100, 33);
constexpr int kTextLeft = 35;
constexpr int kShadowOffset = 2;
constexpr int kGap = 3;    // between the field and the bubble
// The body spans the message and its margins; the shadow lies 2 pixels
// right of it and widens the bubble by as much again.
constexpr int kBodyMargins = 42;
const QColor kShadow(51, 51, 51);
const QColor kBody(255, 228, 222);
const QColor kFrame(243, 168, 148);

int textWidth(const QString& message)
{
    return int(QFontMetricsF(ErrorBubble::Font()).horizontalAdvance(message));
}

} // namespace

ErrorBubble::ErrorBubble(QWidget* parent)
    : QWidget(parent)
{
    resize(kCreatedSize);
    setFocusPolicy(Qt::NoFocus);
    // A click where the bubble lies reaches the control under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

ErrorBubble& ErrorBubble::Of(QWidget& window)
{
    if (auto* bubble = window.findChild<ErrorBubble*>(QString(), Qt::FindDirectChildrenOnly))
        return *bubble;
    auto* bubble = new ErrorBubble(&window);
    // Sets the height to kHeight and keeps the width the constructor gave.
    bubble->resize(bubble->width(), kHeight);
    return *bubble;
}

void ErrorBubble::Show_At(QWidget& field, const QString& message, const QPoint& top_left, int width)
{
    m_field = &field;
    m_message = message;
    setGeometry(QRect(top_left, QSize(width, kHeight)));
    raise();
    show();
    update();
}

void ErrorBubble::Show_By(QWidget& field, const QString& message, int left, int width)
{
    const QRect at(field.mapTo(parentWidget(), QPoint(0, 0)), field.size());
    // A field at y 100 that is 20 high has bottom 119, so the bubble's top is 123; moved above,
    // its bottom is 96 and its top is 64.
    QRect place(left, at.bottom() + 1 + kGap, width, kHeight);
    if (Covers_A_Control(place))
        place.moveBottom(at.top() - 1 - kGap);
    Show_At(field, message, place.topLeft(), width);
}

void ErrorBubble::Hide_For(const QWidget& field)
{
    if (m_field == &field)
        hide();
}

bool ErrorBubble::Covers_A_Control(const QRect& place) const
{
    QWidget* window = parentWidget();
    // Only visible buttons and combo boxes count, compared in the coordinates of the bubble's
    // parent.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QComboBox*>(control))
            continue;
        if (control->isVisibleTo(window) && QRect(control->mapTo(window, QPoint(0, 0)), control->size()).intersects(place))
            return true;
    }
    return false;
}

QFont ErrorBubble::Font()
{
    // Sizes of the program's drawing are pixels throughout.
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(14);
    return font;
}

int ErrorBubble::Width_For(const QString& message)
{
    return textWidth(message) + kBodyMargins + kShadowOffset;
}

void ErrorBubble::paintEvent(QPaintEvent*)
{
    const int H = height();
    const int w = textWidth(m_message) + kBodyMargins;
    QPainter g(this);
    // With the opaque-paint attribute nothing clears the background, so the whole rectangle is
    // filled first.
    g.fillRect(rect(), palette().color(QPalette::Window));
    g.fillRect(QRect(kShadowOffset, kShadowOffset, w, H), kShadow);
    // A 100-pixel message gives w 142 in a 144-wide bubble: the shadow covers x 2 to 143 and the
    // body x 0 to 139.
    const QRect body(0, 0, w - 2, H - 2);
    g.fillRect(body, kBody);
    const QImage mark = Pictures::named(QStringLiteral("input_error"));
    Module1::Draw_Picture(g, QRect(QPoint(4, 3), mark.size()), mark);
    g.setPen(kFrame);
    // Shrunk by one because a one-pixel pen draws a rectangle one pixel wider and taller.
    g.drawRect(body.adjusted(0, 0, -1, -1));

    g.setFont(Font());
    g.setPen(Qt::black);
    const int ascent = int(QFontMetricsF(Font()).ascent());
    // The baseline is centred in the body; with an ascent of 13 and a height of 33 it lies at 13 +
    // 9 - 1 = 21.
    g.drawText(kTextLeft, ascent + (H - 2 - ascent) / 2 - 1, m_message);
}
