#pragma once

#include <QString>
#include <vector>

class Page_Surface;

// What the two halves of recipe printing hand each other: the head of a
// recipe (recipe_printing.cpp) and its text and the contents pages
// (recipe_text.cpp).
namespace modREPORTS::recipe {

// The positions of a recipe's first page, whole device pixels.
struct First_Page
{
    QString title;         // as every page of the recipe prints it
    int photo_width = 0;
    int column_edge = 0;   // left edge of the photo column
    int band_top = 0;      // top of the "Ingredients" banner and the photo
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

// The height a banner takes on the page; leaves the text style plain, at
// 12 points.
double Banner_Height(Page_Surface& g);

} // namespace modREPORTS::recipe
