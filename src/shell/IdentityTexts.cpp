#include "shell/IdentityTexts.h"

#include "fields/picture_drawing.h"
#include "shell/core/version.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/ProgramIdentity.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace App {

namespace {
constexpr int kLogoSide = 128;
} // namespace

QString Version_Line()
{
    return QStringLiteral("Version ") + PGM_Version + QStringLiteral(" [build ") + QString::number(NonReleaseVersion)
        + QLatin1Char(']');
}

QString Year_Range(int first_year, int year)
{
    if (year > first_year)
        return QString::number(first_year) + QLatin1Char('-') + QString::number(year);
    return QString::number(year);
}

QString With_Year_Range(const QString& design_text, int first_year, int year)
{
    const qsizetype mark = design_text.indexOf(QLatin1Char('#'));
    if (mark < 0)
        return design_text;
    return design_text.left(mark) + Year_Range(first_year, year) + design_text.mid(mark + 1);
}

QString Shown_Caption(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" stands for one ampersand; a single one only marks the next letter.
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

QLabel* Identity_Label(QWidget* parent, const QString& name, const QRect& place, const Label_Style& style)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(style.alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

void Centre_On_Screen(QWidget& window)
{
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(0, 0), window.size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

Logo_Canvas::Logo_Canvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas1"));
    setFixedSize(kLogoSide, kLogoSide);
    setFocusPolicy(Qt::NoFocus);
}

void Logo_Canvas::paintEvent(QPaintEvent* event)
{
    (void)event;
    // Only the logo's top-left square is shown, whatever its size.
    QImage logo = Pictures::logo128();
    if (logo.isNull())
        return;
    logo = logo.copy(0, 0, kLogoSide, kLogoSide);
    Module1::Mark_Transparent(logo);
    QPainter g(this);
    Module1::Draw_Picture(g, QRect(0, 0, kLogoSide, kLogoSide), logo);
}

} // namespace App
