#include "security/StrengthMeter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

classSTRENGTH::classSTRENGTH(QWidget* parent)
    : QWidget(parent)
{
}

void classSTRENGTH::Strength(int value)
{
    xSTRENGTH = value;
    update();
}

QString classSTRENGTH::Password_Complex(int n)
{
    if (n == -1)
        return QStringLiteral("No Password");
    if (n >= 0 && n <= 19)
        return QStringLiteral("Very Weak");
    if (n >= 20 && n <= 39)
        return QStringLiteral("Weak");
    if (n >= 40 && n <= 59)
        return QStringLiteral("Good");
    if (n >= 60 && n <= 79)
        return QStringLiteral("Strong");
    if (n >= 80 && n <= 100)
        return QStringLiteral("Very Strong");
    return {};
}

QString classSTRENGTH::Caption(int n)
{
    // 0 and -1 show the label alone; a value above 100 has no label, so it
    // shows a space before its percent.
    const QString label = Password_Complex(n);
    return n > 0 ? label + QLatin1Char(' ') + QString::number(n) + QLatin1Char('%') : label;
}

namespace {

// A channel the formula puts outside 0 to 255 (the value -1 gives green
// -5.1) is limited to that range; between whole numbers it is rounded.
int channel(double value)
{
    return std::clamp(qRound(value), 0, 255);
}

} // namespace

QColor classSTRENGTH::Fill_Colour(int n)
{
    // Yellow at 50; above it the green starts again from about half, so the
    // colour jumps to orange at 51 and reaches green only at 100.
    if (n <= 50)
        return QColor(255, channel(n * 255.0 / 50), 0);
    return QColor(channel((100 - n) * 255.0 / 50), channel(n * 255.0 / 100), 0);
}

void classSTRENGTH::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), Fill_Colour(xSTRENGTH));

    const QString text = Caption(xSTRENGTH);
    const QFontMetrics metrics(font());
    const int x = (width() - metrics.horizontalAdvance(text)) / 2;
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    g.setPen(Qt::black);
    g.drawText(x, baseline, text);

    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, width() - 1, height() - 1);
}
