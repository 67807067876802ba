#include "exchange/core/vcard_lines.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace modTOOLS {
namespace {

constexpr qsizetype kReadChunk = 64 * 1024;

// Values the card reader never uses; they can be megabytes long. The name
// is in capitals.
bool Value_Not_Kept(QStringView name)
{
    for (QStringView unused : {u"PHOTO", u"LOGO", u"SOUND", u"KEY"})
        if (name == unused)
            return true;
    return false;
}

char16_t Ascii_Upper(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
}

// Whether two words are the same, their ASCII letters compared without
// regard to case, as the names and types of cards are.
bool Same_Word(QStringView one, QStringView other)
{
    if (one.size() != other.size())
        return false;
    for (qsizetype i = 0; i < one.size(); ++i)
        if (Ascii_Upper(one[i]) != Ascii_Upper(other[i]))
            return false;
    return true;
}

// A name in capitals. The names that cards use most are shared rather
// than made anew for every line.
QString In_Capitals(QStringView name)
{
    static const QString common[] = {QStringLiteral("TYPE"),  QStringLiteral("TEL"),   QStringLiteral("EMAIL"),
                                     QStringLiteral("ADR"),   QStringLiteral("N"),     QStringLiteral("FN"),
                                     QStringLiteral("BEGIN"), QStringLiteral("END"),   QStringLiteral("VERSION"),
                                     QStringLiteral("ORG"),   QStringLiteral("URL"),   QStringLiteral("BDAY"),
                                     QStringLiteral("NOTE"),  QStringLiteral("VALUE"), QStringLiteral("PREF")};
    for (const QString& known : common)
        if (Same_Word(known, name))
            return known;
    return name.toString().toUpper();
}

bool Is_Encoding_Word(QStringView word)
{
    for (QStringView encoding : {u"QUOTED-PRINTABLE", u"BASE64", u"B", u"8BIT", u"7BIT"})
        if (word.compare(encoding, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Where the head of a line ends: its first colon outside double quotes; a
// line whose quotes never close falls back to its first colon; -1 without a
// colon. A line that grows fold by fold is asked again after each fold
// until it has a colon, and each time only what the fold added is read.
class Head_Scan
{
public:
    template <typename Text>
    qsizetype End(const Text& line)
    {
        qsizetype first_colon = -1;
        for (; m_scanned < line.size(); ++m_scanned) {
            if (line[m_scanned] == u'"')
                m_quoted = !m_quoted;
            else if (line[m_scanned] == u':') {
                if (!m_quoted)
                    return m_scanned;
                if (first_colon < 0)
                    first_colon = m_scanned;
            }
        }
        return first_colon;
    }

private:
    qsizetype m_scanned = 0;
    bool m_quoted = false;
};

// The pieces of a text at a separator outside double quotes, one at a time.
class Pieces_Outside_Quotes
{
public:
    Pieces_Outside_Quotes(QStringView text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    {
    }

    // The next piece; false after the last one.
    bool Next(QStringView& piece)
    {
        if (m_start > m_text.size())
            return false;
        bool quoted = false;
        qsizetype end = m_start;
        for (; end < m_text.size(); ++end) {
            if (m_text[end] == u'"')
                quoted = !quoted;
            else if (m_text[end] == m_separator && !quoted)
                break;
        }
        piece = m_text.sliced(m_start, end - m_start);
        m_start = end + 1;
        return true;
    }

private:
    QStringView m_text;
    QChar m_separator;
    qsizetype m_start = 0;
};

QString Unquoted(QStringView text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.sliced(1, text.size() - 2);
    return text.toString();
}

void Parse_Head(QStringView head, Vcard_Property& property)
{
    Pieces_Outside_Quotes pieces(head, u';');
    QStringView name;
    pieces.Next(name);
    name = name.trimmed();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) {
        property.group = name.first(dot).trimmed().toString();
        name = name.sliced(dot + 1).trimmed();
    }
    property.name = In_Capitals(name);
    for (QStringView piece; pieces.Next(piece);) {
        piece = piece.trimmed();
        if (piece.isEmpty())
            continue;
        Vcard_Parameter parameter;
        const qsizetype equals = piece.indexOf(u'=');
        if (equals < 0) {
            // A bare 2.1 parameter: an encoding word or a type.
            parameter.name = Is_Encoding_Word(piece) ? QStringLiteral("ENCODING") : QStringLiteral("TYPE");
            parameter.values << piece.toString();
        } else {
            parameter.name = In_Capitals(piece.first(equals).trimmed());
            Pieces_Outside_Quotes values(piece.sliced(equals + 1), u',');
            for (QStringView value; values.Next(value);)
                parameter.values << Unquoted(value);
        }
        property.parameters.append(std::move(parameter));
    }
}

int Hex_Digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Bytes as text: UTF-8 unless the charset names another encoding that
// this build can read; text that is not UTF-8 after all is Latin-1.
QString Decoded(QByteArrayView bytes, const QString& charset)
{
    if (!charset.isEmpty() && charset.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0) {
        QStringDecoder named(charset.toLatin1().constData());
        if (named.isValid()) {
            const QString text = named.decode(bytes);
            if (!named.hasError())
                return text;
        }
    }
    // Plain ASCII, as most lines are, reads the same in both.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

bool Vcard_Property::Has_Type(QStringView type) const
{
    for (const Vcard_Parameter& parameter : parameters) {
        if (parameter.name == QLatin1String("TYPE")) {
            for (const QString& written : parameter.values)
                if (Same_Word(QStringView(written).trimmed(), type))
                    return true;
        } else if (parameter.name == QLatin1String("PREF") && Same_Word(type, u"PREF"))
            return true;
    }
    return false;
}

QString Vcard_Property::Parameter(QStringView parameter_name) const
{
    for (const Vcard_Parameter& parameter : parameters)
        if (parameter.name.size() == parameter_name.size()
            && parameter.name.compare(parameter_name, Qt::CaseInsensitive) == 0 && !parameter.values.isEmpty())
            return parameter.values.first();
    return QString();
}

Vcard_Property Parse_Property(QStringView line)
{
    Vcard_Property property;
    const qsizetype colon = Head_Scan().End(line);
    if (colon < 0)
        return property;
    Parse_Head(line.first(colon), property);
    property.value = line.sliced(colon + 1).toString();
    return property;
}

QString Vcard_Unescape(const QString& value)
{
    return value.contains(u'\\') ? Vcard_Unescape(QStringView(value)) : value;
}

QString Vcard_Unescape(QStringView value)
{
    QString text;
    text.reserve(value.size());
    qsizetype from = 0;
    // A backslash at the very end escapes nothing and stays.
    for (qsizetype at = value.indexOf(u'\\'); at >= 0 && at + 1 < value.size(); at = value.indexOf(u'\\', from)) {
        text += value.sliced(from, at - from);
        const QChar next = value[at + 1];
        if (next == u'n' || next == u'N')
            text += u'\n';
        else if (next == u'\\' || next == u';' || next == u',' || next == u':')
            text += next;
        else
            text += value.sliced(at, 2);
        from = at + 2;
    }
    text += value.sliced(from);
    return text;
}

QString Vcard_Escape(QStringView text, QStringView special)
{
    // Walked by pointer: a value can be megabytes long, and a build that
    // does not inline would make a call of each character's look-up.
    const char16_t* const special_end = special.utf16() + special.size();
    const auto is_special = [&](char16_t c) {
        for (const char16_t* s = special.utf16(); s != special_end; ++s)
            if (*s == c)
                return true;
        return false;
    };
    const char16_t* const end = text.utf16() + text.size();
    const char16_t* at = text.utf16();
    while (at != end && !is_special(*at) && *at != u'\r' && *at != u'\n')
        ++at;
    // Most values need no escape.
    if (at == end)
        return text.toString();
    QString value;
    value.reserve(text.size() + 8);
    const char16_t* run = text.utf16();   // the characters kept as they are, not yet appended
    for (; at != end; ++at) {
        const char16_t c = *at;
        const bool line_end = c == u'\r' || c == u'\n';
        if (!line_end && !is_special(c))
            continue;
        value.append(QStringView(run, at));
        if (line_end) {
            value += QLatin1String("\\n");
            if (c == u'\r' && at + 1 != end && at[1] == u'\n')
                ++at;
        } else {
            value += u'\\';
            value += QChar(c);
        }
        run = at + 1;
    }
    value.append(QStringView(run, end));
    return value;
}

QStringList Vcard_Components(QStringView value)
{
    QStringList components;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\')
            ++i;
        else if (value[i] == u';') {
            components << Vcard_Unescape(value.sliced(start, i - start));
            start = i + 1;
        }
    }
    components << Vcard_Unescape(value.sliced(qMin(start, value.size())));
    return components;
}

QByteArray Decode_Quoted_Printable(const QByteArray& encoded)
{
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c != '=') {
            bytes += c;
            continue;
        }
        if (i + 1 < encoded.size() && (encoded[i + 1] == '\n' || encoded[i + 1] == '\r')) {
            ++i;
            if (encoded[i] == '\r' && i + 1 < encoded.size() && encoded[i + 1] == '\n')
                ++i;
            continue;
        }
        const int high = i + 2 < encoded.size() ? Hex_Digit(encoded[i + 1]) : -1;
        const int low = high >= 0 ? Hex_Digit(encoded[i + 2]) : -1;
        if (low < 0) {
            bytes += c;
            continue;
        }
        bytes += char(high * 16 + low);
        i += 2;
    }
    return bytes;
}

// ---------------------------------------------------------------- reader

Vcard_Line_Reader::Vcard_Line_Reader(QIODevice& in, qsizetype line_cap)
    : m_in(in)
    , m_cap(line_cap)
{
}

bool Vcard_Line_Reader::fill()
{
    if (m_failed)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    QByteArray chunk(kReadChunk, Qt::Uninitialized);
    const qint64 got = m_in.read(chunk.data(), kReadChunk);
    if (got < 0)
        m_failed = true;
    if (got <= 0)
        return false;
    chunk.truncate(got);
    if (!m_started) {
        m_started = true;
        if (chunk.startsWith("\xFF\xFE") || chunk.startsWith("\xFE\xFF")) {
            m_utf16 = QStringDecoder(chunk.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                                    : QStringDecoder::Utf16BE);
            chunk.remove(0, 2);
        } else if (chunk.startsWith("\xEF\xBB\xBF"))
            chunk.remove(0, 3);
    }
    m_buffer += m_utf16.isValid() ? QString(m_utf16.decode(chunk)).toUtf8() : chunk;
    return true;
}

int Vcard_Line_Reader::peek()
{
    while (m_pos >= m_buffer.size())
        if (!fill())
            return -1;
    return static_cast<unsigned char>(m_buffer[m_pos]);
}

bool Vcard_Line_Reader::physicalLine(QByteArray& line, qsizetype room, bool& cut)
{
    if (peek() < 0)
        return false;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill()) {
            m_line_ended = false;
            return true;
        }
        const char* start = m_buffer.constData() + m_pos;
        const qsizetype available = m_buffer.size() - m_pos;
        const char* lf = static_cast<const char*>(memchr(start, '\n', size_t(available)));
        const qsizetype to_lf = lf ? lf - start : available;
        const char* cr_before = static_cast<const char*>(memchr(start, '\r', size_t(to_lf)));
        const qsizetype end = cr_before ? cr_before - start : to_lf;
        const qsizetype take = qMin(end, qMax<qsizetype>(0, room - line.size()));
        line.append(start, take);
        if (take < end)
            cut = true;
        m_pos += end;
        if (end == available)
            continue;
        // The line end: LF, CR or CR LF.
        const bool cr = m_buffer[m_pos] == '\r';
        ++m_pos;
        if (cr && peek() == '\n')
            ++m_pos;
        ++m_lines_read;
        m_line_ended = true;
        return true;
    }
}

