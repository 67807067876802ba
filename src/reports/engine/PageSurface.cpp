#include "reports/engine/PageSurface.h"

#include "fields/one_line_text.h"
#include "shell/core/modOPTIONS.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The resolution that fonts are sized with on the device: a device that
// reports none is taken as a screen.
int fontDpi(const QPaintDevice* device)
{
    const int dpi = device ? device->logicalDpiY() : 72;
    return dpi > 0 ? dpi : 72;
}

// The text with its line ends as the line breaks that a layout keeps, of
// the same length, so that a position in one is the same in the other:
// every character that ends a line (Module1::Ends_Line) breaks it, the
// first character of a CR LF pair becoming a blank, which a line's end
// drops. A TAB or a unit separator becomes the blank that a line draws
// for it.
QString withLineBreaks(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            text[i] = u' ';
        else if (Module1::Ends_Line(c))
            text[i] = QChar::LineSeparator;
        else if (Module1::Separates_Words(c))
            text[i] = u' ';
    }
    return text;
}

// The lines of the layout, broken between words where it can and inside a
// word only when the word alone is wider than a line, so that no line runs
// past the width.
QList<QTextLine> layOut(QTextLayout& layout, double width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(line);
    }
    layout.endLayout();
    return lines;
}

// A line's text as it is drawn: without the blanks and the line break
// that end it.
QString lineText(const QString& text, const QTextLine& line)
{
    qsizetype end = line.textStart() + line.textLength();
    while (end > line.textStart() && text.at(end - 1).isSpace())
        --end;
    return text.mid(line.textStart(), end - line.textStart());
}

// One layout of a long paragraph takes time that grows with the square of
// its length (seconds for a word of half a million characters): the text
// is laid out a piece of this many characters at a time, each piece
// starting at a line's start.
constexpr qsizetype kLayoutPiece = 2048;

} // namespace

Page_Surface::Page_Surface(QPainter& painter)
    : m_painter(&painter)
    , m_device(painter.device())
    , m_font(painter.font())
{
}

Page_Surface::Page_Surface(std::unique_ptr<QPagedPaintDevice> job)
    : m_job(std::move(job))
    , m_device(m_job.get())
{
}

Page_Surface::~Page_Surface()
{
    // The job is printed as the painter ends; a job never painted on was
    // never opened, so it leaves nothing behind.
    if (m_own_painter && m_own_painter->isActive())
        m_own_painter->end();
}

int Page_Surface::Width() const
{
    return m_device ? m_device->width() : 0;
}

int Page_Surface::Height() const
{
    return m_device ? m_device->height() : 0;
}

QPagedPaintDevice* Page_Surface::Job() const
{
    return m_job.get();
}

bool Page_Surface::Drawn() const
{
    return m_drawn;
}

QPainter& Page_Surface::Painter()
{
    QPainter& g = painterForDrawing();
    // Whoever draws with it may change its font.
    m_painter_font_stale = true;
    return g;
}

QPainter& Page_Surface::painterForDrawing()
{
    if (!m_painter) {
        m_own_painter = std::make_unique<QPainter>();
        m_own_painter->begin(m_job.get());
        m_painter = m_own_painter.get();
    }
    m_drawn = true;
    if (m_painter_font_stale) {
        m_painter->setFont(deviceFont());
        m_painter_font_stale = false;
    }
    // Setting a hint marks the painter's state changed even when it was set
    // already, and a changed state costs a device update at the next drawing.
    constexpr QPainter::RenderHints hints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
    if ((m_painter->renderHints() & hints) != hints)
        m_painter->setRenderHints(hints, true);
    return *m_painter;
}

void Page_Surface::applyPen()
{
    QPen pen(m_colour);
    pen.setWidth(m_pen_width);
    m_painter->setPen(pen);
}

void Page_Surface::Set_Font_Name(const QString& name)
{
    // An empty name is the face the reports print in; the desktop's own
    // face only when the report font names none.
    const QString family = name.isEmpty() ? modOPTIONS::optionFONTReport : name;
    m_font.setFamily(family.isEmpty() ? QFont().family() : family);
    fontChanged();
}

