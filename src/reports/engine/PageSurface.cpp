#include "reports/engine/PageSurface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// A size in device pixels as the font's point size on that device.
double pointsForPixels(double pixels, const QPaintDevice* device)
{
    const int dpi = device ? device->logicalDpiY() : 72;
    return pixels * 72.0 / (dpi > 0 ? dpi : 72);
}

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

int Page_Surface::Dpi_X() const
{
    return m_device ? m_device->logicalDpiX() : 72;
}

int Page_Surface::Dpi_Y() const
{
    return m_device ? m_device->logicalDpiY() : 72;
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
    return painterForDrawing();
}

QPainter& Page_Surface::painterForDrawing()
{
    if (!m_painter) {
        m_own_painter = std::make_unique<QPainter>();
        m_own_painter->begin(m_job.get());
        m_painter = m_own_painter.get();
    }
    m_drawn = true;
    m_painter->setFont(m_font);
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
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
    m_font.setFamily(name);
}

QString Page_Surface::Font_Name() const
{
    return m_font.family();
}

void Page_Surface::Set_Text_Size(double pixels)
{
    if (pixels > 0)
        m_font.setPointSizeF(pointsForPixels(pixels, m_device));
}

double Page_Surface::Text_Size() const
{
    const int dpi = m_device ? m_device->logicalDpiY() : 72;
    return m_font.pointSizeF() * (dpi > 0 ? dpi : 72) / 72.0;
}

void Page_Surface::Set_Bold(bool bold)
{
    m_font.setBold(bold);
}

bool Page_Surface::Bold() const
{
    return m_font.bold();
}

void Page_Surface::Set_Italic(bool italic)
{
    m_font.setItalic(italic);
}

void Page_Surface::Set_Underline(bool underline)
{
    m_font.setUnderline(underline);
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
    return m_font;
}

double Page_Surface::Text_Height() const
{
    return QFontMetricsF(m_font, m_device).height();
}

double Page_Surface::Text_Ascent() const
{
    return QFontMetricsF(m_font, m_device).ascent();
}

double Page_Surface::String_Width(const QString& text) const
{
    return QFontMetricsF(m_font, m_device).horizontalAdvance(text);
}

void Page_Surface::Draw_Text(const QString& text, double x, double baseline)
{
    if (text.isEmpty())
        return;
    QPainter& g = painterForDrawing();
    applyPen();
    g.drawText(QPointF(x, baseline), text);
}

void Page_Surface::Draw_Text_Condensed(const QString& text, double x, double baseline, double width)
{
    if (width <= 0)
        return;
    Draw_Text(QFontMetricsF(m_font, m_device).elidedText(text, Qt::ElideRight, width), x, baseline);
}

void Page_Surface::Draw_Text_Wrapped(const QString& text, double x, double baseline, double width)
{
    if (text.isEmpty() || width <= 0)
        return;
    QPainter& g = painterForDrawing();
    applyPen();
    const double top = baseline - Text_Ascent();
    g.drawText(QRectF(x, top, width, Wrapped_Height(text, width) + Text_Height()),
               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

double Page_Surface::Wrapped_Height(const QString& text, double width) const
{
    if (text.isEmpty() || width <= 0)
        return 0;
    const QRectF room(0, 0, width, 1e7);
    return QFontMetricsF(m_font, m_device).boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
        .height();
}

void Page_Surface::Draw_Line(double x1, double y1, double x2, double y2)
{
    QPainter& g = painterForDrawing();
    applyPen();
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