std::optional<Vcard_Property> Vcard_Line_Reader::Next()
{
    for (;;) {
        // The line is made in the room of the one before, unless that one
        // was long.
        QByteArray& line = m_line;
        if (line.capacity() > kReadChunk)
            line = QByteArray();
        line.truncate(0);
        bool cut = false;
        m_property_line = m_lines_read + 1;
        if (!physicalLine(line, m_cap, cut))
            return std::nullopt;

        // The head is known once its colon has been read; from then on the
        // value of a property that is never used is passed over.
        Head_Scan head;
        qsizetype head_end = head.End(line);
        Vcard_Property property;
        bool quoted_printable = false;
        bool value_kept = true;
        const auto learn_head = [&] {
            Parse_Head(QString::fromUtf8(QByteArrayView(line).first(head_end)), property);
            quoted_printable = property.Parameter(u"ENCODING").compare(u"QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0;
            value_kept = !Value_Not_Kept(property.name);
            if (!value_kept)
                line.truncate(head_end + 1);
        };
        if (head_end >= 0)
            learn_head();

        for (;;) {
            const int next = peek();
            const bool folded = next == ' ' || next == '\t';
            const bool soft_break = quoted_printable && line.endsWith('=') && next >= 0;
            if (!folded && !soft_break)
                break;
            // A soft line break joins the next line as it stands.
            if (soft_break)
                line.chop(1);
            else
                ++m_pos;
            const qsizetype room = value_kept ? m_cap : line.size();
            if (!physicalLine(line, room, cut)) {
                m_line_ended = false;   // the file ends in the blank of a fold
                break;
            }
            if (head_end < 0 && (head_end = head.End(line)) >= 0)
                learn_head();
        }

        if (line.trimmed().isEmpty())
            continue;
        m_property_ended = m_line_ended;
        if (head_end < 0)
            return Vcard_Property{};   // a line that is no property
        if (!value_kept || cut) {
            if (value_kept)
                ++m_overlong;
            property.value_dropped = true;
            property.value_too_long = value_kept;
            return property;
        }
        const QByteArrayView value = QByteArrayView(line).sliced(head_end + 1);
        const QString charset = property.Parameter(u"CHARSET");
        property.value = quoted_printable ? Decoded(Decode_Quoted_Printable(value.toByteArray()), charset)
                                          : Decoded(value, charset);
        return property;
    }
}

} // namespace modTOOLS
