/*
 * Paints three parts of the main window: the logo with the database's encryption state, the page
 * banner, and a rounded completion notice. The logo and banner hold no copy of what they show.
 * They read the encryption flag, the current table, its title and the open named list from program
 * state on every paint. The banner picks its content from the stacked pages' current index.
 * CompletionNotice sizes itself in Set_Text and paints only while it holds text.
 */
#include "mainwindow/StatusCanvases.h"

#include "fields/banner.h"
#include "fields/category_icons.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "shell/core/InterfacePictures.h"
#include "store/modDATABASE.h"

#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <cmath>

namespace {

const QColor kLogoText(0xFE, 0xFE, 0xFE);
const QColor kEncrypted(0x96, 0xFF, 0x96);
const QColor kPlain(0xFF, 0x96, 0x96);
const QColor kBannerLine(0x02, 0x67, 0xD2);
constexpr int kBannerIcon = 64;
constexpr int kBannerLineLength = 465;

// Compares against the current table name, ignoring case.
bool Is_Table(const char* name)
{
    return Module1::current_table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

LogoCanvas::LogoCanvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void LogoCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QImage logo = Pictures::named(QStringLiteral("tb_logo"));
    Module1::Draw_Picture(g, QRect(QPoint(0, 0), logo.size()), logo);

    QFont font = g.font();
    font.setPixelSize(12);
    font.setBold(false);
    g.setFont(font);
    const QString label = QStringLiteral("Encryption : ");
    const int label_width = g.fontMetrics().horizontalAdvance(label);
    // The label ends 50 pixels before the right edge; the state stands there.
    const int x = width() - label_width - 50;
    const int baseline = height() - 3;
    g.setPen(kLogoText);
    g.drawText(x, baseline, label);
    g.setPen(modDATABASE::Database_Is_Encrypted ? kEncrypted : kPlain);
    g.drawText(x + label_width, baseline,
               modDATABASE::Database_Is_Encrypted ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

PageBanner::PageBanner(const QStackedWidget& pages, QWidget* parent)
    : QWidget(parent)
    , m_pages(pages)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

PageBanner::Choice PageBanner::For_Page(int page)
{
    // Indexes 7, 4 and 3 are fixed pages with their own title, icon and top line. Indexes 1, 2 and
    // 6 take the current category's title and icon. Any other index returns the default Choice,
    // which is not shown.
    switch (page) {
    case 7: return {true, QStringLiteral("Quick Password Lookup"), Pictures::named(QStringLiteral("icon_key64")), true};
    case 4: return {true, QStringLiteral("My Favorites"), Pictures::named(QStringLiteral("icon_fav64")), true};
    case 3: return {true, QStringLiteral("Configuration"), Pictures::named(QStringLiteral("icon_tools")), true};
    case 1:
    case 2:
    case 6: return {true, Module1::current_title, Module1::Get_Table_ICON(Module1::current_table, true), false};
    default: return {};
    }
}

bool PageBanner::Shows_List_Badge()
{
    // The badge needs both an open list and a current table of CONTACTS or RECIPES.
    return !Module1::Current_List().isEmpty() && (Is_Table("CONTACTS") || Is_Table("RECIPES"));
}

void PageBanner::paintEvent(QPaintEvent*)
{
    const Choice choice = For_Page(m_pages.currentIndex());
    if (!choice.shown)
        return;
    QPainter g(this);
    // The banner is drawn first, so the line and the badge paint over it.
    Module1::Make_Banner(g, width(), height(), choice.title, choice.picture, kBannerIcon, Module1::current_table);
    if (choice.top_line) {
        g.setPen(kBannerLine);
        g.drawLine(0, 0, kBannerLineLength, 0);
    }
    if (Shows_List_Badge())
        Paint_List_Badge(g);
}

// The list's picture over its name, in a column that ends 10 pixels before
// the right edge; each is centred in the column.
void PageBanner::Paint_List_Badge(QPainter& g) const
{
    QFont font = g.font();
    font.setPixelSize(14);
    font.setBold(false);
    g.setFont(font);
    const QFontMetrics metrics = g.fontMetrics();
    const QImage picture = modDATABASE::get_list_icon();
    const QString name = Module1::Current_List();
    const int name_width = metrics.horizontalAdvance(name);
    // Example: a 32-pixel picture and an 80-pixel name on a 1000-pixel banner give an 80-pixel
    // column at left 910. The picture starts at 934 and the name at 910.
    const int column = std::max(name_width, picture.width());
    const int column_left = width() - column - 10;
    const auto centred = [&](int item_width) { return column_left + (column - item_width) / 2; };

    Module1::Draw_Picture(g, QRect(QPoint(centred(picture.width()), 2), picture.size()), picture);
    g.setPen(kLogoText);
    g.drawText(centred(name_width), metrics.ascent() + picture.height() + 4, name);
}

CompletionNotice::CompletionNotice(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
}

QFont CompletionNotice::Notice_Font() const
{
    QFont font = this->font();
    font.setPixelSize(16);
    return font;
}

void CompletionNotice::Set_Text(const QString& text)
{
    m_text = text;
    if (m_text.isEmpty())
        return;
    // As high as the text wrapped at its own width, and half a height wider
    // at each end for the round caps.
    const QFontMetrics metrics(Notice_Font());
    // The width is the text's advance plus 8; lround only turns that sum back into an int.
    const int a = int(std::lround(metrics.horizontalAdvance(m_text) + 8.0));
    // The height is the text wrapped at that width, plus 6. Resizing to a + h adds h/2 at each
    // end: a 100-pixel text 20 pixels high becomes 134 by 26.
    const int h = metrics.boundingRect(QRect(0, 0, a, 10000), Qt::TextWordWrap, m_text).height() + 6;
    resize(a + h, h);
    update();
}

void CompletionNotice::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QPainterPath shape;
    // A corner radius of half the height makes semicircular ends, and the half-pixel inset keeps
    // the one-pixel outline inside the widget.
    shape.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), area.height() / 2, area.height() / 2);
    g.fillPath(shape, QColor(0x3B, 0x3B, 0x3B));
    g.setPen(QColor(0xAA, 0xAA, 0xAA));
    g.drawPath(shape);

    g.setFont(Notice_Font());
    g.setPen(Qt::white);
    const QFontMetrics metrics = g.fontMetrics();
    // The text is centred across the whole width and drawn as a single line, 2 pixels below the
    // top.
    g.drawText((width() - metrics.horizontalAdvance(m_text)) / 2, metrics.ascent() + 2, m_text);
}
