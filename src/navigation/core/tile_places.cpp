#include "navigation/core/tile_places.h"

#include <algorithm>
#include <cmath>

namespace TilePlaces {

namespace {

constexpr int kMaxGridRows = 4;
constexpr int kDocumentColumns = 3;
constexpr int kDocumentTiles = 9;
// The documents page keeps this much free below its last row of tiles.
constexpr int kDocumentBottomMargin = 40;

// The places of count tiles in rows of columns, the first at (gap div 2, 0),
// each next one gap further right than the last one's right edge.
QVector<QPoint> Rows_Of_Tiles(int count, int columns, int h_gap, int row_step)
{
    QVector<QPoint> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i)
        places.append(QPoint(h_gap / 2 + (i % columns) * (h_gap + kIconWidth), (i / columns) * row_step));
    return places;
}

} // namespace

QFont Title_Font(int pixel_size)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixel_size);
    return font;
}

QVector<QPoint> Icon_Grid(int width, int height, int list_rows, int list_columns, int real_cells)
{
    const int cells = list_rows * list_columns;
    if (cells <= 0)
        return {};
    const int rows = std::min(kMaxGridRows, int(std::floor(std::sqrt(double(cells)))));
    const int columns = (cells + rows - 1) / rows;
    const int h_gap = int(double(width - kIconWidth * columns) / columns);
    const int v_gap = rows > 1 ? int(double(height - kIconTileHeight * rows) / (rows - 1)) : 0;
    return Rows_Of_Tiles(std::min(real_cells, cells), columns, h_gap, v_gap + kIconTileHeight);
}

QVector<QPoint> Document_Tiles(int width, int height, int tile_height, int tiles)
{
    const int h_gap = int(double(width - kDocumentColumns * kIconWidth) / kDocumentColumns);
    const int v_gap = int(double(height - kDocumentBottomMargin - kDocumentColumns * tile_height) / 2);
    return Rows_Of_Tiles(std::clamp(tiles, 0, kDocumentTiles), kDocumentColumns, h_gap, v_gap + tile_height);
}

int Tile_At(const QVector<QPoint>& places, int tile_width, int tile_height, const QPoint& point)
{
    for (int i = 0; i < places.size(); ++i) {
        const QPoint& p = places.at(i);
        if (point.x() >= p.x() && point.x() <= p.x() + tile_width && point.y() >= p.y()
            && point.y() <= p.y() + tile_height)
            return i;
    }
    return -1;
}

} // namespace TilePlaces
