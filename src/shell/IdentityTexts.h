#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

// What the splash and the About window both show of the program: its version
// line, the rights notice with its range of years, the product caption, the
// logo, and the labels they are written in.
namespace App {

// "Version <version> [build <build number>]".
QString Version_Line();

// The year, or "<first year>-<year>" once the year is past the first one.
QString Year_Range(int first_year, int year);

// The design text with its first "#" replaced by the range of years.
QString With_Year_Range(const QString& design_text, int first_year, int year);

// The first rights line ("#" marks the years) and the fixed one under it.
inline const QString kRightsLine = QStringLiteral("Copyright \u00A9 # Quillmere");
inline const QString kRightsLine2 = QStringLiteral("All rights reserved.");

// The product caption as written, with its accelerator mark, and as shown:
// a label has no control to hand the accelerator to, so the mark is dropped.
inline const QString kProductCaption = QStringLiteral("&Quillmere - Holdvex");
QString Shown_Caption(const QString& caption);

struct Label_Style
{
    int size;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

// A one-line label in black, in the system font at the size given in pixels.
// It lets its parent's background through, so labels inside a group box
// take the group's shade.
QLabel* Identity_Label(QWidget* parent, const QString& name, const QRect& place, const Label_Style& style);

// Places a window in the middle of the screen that holds the active window
// (the primary screen while none is active).
void Centre_On_Screen(QWidget& window);

// The program logo, 128 x 128, with its white drawn as see-through. Draws
// nothing while the logo picture cannot be read.
class Logo_Canvas : public QWidget
{
public:
    explicit Logo_Canvas(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace App
