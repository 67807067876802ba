#pragma once

#include <QFont>
#include <QPoint>
#include <QVector>

// Where the picture tiles of the category views stand. Painting and the
// hit test share these, so that a click lands on the tile that is drawn.
namespace TilePlaces {

// A tile of the category icon grid: a 128-pixel icon with its title below.
inline constexpr int kIconWidth = 128;
inline constexpr int kIconTileHeight = 140;
// A tile's count badge: its right edge and top from the tile's top-left corner.
inline constexpr QPoint kBadgeAt(125, 5);

// The font of the tiles' titles, at a size in pixels.
QFont Title_Font(int pixel_size);

// The top-left corners of the icon grid's tiles on an area width x height,
// for a category list of list_rows x list_columns cells, in the order of
// the list's cells: column 0 from its top row down, then column 1. The grid
// has at most four rows and as many columns as the cells need; the empty
// cell of a two-column list is the last one and gets no place.
QVector<QPoint> Icon_Grid(int width, int height, int list_rows, int list_columns, int real_cells);

// The top-left corners of up to nine personal-document tiles, three to a
// row, on an area width x height; tile_height includes the title.
QVector<QPoint> Document_Tiles(int width, int height, int tile_height, int tiles);

// The index of the first tile whose rectangle, borders included, holds the
// point; -1 for none.
int Tile_At(const QVector<QPoint>& places, int tile_width, int tile_height, const QPoint& point);

} // namespace TilePlaces
