#pragma once

#include "reports/engine/PageSurface.h"
#include "reports/medical/medical_text.h"

#include <QString>

// The emergency wallet cards of one person: card panels of 3.375 by 2.125
// inches stacked from the top-left corner of the page (the front, the back
// and at most one more for the medications), to be cut out along their
// edges, and the quality line at the foot of the page.
namespace modREPORTS {

// The line budget of the card panel being drawn.
extern float Lines_Left;

void PRINT_Medical_CARD(int id);
// One item of a card line at the baseline row_y; a labelled item ends the
// line. Label and value "." make a blank line.
void MedCard_Text(Page_Surface& g, const QString& label, const QString& value, int x, int right,
                  Medical_Text::Value_Fit fit = Medical_Text::Value_Fit::Shortened);
// Starts card panel page_num and answers the baseline of its first line;
// while line_space is 999 or more it draws the closing edge instead.
int MedCard_Newpage(Page_Surface& g);

// How many conditions and allergies the back lists: at most twelve
// together, six of each when both have more.
struct Card_Listed
{
    int conditions = 0;
    int allergies = 0;
};
Card_Listed Card_Caps(int conditions, int allergies);

} // namespace modREPORTS
