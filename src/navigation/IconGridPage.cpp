/*
 * Draws the category list's cells as a grid of large icon tiles and turns clicks on the grid into
 * selections in that same list. Places counts the cells that CategoryCells::Is_Real accepts and
 * lets TilePlaces lay them out. Place numbers run down each column of the list, so Cell_Of can
 * turn a place back into a column and row. Painting reads each cell's table, count and text, and
 * highlights the cell that matches both the list's selected row and listcolumn. Toolbar, opening
 * and chosen-row queries are passed straight on to the category page, and repaints follow the list
 * model's signals.
 */
#include "navigation/IconGridPage.h"

#include "fields/category_icons.h"
#include "fields/controls/Canvas.h"
#include "fields/controls/ControlSet.h"
#include "fields/controls/FileBox.h"
#include "fields/controls/control_making.h"
#include "fields/count_badge.h"
#include "fields/picture_drawing.h"
#include "navigation/CategoryListPage.h"
#include "navigation/category_cells.h"
#include "navigation/core/tile_places.h"

#include <QPainter>
#include <QPainterPath>

using namespace MainWindowControls;
using TilePlaces::kIconTileHeight;
using TilePlaces::kBadgeAt;
using TilePlaces::kIconWidth;

namespace {

const QColor kSelectionColour(164, 202, 239);
const QColor kSelectedTitle(0, 0, 255);
constexpr int kIconTitleSize = 12;
// The title's baseline lies this far below the tile's top; the selection
// band behind it starts this far above the baseline's ascent line.
constexpr int kTitleBaseline = 139;
// Band geometry: top = y + kTitleBandTop - ascent, height = ascent + kTitleBandBelowAscent. With
// an ascent of 12 the band spans y + 123 to y + 143, which ends 4 pixels below the baseline at y +
// 139.
constexpr int kTitleBandTop = 135;
constexpr int kTitleBandPadding = 6;
constexpr int kTitleBandBelowAscent = 8;
constexpr int kTileCorner = 16;

} // namespace

IconGridPage::IconGridPage(ControlSet& controls, CategoryListPage& categories, QWidget* parent)
    : QWidget(parent)
    , m_categories(categories)
{
    setObjectName(QStringLiteral("IconGridPage"));
    m_canvas = controls.Add(QStringLiteral("canvasICONS"), new Canvas(this));
    Place(*m_canvas, QRect(0, 63, 1000, 586), kPageOrigin);
    // The grid both reads and selects in the category page's own list; it keeps no copy of it.
    m_list = &categories.List();
    connect(m_canvas, &Canvas::Paint, this, &IconGridPage::canvasICONS_Paint);
    connect(m_canvas, &Canvas::MouseDown, this, &IconGridPage::canvasICONS_MouseDown);
    connect(m_canvas, &Canvas::DoubleClick, this, &IconGridPage::canvasICONS_DoubleClick);
    // The grid draws the list: whatever changes the list's cells or choice
    // is drawn again, also when the list is rebuilt under the grid on show.
    const auto repaint = [this] { m_canvas->update(); };
    connect(m_list->model(), &QAbstractItemModel::dataChanged, m_canvas, repaint);
    connect(m_list->model(), &QAbstractItemModel::rowsInserted, m_canvas, repaint);
    connect(m_list->model(), &QAbstractItemModel::rowsRemoved, m_canvas, repaint);
    connect(m_list, &QTableWidget::itemSelectionChanged, m_canvas, repaint);
}

QVector<QPoint> IconGridPage::Places() const
{
    // Only cells that Is_Real accepts are counted, and that count goes to Icon_Grid alongside the
    // list's row and column counts.
    int real = 0;
    for (int column = 0; column < m_list->columnCount(); ++column) {
        for (int row = 0; row < m_list->rowCount(); ++row)
            real += CategoryCells::Is_Real(m_list->item(row, column)) ? 1 : 0;
    }
    return TilePlaces::Icon_Grid(m_canvas->width(), m_canvas->height(), m_list->rowCount(), m_list->columnCount(), real);
}

QPoint IconGridPage::Cell_Of(int place) const
{
    const int rows = m_list->rowCount();
    // Places run down a column before moving right. With 5 rows, place 7 is column 1, row 2.
    return QPoint(place / rows, place % rows);
}

