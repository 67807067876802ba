/*
 * Draws the personal-document categories as tiles on a canvas and maps mouse clicks back to those
 * tiles. Each paint and each click works out the tile places afresh from the canvas size, the tile
 * height and the number of lines in Module1::personal_docs, so drawing and hit-testing always
 * agree. A single click makes the clicked tile's category current. A double click then asks the
 * host to GO to whatever category is current. Opening the page makes DOCUMENTS current and
 * rebuilds personal_docs.
 */
#include "navigation/DocumentsPage.h"

#include "fields/category_icons.h"
#include "fields/controls/Canvas.h"
#include "fields/controls/ControlSet.h"
#include "fields/controls/control_making.h"
#include "fields/count_badge.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "navigation/core/tile_places.h"
#include "store/modDATABASE.h"
#include "store/run_state_queries.h"

#include <QPainter>

using namespace MainWindowControls;
using TilePlaces::kBadgeAt;
using TilePlaces::kIconWidth;

namespace {

constexpr int kDocumentTitleSize = 26;

// One line of personal_docs: table, title and record count.
struct Document_Line
{
    QString table;
    QString title;
    int count;
};

Document_Line Split(const QString& line)
{
    const QStringList parts = line.split(QLatin1Char('\t'));
    return {parts.value(0), parts.value(1), int(parts.value(2).toDouble())};
}

} // namespace

DocumentsPage::DocumentsPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DocumentsPage"));
    // Its lower 25 pixels reach below the window and are never seen.
    m_canvas = controls.Add(QStringLiteral("canvasDocuments"), new Canvas(this));
    Place(*m_canvas, QRect(0, 136, 1000, 586), kPageOrigin);
    connect(m_canvas, &Canvas::Paint, this, &DocumentsPage::canvasDocuments_Paint);
    connect(m_canvas, &Canvas::MouseDown, this, &DocumentsPage::canvasDocuments_MouseDown);
    connect(m_canvas, &Canvas::DoubleClick, this, &DocumentsPage::canvasDocuments_DoubleClick);
}

Tool_Layout DocumentsPage::Tools() const
{
    Tool_Layout tools;
    tools.right_row = {Toolbar::HOME, Toolbar::FAV};
    return tools;
}

void DocumentsPage::Open_Page()
{
    Module1::Set_Current_Table({QStringLiteral("DOCUMENTS"), PDOC_Title()});
    Module1::personal_doc_flag = true;
    Module1::update_personal_documents();
}

QString DocumentsPage::PDOC_Title()
{
    return modDATABASE::Get_Table_Description(QStringLiteral("DOCUMENTS"));
}

// Worked out from the title font rather than kept from the last paint, so
// that a click before the first paint hits the same tiles.
int DocumentsPage::doc_tile_y() const
{
    return QFontMetrics(TilePlaces::Title_Font(kDocumentTitleSize)).height() + kIconWidth;
}

QVector<QPoint> DocumentsPage::Places() const
{
    // The number of places asked for is the number of personal_docs lines, so paint and click both
    // index personal_docs by the place number.
    return TilePlaces::Document_Tiles(m_canvas->width(), m_canvas->height(), doc_tile_y(),
                                      int(Module1::personal_docs.size()));
}

void DocumentsPage::canvasDocuments_Paint(QPainter& g) const
{
    const QVector<QPoint> places = Places();
    g.setRenderHint(QPainter::Antialiasing);
    g.setFont(TilePlaces::Title_Font(kDocumentTitleSize));
    const QFontMetricsF metrics(g.font());
    const int tile_y = doc_tile_y();
    for (int i = 0; i < places.size(); ++i) {
        // Tile i is drawn from line i of personal_docs, in the same order that Tile_At numbers
        // them on a click.
        const Document_Line line = Split(Module1::personal_docs.at(i));
        const int x = places.at(i).x();
        const int y = places.at(i).y();
        const QImage icon = Module1::Get_Table_ICON(line.table, true);
        if (!icon.isNull())
            Module1::Draw_Picture(g, QRect(x, y, kIconWidth, kIconWidth), icon);
        // A zero count draws no badge. The badge stands at kBadgeAt from the tile's top-left
        // corner.
        if (line.count > 0)
            Module1::Oval_Text(g, m_canvas->width(), QString::number(line.count), x + kBadgeAt.x(), y + kBadgeAt.y());
        g.setPen(Qt::black);
        const int width = int(metrics.horizontalAdvance(line.title));
        // The title is centred under the icon, and its baseline lies one pixel above the tile's
        // bottom. For example, an icon 64 wide and a title 40 wide put the text at x + 32 - 20 = x
        // + 12.
        g.drawText(x + kIconWidth / 2 - width / 2, y + tile_y - 1, line.title);
    }
}

void DocumentsPage::canvasDocuments_MouseDown(int x, int y)
{
    const int tile = TilePlaces::Tile_At(Places(), kIconWidth, doc_tile_y(), QPoint(x, y));
    // Tile_At gives a negative number when the point lies on no tile, and the click then changes
    // nothing.
    if (tile < 0)
        return;
    const Document_Line line = Split(Module1::personal_docs.at(tile));
    // The click only makes the category current. Opening it waits for the double click.
    Module1::Set_Current_Table({line.table, line.title});
}

// Opens whatever category is current: the tile last clicked, or the
// documents category itself, which leaves the page as it is.
void DocumentsPage::canvasDocuments_DoubleClick()
{
    if (Page_Host* w = Host())
        w->action_COMMAND(QStringLiteral("GO"));
}
