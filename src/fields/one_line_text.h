#pragma once

#include <QChar>
#include <QString>

namespace Module1 {

// Whether a character ends a line of a stored text: a line or paragraph
// separator (LF, CR, VT, FF, NEL, U+2028, U+2029) or a separator of files,
// groups or records (U+001C to U+001E), each of which parts what comes
// before it from what comes after as a paragraph break does.
bool Ends_Line(QChar c);

// Whether a character keeps the words on either side of it apart: one that
// ends a line, a TAB, or a separator of units within a record (U+001F).
bool Separates_Words(QChar c);

// Whether a character of a stored text is shown otherwise on one line: a
// separator of words, or any other control character.
bool Breaks_One_Line(QChar c);

// A stored text shown on one line, as the record list and every printout
// show a value: each TAB and separator becomes one blank (a CR LF pair one
// blank in all), and the other control characters, which have no look of
// their own, are dropped; so words on either side of a break stay apart,
// nothing is drawn as a box, and the text is as wide as it is drawn.
QString One_Line_Text(QString text);

} // namespace Module1
