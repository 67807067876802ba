#include "navigation/core/all_words_match.h"

#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/rtf_reader.h"

#include <QStringDecoder>

namespace modSEARCH {

QStringList Search_Words(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char(' '));
    if (pieces.size() == 1)
        return text.isEmpty() ? QStringList() : pieces;
    QStringList words;
    for (const QString& piece : pieces) {
        const QString word = piece.trimmed();
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

Column_Kind Kind_By_Input_Type(const QString& name, int inp_type)
{
    if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
        return Column_Kind::Skipped;
    switch (inp_type) {
    case FieldType::Photo: return Column_Kind::Skipped;
    case FieldType::Notes:
    case FieldType::SecondNotes: return Column_Kind::Note;
    case FieldType::Date:
    case FieldType::DateTime: return Column_Kind::Date;
    default: return Column_Kind::Text;
    }
}

Column_Kind Kind_By_Name(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("ID") || upper == QLatin1String("PHOTO"))
        return Column_Kind::Skipped;
    if (upper == QLatin1String("NOTES") || upper == QLatin1String("INGREDIENTS") || upper == QLatin1String("DIRECTIONS"))
        return Column_Kind::Note;
    if (upper.startsWith(QLatin1String("DT_")) || upper.contains(QLatin1String("DATE"))
        || upper == QLatin1String("BIRTHDAY") || upper == QLatin1String("ANNIVERSARY"))
        return Column_Kind::Date;
    return Column_Kind::Text;
}

namespace {

// Appends the stored UTF-8 text, trimmed, after one blank; a value that is
// empty once trimmed adds nothing. Answers where the value begins (-1: not
// added). Decoding straight into the working text spares a string per value.
qsizetype appendTrimmed(QString& text, QByteArrayView stored)
{
    if (stored.isEmpty())
        return -1;
    const qsizetype blank = text.size();
    text.resize(blank + 1 + stored.size());   // UTF-16 never needs more units than UTF-8 has bytes
    text[blank] = QLatin1Char(' ');
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = utf8.appendToBuffer(text.data() + blank + 1, stored);
    qsizetype last = end - text.constData();
    qsizetype first = blank + 1;
    while (first < last && text.at(first).isSpace())
        ++first;
    while (last > first && text.at(last - 1).isSpace())
        --last;
    if (first == last) {
        text.resize(blank);
        return -1;
    }
    text.resize(last);
    text.remove(blank + 1, first - (blank + 1));
    return blank + 1;
}

// Dates are stored as eight digits (twelve with the time of day); anything
// else is compared as it was written.
bool isStoredDate(QStringView value)
{
    return (value.size() == 8 || value.size() == 12) && NumberText::Is_Digits(value);
}

} // namespace

All_Words_Matcher::All_Words_Matcher(const QStringList& words, const QVector<Column_Kind>& kinds, int date_format)
    : m_kinds(kinds)
    , m_date_format(date_format)
{
    m_words.reserve(words.size());
    for (const QString& word : words)
        m_words.append(QStringMatcher(word, Qt::CaseInsensitive));
}

void All_Words_Matcher::Append_Shown(QString& text, Column_Kind kind, QByteArrayView stored) const
{
    const qsizetype start = appendTrimmed(text, stored);
    if (start < 0)
        return;
    const QStringView value = QStringView(text).sliced(start);
    if (kind == Column_Kind::Note) {
        const QString plain = Rtf::Plain_Text(Module1::INPUT_NOTE(value.toString()));
        text.resize(start);
        text.append(plain);
        return;
    }
    if (kind == Column_Kind::Date && isStoredDate(value)) {
        const QString shown = Module1::INPUT_DATE(value.first(8).toString(), m_date_format);
        text.resize(start);
        text.append(shown);
        return;
    }
    // Apostrophes are stored as backquotes; the fields show them back.
    QChar* chars = text.data();
    for (qsizetype i = start; i < text.size(); ++i) {
        if (chars[i] == QLatin1Char('`'))
            chars[i] = QLatin1Char('\'');
    }
}

bool All_Words_Matcher::Found(const QStringMatcher& word, bool& notes_made, const QVector<QByteArrayView>& values)
{
    if (word.indexIn(m_plain) >= 0)
        return true;
    if (!notes_made) {
        for (qsizetype i = 0; i < m_kinds.size(); ++i) {
            if (m_kinds.at(i) == Column_Kind::Note)
                Append_Shown(m_notes, Column_Kind::Note, values.at(i));
        }
        notes_made = true;
    }
    return word.indexIn(m_notes) >= 0;
}

bool All_Words_Matcher::Matches(const QVector<QByteArrayView>& values)
{
    m_plain.resize(0);
    m_notes.resize(0);
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds.at(i) != Column_Kind::Note)
            Append_Shown(m_plain, m_kinds.at(i), values.at(i));
    }
    bool notes_made = false;
    for (const QStringMatcher& word : m_words) {
        if (!Found(word, notes_made, values))
            return false;
    }
    return !m_words.isEmpty();
}

} // namespace modSEARCH
