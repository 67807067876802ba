#pragma once

#include <QString>
#include <QStringList>

class Page_Surface;

// Recipe printing: one recipe, the open cookbook or every recipe on
// portrait pages of one print job, each recipe from a new page, and a
// table of contents at the end of a job of several recipes.
namespace modREPORTS {

// The box the recipe pages are laid out in (device pixels of the job),
// set once per job: its left and top edges, its width and the height above
// the strip that holds the page number.
extern int page_left;
extern int page_top;
extern int page_width;
extern int page_height;

// A job of at least this many recipes ends with a table of contents.
inline constexpr int kContentsFromRecipes = 5;

// id 0 or above: that recipe. Negative: the recipes of the open cookbook
// (Module1::Current_List()) or, with none open, every recipe.
void PRINT_Recipe(int id);

// Starts a recipe page: the title and its rule (none for an empty title)
// and the page number at the bottom. Answers the y under the rule, or y
// when there is no title.
int Recipe_NewPage(Page_Surface& g, const QString& title, int y);

// A grey band from (x, y), width wide, with the text embossed and centred
// within centre_width from x. Answers the baseline of the first line under
// it.
int Recipe_Banner(Page_Surface& g, const QString& text, int x, int width, int centre_width, int y);

// A field line: the label in bold ending at label_edge and the value after
// it, or under it when it does not fit before right_limit. Draws nothing
// for an empty value. Answers the baseline of the next field line.
int Recipe_Category(Page_Surface& g, int label_edge, int y, int right_limit, const QString& label,
                    const QString& value);

// The text with the written fractions (1/2, 3/4, ...) that stand as words
// of their own replaced by fraction characters, trimmed.
QString Recipe_String(const QString& text);

// A direction line without the number the user typed before it: only a
// leading "N." followed by a blank, the end or a non-digit is taken away
// ("1.5 cups" keeps its number).
QString Without_Direction_Number(const QString& line);

// The lines of a stored note (ingredients or directions): its plain text
// split at every kind of line ending, each line trimmed, empty lines left
// out; the ingredients' lines get their fraction characters.
QStringList Recipe_Note_Lines(const QString& stored, bool ingredients);

} // namespace modREPORTS
