/*
 * Records drawing instead of rendering it. Recording_Page_Device is a QPdfWriter pointed at
 * /dev/null. It supplies its own Recording_Engine, so every painter call reaches the engine. The
 * engine maps each primitive through the painter's current transform and appends an Item, tagged
 * with the current page, to the shared Recorded_Drawing. newPage only counts pages, and metric can
 * report a resolution other than the one the page is laid out with. Recorded_Drawing's queries
 * filter the items afterwards.
 */
#include "support/recording_page_device.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

namespace {

// The engine declares every feature, so QPainter leaves pens, brushes and transforms to it instead
// of emulating them. That is why each draw call applies m_transform itself.
class Recording_Engine : public QPaintEngine
{
public:
    explicit Recording_Engine(Recorded_Drawing& drawing)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_drawing(drawing)
    {
    }

    bool begin(QPaintDevice*) override
    {
        // Painting starts on page 1; a device never painted keeps 0, and a second begin does not
        // reset the count.
        m_drawing.pages = std::max(m_drawing.pages, 1);
        return true;
    }
    bool end() override
    {
        m_drawing.ended = true;
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    // A line drawn with a dash pattern as the dashes that show; a solid
    // line as itself.
    std::vector<QLineF> dashes(const QLineF& line) const
    {
        if (m_pen.style() == Qt::SolidLine || m_pen.style() == Qt::NoPen)
            return {line};
        const QList<qreal> pattern = m_pen.dashPattern();
        const double unit = std::max(1.0, m_pen.widthF());
        std::vector<QLineF> shown;
        double at = 0;
        // An empty pattern or a zero-length line yields no segments.
        for (qsizetype i = 0; at < line.length() && !pattern.isEmpty(); ++i) {
            const double step = pattern[i % pattern.size()] * unit;
            // Even entries are dashes and odd entries are gaps; the last dash is clipped at the
            // line's end.
            if (i % 2 == 0)
                shown.push_back(QLineF(line.pointAt(at / line.length()),
                                       line.pointAt(std::min(at + step, line.length()) / line.length())));
            at += step;
        }
        return shown;
    }

    void updateState(const QPaintEngineState& now) override
    {
        // All four values are taken whatever the dirty flags say; made() and the draw calls read
        // them.
        m_pen = now.pen();
        m_brush = now.brush();
        m_transform = now.transform();
        m_font = now.font();
    }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            for (const QLineF& dash : dashes(m_transform.map(lines[i]))) {
                Recorded_Drawing::Item item = made(Recorded_Drawing::Item::Line);
                item.line = dash;
                m_drawing.items.push_back(item);
            }
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            Recorded_Drawing::Item item = made(Recorded_Drawing::Item::Rect);
            item.rect = m_transform.mapRect(rects[i]);
            m_drawing.items.push_back(item);
        }
    }
    void drawEllipse(const QRectF& rect) override
    {
        Recorded_Drawing::Item item = made(Recorded_Drawing::Item::Ellipse);
        item.rect = m_transform.mapRect(rect);
        m_drawing.items.push_back(item);
    }
    void drawPath(const QPainterPath& path) override
    {
        Recorded_Drawing::Item item = made(Recorded_Drawing::Item::Path);
        // Only the path's mapped bounds are kept, not its shape.
        item.rect = m_transform.map(path).boundingRect();
        m_drawing.items.push_back(item);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        // Polygons are recorded as paths, whatever the fill mode.
        Recorded_Drawing::Item item = made(Recorded_Drawing::Item::Path);
        item.rect = m_transform.map(polygon).boundingRect();
        m_drawing.items.push_back(item);
    }
    // A picture records only its mapped target, not its pixels.
    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override { picture(target); }
    void drawImage(const QRectF& target, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        picture(target);
    }
    void drawTextItem(const QPointF& at, const QTextItem& text) override
    {
        Recorded_Drawing::Item item = made(Recorded_Drawing::Item::Text);
        item.at = m_transform.map(at);
        item.text = text.text();
        // The text item's own font replaces the state font that made() filled in.
        item.font = text.font();
        // The box runs from the baseline minus the ascent, ascent plus descent high: at (10,50)
        // with ascent 8, descent 2 and width 30, it is (10,42,30,10) before mapping.
        item.rect = m_transform.mapRect(QRectF(at.x(), at.y() - text.ascent(), text.width(),
                                               text.ascent() + text.descent()));
        m_drawing.items.push_back(item);
    }

private:
    Recorded_Drawing::Item made(Recorded_Drawing::Item::Kind kind) const
    {
        Recorded_Drawing::Item item;
        item.kind = kind;
        // The item is tagged with the page count so far, which is the page being drawn.
        item.page = m_drawing.pages;
        item.font = m_font;
        // A missing pen or brush leaves the colour invalid, so tests can tell "none" from black.
        if (m_pen.style() != Qt::NoPen)
            item.pen = m_pen.color();
        if (m_brush.style() != Qt::NoBrush)
            item.brush = m_brush.color();
        return item;
    }
    void picture(const QRectF& target)
    {
        Recorded_Drawing::Item item = made(Recorded_Drawing::Item::Picture);
        item.rect = m_transform.mapRect(target);
        m_drawing.items.push_back(item);
    }

    // Refers to the drawing held by the device's m_drawing. That member is declared before
    // m_engine, so it outlives the engine.
    Recorded_Drawing& m_drawing;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    QFont m_font;
};

} // namespace

std::vector<Recorded_Drawing::Item> Recorded_Drawing::Of(Item::Kind kind, int page) const
{
    std::vector<Item> found;
    // A page of 0 or less matches every page; drawing order is kept.
    for (const Item& item : items)
        if (item.kind == kind && (page <= 0 || item.page == page))
            found.push_back(item);
    return found;
}

QStringList Recorded_Drawing::Texts(int page) const
{
    QStringList texts;
    for (const Item& item : Of(Item::Text, page))
        texts << item.text;
    return texts;
}

const Recorded_Drawing::Item* Recorded_Drawing::Find_Text(const QString& text) const
{
    // The pointer points into items and is only good while items does not grow.
    for (const Item& item : items)
        if (item.kind == Item::Text && item.text == text)
            return &item;
    return nullptr;
}

Recording_Page_Device::Recording_Page_Device(std::shared_ptr<Recorded_Drawing> drawing, int dpi,
                                             const QPageLayout& layout, int reported_dpi)
    : QPdfWriter(QStringLiteral("/dev/null"))
    , m_drawing(std::move(drawing))
    , m_engine(std::make_unique<Recording_Engine>(*m_drawing))
    , m_reported_dpi(reported_dpi)
{
    setResolution(dpi);
    setPageLayout(layout);
}

Recording_Page_Device::~Recording_Page_Device() = default;

bool Recording_Page_Device::newPage()
{
    // Pages are counted only while painting is active; the base class is not called, so nothing is
    // written.
    if (m_engine->isActive())
        ++m_drawing->pages;
    return true;
}

QPaintEngine* Recording_Page_Device::paintEngine() const
{
    return m_engine.get();
}

int Recording_Page_Device::metric(PaintDeviceMetric metric) const
{
    // Only the four resolution metrics are overridden; page sizes in pixels still come from the
    // laid-out resolution.
    const bool resolution = metric == PdmDpiX || metric == PdmDpiY || metric == PdmPhysicalDpiX
                            || metric == PdmPhysicalDpiY;
    if (resolution && m_reported_dpi >= 0)
        return m_reported_dpi;
    return QPdfWriter::metric(metric);
}

QPageLayout Letter_Layout(QPageLayout::Orientation orientation)
{
    // 18 points is a quarter inch.
    return QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}
