#pragma once

#include <QString>

namespace Module1 {

// A stored text as one line of a list cell: line breaks, tabs, NUL and the
// other control characters become blanks, so that no value can break a row
// or push its text out of line, and a long text is cut to what a cell can
// ever show, so that a 10 kB value costs no more to draw than a short one.
QString List_Cell_Text(const QString& text);

} // namespace Module1
