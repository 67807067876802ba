#include "navigation/core/all_words_match.h"

#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/rtf_reader.h"

#include <QStringDecoder>

#include <algorithm>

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

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (uchar(c) & 0x80) == 0; });
}

// The character as the comparison takes it: apostrophes are stored as
// backquotes, which the fields show back, and case is folded away.
char searchableAscii(char c)
{
    if (c == '`')
        return '\'';
    return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
}

// The same for any text from position from on, characters outside the
// basic plane (surrogate pairs) included. A note keeps its backquotes: it
// is not stored that way.
void makeSearchable(QString& text, qsizetype from, bool backquotes = true)
{
    QChar* chars = text.data();
    for (qsizetype i = from; i < text.size(); ++i) {
        if (backquotes && chars[i] == QLatin1Char('`')) {
            chars[i] = QLatin1Char('\'');
        } else if (chars[i].isHighSurrogate() && i + 1 < text.size() && chars[i + 1].isLowSurrogate()) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(chars[i], chars[i + 1]));
            chars[i] = QChar::highSurrogate(folded);
            chars[++i] = QChar::lowSurrogate(folded);
        } else {
            chars[i] = chars[i].toCaseFolded();
        }
    }
}

// Dates are stored as eight digits (twelve with the time of day); anything
// else is compared as it was written.
bool isStoredDate(QStringView value)
{
    return (value.size() == 8 || value.size() == 12) && NumberText::Is_Digits(value);
}

// Whether a word could occur in a date shown in the date format: only when
// every character of it is one that dates in that format show (the digits,
// the separators, the letters of the months' names).
bool couldBeInDate(const QString& folded_word, int date_format)
{
    QString shown = QStringLiteral("0123456789");
    for (int month = 1; month <= 12; ++month) {
        const QString stored = QStringLiteral("2000%1").arg(month, 2, 10, QLatin1Char('0'));
        shown += Module1::INPUT_DATE(stored + QStringLiteral("15"), date_format)
            + Module1::INPUT_DATE(stored + QStringLiteral("00"), date_format);
    }
    makeSearchable(shown, 0);
    return std::all_of(folded_word.begin(), folded_word.end(), [&shown](QChar c) { return shown.contains(c); });
}

} // namespace

// Appends the stored UTF-8 text, trimmed, after one blank; a value that is
// empty once trimmed adds nothing. Answers where the value begins (-1: not
// added). Decoding straight into the working text spares a string per
// value; a searchable copy is made in the same pass.
qsizetype All_Words_Matcher::Append_Trimmed(QString& text, QByteArrayView stored, bool searchable)
{
    if (stored.isEmpty())
        return -1;
    const qsizetype blank = text.size();
    text.resize(blank + 1 + stored.size());   // UTF-16 never needs more units than UTF-8 has bytes
    text[blank] = QLatin1Char(' ');
    QChar* out = text.data() + blank + 1;
    qsizetype last;
    if (isAscii(stored)) {
        // Most stored text is ASCII, which widens byte by byte.
        for (const char c : stored)
            *out++ = QLatin1Char(searchable ? searchableAscii(c) : c);
        last = out - text.constData();
    } else {
        last = m_utf8.appendToBuffer(out, stored) - text.constData();
        text.resize(last);
        if (searchable)
            makeSearchable(text, blank + 1);
    }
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

const QString& All_Words_Matcher::Shown_Date(QStringView stored)
{
    const int key = int(NumberText::Whole_Value(stored.first(8)));
    auto shown = m_dates.find(key);
    if (shown == m_dates.end()) {
        QString date = Module1::INPUT_DATE(stored.first(8).toString(), m_date_format);
        makeSearchable(date, 0);
        shown = m_dates.insert(key, date);
    }
    return *shown;
}

All_Words_Matcher::All_Words_Matcher(const QStringList& words, const QVector<Column_Kind>& kinds, int date_format)
    : m_kinds(kinds)
    , m_date_format(date_format)
{
    m_words.reserve(words.size());
    for (const QString& word : words) {
        const QString folded = word.toCaseFolded();
        m_words.append(QStringMatcher(folded, Qt::CaseSensitive));
        m_dates_needed = m_dates_needed || couldBeInDate(folded, date_format);
    }
}

void All_Words_Matcher::Append_Shown(QString& text, Column_Kind kind, QByteArrayView stored)
{
    const qsizetype start = Append_Trimmed(text, stored, kind == Column_Kind::Text);
    if (start < 0 || kind == Column_Kind::Text)
        return;
    const QStringView value = QStringView(text).sliced(start);
    if (kind == Column_Kind::Note) {
        const QString plain = Rtf::Plain_Text(Module1::INPUT_NOTE(value.toString()));
        text.resize(start);
        text.append(plain);
        makeSearchable(text, start, false);
        return;
    }
    if (isStoredDate(value)) {
        // A date that no word can be part of is left out, unconverted.
        if (!m_dates_needed) {
            text.resize(start - 1);
            return;
        }
        const QString& shown = Shown_Date(value);
        text.resize(start);
        text.append(shown);
        return;
    }
    makeSearchable(text, start);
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
