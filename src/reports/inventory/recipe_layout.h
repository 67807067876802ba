#pragma once

#include "reports/engine/PageSurface.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

// What the two halves of recipe printing hand each other: the head of a
// recipe (recipe_printing.cpp) and its text and the contents pages
// (recipe_text.cpp).
namespace modREPORTS::recipe {

// The positions of a recipe's first page, whole device pixels.
struct First_Page
{
    QString title;         // as every page of the recipe prints it
    int page = 0;          // the number of the recipe's first page
    int photo_width = 0;
    int column_edge = 0;   // left edge of the photo column
    int band_top = 0;      // top of the "Ingredients" banner and the photo, on the page in use
    int column_start = 0;  // first baseline under that banner
    int field_bottom = 0;  // the y under the last field line
};

// One line of the table of contents, in display form.
struct Contents_Entry
{
    QString category;
    QString cuisine;
    QString title;
    int page = 0;   // the recipe's first page
};

Contents_Entry Make_Contents_Entry(const QString& category, const QString& cuisine, const QString& title,
                                   const QString& description, int page);

// Below the field lines: the ingredient list, the column rule and frame,
// the directions and the notes, on further pages as they need. The notes
// are the stored notes of the recipe row.
void Print_Recipe_Text(Page_Surface& g, const First_Page& first, const QString& ingredients,
                       const QString& directions);

// The contents pages, from a new page.
void Print_Contents(Page_Surface& g, const std::vector<Contents_Entry>& entries);

// The bottom of the content box.
int Box_Bottom();

// Text drawn down a recipe's pages from the baseline row_y, one line under
// the other: a paragraph that does not fit above the bottom of the box
// goes to a continuation page under the recipe's title and the banner; one
// taller than a page starts where it stands and is broken across as many
// pages as it takes, between words, and inside a word only when it alone
// is wider than a line. Each paragraph is laid out once, whatever its
// length.
class Text_Flow
{
public:
    Text_Flow(Page_Surface& g, const QString& title);

    // The right edge that lines wrap at (a real: the wrap width is whole).
    double right = 0;
    // The banner of a continuation page; without one, the text goes on a
    // line under the title's rule.
    QString banner;
    // Called before the page turns.
    std::function<void()> before_turn;
    // Whether nothing has been drawn under the banner of this page yet.
    bool fresh = false;

    // The text at x in the style; lead draws what goes before its first
    // line (a step number), which takes a line of its own when the text is
    // empty; gap is added under it.
    void Draw(const QString& text, int x, const std::function<void()>& style, const std::function<void()>& lead,
              double gap);

private:
    void Turn_Page();
    // The lines of the text at the wrap width; with a lead, at least the
    // line that the lead is drawn on.
    QList<Page_Surface::Text_Line> Lines(const QString& text, int wrap, bool has_lead) const;
    // Turns the page; when that changes the wrap width, lays the text out
    // again from the position from on and answers true.
    bool Turn(const QString& text, qsizetype from, int x, const std::function<void()>& style, bool has_lead, int& wrap,
              QList<Page_Surface::Text_Line>& lines);

    Page_Surface& m_g;
    QString m_title;
};

// The height a banner takes on the page; leaves the text style plain, at
// 12 points.
double Banner_Height(Page_Surface& g);

} // namespace modREPORTS::recipe
