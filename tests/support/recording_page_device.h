#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// What was drawn on a recording page device, page by page, in device pixels
// (the painter's transformation applied).
struct Recorded_Drawing
{
    struct Item
    {
        enum Kind
        {
            Line,
            Rect,
            Ellipse,
            Path,
            Text,
            Picture,
        };
        Kind kind = Line;
        int page = 0;    // counted from 1
        QLineF line;     // a line
        QRectF rect;     // a rectangle, an ellipse's box, a path's or text's bounds, a picture's target
        QPointF at;      // a text's baseline start
        QString text;
        QFont font;
        QColor pen;      // invalid when drawn without pen
        QColor brush;    // invalid when drawn without brush
    };

    std::vector<Item> items;
    int pages = 0;   // pages begun; 0 when nothing was ever painted
    bool ended = false;

    std::vector<Item> Of(Item::Kind kind, int page = 0) const;
    // Every text drawn, in drawing order (on one page when page > 0).
    QStringList Texts(int page = 0) const;
    // The first text item that is exactly the text; nothing when none is.
    const Item* Find_Text(const QString& text) const;
};

// A paged device that prints nothing: it records every line, rectangle,
// text and picture drawn on it into a drawing that outlives it. The page is
// laid out as a PDF page at the resolution; a device may report another
// resolution than it lays out with (reported_dpi >= 0), like a printer
// that reports nonsense.
class Recording_Page_Device : public QPdfWriter
{
public:
    Recording_Page_Device(std::shared_ptr<Recorded_Drawing> drawing, int dpi, const QPageLayout& layout,
                          int reported_dpi = -1);
    ~Recording_Page_Device() override;

    bool newPage() override;
    const Recorded_Drawing& Drawing() const { return *m_drawing; }

protected:
    QPaintEngine* paintEngine() const override;
    int metric(PaintDeviceMetric metric) const override;

private:
    std::shared_ptr<Recorded_Drawing> m_drawing;
    std::unique_ptr<QPaintEngine> m_engine;
    int m_reported_dpi;
};

// Letter paper with quarter-inch margins, upright or across.
QPageLayout Letter_Layout(QPageLayout::Orientation orientation = QPageLayout::Portrait);
