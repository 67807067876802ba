#include "fields/field_types.h"
#include "fields/picture_drawing.h"
#include "fields/picture_fitting.h"
#include "fields/rtf_reader.h"
#include "fields/run_state.h"
#include "fields/styled_note_printing.h"
#include "reports/inventory/inventory_layout.h"
#include "reports/inventory/inventory_report.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace modREPORTS {

using namespace Inventory_Layout;

namespace {

bool Is_Table(const QString& table, const char* name)
{
    return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The 13 columns of one item of the table. On the report's pages an empty
// location reads as "*Unknown" and a missing cost as 0; the sheet shows the
// row as stored.
QString Item_Query(const QString& table, bool placeholders)
{
    const auto location = [&] {
        return placeholders ? Location_Or_Unknown(QStringLiteral("location")) + QStringLiteral(" AS location")
                            : QStringLiteral("location");
    };
    const auto cost = [&](const QString& column, const QString& as) {
        return placeholders ? Cost_Or_Zero(column) + QStringLiteral(" AS ") + as
                            : (column == as ? column : column + QStringLiteral(" AS ") + as);
    };
    if (Is_Table(table, "INVENTORY"))
        return QStringLiteral("SELECT ") + location() + QStringLiteral(",       category,       description,       "
                                                                     "photo,       ")
            + cost(QStringLiteral("init_cost"), QStringLiteral("init_cost")) + QStringLiteral(",       ")
            + cost(QStringLiteral("repl_cost"), QStringLiteral("repl_cost"))
            + QStringLiteral(",       purch_date,       purch_from,       qty,       serial,       make,       "
                             "model,       notes  FROM INVENTORY WHERE id=?1");
    if (Is_Table(table, "HARDWARE"))
        return QStringLiteral("SELECT ") + location() + QStringLiteral(",") + Summarize_DEVICES()
            + QStringLiteral("       description,") + QStringLiteral("       photo,") + QStringLiteral("       ")
            + cost(QStringLiteral("cost"), QStringLiteral("init_cost")) + QStringLiteral(",")
            + QStringLiteral("       null as repl_cost,") + QStringLiteral("       dt_purchased as purch_date,")
            + QStringLiteral("       purch_from,") + QStringLiteral("       1            as qty,")
            + QStringLiteral("       serial,") + QStringLiteral("       company as make,")
            + QStringLiteral("       model,") + QStringLiteral("       notes") + QStringLiteral(" FROM ")
            + QStringLiteral("HARDWARE WHERE id=?1");
    return QString();
}

// The items of the report in page order: which table and which row.
QString Item_Order_Query(bool with_inventory)
{
    QString sql = QStringLiteral("SELECT src, id FROM (");
    if (with_inventory)
        sql += QStringLiteral("SELECT 'INVENTORY' AS src, id, ") + Location_Or_Unknown(QStringLiteral("location"))
            + QStringLiteral(" AS location, category, description FROM INVENTORY UNION ALL ");
    sql += QStringLiteral("SELECT 'HARDWARE' AS src, id, ") + Location_Or_Unknown(QStringLiteral("location"))
        + QStringLiteral(" AS location, ") + Summarize_DEVICES()
        + QStringLiteral("description FROM HARDWARE)  ORDER BY location,category,description");
    return sql;
}

// The item pages and the sheet: a centred block of the page width less
// "WW" in the report font, whatever an earlier report left.
void Set_Item_Frame(Page_Surface& g)
{
    const double size = g.Text_Size();
    const bool bold = g.Bold();
    Use_Report_Font(g, 10);
    g.Set_Bold(false);
    right_margin = std::max(0, int(g.Width() - g.String_Width(QStringLiteral("WW"))));
    left_margin = (g.Width() - right_margin) / 2;
    g.Set_Text_Size(size);
    g.Set_Bold(bold);
}

// The stored photo fitted into the box, enlarged or reduced; nothing when
// there is none or its bytes are no picture. A large photo is decoded
// straight at the fitted size, so that it never takes its full size in
// memory.
QImage Item_Photo(const QString& stored, int box_width, int box_height)
{
    if (stored.isEmpty() || box_width <= 0 || box_height <= 0)
        return QImage();
    // Photos of many cameras are larger than Qt decodes by default.
    Module1::Allow_Large_Pictures();
    QByteArray bytes = QByteArray::fromBase64(stored.toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return QImage();
    const QSize fitted = Module1::Fitted_Size(full, box_width, box_height, true);
    if (fitted.isEmpty())
        return QImage();
    if (fitted.width() < full.width() && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(fitted);
    QImage picture = reader.read();
    if (picture.isNull())
        return QImage();
    picture = Module1::Fit_Picture(Module1::Plain_Picture(picture), box_width, box_height, true);
    Module1::Mark_Transparent(picture);
    return picture;
}

// The "no picture" picture fitted into the box, made once for every page
// of a job: the pages share one picture and the file holds it once.
QImage No_Picture(int box_width, int box_height)
{
    static QImage fitted;
    static QSize box;
    if (fitted.isNull() || box != QSize(box_width, box_height)) {
        fitted = Module1::Fit_Picture(Pictures::named(QStringLiteral("no_pic")), box_width, box_height, true);
        box = QSize(box_width, box_height);
    }
    return fitted;
}

// The stored notes as styled text, no longer than the area can show at the
// size: a huge note costs no more to lay out than a full page of it.
void Load_Notes(const QString& stored, QTextDocument& note, double area_width, double area_height,
                double size_pixels)
{
    note.clear();
    if (stored.isEmpty())
        return;
    const QString rtf = Module1::INPUT_NOTE(stored);
    if (rtf.isEmpty())
        return;
    Rtf::Read(rtf, note);
    // A character is at least a tenth of the size wide, a line at least
    // eight tenths of it high; every line holds at least one character.
    const double per_line = std::max(1.0, area_width / (0.1 * size_pixels));
    const double lines = std::max(1.0, area_height / (0.8 * size_pixels));
    const double most = per_line * lines + lines;
    if (note.characterCount() > most + 1) {
        QTextCursor cut(&note);
        cut.setPosition(int(most));
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
}

QString Plain(const RecordSet& rs, const char* column)
{
    return Module1::INPUT_TEXT(One_Line(rs.Field(QLatin1String(column)).StringValue()), FieldType::Text);
}

} // namespace

void InvOutput_Text(Page_Surface& g, const QString& label, const QString& value, int x, int y, int right)
{
    g.Set_Bold(true);
    g.Set_Colour(QColor(0x00, 0x00, 0x7F));
    const int label_x = int(x - g.String_Width(label));
    g.Draw_Text(label, label_x, y);
    g.Set_Bold(false);
    const int value_x = label_x + int(g.String_Width(label + QLatin1Char('W')));
    g.Set_Colour(Qt::black);
    const int width = std::max(0, right - value_x);
    if (!value.isEmpty() && width > 0)
        g.Draw_Text_Condensed(value, value_x, y, width);
}

void Home_Inventory_ITEM_PRINT(Page_Surface& g, const RecordSet& rs)
{
    QTextDocument note;
    const int item_size = modOPTIONS::optionFONTInputSize;
    g.Set_Bold(false);
    const int label_edge = left_margin + int(g.String_Width(QStringLiteral("Purchased From")));
    g.Set_Text_Size(Font_Size(item_size));
    const int q = int(g.Text_Height());
    const int middle = int(g.Width() * 0.5);
    const int frame_right = left_margin + right_margin;
    const int top = int(row_y);

    const QString lines[11][2] = {
        {QStringLiteral("Description"), Plain(rs, "description")},
        {QStringLiteral("Serial"), Plain(rs, "serial")},
        {QStringLiteral("Cost"), Module1::INPUT_TEXT(rs.Field(QStringLiteral("init_cost")).StringValue(), FieldType::Currency)},
        {QStringLiteral("Make"), Plain(rs, "make")},
        {QStringLiteral("Value"), Module1::INPUT_TEXT(rs.Field(QStringLiteral("repl_cost")).StringValue(), FieldType::Currency)},
        {QStringLiteral("Model"), Plain(rs, "model")},
        {QStringLiteral("Quantity"), Plain(rs, "qty")},
        {QStringLiteral("Purchased From"), Plain(rs, "purch_from")},
        {QStringLiteral("Purchase Date"), Module1::INPUT_TEXT(rs.Field(QStringLiteral("purch_date")).StringValue(), FieldType::Date)},
        {QStringLiteral("Location"), Plain(rs, "location")},
        {QStringLiteral("Category"), Plain(rs, "category")},
    };
    for (int line = 0; line < 11; ++line) {
        // The description may run above the photo box; the others stop where it begins.
        InvOutput_Text(g, lines[line][0], lines[line][1], label_edge, int(row_y), line == 0 ? frame_right : middle);
        if (line < 10)
            row_y += float(q);
    }

    const int box_height = int(row_y) - top;
    const int box_top = top + q / 2;
    const int box_width = frame_right - middle;
    if (box_width > 0 && box_height > 0) {
        QImage picture = Item_Photo(rs.Field(QStringLiteral("photo")).StringValue(), box_width, box_height);
        if (picture.isNull())
            picture = No_Picture(box_width, box_height);
        if (!picture.isNull())
            g.Draw_Picture(picture, QRectF(middle + (box_width - picture.width()) / 2,
                                           box_top + (box_height - picture.height()) / 2, picture.width(),
                                           picture.height()));
        // The frame last, so that a picture as high or as wide as the box
        // does not cover it.
        g.Draw_Rect(middle, box_top, box_width, box_height);
    }

    row_y += float(q);
    InvOutput_Text(g, QStringLiteral("Notes"), QString(), label_edge, int(row_y), 0);
    const int notes_x = label_edge + int(g.String_Width(QStringLiteral("W")));
    const int notes_top = int(row_y);
    // The notes run to the page's edge, past the block's.
    const int notes_width = g.Width() - notes_x;
    const int notes_height = int(g.Height() - g.Text_Height() - notes_top);
    if (notes_width <= 0 || notes_height <= 0)
        return;
    Load_Notes(rs.Field(QStringLiteral("notes")).StringValue(), note, notes_width, notes_height,
               Font_Size(item_size));
    if (!note.isEmpty())
        Module1::Output_Styled_Text(g.Painter(), note, notes_x, notes_top, notes_width, notes_height, item_size, false);
}

void Home_Inventory_ITEM_DETAIL(Page_Surface& g)
{
    Use_Report_Font(g, modOPTIONS::optionFONTInputSize);
    g.Set_Bold(false);
    const bool with_inventory = Is_Table(Module1::current_table, "INVENTORY");
    modDATABASE::SQL = Item_Order_Query(with_inventory);
    Section = -1;
    force_section = false;
    Set_Item_Frame(g);
    std::unique_ptr<RecordSet> order;
    if (!modDATABASE::DB_Select(modDATABASE::SQL, order))
        return;
    // One item's row at a time, so that photos and notes never pile up.
    const QString inventory_query = Item_Query(QStringLiteral("INVENTORY"), true);
    const QString hardware_query = Item_Query(QStringLiteral("HARDWARE"), true);
    for (; !order->EOF_(); order->MoveNext()) {
        const bool hardware = order->Field(QStringLiteral("src")).StringValue() == QLatin1String("HARDWARE");
        modDATABASE::SQL = hardware ? hardware_query : inventory_query;
        std::unique_ptr<RecordSet> item;
        if (!modDATABASE::DB_Select_Bound(modDATABASE::SQL, {order->Field(QStringLiteral("id")).StringValue()}, item))
            return;
        if (item->EOF_())
            continue;
        Home_Inventory_NEWPAGE(g, force_section);
        Home_Inventory_ITEM_PRINT(g, *item);
        page_state = Page_State::Close_Page;
    }
}

void SnapShot_ITEM_DETAIL(int id)
{
    if (id < 0)
        id = Module1::Record_ID[0];
    const QString query = Item_Query(Module1::current_table, false);
    if (query.isEmpty())
        return;
    modDATABASE::SQL = query;
    Section = -1;
    page_state = Page_State::No_Page_Yet;
    force_section = false;
    std::unique_ptr<RecordSet> rs;
    // A record that is not (or not yet) stored has no sheet: no dialog.
    if (!modDATABASE::DB_Select_Bound(query, {QString::number(id)}, rs) || rs->EOF_())
        return;
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(0);
    if (!g)
        return;
    g->Set_Colour(Qt::black);
    Use_Report_Font(*g, modOPTIONS::optionFONTInputSize);
    g->Set_Bold(false);
    Set_Item_Frame(*g);
    Home_Inventory_NEWPAGE(*g, force_section);
    Home_Inventory_ITEM_PRINT(*g, *rs);
    Report_End(*g);
}

} // namespace modREPORTS
