#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <utility>

// Whether every line of a vCard file that holds anything is in a card
// given as a record or in what a summary names: counted apart from the
// reader, from the file's bytes.
class Vcard_Lines_Taken
{
public:
    explicit Vcard_Lines_Taken(const QByteArray& file)
    {
        QByteArray text = file;
        if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF")) {
            QStringDecoder utf16(text.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
            text = QString(utf16.decode(text.mid(2))).toUtf8();
        } else if (text.startsWith("\xEF\xBB\xBF")) {
            text.remove(0, 3);
        }
        // CR LF, CR and LF each end a line; a blank line holds nothing.
        bool holds = false;
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                m_holds << holds;
                holds = false;
                start = i + 1;
            } else if (c != ' ' && c != '\t' && c != '\v' && c != '\f') {
                holds = true;
            }
        }
        if (start < text.size())
            m_holds << holds;
        m_taken.fill(false, m_holds.size());
    }

    qint64 Lines() const { return m_holds.size(); }

    void Take(qint64 first, qint64 last)
    {
        for (qint64 line = std::max<qint64>(first, 1); line <= std::min(last, Lines()); ++line)
            m_taken[line - 1] = true;
    }

    // The lines that a summary's line names: "line 8 of the file", "lines
    // 6 to 8 of the file", or from "begun on line 9" to the end; nothing
    // when it names none.
    std::optional<std::pair<qint64, qint64>> Named(const QString& told) const
    {
        static const QRegularExpression lines(QStringLiteral("lines? ([\\d,]+)(?: to ([\\d,]+))? of the file"),
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression begun(QStringLiteral("the file ends inside it, begun on line ([\\d,]+)"));
        const auto number = [](const QString& digits) { return QString(digits).remove(u',').toLongLong(); };
        // The last such words: a name told before them may hold the same.
        QRegularExpressionMatch match;
        for (QRegularExpressionMatchIterator all = lines.globalMatch(told); all.hasNext();)
            match = all.next();
        if (match.hasMatch()) {
            const qint64 first = number(match.captured(1));
            return std::pair{first, match.hasCaptured(2) ? number(match.captured(2)) : first};
        }
        if (const QRegularExpressionMatch cut = begun.match(told); cut.hasMatch())
            return std::pair{number(cut.captured(1)), Lines()};
        return std::nullopt;
    }

    // Takes the lines that a summary's line names; answers whether it
    // names any.
    bool Take_Named(const QString& told)
    {
        const std::optional<std::pair<qint64, qint64>> named = Named(told);
        if (named)
            Take(named->first, named->second);
        return named.has_value();
    }

    // The first line that holds anything and was not taken; 0 for none.
    qint64 First_Not_Taken() const
    {
        for (qint64 line = 0; line < Lines(); ++line)
            if (m_holds[line] && !m_taken[line])
                return line + 1;
        return 0;
    }

private:
    QList<bool> m_holds;
    QList<bool> m_taken;
};
