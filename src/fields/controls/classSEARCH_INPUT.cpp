#include "fields/controls/classSEARCH_INPUT.h"

#include "fields/picture_drawing.h"
#include "shell/core/InterfacePictures.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
// Regions of the "spotlight" strip, each as high as the strip.
constexpr int kLeftEndWidth = 18;
constexpr int kMiddleX = 21;
constexpr int kMiddleWidth = 16;
constexpr int kIdleEndX = 40;
constexpr int kClearEndX = 58;
constexpr int kRightEndWidth = 17;
// The clear button's column at the right end of the box.
constexpr int kClearColumn = 18;
} // namespace

classSEARCH_INPUT::classSEARCH_INPUT(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void classSEARCH_INPUT::AttachTextField(QLineEdit* field)
{
    txt = field;
    if (!txt)
        return;
    txt->setParent(this);
    txt->setFrame(false);
    txt->setAttribute(Qt::WA_MacShowFocusRect, false);
    txt->show();
    // The right end shows the clear button only while there is text.
    connect(txt, &QLineEdit::textChanged, this, qOverload<>(&QWidget::update));
    Adjust_TextSize();
}

void classSEARCH_INPUT::Adjust_TextSize()
{
    // The field ends 90 pixels before the box's right edge, leaving room for
    // the count and the clear button.
    if (txt)
        txt->setGeometry(20, 3, width() - 110, 18);
}

bool classSEARCH_INPUT::Has_Text() const
{
    return txt && !txt->text().isEmpty();
}

void classSEARCH_INPUT::TextChange()
{
    update();
    Q_EMIT TextChanged(txt ? txt->text() : QString());
}

void classSEARCH_INPUT::Found(int n)
{
    n = std::max(n, -1);
    if (n == xFound)
        return;
    xFound = n;
    if (Has_Text())
        update();
}

void classSEARCH_INPUT::Searching(bool running)
{
    if (running == m_searching)
        return;
    m_searching = running;
    update();
}

void classSEARCH_INPUT::paintEvent(QPaintEvent*)
{
    const QImage strip = Pictures::named(QStringLiteral("spotlight"));
    const int W = width();
    const int g_height = strip.height();
    QPainter g(this);
    if (!strip.isNull()) {
        Module1::Draw_Picture(g, QRect(0, 0, kLeftEndWidth, g_height), strip,
                              QRect(0, 0, kLeftEndWidth, g_height));
        Module1::Draw_Picture(g, QRect(kLeftEndWidth, 0, W - 2 * kLeftEndWidth, g_height), strip,
                              QRect(kMiddleX, 0, kMiddleWidth, g_height));
        const int end_x = Has_Text() ? kClearEndX : kIdleEndX;
        Module1::Draw_Picture(g, QRect(W - kClearColumn, 0, kRightEndWidth, g_height), strip,
                              QRect(end_x, 0, kRightEndWidth, g_height));
    }
    if (Has_Text() && (m_searching || xFound >= 0)) {
        const QString said
            = m_searching ? tr("Searching…") : QString::number(std::min(xFound, 999)) + QStringLiteral(" Found");
        const int right = (W - kClearColumn) - 5;
        // The words end where the count ends and start after the field,
        // which would cover them: a longer text is drawn smaller.
        const int room = right - (txt ? txt->geometry().right() + 2 : 0);
        QFont font = g.font();
        while (QFontMetrics(font).horizontalAdvance(said) > room) {
            if (font.pixelSize() > 6)
                font.setPixelSize(font.pixelSize() - 1);
            else if (font.pointSizeF() > 5)
                font.setPointSizeF(font.pointSizeF() - 0.5);
            else
                break;
        }
        g.setFont(font);
        const QFontMetrics fm(font);
        g.setPen(QColor(0xC8, 0xC8, 0xC8));
        g.drawText(right - fm.horizontalAdvance(said), (g_height - fm.height()) / 2 + fm.ascent(), said);
    }
    Adjust_TextSize();
}

void classSEARCH_INPUT::mousePressEvent(QMouseEvent* event)
{
    // The clear column answers whether or not the clear button shows.
    event->ignore();
    if (event->position().x() <= width() - kClearColumn || !txt)
        return;
    txt->clear();
    xFound = -1;
    update();
    txt->setFocus(Qt::MouseFocusReason);
}
