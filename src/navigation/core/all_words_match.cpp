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

Seam<void(qsizetype folded)>& Note_Folding()
{
    static Seam<void(qsizetype)> seam([](qsizetype) {});
    return seam;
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
// is not stored that way. Once stop is set the rest stays as it is.
void makeSearchable(QString& text, qsizetype from, bool backquotes = true, const std::atomic<bool>* stop = nullptr)
{
    // How often a long text looks at stop.
    constexpr qsizetype kPiece = 1 << 16;
    QChar* chars = text.data();
    for (qsizetype i = from; i < text.size(); ++i) {
        if ((i - from) % kPiece == 0 && stop) {
            Note_Folding()(i - from);
            if (stop->load(std::memory_order_relaxed))
                return;
        }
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

// The characters that dates show in the date format: the digits, the
// separators and the letters of the months' names, searchable. A word of
// any other character is part of no date.
QString dateCharacters(int date_format)
{
    QString shown = QStringLiteral("0123456789");
    for (int month = 1; month <= 12; ++month) {
        const QString stored = QStringLiteral("2000%1").arg(month, 2, 10, QLatin1Char('0'));
        shown += Module1::INPUT_DATE(stored + QStringLiteral("15"), date_format)
            + Module1::INPUT_DATE(stored + QStringLiteral("00"), date_format);
    }
    makeSearchable(shown, 0);
    return shown;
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

All_Words_Matcher::All_Words_Matcher(const QStringList& words, const QVector<Column_Kind>& kinds, int date_format,
                                     const std::atomic<bool>* stop)
    : m_kinds(kinds)
    , m_date_format(date_format)
    , m_stop(stop)
{
    const QString in_dates = dateCharacters(date_format);
    m_words.reserve(words.size());
    for (const QString& word : words) {
        const QString folded = word.toCaseFolded();
        const bool could_be_in_date
            = std::all_of(folded.begin(), folded.end(), [&in_dates](QChar c) { return in_dates.contains(c); });
        m_words.append({QStringMatcher(folded, Qt::CaseSensitive), could_be_in_date});
    }
    // Every word must occur, so the order they are tried in is free: those
    // that no date can hold go first, and a record without them is turned
    // down before its dates are shown.
    std::stable_partition(m_words.begin(), m_words.end(), [](const Word& word) { return !word.in_dates; });
}

// The text columns, and the values of the date columns that are no stored
// dates, compared as they were written.
void All_Words_Matcher::Make_Plain(const QVector<QByteArrayView>& values)
{
    m_plain.resize(0);
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        const Column_Kind kind = m_kinds.at(i);
        if (kind == Column_Kind::Text) {
            Append_Trimmed(m_plain, values.at(i), true);
        } else if (kind == Column_Kind::Date) {
            const qsizetype start = Append_Trimmed(m_plain, values.at(i), false);
            if (start < 0)
                continue;
            if (isStoredDate(QStringView(m_plain).sliced(start)))
                m_plain.resize(start - 1);
            else
                makeSearchable(m_plain, start);
        }
    }
}

// The stored dates in the chosen date format.
const QString& All_Words_Matcher::Dates(const QVector<QByteArrayView>& values)
{
    if (m_dates_made)
        return m_shown_dates;
    m_dates_made = true;
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds.at(i) != Column_Kind::Date)
            continue;
        const qsizetype start = Append_Trimmed(m_shown_dates, values.at(i), false);
        if (start < 0)
            continue;
        const QStringView value = QStringView(m_shown_dates).sliced(start);
        if (!isStoredDate(value)) {
            m_shown_dates.resize(start - 1);
            continue;
        }
        const QString& shown = Shown_Date(value);
        m_shown_dates.resize(start);
        m_shown_dates.append(shown);
    }
    return m_shown_dates;
}

// The plain text of the notes.
const QString& All_Words_Matcher::Notes(const QVector<QByteArrayView>& values)
{
    if (m_notes_made)
        return m_notes;
    m_notes_made = true;
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds.at(i) != Column_Kind::Note)
            continue;
        if (values.at(i).isEmpty())
            continue;
        // Decoded straight from the stored bytes, a piece at a time, as is
        // each step after: a long note gives way to a stop at once.
        const QString plain = Rtf::Plain_Text(Module1::INPUT_NOTE(values.at(i), m_stop), m_stop);
        const qsizetype start = m_notes.size() + 1;
        m_notes.append(QLatin1Char(' ')).append(plain);
        makeSearchable(m_notes, start, false, m_stop);
    }
    return m_notes;
}

bool All_Words_Matcher::Found(const Word& word, const QVector<QByteArrayView>& values)
{
    return word.matcher.indexIn(m_plain) >= 0 || (word.in_dates && word.matcher.indexIn(Dates(values)) >= 0)
        || word.matcher.indexIn(Notes(values)) >= 0;
}

bool All_Words_Matcher::Matches(const QVector<QByteArrayView>& values)
{
    Make_Plain(values);
    m_shown_dates.resize(0);
    m_notes.resize(0);
    m_dates_made = false;
    m_notes_made = false;
    for (const Word& word : std::as_const(m_words)) {
        if (!Found(word, values))
            return false;
    }
    return !m_words.isEmpty();
}

} // namespace modSEARCH