void Page_Surface::Set_Text_Size(double pixels)
{
    if (pixels <= 0)
        return;
    m_font.setPointSizeF(pixels * 72.0 / fontDpi(m_device));
    fontChanged();
}

double Page_Surface::Text_Size() const
{
    // A canvas's font may come sized in pixels.
    if (m_font.pointSizeF() <= 0)
        return m_font.pixelSize();
    return m_font.pointSizeF() * fontDpi(m_device) / 72.0;
}

void Page_Surface::Set_Bold(bool bold)
{
    m_font.setBold(bold);
    fontChanged();
}

bool Page_Surface::Bold() const
{
    return m_font.bold();
}

void Page_Surface::Set_Italic(bool italic)
{
    m_font.setItalic(italic);
    fontChanged();
}

bool Page_Surface::Italic() const
{
    return m_font.italic();
}

void Page_Surface::Set_Underline(bool underline)
{
    m_font.setUnderline(underline);
    fontChanged();
}

bool Page_Surface::Underline() const
{
    return m_font.underline();
}

void Page_Surface::Set_Colour(const QColor& colour)
{
    m_colour = colour;
}

QColor Page_Surface::Colour() const
{
    return m_colour;
}

void Page_Surface::Set_Pen_Width(int pixels)
{
    m_pen_width = std::max(1, pixels);
}

QFont Page_Surface::Font() const
{
    return deviceFont();
}

void Page_Surface::fontChanged()
{
    m_metrics.reset();
    m_painter_font_stale = true;
}

const QFontMetricsF& Page_Surface::metrics() const
{
    // Measuring is most of a report's work: the metrics of the font in
    // force are made once, not for every text.
    if (!m_metrics)
        m_metrics.emplace(deviceFont(), m_device);
    return *m_metrics;
}

QFont Page_Surface::deviceFont() const
{
    // A device that reports no resolution would size a font in points to
    // nothing; it is given the size in whole pixels instead.
    if (!m_device || m_device->logicalDpiY() > 0 || m_font.pointSizeF() <= 0)
        return m_font;
    QFont font = m_font;
    font.setPixelSize(std::max(1, int(std::lround(Text_Size()))));
    return font;
}

double Page_Surface::Text_Height() const
{
    return metrics().height();
}

double Page_Surface::Text_Ascent() const
{
    return metrics().ascent();
}

double Page_Surface::String_Width(const QString& text) const
{
    return metrics().horizontalAdvance(Module1::One_Line_Text(text));
}

void Page_Surface::Draw_Text(const QString& text, double x, double baseline)
{
    drawLine(Module1::One_Line_Text(text), x, baseline);
}

void Page_Surface::drawLine(const QString& line, double x, double baseline)
{
    if (line.isEmpty())
        return;
    QPainter& g = painterForDrawing();
    applyPen();
    g.drawText(QPointF(x, baseline), line);
}

void Page_Surface::Draw_Text_Condensed(const QString& text, double x, double baseline, double width)
{
    drawLine(Condensed_Text(text, width), x, baseline);
}

QString Page_Surface::Condensed_Text(const QString& text, double width) const
{
    return width > 0 ? metrics().elidedText(Module1::One_Line_Text(text), Qt::ElideRight, width) : QString();
}

void Page_Surface::Draw_Text_Narrowed(const QString& text, double x, double baseline, double width)
{
    const QString line = Module1::One_Line_Text(text);
    const double natural = metrics().horizontalAdvance(line);
    if (natural <= width) {
        drawLine(line, x, baseline);
        return;
    }
    if (line.isEmpty() || width <= 0)
        return;
    QPainter& g = painterForDrawing();
    applyPen();
    g.save();
    g.translate(x, baseline);
    g.scale(width / natural, 1);
    g.drawText(QPointF(0, 0), line);
    g.restore();
}