void IconGridPage::canvasICONS_Paint(QPainter& g) const
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setFont(TilePlaces::Title_Font(kIconTitleSize));
    const QVector<QPoint> places = Places();
    for (int i = 0; i < places.size(); ++i) {
        const QPoint cell = Cell_Of(i);
        // Cell_Of puts the column in x and the row in y, so the row is passed first here.
        Paint_Tile(g, places.at(i), cell.y(), cell.x());
    }
}

void IconGridPage::Paint_Tile(QPainter& g, const QPoint& at, int row, int column) const
{
    const QTableWidgetItem* item = m_list->item(row, column);
    // A row holds several tiles, so the tile counts as selected only when its row is the selected
    // one and its column equals listcolumn.
    const bool selected = row == m_list->ListIndex() && column == m_list->listcolumn;
    const int x = at.x();
    const int y = at.y();
    if (selected) {
        QPainterPath tile;
        // The selection background starts 2 pixels above the icon and is kIconTileHeight tall,
        // with rounded corners.
        tile.addRoundedRect(QRectF(x, y - 2, kIconWidth, kIconTileHeight), kTileCorner, kTileCorner);
        g.fillPath(tile, kSelectionColour);
    }
    const QImage icon = Module1::Get_Table_ICON(CategoryCells::Table_Of(item), true);
    if (!icon.isNull())
        Module1::Draw_Picture(g, QRect(x, y, kIconWidth, kIconWidth), icon);
    const int count = CategoryCells::Count_Of(item);
    if (count > 0)
        Module1::Oval_Text(g, m_canvas->width(), QString::number(count), x + kBadgeAt.x(), y + kBadgeAt.y());

    // item may be null here, and the tile is then drawn with an empty title.
    const QString title = item ? item->text() : QString();
    const QFontMetricsF metrics(g.font());
    const int width = int(metrics.horizontalAdvance(title));
    const int centre = x + kIconWidth / 2;
    if (selected) {
        // The band is never narrower than the icon, so a short title still gets a band as wide as
        // its tile.
        const int band = std::max(kIconWidth, int(metrics.horizontalAdvance(title) + kTitleBandPadding));
        const int ascent = int(metrics.ascent());
        const QRectF behind_title(centre - band / 2, y + kTitleBandTop - ascent, band, ascent + kTitleBandBelowAscent);
        QPainterPath pill;
        pill.addRoundedRect(behind_title, ascent / 2.0, ascent / 2.0);
        g.fillPath(pill, kSelectionColour);
    }
    g.setPen(selected ? kSelectedTitle : QColor(Qt::black));
    g.drawText(centre - width / 2, y + kTitleBaseline, title);
}

Tool_Layout IconGridPage::Tools() const
{
    return m_categories.Tools();
}

void IconGridPage::Open_Page()
{
    m_categories.Open_Page();
}

bool IconGridPage::Row_Chosen() const
{
    return m_categories.Row_Chosen();
}

void IconGridPage::canvasICONS_MouseDown(int x, int y)
{
    if (Page_Host* w = Host())
        w->Reset_Lockdown();
    // click_is_ok is cleared first, so a double click on empty space or on an empty cell does not
    // send GO.
    m_categories.click_is_ok = false;
    const int place = TilePlaces::Tile_At(Places(), kIconWidth, kIconTileHeight, QPoint(x, y));
    if (place < 0)
        return;
    const QPoint cell = Cell_Of(place);
    const QTableWidgetItem* item = m_list->item(cell.y(), cell.x());
    // A cell with no text shows no category, so clicking it selects nothing.
    if (!item || item->text().isEmpty())
        return;
    m_categories.click_is_ok = true;
    // listcolumn is set before selectRow, so the list's change handler and the repaint both see
    // the tile's column.
    m_list->listcolumn = cell.x();
    m_list->selectRow(cell.y());
    // Also when the row was selected already: the tile's own column counts.
    m_categories.lb_CATEGORY_Change();
    m_canvas->update();
}

void IconGridPage::canvasICONS_DoubleClick()
{
    Page_Host* w = Host();
    if (w && m_categories.click_is_ok)
        w->action_COMMAND(QStringLiteral("GO"));
}
