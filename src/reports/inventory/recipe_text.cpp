/*
 * Lays out a recipe's printed text: the ingredients beside the first page's fields and then across
 * the box, the numbered directions, an optional notes section, and a table of contents. Stored
 * notes become trimmed plain lines, with written fractions turned into fraction characters and
 * typed step numbers removed. Text_Flow draws wrapped paragraphs at the shared row_y and turns to
 * a new page with the title and a "(cont.)" banner when a line would pass Box_Bottom(). Its
 * before_turn hook lets the caller redraw or widen the column at a turn.
 */
#include "fields/field_types.h"
#include "fields/one_line_text.h"
#include "fields/rtf_reader.h"
#include "reports/engine/page_framework.h"
#include "reports/inventory/recipe_layout.h"
#include "reports/inventory/recipe_printing.h"

#include <QColor>
#include <optional>

namespace modREPORTS {

namespace {

const QColor kHeadingColour(0x00, 0x00, 0x77);
const QColor kStepColour(0x30, 0x30, 0x30);

// The body type that each style lambda starts from, so no setting carries over from a heading or a
// step number.
void Plain_Style(Page_Surface& g)
{
    g.Set_Text_Size(Font_Size(12));
    g.Set_Bold(false);
    g.Set_Italic(false);
    g.Set_Underline(false);
    g.Set_Colour(Qt::black);
}

} // namespace

// Padding lets a fraction at either end stand between blanks, and a match needs a blank on both
// sides, so "11/2" stays as typed. Example: "1 1/2 cups" is padded, its " 1/2 " becomes the
// table's glyph between blanks, and the result is trimmed.
QString Recipe_String(const QString& text)
{
    static const struct
    {
        const char* written;
        char16_t glyph;
    } fractions[] = {
        {" 1/3 ", u'\u2153'}, {" 2/3 ", u'\u2154'}, {" 1/8 ", u'\u215B'}, {" 1/4 ", u'\u00BC'}, {" 3/8 ", u'\u215C'},
        {" 1/2 ", u'\u00BD'}, {" 5/8 ", u'\u215D'}, {" 3/4 ", u'\u00BE'}, {" 7/8 ", u'\u215E'},
    };
    QString t = QLatin1Char(' ') + text + QLatin1Char(' ');
    for (const auto& fraction : fractions)
        if (t.contains(QLatin1String(fraction.written)))
            t.replace(QLatin1String(fraction.written),
                      QLatin1Char(' ') + QChar(fraction.glyph) + QLatin1Char(' '));
    return t.trimmed();
}

QString Without_Direction_Number(const QString& line)
{
    qsizetype digits = 0;
    // Only ASCII digits count, so a line led by other digits stays unchanged.
    while (digits < line.size() && line[digits].isDigit() && line[digits].unicode() < 128)
        ++digits;
    if (digits == 0 || digits >= line.size() || line[digits] != QLatin1Char('.'))
        return line;
    const qsizetype after = digits + 1;
    // "1.5 cups" is an amount, not the user's step number.
    if (after < line.size() && line[after].isDigit())
        return line;
    // Example: "12. Stir" gives "Stir", and a bare "3." gives an empty string.
    return line.mid(after).trimmed();
}

QStringList Recipe_Note_Lines(const QString& stored, bool ingredients)
{
    const QString text = Rtf::Plain_Text(Module1::INPUT_NOTE(stored));
    // The empty line between the two characters of a CR LF pair is left
    // out with the other empty lines.
    QStringList lines;
    qsizetype start = 0;
    // end runs one past the last character, so the text after the final line ending is flushed as
    // a last line.
    for (qsizetype end = 0; end <= text.size(); ++end) {
        if (end < text.size() && !Module1::Ends_Line(text.at(end)))
            continue;
        const QString trimmed = text.sliced(start, end - start).trimmed();
        if (!trimmed.isEmpty())
            lines.append(ingredients ? Recipe_String(trimmed) : trimmed);
        start = end + 1;
    }
    return lines;
}

namespace recipe {

Text_Flow::Text_Flow(Page_Surface& g, const QString& title)
    : m_g(g)
    , m_title(title)
{
}

// before_turn runs while the old page is still current, so a caller can finish drawing on it.
void Text_Flow::Turn_Page()
{
    if (before_turn)
        before_turn();
    // The page starts in plain type whatever the text was drawn in.
    m_g.Set_Italic(false);
    m_g.Set_Underline(false);
    m_g.Set_Colour(Qt::black);
    m_g.Next_Page();
    row_y = float(Recipe_NewPage(m_g, m_title, page_top));
    if (banner.isEmpty())
        row_y += float(m_g.Text_Height());
    else
        row_y = float(Recipe_Banner(m_g, banner, page_left, page_width, page_width, int(row_y)));
    // fresh marks a page top. Draw places the next line there even if it overflows, so an
    // oversized line cannot turn pages without end.
    fresh = true;
}

void Text_Flow::Draw(const QString& text, int x, const std::function<void()>& style, const std::function<void()>& lead,
                     double gap)
{
    style();
    int wrap = int(right - x);
    const bool has_lead = bool(lead);
    QList<Page_Surface::Text_Line> lines = Lines(text, wrap, has_lead);
    double height = 0;
    for (const Page_Surface::Text_Line& line : lines)
        height += line.height;
    // A paragraph that a page can hold is kept whole on the next page; a
    // taller one starts where it stands.
    if (row_y + height > Box_Bottom() && !fresh && height <= page_height)
        Turn(text, 0, x, style, has_lead, wrap, lines);
    // The lead is drawn at the paragraph's first baseline after any turn. The style is set again
    // because the lead changes it.
    if (lead) {
        lead();
        style();
    }
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // A line goes on the next page unless it is the first under the
        // banner: a page always takes at least one.
        if (row_y + lines[n].height > Box_Bottom() && !fresh
            && Turn(text, lines[n].start, x, style, has_lead, wrap, lines))
            n = 0;
        m_g.Draw_Text(lines[n].text, x, int(row_y));
        row_y += float(lines[n].height);
        fresh = false;
    }
    row_y += float(gap);
}

QList<Page_Surface::Text_Line> Text_Flow::Lines(const QString& text, int wrap, bool has_lead) const
{
    QList<Page_Surface::Text_Line> lines = m_g.Wrapped_Lines(text, wrap);
    // An empty direction still gets one empty line, so its step number has a row to stand on.
    if (lines.isEmpty() && has_lead)
        lines.append({QString(), 0, m_g.Text_Ascent(), m_g.Text_Height()});
    return lines;
}

bool Text_Flow::Turn(const QString& text, qsizetype from, int x, const std::function<void()>& style,
                     bool has_lead, int& wrap, QList<Page_Surface::Text_Line>& lines)
{
    Turn_Page();
    style();
    // With the same width as before, the existing wrap still holds and the caller keeps its lines.
    if (int(right - x) == wrap)
        return false;
    wrap = int(right - x);
    lines = Lines(text.mid(from), wrap, has_lead);
    // Offsets are made relative to the whole text again, so a later turn can cut it at
    // lines[n].start.
    for (Page_Surface::Text_Line& line : lines)
        line.start += from;
    return true;
}

double Banner_Height(Page_Surface& g)
{
    g.Set_Text_Size(Font_Size(14));
    g.Set_Bold(true);
    const double height = g.Text_Height() + 8;
    g.Set_Bold(false);
    g.Set_Text_Size(Font_Size(12));
    return height;
}

Contents_Entry Make_Contents_Entry(const QString& category, const QString& cuisine, const QString& title,
                                   const QString& description, int page)
{
    // An empty category or cuisine reads "Not Specified", so such entries share one heading in the
    // contents.
    const QString not_specified = QStringLiteral("Not Specified");
    Contents_Entry entry;
    entry.category = category.isEmpty() ? not_specified : category;
    entry.cuisine = cuisine.isEmpty() ? not_specified : cuisine;
    entry.title = !title.isEmpty()         ? title
        : !description.isEmpty() ? description
                                 : QStringLiteral("<< no title provided >>");
    entry.page = page;
    return entry;
}

void Print_Recipe_Text(Page_Surface& g, const First_Page& first, const QString& ingredients, const QString& directions)
{
    const double inch = Printer_Magnify(true);
    const int box_right = page_left + page_width;
    Plain_Style(g);
    const double line = g.Text_Height();

    // The frame of the first page, from the "Ingredients" banner to the
    // bottom of the box.
    g.Draw_Rect(page_left, first.band_top, page_width, Box_Bottom() - first.band_top);

    Text_Flow flow(g, first.title);
    // continued is set when the ingredients run past the first page. It keeps the hook to a single
    // run and later decides where the column rule stops.
    bool continued = false;
    flow.right = first.column_edge;
    flow.banner = QStringLiteral("Ingredients (cont.)");
    flow.before_turn = [&] {
        if (continued)
            return;
        // The column rule runs to the bottom of the first page; the list
        // goes on across the whole box.
        continued = true;
        g.Set_Colour(Qt::black);
        g.Draw_Line(first.column_edge, first.column_start, first.column_edge, Box_Bottom());
        // Past the first page the list is no longer beside the fields, so it widens to an eighth
        // of an inch inside the box.
        flow.right = box_right - inch * 0.125;
    };

    row_y = float(first.column_start + line / 2);
    const int heading_x = int(page_left + inch * 0.125);
    const int ingredient_x = int(page_left + inch * 0.25);
    for (const QString& item : Recipe_Note_Lines(ingredients, true)) {
        // A '*' line is a subheading of the list: it is drawn without the star, bold, underlined,
        // coloured and less indented.
        if (item.startsWith(QLatin1Char('*'))) {
            flow.Draw(item.mid(1).trimmed(), heading_x,
                      [&] {
                          Plain_Style(g);
                          g.Set_Bold(true);
                          g.Set_Underline(true);
                          g.Set_Colour(kHeadingColour);
                      },
                      {}, 0);
        } else {
            flow.Draw(item, ingredient_x, [&] { Plain_Style(g); }, {}, 0);
        }
    }
    Plain_Style(g);

    if (!continued) {
        // The directions start under the longer of the two columns.
        row_y = std::max(row_y, float(first.field_bottom));
        g.Draw_Line(first.column_edge, first.column_start, first.column_edge, int(row_y));
    }
    // Cleared so that later turns neither redraw the rule nor move the right edge.
    flow.before_turn = {};

    // A banner that would leave no room for a line under it goes to the
    // next page, where it starts the page.
    const double banner_height = Banner_Height(g);
    auto room_for_banner = [&] {
        if (int(row_y) + banner_height + line <= Box_Bottom())
            return;
        g.Next_Page();
        row_y = float(Recipe_NewPage(g, first.title, page_top));
    };

    room_for_banner();
    row_y = float(Recipe_Banner(g, QStringLiteral("Directions"), page_left, page_width, page_width, int(row_y)) + line / 2);
    // fresh is cleared because the flow did not make this page top, so the first direction still
    // goes through the fit test.
    flow.fresh = false;
    flow.banner = QStringLiteral("Directions (cont.)");

    // Room for the right-aligned step numbers: the width of "8 8." plus a quarter inch.
    const int direction_x = int(page_left + g.String_Width(QStringLiteral("8 8.")) + inch * 0.25);
    const int note_x = int(page_left + inch * 0.25);
    int x = direction_x;
    int step = 1;
    bool notes = false;
    flow.right = box_right - inch * 0.125;
    for (QString text : Recipe_Note_Lines(directions, false)) {
        // The first line that starts with NOTE, in any case, switches once to an unnumbered notes
        // section at the smaller indent.
        if (!notes && text.left(4).compare(QLatin1String("NOTE"), Qt::CaseInsensitive) == 0) {
            notes = true;
            x = note_x;
            room_for_banner();
            row_y = float(Recipe_Banner(g, QStringLiteral("Notes"), page_left, page_width, page_width, int(row_y)));
            flow.fresh = false;
            flow.banner = QStringLiteral("Notes (cont.)");
            // The line loses its first word ("Notes:", "NOTE").
            qsizetype p = text.indexOf(QLatin1Char(' '));
            // With no blank, the first word ends at a colon ("NOTE:Keep cold" keeps "Keep cold").
            // A line with neither, like "Notes", is dropped.
            if (p < 0)
                p = text.indexOf(QLatin1Char(':'));
            if (p < 0) {
                text.clear();
            } else {
                text = text.mid(p + 1).trimmed();
                if (text.startsWith(QLatin1Char(':')))
                    text = text.mid(1).trimmed();
            }
            if (text.isEmpty())
                continue;
        }
        if (notes) {
            flow.Draw(text, x, [&] { Plain_Style(g); }, {}, 0);
        } else {
            // Steps are renumbered from 1, and the typed number is removed so it does not show
            // twice: "3. Bake" as the second line reads "2. Bake".
            const QString number = QString::number(step) + QStringLiteral(". ");
            flow.Draw(Recipe_String(Without_Direction_Number(text)), x, [&] { Plain_Style(g); },
                      [&] {
                          g.Set_Italic(true);
                          g.Set_Colour(kStepColour);
                          g.Draw_Text(number, int(x - g.String_Width(number)), int(row_y));
                      },
                      line / 4);
        }
        ++step;
    }
    Plain_Style(g);
}

void Print_Contents(Page_Surface& g, const std::vector<Contents_Entry>& entries)
{
    g.Next_Page();
    bool page_open = false;
    std::optional<QString> last_category;
    std::optional<QString> last_cuisine;
    const int width = g.Width();
    for (const Contents_Entry& entry : entries) {
        Plain_Style(g);
        const double line = g.Text_Height();
        const QString page = QString::number(entry.page);
        // Room for a title to the left of its page number and two blanks. Titles sit at x 40,
        // cuisines at 20 and categories at 0.
        const double page_room = width - g.String_Width(page) - g.String_Width(QStringLiteral("  "));
        const bool title_fits = 40 + g.String_Width(entry.title) <= page_room;

        // The whole entry goes onto one page, above the page number.
        auto entry_height = [&] {
            // Mirrors the drawing below: a blank line, then two heading lines for a new category
            // or one for a new cuisine, then the title, plus one line when it wraps.
            double height = line;
            const bool new_category =
                !last_category || last_category->compare(entry.category, Qt::CaseInsensitive) != 0;
            if (new_category)
                height += 2 * line;
            else if (!last_cuisine || last_cuisine->compare(entry.cuisine, Qt::CaseInsensitive) != 0)
                height += line;
            height += title_fits ? line : g.Wrapped_Height(entry.title, width - 40) + line;
            return height;
        };
        const double descent = line - g.Text_Ascent();
        // The test ends at the descent of the last baseline, not a full line under it. A new page
        // repeats both headings.
        if (!page_open || row_y + entry_height() - line + descent > Box_Bottom()) {
            if (page_open)
                Page_END(g, false);
            page_open = true;
            row_y = float(Recipe_NewPage(g, QStringLiteral("Table of Contents"), page_top));
            last_category.reset();
            last_cuisine.reset();
            Plain_Style(g);
        }

        row_y += float(line);
        // Headings compare without case and appear only when the value changes from the previous
        // entry, so entries must arrive grouped.
        if (!last_category || last_category->compare(entry.category, Qt::CaseInsensitive) != 0) {
            last_category = entry.category;
            last_cuisine.reset();
            g.Draw_Text(QStringLiteral("Category : ") + entry.category, 0, int(row_y));
            row_y += float(line);
        }
        if (!last_cuisine || last_cuisine->compare(entry.cuisine, Qt::CaseInsensitive) != 0) {
            last_cuisine = entry.cuisine;
            g.Draw_Text(QStringLiteral("Cuisine : ") + entry.cuisine, 20, int(row_y));
            row_y += float(line);
        }
        if (title_fits) {
            g.Draw_Text(entry.title, 40, int(row_y));
        } else {
            // A title that would run into the page number puts the number
            // on the line after it.
            g.Draw_Text_Wrapped(entry.title, 40, int(row_y), width - 40);
            row_y += float(g.Wrapped_Height(entry.title, width - 40));
        }
        g.Draw_Text(page, int(width - g.String_Width(page)), int(row_y));
        row_y += float(line);
    }
}

} // namespace recipe

} // namespace modREPORTS
