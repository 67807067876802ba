#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPaintDevice;

// What a report draws on: the pages of one print job, a PDF page or the
// chart window's canvas. Every position and size is in device pixels of
// the surface, y downward from the top of its drawing area; text is drawn
// at a baseline. The surface keeps the drawing state (font, size, bold,
// colour, pen) the way the reports set it between calls.
//
// A job's surface opens its painter at the first drawing, so that a report
// that draws nothing leaves no page and no file; it ends the job when it
// is destroyed.
class Page_Surface
{
public:
    // Draws with a painter that someone else owns (a window's canvas).
    explicit Page_Surface(QPainter& painter);
    // Draws the pages of a print job on the device, which it owns.
    explicit Page_Surface(std::unique_ptr<QPagedPaintDevice> job);
    virtual ~Page_Surface();

    Page_Surface(const Page_Surface&) = delete;
    Page_Surface& operator=(const Page_Surface&) = delete;

    // The drawing area in device pixels.
    int Width() const;
    int Height() const;

    // The job's device (nothing for a canvas).
    QPagedPaintDevice* Job() const;
    // The painter, opened on the job when it is not yet (for drawing that
    // the surface does not wrap, such as styled notes).
    QPainter& Painter();
    // Whether anything has been drawn since the job started.
    bool Drawn() const;

    // Text state. An empty font name is the report font's face. The size
    // is in device pixels (Font_Size gives it for points), fractions kept.
    void Set_Font_Name(const QString& name);
    void Set_Text_Size(double pixels);
    double Text_Size() const;
    void Set_Bold(bool bold);
    bool Bold() const;
    void Set_Italic(bool italic);
    bool Italic() const;
    void Set_Underline(bool underline);
    bool Underline() const;
    void Set_Colour(const QColor& colour);
    QColor Colour() const;
    void Set_Pen_Width(int pixels);
    // The font that the text is drawn in.
    QFont Font() const;

    // Metrics in the font, size and weight set now.
    double Text_Height() const;
    double Text_Ascent() const;
    // The width of the text as it is drawn on one line.
    double String_Width(const QString& text) const;

    // Every text drawn on one line draws each TAB and line break in it as
    // one blank (Module1::One_Line_Text), as String_Width measures it.
    // Text on one line at a baseline, unlimited.
    void Draw_Text(const QString& text, double x, double baseline);
    // Text on one line, shortened with an ellipsis to the width.
    void Draw_Text_Condensed(const QString& text, double x, double baseline, double width);
    // Text on one line, whole: a text wider than the width is drawn
    // narrower to fill it exactly.
    void Draw_Text_Narrowed(const QString& text, double x, double baseline, double width);
    // The text as Draw_Text_Condensed draws it (nothing for no width).
    QString Condensed_Text(const QString& text, double width) const;
    // Text wrapped at the width, every line starting at x, the first on the
    // baseline; Wrapped_Height is the height the wrapped lines take. Lines
    // break between words, and inside a word only when it alone is wider.
    // Either takes time in proportion to the text.
    void Draw_Text_Wrapped(const QString& text, double x, double baseline, double width);
    double Wrapped_Height(const QString& text, double width) const;
    // The lines of the text wrapped at the width, each with its text (the
    // blanks that end it left out), where it starts in the text, its ascent
    // and its height, for a caller that draws them apart (across pages).
    struct Text_Line
    {
        QString text;
        qsizetype start = 0;
        double ascent = 0;
        double height = 0;
    };
    QList<Text_Line> Wrapped_Lines(const QString& text, double width) const;

    void Draw_Line(double x1, double y1, double x2, double y2);
    // A line of dashes, each dash long and gap apart, the first at (x1, y1):
    // one stroke however many dashes, so that long reports stay small.
    void Draw_Dashed_Line(double x1, double y1, double x2, double y2, double dash, double gap);
    void Fill_Rect(double x, double y, double width, double height);
    void Draw_Rect(double x, double y, double width, double height);
    void Fill_Round_Rect(double x, double y, double width, double height, double corner_width, double corner_height);
    void Draw_Round_Rect(double x, double y, double width, double height, double corner_width, double corner_height);
    void Fill_Oval(double x, double y, double width, double height);
    void Draw_Oval(double x, double y, double width, double height);
    // A filled sector of the ellipse in the rectangle, without border; the
    // angles are in radians, counted from three o'clock, growing clockwise.
    void Fill_Sector(double x, double y, double width, double height, double start, double arc);
    // The picture scaled into the rectangle (its proportions are the
    // caller's to keep).
    void Draw_Picture(const QImage& picture, const QRectF& target);

    // The job goes on on a new, empty page (nothing on a canvas).
    void Next_Page();

private:
    QPainter& painterForDrawing();
    // A text already on one line, at a baseline.
    void drawLine(const QString& line, double x, double baseline);
    QFont deviceFont() const;
    void fontChanged();
    const QFontMetricsF& metrics() const;
    void applyPen();

    std::unique_ptr<QPagedPaintDevice> m_job;
    std::unique_ptr<QPainter> m_own_painter;
    QPainter* m_painter = nullptr;
    QPaintDevice* m_device = nullptr;
    QFont m_font;
    QColor m_colour = Qt::black;
    int m_pen_width = 1;
    bool m_drawn = false;
    bool m_painter_font_stale = true;
    mutable std::optional<QFontMetricsF> m_metrics;
};
