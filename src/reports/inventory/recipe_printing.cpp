#include "reports/inventory/recipe_printing.h"

#include "fields/field_types.h"
#include "fields/picture_fitting.h"
#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "reports/inventory/recipe_layout.h"
#include "shell/core/StartupObjects.h"
#include "store/SQLiteDatabase.h"
#include "store/modDATABASE.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace modREPORTS {

int page_left = 0;
int page_top = 0;
int page_width = 0;
int page_height = 0;

namespace {

const QColor kBannerFill(0xC0, 0xC0, 0xC0);
const QColor kBannerHighlight(0xFE, 0xFE, 0xFE);

// The box keeps an inch from the paper's left edge for binding; the
// printer's own unprintable margin counts toward it. The other sides are
// the printable area's.
void Set_Content_Box(Page_Surface& g)
{
    page_left = std::max(0, int(Printer_Magnify(true)) - printer.Margin_Left());
    page_top = 0;
    page_width = int(g.Width() - page_left);
    page_height = int(g.Height());
    Use_Report_Font(g, 10);
    page_height -= int(g.Text_Height());   // the page number's strip
    g.Set_Colour(Qt::black);
}

QString Text_Field(const RecordSet& rs, const char* name, FieldType::Code type = FieldType::Text)
{
    return Module1::INPUT_TEXT(rs.Field(QString::fromLatin1(name)).StringValue(), type);
}

// The title, description, "Ingredients" banner, photo and field lines of
// the current recipe, on its first page; answers the positions that the
// rest of the recipe is laid out by.
recipe::First_Page Print_Head(Page_Surface& g, const RecordSet& rs, const QString& title)
{
    recipe::First_Page first;
    first.title = title;
    // A photo that does not decode prints as no photo.
    const QImage photo = modDATABASE::StringtoPicture(rs.Field(QStringLiteral("PHOTO")).StringValue());

    row_y = float(page_top);
    row_y = float(Recipe_NewPage(g, title, page_top));

    const QString description = Text_Field(rs, "description");
    if (!description.isEmpty()) {
        g.Set_Text_Size(Font_Size(12));
        g.Set_Italic(true);
        row_y += float(g.Text_Height());
        const double wrap = page_width - 10;
        g.Draw_Text_Wrapped(description, page_left + 10, int(row_y), wrap);
        row_y += float(g.Wrapped_Height(description, wrap) - g.Text_Height());
    }
    g.Set_Italic(false);
    g.Set_Colour(Qt::black);
    g.Set_Text_Size(Font_Size(12));

    const double line = g.Text_Height();
    first.band_top = int(int(row_y) + line / 2);
    first.photo_width = int(2.5 * Printer_Magnify(true));
    first.column_edge = page_left + page_width - first.photo_width;
    row_y = float(Recipe_Banner(g, QStringLiteral("Ingredients"), page_left, page_width,
                                first.column_edge - page_left, first.band_top));
    first.column_start = int(row_y);

    if (!photo.isNull() && photo.width() > 0) {
        int photo_height = int(double(first.photo_width) / photo.width() * photo.height());
        // A photo taller than the page leaves room for the field lines.
        const int room = std::max(1, int(recipe::Box_Bottom() - first.band_top - 6 * line));
        QRect target(first.column_edge, first.band_top, first.photo_width, photo_height);
        if (photo_height > room) {
            photo_height = room;
            const QSize fitted = Module1::Fitted_Size(photo.size(), first.photo_width, photo_height, true);
            target = QRect(first.column_edge + (first.photo_width - fitted.width()) / 2, first.band_top,
                           fitted.width(), fitted.height());
        }
        const QImage fitted = Module1::Fit_Picture(photo, first.photo_width, photo_height, true);
        if (!fitted.isNull())
            g.Draw_Picture(fitted, target);
        g.Set_Colour(Qt::black);
        g.Draw_Rect(target.x(), target.y(), target.width(), target.height());
        row_y = float(first.band_top + photo_height + line);
    } else {
        // The first field line shares its baseline with the first ingredient.
        row_y = float(first.column_start + line / 2);
    }

    const int label_edge = int(g.String_Width(QStringLiteral("WPrep Time :")) + 10 + first.column_edge);
    const int right_limit = first.column_edge + first.photo_width;
    const struct
    {
        const char* label;
        const char* column;
        FieldType::Code type;
    } fields[] = {
        {"Category :", "category", FieldType::Text},     {"Cuisine :", "Cuisine", FieldType::Text},
        {"Servings :", "servings", FieldType::Integer},  {"Prep Time :", "prep_time", FieldType::Duration},
        {"From :", "who_from", FieldType::Text},
    };
    for (const auto& field : fields)
        row_y = float(Recipe_Category(g, label_edge, int(row_y), right_limit, QString::fromLatin1(field.label),
                                      Text_Field(rs, field.column, field.type)));
    first.field_bottom = int(row_y);
    return first;
}

} // namespace

namespace recipe {

int Box_Bottom()
{
    return page_top + page_height;
}

} // namespace recipe

