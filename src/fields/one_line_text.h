#pragma once

#include <QChar>
#include <QString>

namespace Module1 {

// Whether a character of a stored text is shown otherwise on one line: a
// TAB, a line break (LF, CR, the line and paragraph separators) or NUL.
bool Breaks_One_Line(QChar c);

// A stored text shown on one line, as the record list and every printout
// show a value: each TAB and line break becomes one blank (a CR LF pair one
// blank in all) and NUL characters are dropped, so that words on either
// side of a break stay apart and the text is as wide as it is drawn.
QString One_Line_Text(QString text);

} // namespace Module1
