#include "fields/one_line_text.h"

#include <algorithm>

namespace Module1 {

bool Breaks_One_Line(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
        || c == u'\0';
}

QString One_Line_Text(QString text)
{
    if (std::none_of(text.cbegin(), text.cend(), Breaks_One_Line))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\0')
            continue;
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue;
        line += Breaks_One_Line(c) ? QChar(u' ') : c;
    }
    return line;
}

} // namespace Module1
