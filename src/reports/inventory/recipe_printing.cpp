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

// A field line of the photo column: its label and its value as stored.
struct Field_Line
{
    QString label;
    QString value;
};

std::vector<Field_Line> Field_Lines(const RecordSet& rs)
{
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
    std::vector<Field_Line> lines;
    for (const auto& field : fields)
        lines.push_back({QString::fromLatin1(field.label), Text_Field(rs, field.column, field.type)});
    return lines;
}

// The x a wrapped field value starts at: a "W" right of its label's left end.
int Value_Under_Label(Page_Surface& g, int label_edge, const QString& label)
{
    g.Set_Bold(true);
    const int lx = int(label_edge - g.String_Width(label));
    g.Set_Bold(false);
    return int(lx + g.String_Width(QStringLiteral("W")));
}

// The value's lines from the baseline y down, as many as fit above the
// bottom of the box (a value longer than a page of its column ends in an
// ellipsis there); answers the y under them.
int Print_Value_Lines(Page_Surface& g, const QString& value, int x, int y, int width)
{
    const QList<Page_Surface::Text_Line> lines = g.Wrapped_Lines(value, width);
    qsizetype fitting = 0;
    double bottom = y;
    for (; fitting < lines.size() && bottom + lines[fitting].height <= recipe::Box_Bottom(); ++fitting)
        bottom += lines[fitting].height;
    double baseline = y;
    for (qsizetype n = 0; n < fitting; ++n) {
        if (n + 1 == fitting && fitting < lines.size())
            g.Draw_Text_Condensed(lines[n].text + QLatin1Char(' ') + lines[n + 1].text, x, int(baseline), width);
        else
            g.Draw_Text(lines[n].text, x, int(baseline));
        baseline += lines[n].height;
    }
    return int(baseline);
}

// The height the field lines take, as Recipe_Category draws them (at most:
// it keeps each baseline to whole pixels).
double Field_Lines_Height(Page_Surface& g, const std::vector<Field_Line>& lines, int label_edge, int right_limit)
{
    double height = 0;
    for (const Field_Line& line : lines) {
        const QString text = line.value.trimmed();
        if (text.isEmpty())
            continue;
        height += g.Text_Height();
        if (g.String_Width(text) > right_limit - label_edge) {
            const int vx = Value_Under_Label(g, label_edge, line.label);
            height += g.Wrapped_Height(text, right_limit - vx);
        }
    }
    return height;
}

// The y under the photo column (the photo, its field lines) and under the
// first ingredient beside it, with the banner's top at band_top.
double Column_Bottom(Page_Surface& g, int band_top, int photo_height, double fields_height)
{
    const double line = g.Text_Height();
    const int column_start = int(band_top + recipe::Banner_Height(g) + line);
    const double fields_top = photo_height > 0 ? band_top + photo_height + line : column_start + line / 2;
    return std::max(fields_top + fields_height, column_start + line / 2 + line);
}

// The description in italics from under the title, on as many pages as it
// takes; row_y ends on the baseline of its last line.
void Print_Description(Page_Surface& g, const QString& title, const QString& description)
{
    if (description.isEmpty())
        return;
    auto style = [&] {
        g.Set_Text_Size(Font_Size(12));
        g.Set_Italic(true);
        g.Set_Colour(Qt::black);
    };
    style();
    row_y += float(g.Text_Height());
    recipe::Text_Flow flow(g, title);
    flow.right = page_left + page_width;
    flow.fresh = true;
    flow.Draw(description, page_left + 10, style, {}, 0);
    row_y -= float(g.Text_Height());
}

// The photo's height in the column: its own at the column's width, but no
// taller than leaves room for the field lines on a page that holds nothing
// else; 0 for no photo or no room.
int Photo_Height(const QImage& photo, int photo_width, int room)
{
    if (photo.isNull() || photo.width() <= 0)
        return 0;
    const int natural = int(double(photo_width) / photo.width() * photo.height());
    return std::clamp(natural, 0, std::max(0, room));
}