QList<Page_Surface::Text_Line> Page_Surface::Wrapped_Lines(const QString& text, double width) const
{
    QList<Text_Line> lines;
    if (text.isEmpty() || width <= 0)
        return lines;
    const QString all = withLineBreaks(text);
    const QFont font = deviceFont();
    qsizetype start = 0;
    qsizetype piece = kLayoutPiece;
    while (start < all.size()) {
        const bool last_piece = all.size() - start <= piece;
        const QString part = all.mid(start, piece);
        QTextLayout layout(part, font, m_device);
        const QList<QTextLine> laid = layOut(layout, width);
        // The last line of a piece cut short may run on past its end: it
        // starts the next piece, unless it is the piece's only line.
        const qsizetype kept = last_piece ? laid.size() : laid.size() - 1;
        if (kept < 1) {
            piece *= 2;
            continue;
        }
        for (qsizetype n = 0; n < kept; ++n)
            lines.append({lineText(part, laid[n]), start + laid[n].textStart(), laid[n].ascent(), laid[n].height()});
        start += last_piece ? part.size() : laid[kept].textStart();
        piece = kLayoutPiece;
    }
    return lines;
}

void Page_Surface::Draw_Text_Wrapped(const QString& text, double x, double baseline, double width)
{
    const QList<Text_Line> lines = Wrapped_Lines(text, width);
    double top = lines.isEmpty() ? 0 : baseline - lines.first().ascent;
    for (const Text_Line& line : lines) {
        Draw_Text(line.text, x, top + line.ascent);
        top += line.height;
    }
}

double Page_Surface::Wrapped_Height(const QString& text, double width) const
{
    double height = 0;
    for (const Text_Line& line : Wrapped_Lines(text, width))
        height += line.height;
    return height;
}

void Page_Surface::Draw_Line(double x1, double y1, double x2, double y2)
{
    QPainter& g = painterForDrawing();
    applyPen();
    g.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Page_Surface::Draw_Dashed_Line(double x1, double y1, double x2, double y2, double dash, double gap)
{
    QPainter& g = painterForDrawing();
    // Flat ends keep each dash exactly its length; the pattern counts in pen widths.
    QPen pen(m_colour, m_pen_width, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({dash / m_pen_width, gap / m_pen_width});
    g.setPen(pen);
    g.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Page_Surface::Fill_Rect(double x, double y, double width, double height)
{
    painterForDrawing().fillRect(QRectF(x, y, width, height), m_colour);
}

void Page_Surface::Draw_Rect(double x, double y, double width, double height)
{
    QPainter& g = painterForDrawing();
    applyPen();
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(x, y, width, height));
}

void Page_Surface::Fill_Round_Rect(double x, double y, double width, double height, double corner_width,
                                   double corner_height)
{
    QPainter& g = painterForDrawing();
    g.setPen(Qt::NoPen);
    g.setBrush(m_colour);
    g.drawRoundedRect(QRectF(x, y, width, height), corner_width / 2, corner_height / 2);
    g.setBrush(Qt::NoBrush);
}

void Page_Surface::Draw_Round_Rect(double x, double y, double width, double height, double corner_width,
                                   double corner_height)
{
    QPainter& g = painterForDrawing();
    applyPen();
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(x, y, width, height), corner_width / 2, corner_height / 2);
}

void Page_Surface::Fill_Oval(double x, double y, double width, double height)
{
    QPainter& g = painterForDrawing();
    g.setPen(Qt::NoPen);
    g.setBrush(m_colour);
    g.drawEllipse(QRectF(x, y, width, height));
    g.setBrush(Qt::NoBrush);
}

void Page_Surface::Draw_Oval(double x, double y, double width, double height)
{
    QPainter& g = painterForDrawing();
    applyPen();
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QRectF(x, y, width, height));
}

void Page_Surface::Fill_Sector(double x, double y, double width, double height, double start, double arc)
{
    QPainter& g = painterForDrawing();
    g.setPen(Qt::NoPen);
    g.setBrush(m_colour);
    // Qt counts angles counter-clockwise, in sixteenths of a degree.
    g.drawPie(QRectF(x, y, width, height), int(std::lround(-start * kDegreesPerRadian * 16)),
              int(std::lround(-arc * kDegreesPerRadian * 16)));
    g.setBrush(Qt::NoBrush);
}

void Page_Surface::Draw_Picture(const QImage& picture, const QRectF& target)
{
    if (picture.isNull() || target.isEmpty())
        return;
    painterForDrawing().drawImage(target, picture);
}

void Page_Surface::Next_Page()
{
    if (!m_job)
        return;
    painterForDrawing();
    m_job->newPage();
}