int Recipe_NewPage(Page_Surface& g, const QString& title, int y)
{
    if (!title.isEmpty()) {
        g.Set_Text_Size(Font_Size(18));
        g.Set_Bold(true);
        const double height = g.Text_Height();
        const double below = height - g.Text_Ascent();
        y = int(y + height);
        g.Draw_Text_Condensed(title, page_left + 10, y, page_width - 10);
        const double rule = y + below;
        g.Draw_Line(page_left, rule, page_left + page_width, rule);
        y = int(rule + below / 2);
    }
    g.Set_Bold(false);
    g.Set_Text_Size(Font_Size(10));
    ++page_num;
    const QString number = QStringLiteral("Page : ") + QString::number(page_num);
    g.Draw_Text(number, int(page_left + page_width - g.String_Width(number)), page_top + page_height + g.Text_Height());
    g.Set_Text_Size(Font_Size(12));
    return y;
}

int Recipe_Banner(Page_Surface& g, const QString& text, int x, int width, int centre_width, int y)
{
    const double height = recipe::Banner_Height(g);
    g.Set_Text_Size(Font_Size(14));
    g.Set_Bold(true);
    const int point = int(Printer_Magnify(false));
    g.Set_Colour(kBannerFill);
    g.Fill_Rect(x, y, width, height);
    g.Set_Colour(Qt::black);
    g.Draw_Line(x, y, x + width, y);
    g.Draw_Line(x, y + height, x + width, y + height);
    const double baseline = y + g.Text_Ascent() + 4;
    const int tx = int(x + (centre_width - g.String_Width(text)) / 2);
    // Embossed: a light copy a point down and to the left.
    g.Set_Colour(kBannerHighlight);
    g.Draw_Text(text, tx - point, baseline + point);
    g.Set_Colour(Qt::black);
    g.Draw_Text(text, tx, baseline);
    g.Set_Bold(false);
    g.Set_Text_Size(Font_Size(12));
    return int(y + height + g.Text_Height());
}

int Recipe_Category(Page_Surface& g, int label_edge, int y, int right_limit, const QString& label,
                    const QString& value)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return y;
    g.Set_Bold(true);
    const int lx = int(label_edge - g.String_Width(label));
    g.Draw_Text(label, lx, y);
    g.Set_Bold(false);
    if (g.String_Width(text) > right_limit - label_edge) {
        y = int(y + g.Text_Height());
        const int vx = int(lx + g.String_Width(QStringLiteral("W")));
        g.Draw_Text_Wrapped(text, vx, y, right_limit - vx);
        y = int(y + g.Wrapped_Height(text, right_limit - vx));
    } else {
        g.Draw_Text(text, label_edge, y);
        y = int(y + g.Text_Height());
    }
    return y;
}

void PRINT_Recipe(int id)
{
    std::unique_ptr<Page_Surface> g = Get_Printer_Data(1);
    if (!g)
        return;
    Set_Content_Box(*g);
    Module1::src_table = QStringLiteral("zsys_report");

    // The cookbook's name is bound, so that any name reads its recipes.
    QString condition;
    QStringList values;
    if (id >= 0) {
        condition = QStringLiteral("Where id=?1");
        values << QString::number(id);
    } else if (const QString cookbook = Module1::Current_List(); !cookbook.isEmpty()) {
        condition = QStringLiteral(",ZSYS_COOKBOOK b  WHERE a.id=b.pc_id  AND b.listname=?1");
        values << cookbook;
        Nothing_To_Print_Reason(QStringLiteral("The cookbook '") + cookbook + QStringLiteral("' has no recipes."));
    }
    page_num = 0;
    modDATABASE::SQL = QStringLiteral("SELECT a.id from RECIPES a ") + condition + QStringLiteral(" ")
        + QStringLiteral("ORDER BY category,cuisine,title");
    std::unique_ptr<RecordSet> order;
    const bool read = values.isEmpty() ? modDATABASE::DB_Select(modDATABASE::SQL, order)
                                       : modDATABASE::DB_Select_Bound(modDATABASE::SQL, values, order);
    if (!read)
        return;   // nothing drawn: the job leaves nothing

    // One recipe's row at a time, so that the photos of a cookbook never
    // pile up in memory.
    std::vector<recipe::Contents_Entry> contents;
    for (bool first = true; !order->EOF_(); order->MoveNext()) {
        std::unique_ptr<RecordSet> rs;
        if (!modDATABASE::DB_Select_Bound(QStringLiteral("SELECT * FROM RECIPES WHERE id=?1"),
                                          {order->IdxField(0).StringValue()}, rs))
            break;
        if (rs->EOF_())
            continue;
        if (!first)
            g->Next_Page();
        first = false;
        const QString title = Text_Field(*rs, "title");
        const recipe::First_Page head = Print_Head(*g, *rs, title);
        contents.push_back(recipe::Make_Contents_Entry(Text_Field(*rs, "category"), Text_Field(*rs, "Cuisine"), title,
                                                       Text_Field(*rs, "description"), page_num));
        recipe::Print_Recipe_Text(*g, head, rs->Field(QStringLiteral("ingredients")).StringValue(),
                                  rs->Field(QStringLiteral("directions")).StringValue());
    }
    if (int(contents.size()) >= kContentsFromRecipes)
        recipe::Print_Contents(*g, contents);
}

} // namespace modREPORTS