void Print_Photo(Page_Surface& g, const QImage& photo, const QRect& column)
{
    const QSize fitted = Module1::Fitted_Size(photo.size(), column.width(), column.height(), true);
    const QRect target(column.x() + (column.width() - fitted.width()) / 2, column.y(), fitted.width(),
                       fitted.height());
    const QImage picture = Module1::Fit_Picture(photo, column.width(), column.height(), true);
    if (!picture.isNull())
        g.Draw_Picture(picture, target);
    g.Set_Colour(Qt::black);
    g.Draw_Rect(target.x(), target.y(), target.width(), target.height());
}

// The title, description, "Ingredients" banner, photo and field lines of
// the current recipe; answers the positions that the rest of the recipe is
// laid out by. The banner, photo and field lines that do not fit under
// the description go on the next page under "Ingredients (cont.)".
recipe::First_Page Print_Head(Page_Surface& g, const RecordSet& rs, const QString& title)
{
    recipe::First_Page first;
    first.title = title;
    // A photo that does not decode prints as no photo.
    const QImage photo = modDATABASE::StringtoPicture(rs.Field(QStringLiteral("PHOTO")).StringValue());

    row_y = float(page_top);
    row_y = float(Recipe_NewPage(g, title, page_top));
    first.page = page_num;
    const int under_title = int(row_y);
    const QString description = Text_Field(rs, "description");
    Print_Description(g, title, description);
    g.Set_Italic(false);
    g.Set_Colour(Qt::black);
    g.Set_Text_Size(Font_Size(12));

    const double line = g.Text_Height();
    first.photo_width = int(2.5 * Printer_Magnify(true));
    first.column_edge = page_left + page_width - first.photo_width;
    const int label_edge = int(g.String_Width(QStringLiteral("WPrep Time :")) + 10 + first.column_edge);
    const int right_limit = first.column_edge + first.photo_width;
    const std::vector<Field_Line> fields = Field_Lines(rs);
    const double fields_height = Field_Lines_Height(g, fields, label_edge, right_limit);
    const int photo_height = Photo_Height(
        photo, first.photo_width, int(recipe::Box_Bottom() - (under_title + line / 2) - line - fields_height));

    // Only a page under a description gains room by turning.
    QString banner = QStringLiteral("Ingredients");
    first.band_top = int(int(row_y) + line / 2);
    if (!description.isEmpty()
        && Column_Bottom(g, first.band_top, photo_height, fields_height) > recipe::Box_Bottom()) {
        g.Next_Page();
        first.band_top = Recipe_NewPage(g, title, page_top);
        banner = QStringLiteral("Ingredients (cont.)");
    }
    row_y = float(Recipe_Banner(g, banner, page_left, page_width, first.column_edge - page_left, first.band_top));
    first.column_start = int(row_y);

    if (photo_height > 0) {
        Print_Photo(g, photo, QRect(first.column_edge, first.band_top, first.photo_width, photo_height));
        row_y = float(first.band_top + photo_height + line);
    } else {
        // The first field line shares its baseline with the first ingredient.
        row_y = float(first.column_start + line / 2);
    }
    for (const Field_Line& field : fields)
        row_y = float(Recipe_Category(g, label_edge, int(row_y), right_limit, field.label, field.value));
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
    if (text.isEmpty() || y + g.Text_Height() > recipe::Box_Bottom())
        return y;
    g.Set_Bold(true);
    const int lx = int(label_edge - g.String_Width(label));
    g.Draw_Text(label, lx, y);
    g.Set_Bold(false);
    if (g.String_Width(text) > right_limit - label_edge) {
        y = int(y + g.Text_Height());
        const int vx = Value_Under_Label(g, label_edge, label);
        y = Print_Value_Lines(g, text, vx, y, right_limit - vx);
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
    const QString query = QStringLiteral("SELECT a.id from RECIPES a ") + condition + QStringLiteral(" ")
        + QStringLiteral("ORDER BY category,cuisine,title");
    std::unique_ptr<RecordSet> order;
    const bool read = values.isEmpty() ? modDATABASE::DB_Select(query, order)
                                       : modDATABASE::DB_Select_Bound(query, values, order);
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
                                                       Text_Field(*rs, "description"), head.page));
        recipe::Print_Recipe_Text(*g, head, rs->Field(QStringLiteral("ingredients")).StringValue(),
                                  rs->Field(QStringLiteral("directions")).StringValue());
    }
    if (int(contents.size()) >= kContentsFromRecipes)
        recipe::Print_Contents(*g, contents);
}

} // namespace modREPORTS
