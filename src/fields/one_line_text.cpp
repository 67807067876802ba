/*
 * Sorts characters into three nested sets: line ends, inside word separators, inside one-line
 * breaks. One_Line_Text uses these sets to put a text on one line.
 */
#include "fields/one_line_text.h"

#include <algorithm>

namespace Module1 {

bool Ends_Line(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        return false;
    }
}

bool Separates_Words(QChar c)
{
    return c == u'\t' || c == QChar(0x1F) || Ends_Line(c);
}

bool Breaks_One_Line(QChar c)
{
    return Separates_Words(c) || c.category() == QChar::Other_Control;
}

QString One_Line_Text(QString text)
{
    // Text with none of these characters comes back as it was passed.
    if (std::none_of(text.cbegin(), text.cend(), Breaks_One_Line))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The CR of a CR LF pair is skipped, so the LF alone gives the pair its one blank.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue;
        if (Separates_Words(c))
            line += u' ';
        else if (!Breaks_One_Line(c))
            line += c;
    }
    return line;
}

} // namespace Module1
