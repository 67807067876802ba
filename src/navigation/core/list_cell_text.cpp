#include "navigation/core/list_cell_text.h"

namespace Module1 {

namespace {
// Far more than the widest list shows at the smallest text size.
constexpr qsizetype kLongestShown = 400;
} // namespace

QString List_Cell_Text(const QString& text)
{
    QString shown = text.left(kLongestShown);
    // A cut through a surrogate pair would leave half a character.
    if (shown.size() < text.size() && !shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return shown;
}

} // namespace Module1
