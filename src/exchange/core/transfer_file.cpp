#include "exchange/core/transfer_file.h"

#include "exchange/core/left_out.h"
#include "shell/core/ProgramIdentity.h"

#include <QIODevice>
#include <QStringEncoder>
#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <utility>

namespace modTOOLS {

bool Transfer_Sub_Table::operator==(const Transfer_Sub_Table& other) const
{
    return name == other.name && rows == other.rows;
}

bool Transfer_Record::operator==(const Transfer_Record& other) const
{
    return fields == other.fields && sub_tables == other.sub_tables;
}

QString XML_Header()
{
    return QStringLiteral("<XML name='") + PGM_Name + QStringLiteral("'>");
}

namespace {

// A control character that would break the line it stands in, or be lost
// with the blanks that the reader trims; the tab stays as it is.
bool isLineControl(char16_t c)
{
    return c < 32 && c != u'\t';
}

bool needsEscape(char16_t c)
{
    return c == u'&' || c == u'<' || c == u'>' || c == u'\'' || c == u'"' || isLineControl(c);
}

// The entity the writer puts for a character it escapes by name; nothing
// for the others (a line control is written as its number, "&#10;").
QLatin1StringView namedEntity(char16_t c)
{
    switch (c) {
    case u'&': return QLatin1StringView("&amp;");
    case u'<': return QLatin1StringView("&lt;");
    case u'>': return QLatin1StringView("&gt;");
    case u'\'': return QLatin1StringView("&apos;");
    case u'"': return QLatin1StringView("&quot;");
    default: return {};
    }
}

// "&#10;" and the like: a control character as the writer escapes it, and
// the length of the reference; nothing for any other text.
std::optional<std::pair<QChar, qsizetype>> controlReference(QStringView rest)
{
    if (!rest.startsWith(u'#'))
        return std::nullopt;
    int code = 0;
    qsizetype end = 1;
    for (; end < rest.size() && end <= 2 && rest[end] >= u'0' && rest[end] <= u'9'; ++end)
        code = 10 * code + (rest[end].unicode() - u'0');
    if (end == 1 || end >= rest.size() || rest[end] != u';' || !isLineControl(char16_t(code)))
        return std::nullopt;
    return std::pair{QChar(char16_t(code)), end + 1};
}

} // namespace

// Values of many megabytes are walked by pointer, which costs no call per
// character in a build that does not inline.
QString XML_Safe(const QString& value)
{
    const char16_t* const begin = QStringView(value).utf16();
    const char16_t* const end = begin + value.size();
    const char16_t* at = begin;
    while (at != end && !needsEscape(*at))
        ++at;
    if (at == end)
        return value;   // the common case, photos and notes included
    QString out;
    out.reserve(value.size() + 16);
    const char16_t* run = begin;   // the characters kept as they are, not yet appended
    for (; at != end; ++at) {
        const char16_t c = *at;
        if (!needsEscape(c))
            continue;
        out.append(QStringView(run, at));
        run = at + 1;
        if (const QLatin1StringView entity = namedEntity(c); !entity.isEmpty())
            out += entity;
        else
            out += QLatin1StringView("&#") + QString::number(c) + QLatin1Char(';');
    }
    out.append(QStringView(run, end));
    return out;
}

namespace {

// One pass gives what the replacements of "&lt;", "&gt;", "&apos;",
// "&quot;", the control references and lastly "&amp;" give one after the
// other: an entity holds no other "&", so no two overlap, and only the
// ampersand, replaced last, could have made a new one. Entities are taken in
// any letter case. Only the references that the writer writes are read, so
// a file of an older writer, which had none, reads as it did.
QString unescaped(QStringView value)
{
    if (!value.contains(u'&'))
        return value.toString();
    static const struct
    {
        QLatin1StringView entity;
        QChar c;
    } entities[] = {{QLatin1StringView("lt;"), u'<'},
                    {QLatin1StringView("gt;"), u'>'},
                    {QLatin1StringView("apos;"), u'\''},
                    {QLatin1StringView("quot;"), u'"'},
                    {QLatin1StringView("amp;"), u'&'}};
    QString out;
    out.reserve(value.size());
    for (qsizetype at = 0; at < value.size(); ++at) {
        const QChar c = value[at];
        if (c == u'&') {
            const QStringView rest = value.sliced(at + 1);
            if (const auto control = controlReference(rest)) {
                out += control->first;
                at += control->second;
                continue;
            }
            bool replaced = false;
            for (const auto& e : entities) {
                if (rest.startsWith(e.entity, Qt::CaseInsensitive)) {
                    out += e.c;
                    at += e.entity.size();
                    replaced = true;
                    break;
                }
            }
            if (replaced)
                continue;
        }
        out += c;
    }
    return out;
}

} // namespace

QString XML_UnSafe(const QString& escaped)
{
    QStringView value = escaped;
    if (value.startsWith(u'\''))
        value = value.size() >= 2 ? value.sliced(1, value.size() - 2) : QStringView();
    return unescaped(value);
}

// ---------------------------------------------------------------- limit

namespace {

// The bytes of a UTF-16 unit in UTF-8 as XML_Safe leaves it: the text of its
// reference when it is escaped. No escaped unit is a surrogate, so escaping
// keeps every surrogate pair whole.
template <bool Escaped>
qsizetype utf8Size(QStringView text)
{
    qsizetype bytes = 0;
    const char16_t* const end = text.utf16() + text.size();
    for (const char16_t* at = text.utf16(); at != end; ++at) {
        const char16_t u = *at;
        if (QChar::isHighSurrogate(u) && at + 1 != end && QChar::isLowSurrogate(at[1])) {
            bytes += 4;
            ++at;
        } else if (Escaped && needsEscape(u)) {
            const qsizetype named = namedEntity(u).size();
            bytes += named ? named : u < 10 ? 4 : 5;   // "&#N;" or "&#NN;"
        } else {
            bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        }
    }
    return bytes;
}

} // namespace

// A surrogate pair is four bytes, a lone surrogate becomes a replacement
// character of three.
qsizetype Utf8_Size(QStringView text)
{
    return utf8Size<false>(text);
}

qsizetype Escaped_Utf8_Size(QStringView value)
{
    return utf8Size<true>(value);
}

bool Fits_Transfer_File(const QString& value)
{
    // Escaped, a UTF-16 unit takes six bytes at most ("&quot;").
    constexpr qsizetype kMostBytesPerUnit = 6;
    if (value.size() <= kLongestTransferValue / kMostBytesPerUnit)
        return true;
    return Escaped_Utf8_Size(value) <= kLongestTransferValue;
}

QString Longer_Than_Carried(const QString& what, const QString& file)
{
    // What names the value comes from stored records: a caret in it would
    // start a line of the message's own.
    return QStringLiteral("%1 is longer than %2 can carry (%3 MB).")
        .arg(Caret_Shown(what), file)
        .arg(kLongestTransferValue / (1024 * 1024));
}

// ---------------------------------------------------------------- writer

Transfer_Writer::Transfer_Writer(QIODevice& out, const QString& salt)
    : m_out(out)
    , m_salt(salt)
    , m_cipher(salt.isEmpty() ? Line_Cipher() : Line_Cipher(Line_Key(salt)))
{
}

bool Transfer_Writer::Begin()
{
    // The salt line goes first and stays plain: the reader needs it to
    // find the key of every later line.
    if (!m_salt.isEmpty() && !writeBytes(Salt_Line(m_salt).toLatin1() + '\n'))
        return false;
    return writeLine(0, XML_Header());
}

bool Transfer_Writer::Begin_Table(const QString& table, qint64 rows)
{
    return writeLine(1, QStringLiteral("<TABLE name='") + table + QStringLiteral("' records=") + QString::number(rows)
                            + QLatin1Char('>'));
}

bool Transfer_Writer::Write_Record(const Transfer_Record& record)
{
    if (!writeLine(2, QStringLiteral("<RECORD>")) || !writeFields(record, 3, -1, -1))
        return false;
    for (qsizetype s = 0; s < record.sub_tables.size(); ++s) {
        const Transfer_Sub_Table& sub = record.sub_tables[s];
        if (!writeLine(4, QStringLiteral("<SUBTABLE name='") + sub.name + QStringLiteral("' records=")
                              + QString::number(sub.rows.size()) + QLatin1Char('>')))
            return false;
        // Sub-record rows hold fields only; the format has no deeper level.
        for (qsizetype r = 0; r < sub.rows.size(); ++r) {
            if (!writeLine(5, QStringLiteral("<RECORD>")) || !writeFields(sub.rows[r], 6, s, r)
                || !writeLine(5, QStringLiteral("</RECORD>")))
                return false;
        }
        if (!writeLine(4, QStringLiteral("</SUBTABLE>")))
            return false;
    }
    return writeLine(2, QStringLiteral("</RECORD>"));
}

bool Transfer_Writer::End_Table()
{
    return writeLine(1, QStringLiteral("</TABLE>"));
}

bool Transfer_Writer::Finish()
{
    return writeLine(0, QStringLiteral("</XML>"));
}

bool Transfer_Writer::Failed() const
{
    return m_failed;
}

const std::optional<Transfer_Value_Place>& Transfer_Writer::Overlong_Value() const
{
    return m_overlong;
}

bool Transfer_Writer::writeFields(const Transfer_Record& record, int level, qsizetype sub_table, qsizetype row)
{
    for (const Transfer_Field& field : record.fields) {
        const QString escaped = XML_Safe(field.value);
        if (!m_failed && Utf8_Size(escaped) > kLongestTransferValue) {
            m_overlong = Transfer_Value_Place{field.name, sub_table, row};
            m_failed = true;
            return false;
        }
        m_line.clear();
        m_line.append(u"<FIELD name='")
            .append(field.name)
            .append(u"' kind=")
            .append(QString::number(field.kind))
            .append(u" value='")
            .append(escaped)
            .append(u"' />");
        if (!writeLine(level, m_line))
            return false;
    }
    return true;
}

// An enciphered line has no indentation: the blanks would tell the
// nesting, and the cipher restarts on every line anyway.
bool Transfer_Writer::writeLine(int level, QStringView line)
{
    if (m_cipher.Active())
        return writeBytes(m_cipher.Encipher_Line(line) + '\n');
    // Encoded straight into the reused buffer, without a copy per line.
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype indent = 3 * level;
    m_bytes.resize(indent + utf8.requiredSpace(line.size()) + 1);
    std::fill_n(m_bytes.data(), indent, ' ');
    char* end = utf8.appendToBuffer(m_bytes.data() + indent, line);
    *end++ = '\n';
    m_bytes.truncate(end - m_bytes.constData());
    return writeBytes(m_bytes);
}

bool Transfer_Writer::writeBytes(const QByteArray& bytes)
{
    if (m_failed)
        return false;
    if (m_out.write(bytes) != bytes.size())
        m_failed = true;
    return !m_failed;
}

// ---------------------------------------------------------------- reader

namespace {

constexpr qsizetype kChunk = 64 * 1024;
// What of a value a record left out keeps, to be named by.
constexpr qsizetype kNamingLength = 240;

// The tag of a trimmed line: the text before the first blank, or in a line
// without one, before the first ">".
QStringView tagOf(QStringView line)
{
    qsizetype end = line.indexOf(u' ');
    if (end < 0)
        end = line.indexOf(u'>');
    return end < 0 ? line : line.first(end);
}

bool isTag(QStringView tag, QLatin1StringView name)
{
    return tag.compare(name, Qt::CaseInsensitive) == 0;
}

QString withoutApostrophes(QStringView text)
{
    QString out = text.toString();
    out.remove(u'\'');
    return out;
}

// The name of a table or sub-table line: from the first "=" to the next
// blank, or to the end without the final ">".
QString elementName(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return QString();
    QStringView name = line.sliced(equals + 1);
    const qsizetype blank = name.indexOf(u' ');
    if (blank >= 0)
        name = name.first(blank);
    else if (name.endsWith(u'>'))
        name.chop(1);
    return withoutApostrophes(name);
}

// The count of a table line, "records=3": the value of its second
// attribute; -1 when it gives none.
qint64 statedCount(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    const qsizetype blank = equals < 0 ? -1 : line.indexOf(u' ', equals);
    const qsizetype count = blank < 0 ? -1 : line.indexOf(u'=', blank);
    if (count < 0)
        return -1;
    QStringView value = line.sliced(count + 1);
    if (const qsizetype end = value.indexOf(u' '); end >= 0)
        value = value.first(end);
    if (value.endsWith(u'>'))
        value.chop(1);
    bool ok = false;
    const qint64 stated = withoutApostrophes(value).toLongLong(&ok);
    return ok && stated >= 0 ? stated : -1;
}

// A field line by position: the name between the first "=" and the next
// blank, the code between the next "=" and the blank after it, the value
// everything after the "=" that follows the code. A line without its code
// ("name=... value=...") still gives its value. It is whole when it ends as
// the writer ends it, with "/>", and its value is quoted as the writer
// quotes it, or not at all; one that lost its end, or whose quotes show
// damage, gives what it holds to name its record by. Nothing for a line
// that ends so but gives no name.
struct Read_Field
{
    Transfer_Field field;
    bool whole = true;
    bool misquoted = false;     // ends as written, but its value's quotes show damage
};

std::optional<Read_Field> fieldOf(QStringView line, QStringView tag)
{
    QStringView rest = line.sliced(tag.size());
    Read_Field read;
    read.whole = rest.size() >= 2 && rest[rest.size() - 2] == u'/' && rest.back() == u'>';
    rest = (read.whole ? rest.chopped(2) : rest).trimmed();
    // The value's text. The writer quotes every value and escapes every
    // quote in it: a quoted value closes with its quote, a value that ends
    // with a quote opened with one, and no other quote stands inside. Else
    // a quote was changed or lost, or the next line ran into this one (its
    // line feed changed), and the text within the quotes it has is kept to
    // name its record by. A value without quotes is taken as it stands.
    const auto valueOf = [&read](QStringView text) {
        const bool opened = text.startsWith(u'\'');
        if (opened)
            text = text.sliced(1);
        const bool closed = text.endsWith(u'\'');
        if (closed)
            text.chop(1);
        if (read.whole && (opened != closed || (opened && text.contains(u'\'')))) {
            read.whole = false;
            read.misquoted = true;
        }
        return unescaped(text);
    };
    Transfer_Field& field = read.field;
    const qsizetype equals = rest.indexOf(u'=');
    if (equals < 0)
        return read.whole ? std::nullopt : std::optional(read);
    const qsizetype name_end = rest.indexOf(u' ', equals + 1);
    field.name = withoutApostrophes(rest.sliced(equals + 1, (name_end < 0 ? rest.size() : name_end) - equals - 1));
    if (field.name.isEmpty() && read.whole)
        return std::nullopt;
    if (name_end < 0)
        return read;
    const qsizetype code_equals = rest.indexOf(u'=', name_end);
    if (code_equals < 0)
        return read;
    if (rest.sliced(name_end, code_equals - name_end).trimmed().compare(QLatin1StringView("value"), Qt::CaseInsensitive)
        == 0) {
        field.value = valueOf(rest.sliced(code_equals + 1));
        return read;
    }
    const qsizetype code_end = rest.indexOf(u' ', code_equals + 1);
    field.kind = rest.sliced(code_equals + 1, (code_end < 0 ? rest.size() : code_end) - code_equals - 1).toInt();
    if (code_end < 0)
        return read;
    const qsizetype value_equals = rest.indexOf(u'=', code_end);
    if (value_equals >= 0)
        field.value = valueOf(rest.sliced(value_equals + 1));
    return read;
}

// A hash of a field's name that names equal in any letter case share: each
// character case-folded as the comparison folds it; the halves of a
// surrogate pair count for nothing.
quint32 foldedHash(QStringView name)
{
    quint32 hash = 0;
    for (const QChar c : name) {
        char16_t u = c.unicode();
        if (u < 0x80) {
            if (char16_t(u - u'A') < 26)
                u += 32;
        } else if (QChar::isSurrogate(u)) {
            continue;
        } else {
            u = char16_t(QChar::toCaseFolded(char32_t(u)));
        }
        hash = hash * 31 + u;
    }
    return hash ^ (hash >> 13);
}

} // namespace

Transfer_Reader::Transfer_Reader(QIODevice& in, const Transfer_Columns* columns)
    : m_in(in)
    , m_columns(columns)
{
}

// Takes the next line out of the buffer, reading the device in chunks and
// never holding more than the cap and one chunk of a line: a line without
// end is not read whole.
Transfer_Reader::Raw Transfer_Reader::readRaw(qint64 cap, QByteArray& line)
{
    for (;;) {
        const qsizetype have = m_buffer.size() - m_pos;
        const char* start = m_buffer.constData() + m_pos;
        const void* feed = have > m_scanned ? std::memchr(start + m_scanned, '\n', size_t(have - m_scanned)) : nullptr;
        if (feed) {
            const qsizetype length = static_cast<const char*>(feed) - start;
            if (length > cap)
                return Raw::Too_Long;
            line = QByteArray(start, length);
            m_pos += length + 1;
            m_scanned = 0;
            return Raw::Line;
        }
        m_scanned = have;
        if (have > cap)
            return Raw::Too_Long;
        if (m_at_end) {
            if (have == 0)
                return Raw::End;
            line = QByteArray(start, have);
            m_pos = m_buffer.size();
            m_scanned = 0;
            m_ends_inside_line = !QByteArrayView(line).trimmed().isEmpty();
            return Raw::Line;
        }
        if (m_pos > 0) {
            m_buffer.remove(0, m_pos);
            m_pos = 0;
        }
        const qsizetype want = qMin<qint64>(kChunk, cap + 1 - have);
        m_buffer.resize(have + want);
        const qint64 got = m_in.read(m_buffer.data() + have, want);
        m_buffer.resize(have + qMax<qint64>(got, 0));
        if (got < 0)
            return Raw::Failed;
        if (got == 0)
            m_at_end = true;
    }
}

std::optional<QString> Transfer_Reader::XML_Read(qint64 cap)
{
    m_salt_read = false;
    if (m_stopped)
        return std::nullopt;
    QByteArray raw;
    m_last_raw = readRaw(cap, raw);
    if (m_last_raw != Raw::Line) {
        m_stopped = true;
        m_damaged = m_last_raw != Raw::End;
        return std::nullopt;
    }
    ++m_line_number;
    if (m_first_line) {
        m_first_line = false;
        if (raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
    }
    const QByteArrayView trimmed = QByteArrayView(raw).trimmed();
    if (Is_Salt_Line(trimmed)) {
        // A later salt line replaces the key of the lines after it.
        m_cipher = Line_Cipher(Line_Key(Salt_Of_Line(trimmed)));
        m_salt_read = true;
        return kSalt_Prefix.toString();
    }
    if (m_cipher.Active())
        return m_cipher.Decipher_Line(trimmed).trimmed();
    return QString::fromUtf8(raw).trimmed();
}

bool Transfer_Reader::Read_Header()
{
    if (!m_in.isReadable()) {
        m_stopped = m_damaged = true;
        return false;
    }
    std::optional<QString> line = XML_Read(kHeaderCap);
    if (line && m_salt_read)
        line = XML_Read(kHeaderCap);
    if (line && line->compare(XML_Header(), Qt::CaseInsensitive) == 0)
        return true;
    // A first line that does not end within the cap is no header, not a
    // damaged file; only a device that failed makes it unreadable.
    if (m_last_raw == Raw::Too_Long)
        m_damaged = false;
    m_stopped = true;
    return false;
}

// The one place where lines not understood are noted: what a summary
// names and what it counts are these runs.
void Transfer_Reader::noteUnread(Unread_Lines run)
{
    // A record left out before a row that was a record ends where that row
    // began: what was noted within the row stays after it.
    qsizetype after = m_unread.size();
    while (after > 0 && m_unread[after - 1].first > run.last)
        --after;
    const QVector<Unread_Lines> later = m_unread.mid(after);
    m_unread.resize(after);
    // A record or row left out is told whole, with whatever within it was
    // not understood: its run takes the runs noted since it began.
    while (!m_unread.isEmpty() && m_unread.last().first >= run.first)
        m_unread.removeLast();
    // Lines in a row that held no record make one run.
    if (!run.record && !m_unread.isEmpty() && !m_unread.last().record && m_unread.last().last + 1 >= run.first) {
        m_unread.last().last = run.last;
    } else {
        if (run.record) {
            // Enough of each to name it by: a photo or a note need not stay.
            const auto keepNaming = [](Transfer_Record& record) {
                record.sub_tables.clear();
                for (Transfer_Field& field : record.fields)
                    field.value.truncate(kNamingLength);
            };
            keepNaming(*run.record);
            for (Transfer_Record& other : run.also)
                keepNaming(other);
        }
        m_unread.append(std::move(run));
    }
    m_unread << later;
}

QVector<Transfer_Reader::Unread_Lines> Transfer_Reader::unreadWithin(int first) const
{
    qsizetype since = m_unread.size();
    while (since > 0 && m_unread[since - 1].first >= first)
        --since;
    return m_unread.mid(since);
}

void Transfer_Reader::noteMisquoted()
{
    for (Open_Entry* entry : {&m_sub_row, &m_record})
        if (entry->values && entry->cut_field == m_this_line)
            entry->misquoted = true;
}

void Transfer_Reader::skipLine()
{
    noteUnread({m_this_line, m_this_line, QString(), std::nullopt, false, false});
}

namespace {

// The records of an entry left out: its first, the others after it.
struct Run_Records
{
    std::optional<Transfer_Record> first;
    QVector<Transfer_Record> also;
};

Run_Records runRecords(QVector<Transfer_Record>&& earlier, Transfer_Record&& last)
{
    Run_Records records;
    if (earlier.isEmpty()) {
        records.first = std::move(last);
        return records;
    }
    records.first = std::move(earlier.first());
    earlier.removeFirst();
    records.also = std::move(earlier);
    records.also.append(std::move(last));
    return records;
}

} // namespace

void Transfer_Reader::dropSubRow(int last)
{
    if (m_sub_row.values && m_sub_table) {
        Run_Records rows = runRecords(std::move(m_sub_row.earlier), std::move(*m_sub_row.values));
        noteUnread({m_sub_row.line, last, m_sub_table->name, std::move(rows.first), true, false, m_sub_row.twice,
                    std::move(rows.also), m_sub_row.cut_field, m_sub_row.misquoted});
    }
    m_sub_row.values.reset();
}

void Transfer_Reader::closeSubTable(int last)
{
    // A sub-row without its end line is left out.
    dropSubRow(last);
    if (m_sub_table && m_record.values)
        m_record.values->sub_tables.append(std::move(*m_sub_table));
    m_sub_table.reset();
}

QVector<Transfer_Record> Transfer_Reader::recordsAmongRows() const
{
    // A row at least half of whose fields are the record's and not its
    // list's: a list's rows may share a column with their record, not most
    // of its fields.
    QVector<Transfer_Record> found;
    const auto take = [this, &found](const Transfer_Record& row, const QString& list) {
        qsizetype shared = 0;
        for (const Transfer_Field& field : row.fields)
            shared += tableHas(field.name) && !givenListHas(list, field.name).value_or(false);
        if (shared > 0 && 2 * shared >= row.fields.size())
            found.append(row);
    };
    const auto takeRows = [&take](const Transfer_Sub_Table& list) {
        for (const Transfer_Record& row : list.rows)
            take(row, list.name);
    };
    // In the order of the file: the lists closed, the open one, the rows
    // left out (told within the record) and the open row.
    for (const Transfer_Sub_Table& list : m_record.values->sub_tables)
        takeRows(list);
    if (m_sub_table)
        takeRows(*m_sub_table);
    for (const Unread_Lines& run : unreadWithin(m_record.line))
        if (run.row && run.record) {
            take(*run.record, run.table);
            for (const Transfer_Record& other : run.also)
                take(other, run.table);
        }
    if (m_sub_row.values && m_sub_table) {
        for (const Transfer_Record& row : m_sub_row.earlier)
            take(row, m_sub_table->name);
        take(*m_sub_row.values, m_sub_table->name);
    }
    return found;
}

void Transfer_Reader::dropRecord(int last)
{
    if (m_record.values) {
        QVector<Transfer_Record> among = recordsAmongRows();
        closeSubTable(last);
        if (!m_table.isEmpty())
            ++m_read;
        Run_Records records = runRecords(std::move(m_record.earlier), std::move(*m_record.values));
        records.also << among;
        noteUnread({m_record.line, last, m_table.isEmpty() ? m_last_table : m_table, std::move(records.first), false,
                    false, m_record.twice, std::move(records.also), m_record.cut_field, m_record.misquoted});
    } else {
        closeSubTable(last);
    }
    m_record.values.reset();
}

void Transfer_Reader::Field_Names::Clear()
{
    m_held = 0;
    m_following = true;
    // A new stamp frees every slot at once; on its wrap they are freed one by one.
    if (++m_stamp == 0) {
        m_slots.fill(Slot());
        m_stamp = 1;
    }
}

void Transfer_Reader::Field_Names::hold(QStringView name, qsizetype place)
{
    const qsizetype mask = m_slots.size() - 1;
    qsizetype slot = foldedHash(name.trimmed()) & mask;
    while (m_slots[slot].stamp == m_stamp)
        slot = (slot + 1) & mask;
    m_slots[slot] = {m_stamp, qint32(place)};
    ++m_held;
}

qsizetype Transfer_Reader::Field_Names::Find(QStringView name, const QVector<Transfer_Field>& fields) const
{
    name = name.trimmed();
    const auto same = [name, &fields](qsizetype place) {
        return QStringView(fields[place].name).trimmed().compare(name, Qt::CaseInsensitive) == 0;
    };
    if (m_following) {
        for (qsizetype place = 0; place < fields.size(); ++place)
            if (same(place))
                return place;
        return -1;
    }
    const qsizetype mask = m_slots.size() - 1;
    for (qsizetype slot = foldedHash(name) & mask; m_slots[slot].stamp == m_stamp; slot = (slot + 1) & mask)
        if (same(m_slots[slot].place))
            return m_slots[slot].place;
    return -1;
}

qsizetype Transfer_Reader::Field_Names::Find_Or_Add(const QString& name, const QVector<Transfer_Field>& fields)
{
    const qsizetype place = fields.size();
    if (m_following) {
        // The names of the entry before it, held once each: the same name
        // in the same place is none of the names before it.
        if (place < m_pattern.size() && name.size() == m_pattern[place].size()
            && std::memcmp(name.constData(), m_pattern[place].constData(), size_t(name.size()) * sizeof(QChar)) == 0)
            return -1;
        m_following = false;
        m_pattern.resize(place);
        // The probe wraps by a mask: the slots are a power of two.
        if (m_slots.size() < 2 * (place + 1))
            m_slots = QVector<Slot>(qsizetype(std::bit_ceil(size_t(qMax<qsizetype>(64, 4 * (place + 1))))));
        for (qsizetype before = 0; before < place; ++before)
            hold(fields[before].name, before);
    }
    if (const qsizetype given = Find(name, fields); given >= 0)
        return given;
    if (2 * (m_held + 1) > m_slots.size()) {
        m_slots = QVector<Slot>(2 * m_slots.size());
        m_held = 0;
        for (qsizetype before = 0; before < place; ++before)
            hold(fields[before].name, before);
    }
    hold(name, place);
    m_pattern.append(name);
    return -1;
}

void Transfer_Reader::Open_Entry::Begin(int at, bool begun_broken, int before)
{
    values = Transfer_Record();
    line = at;
    names.Clear();
    broken = begun_broken;
    twice.clear();
    cut_field = 0;
    misquoted = false;
    earlier.clear();
    break_line = begun_broken ? 0 : before;
    in_doubt = false;
    at_record_level = false;
    after_lists = false;
}

void Transfer_Reader::Open_Entry::Add(Transfer_Field&& field)
{
    const qsizetype given = names.Find_Or_Add(field.name, values->fields);
    if (given >= 0) {
        if (values->fields[given].value == field.value)
            return;
        if (twice.isEmpty())
            twice = field.name.trimmed();
        Split();
        names.Find_Or_Add(field.name, values->fields);
    }
    values->fields.append(std::move(field));
}

void Transfer_Reader::Open_Entry::Split()
{
    earlier.append(std::move(*values));
    values = Transfer_Record();
    names.Clear();
    broken = true;
    after_lists = false;
}

bool Transfer_Reader::Open_Entry::Empty() const
{
    return values->fields.isEmpty() && values->sub_tables.isEmpty() && earlier.isEmpty();
}

void Transfer_Reader::beginRecord(bool broken)
{
    // A record that never ended is left out.
    dropRecord(m_prev_line);
    m_record.Begin(m_this_line, broken, 0);
}

void Transfer_Reader::beginSubRow(bool broken, bool in_doubt)
{
    const int before = m_sub_row.values ? m_sub_row.line : 0;
    dropSubRow(m_prev_line);
    m_sub_row.Begin(m_this_line, broken, before);
    m_sub_row.in_doubt = in_doubt;
    if (!broken)
        ++m_list_begun;
}

void Transfer_Reader::openList(QString name, qint64 stated)
{
    m_sub_table = Transfer_Sub_Table{std::move(name), {}};
    m_list_stated = stated;
    m_list_begun = 0;
}

bool Transfer_Reader::placeInDoubt() const
{
    // A list that gives no count cannot show that its rows are over.
    return m_record.broken || (m_list_stated >= 0 ? m_list_begun >= m_list_stated : m_list_begun > 0);
}

namespace {

QString columnKey(QStringView name)
{
    return name.trimmed().toString().toUpper();
}

// Whether the record gives a field of that name, in any letter case.
bool gives(const Transfer_Record& record, QStringView field)
{
    field = field.trimmed();
    return std::any_of(record.fields.cbegin(), record.fields.cend(), [field](const Transfer_Field& given) {
        return QStringView(given.name).trimmed().compare(field, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

bool Transfer_Reader::tableHas(QStringView field) const
{
    if (m_columns) {
        const auto table = m_columns->of_table.constFind(columnKey(m_table));
        if (table != m_columns->of_table.cend())
            return table->contains(columnKey(field));
    }
    if (!m_record.values)
        return false;
    if (m_record.names.Find(field, m_record.values->fields) >= 0)
        return true;
    // Each record that ran into the open one gave its fields too.
    return std::any_of(m_record.earlier.cbegin(), m_record.earlier.cend(),
                       [field](const Transfer_Record& earlier) { return gives(earlier, field); });
}

std::optional<bool> Transfer_Reader::givenListHas(const QString& list, QStringView field) const
{
    if (!m_columns)
        return std::nullopt;
    const QString key = columnKey(field);
    const QString name = columnKey(list);
    if (!name.isEmpty()) {
        const auto columns = m_columns->of_table.constFind(name);
        if (columns == m_columns->of_table.cend())
            return std::nullopt;
        return columns->contains(key);
    }
    const auto lists = m_columns->lists.constFind(columnKey(m_table));
    if (lists == m_columns->lists.cend())
        return std::nullopt;
    for (const QString& own : *lists)
        if (m_columns->of_table.value(own).contains(key))
            return true;
    return false;
}

bool Transfer_Reader::listHas(const QString& list, QStringView field) const
{
    if (const std::optional<bool> given = givenListHas(list, field))
        return *given;
    // The rows of the list that the record holds, and those it left out.
    const auto of_list = [&list](const QString& name) { return name.compare(list, Qt::CaseInsensitive) == 0; };
    const auto any_gives = [field](const QVector<Transfer_Record>& rows) {
        return std::any_of(rows.cbegin(), rows.cend(), [field](const Transfer_Record& row) { return gives(row, field); });
    };
    if (m_sub_table && of_list(m_sub_table->name) && any_gives(m_sub_table->rows))
        return true;
    if (m_record.values)
        for (const Transfer_Sub_Table& closed : m_record.values->sub_tables)
            if (of_list(closed.name) && any_gives(closed.rows))
                return true;
    for (const Unread_Lines& run : unreadWithin(m_record.line))
        if (run.row && run.record && of_list(run.table) && (gives(*run.record, field) || any_gives(run.also)))
            return true;
    return false;
}

Transfer_Reader::Place Transfer_Reader::placeOf(const QVector<Transfer_Field>& fields) const
{
    const QString& list = m_sub_table ? m_sub_table->name : QString();
    qsizetype record = 0;
    qsizetype row = 0;
    for (const Transfer_Field& field : fields) {
        const bool of_table = tableHas(field.name);
        const bool of_list = listHas(list, field.name);
        record += of_table && !of_list;
        row += of_list && !of_table;
    }
    return record > row ? Place::Record : row > record ? Place::Row : Place::Unknown;
}

void Transfer_Reader::rowIsRecord()
{
    Open_Entry row = std::move(m_sub_row);
    m_sub_row.values.reset();
    dropRecord(row.line - 1);
    m_record = std::move(row);
    m_record.break_line = 0;
    m_record.in_doubt = m_record.at_record_level = false;
}

void Transfer_Reader::joinRun(int first, int last)
{
    for (qsizetype n = m_unread.size(); n-- > 0;) {
        if (m_unread[n].first == first) {
            Unread_Lines run = m_unread[n];
            run.last = last;
            noteUnread(std::move(run));
            return;
        }
    }
}

bool Transfer_Reader::unreadSince(int first) const
{
    return !m_unread.isEmpty() && m_unread.last().last >= first;
}

void Transfer_Reader::endTable()
{
    if (!m_table.isEmpty() && m_stated >= 0 && m_stated != m_read)
        m_miscounts.append({m_table, m_table_line, m_stated, m_read});
    m_table.clear();
    m_stated = -1;
    m_read = 0;
}

void Transfer_Reader::takeField(Transfer_Field&& field, bool whole)
{
    Open_Entry* entry = nullptr;
    if (m_sub_table) {
        // A field where a row's begin line belongs begins a row without it.
        if (!m_sub_row.values) {
            if (field.name.isEmpty()) {
                m_record.broken = true;
                return;
            }
            beginSubRow(true, placeInDoubt());
        }
        // A row whose place is in doubt is told from a record by all its
        // fields, at its end or at a list line within it.
        entry = &m_sub_row;
    } else {
        if (!m_record.values) {
            if (field.name.isEmpty()) {
                skipLine();
                return;
            }
            // Fields with nothing begun are a record whose begin line was lost.
            beginRecord(true);
        } else if (m_record.after_lists && !field.name.isEmpty()) {
            // A field after the record's lists begins the next record, whose
            // begin line and the end line before it were lost.
            m_record.Split();
        }
        entry = &m_record;
    }
    if (!whole) {
        entry->broken = true;
        if (entry->cut_field == 0)
            entry->cut_field = m_this_line;
    }
    if (!field.name.isEmpty())
        entry->Add(std::move(field));
}

void Transfer_Reader::takeBegin()
{
    if (m_sub_table) {
        // A row without its end line is left out; one that held nothing was
        // a begin line given again.
        bool at_record_level = false;
        if (m_sub_row.values && m_sub_row.Empty() && !m_sub_row.broken && !unreadSince(m_sub_row.line)) {
            const int line = m_sub_row.line;
            at_record_level = m_sub_row.at_record_level;
            m_sub_row.values.reset();
            --m_list_begun;
            noteUnread({line, line, QString(), std::nullopt, false, false});
        }
        beginSubRow(false, placeInDoubt() || at_record_level);
        m_sub_row.at_record_level = at_record_level;
        return;
    }
    if (m_record.values && m_record.Empty() && !m_record.broken && !unreadSince(m_record.line)) {
        // A record that held nothing: its begin line was given again.
        const int line = m_record.line;
        m_record.values.reset();
        noteUnread({line, line, QString(), std::nullopt, false, false});
    }
    if (m_record.values) {
        // Where the record's end, or a list's line, belongs: a row of a list
        // whose line was lost, or the next record. The fields tell which.
        m_record.broken = true;
        openList(QString(), -1);
        beginSubRow(false, true);
        m_sub_row.at_record_level = true;
        return;
    }
    beginRecord(false);
}

std::optional<Transfer_Reader::Item> Transfer_Reader::takeEnd()
{
    if (m_sub_table && m_sub_row.values && m_sub_row.in_doubt && !m_sub_row.Empty()
        && placeOf(m_sub_row.values->fields) == Place::Record) {
        // Its fields are the table's: the next record, ended here.
        rowIsRecord();
    }
    if (m_sub_table && m_sub_row.values) {
        const bool empty = m_sub_row.Empty();
        if (empty && m_sub_row.at_record_level) {
            // The record's end, after the next one's begin line: the two
            // were swapped.
            m_sub_row.values.reset();
            dropRecord(m_this_line);
        } else if (empty && m_sub_row.break_line > 0) {
            // A row begun where the one before it broke, holding nothing:
            // its end and begin lines were swapped, and the lines are that
            // row's.
            joinRun(m_sub_row.break_line, m_this_line);
            m_sub_row.values.reset();
        } else if (m_sub_row.broken || (empty && unreadSince(m_sub_row.line))) {
            // Damage, or nothing but lines not understood: no row of the file.
            dropSubRow(m_this_line);
        } else {
            m_sub_table->rows.append(std::move(*m_sub_row.values));
            m_sub_row.values.reset();
        }
        return std::nullopt;
    }
    if (m_sub_table) {
        // Where a row's begin or the list's end belongs: a row's end given
        // again, or the record's end after a list's end was lost. After the
        // rows its line counts it is the record's; before them the next
        // record's fields tell.
        m_record.broken = true;
        if (m_list_stated >= 0 && m_list_begun >= m_list_stated)
            dropRecord(m_this_line);
        return std::nullopt;
    }
    if (!m_record.values) {
        skipLine();
        return std::nullopt;
    }
    const bool empty = m_record.Empty();
    if (!m_table.isEmpty() && !m_record.broken && !(empty && unreadSince(m_record.line))) {
        ++m_read;
        Item item{m_table, std::move(*m_record.values), unreadWithin(m_record.line), m_record.line};
        m_record.values.reset();
        return item;
    }
    dropRecord(m_this_line);   // its end line too
    return std::nullopt;
}

void Transfer_Reader::takeListBegin(QStringView line)
{
    if (m_sub_table && m_sub_row.values) {
        if (m_sub_row.in_doubt && m_sub_row.Empty()) {
            // A row's begin line before its list's line: it is the list's
            // first row, in a record that is not whole.
            Open_Entry row = std::move(m_sub_row);
            m_sub_row.values.reset();
            m_record.broken = true;
            closeSubTable(m_prev_line);
            openList(elementName(line), statedCount(line));
            m_list_begun = 1;
            m_sub_row = std::move(row);
            m_sub_row.in_doubt = m_sub_row.at_record_level = false;
            return;
        }
        // A list within a row: the row was the next record, begun where the
        // record's end belonged, or the row's end and its list's end were
        // lost. It was a record when its fields are the table's, or, when
        // they do not tell, when it began in doubt.
        const QVector<Transfer_Field>& fields = m_sub_row.values->fields;
        const Place place = fields.isEmpty() ? Place::Unknown : placeOf(fields);
        if (m_sub_row.earlier.isEmpty() && !fields.isEmpty()
            && (place == Place::Record || (place == Place::Unknown && m_sub_row.in_doubt)))
            rowIsRecord();
        else
            m_record.broken = true;
    } else if (m_sub_table) {
        // The list before it lost its end.
        m_record.broken = true;
    }
    // A list with no record begun is of a record whose begin line and
    // fields were lost.
    if (!m_record.values)
        beginRecord(true);
    closeSubTable(m_prev_line);
    openList(elementName(line), statedCount(line));
}

void Transfer_Reader::takeListEnd()
{
    if (!m_sub_table) {
        skipLine();
        return;
    }
    closeSubTable(m_prev_line);
    m_record.after_lists = true;
}

std::optional<Transfer_Reader::Item> Transfer_Reader::takeLine(QStringView line, QStringView tag)
{
    const auto is = [tag](const char* name) { return isTag(tag, QLatin1StringView(name)); };
    if (is("<FIELD")) {
        if (std::optional<Read_Field> field = fieldOf(line, tag)) {
            takeField(std::move(field->field), field->whole);
            if (field->misquoted)
                noteMisquoted();
        } else {
            skipLine();
        }
    } else if (is("<RECORD")) {
        takeBegin();
    } else if (is("</RECORD")) {
        return takeEnd();
    } else if (is("<SUBTABLE")) {
        takeListBegin(line);
    } else if (is("</SUBTABLE")) {
        takeListEnd();
    } else if (is("<TABLE")) {
        dropRecord(m_prev_line);
        endTable();
        m_table = elementName(line);
        if (!m_table.isEmpty())
            m_last_table = m_table;
        m_table_line = m_this_line;
        m_stated = statedCount(line);
    } else if (is("</TABLE")) {
        dropRecord(m_prev_line);
        endTable();
    } else if (is("</XML")) {
        dropRecord(m_prev_line);
        endTable();
        m_final_line = true;
    } else if (!is("<XML")) {
        skipLine();    // no tag of the format
    }
    return std::nullopt;
}

std::optional<Transfer_Reader::Item> Transfer_Reader::Next()
{
    while (std::optional<QString> read = XML_Read(kLineCap)) {
        if (m_salt_read)
            continue;
        const QStringView line = *read;
        // A blank line is no line of the file: on its own it is never one
        // not understood, nor does it stand after the final line.
        if (line.isEmpty())
            continue;
        const QStringView tag = tagOf(line);
        m_final_line = false;
        m_prev_line = m_this_line;
        m_this_line = m_line_number;

        // A record is given once the next line of the format shows where it
        // stood: a list's end after it shows that it was a row, its list's
        // line and its record's end lost.
        bool next_tag = false;
        if (m_held) {
            if (isTag(tag, QLatin1StringView("</SUBTABLE"))) {
                Item row = std::move(*m_held);
                m_held.reset();
                noteUnread({row.first_line, m_this_line, row.table, std::move(row.record), false, false});
                continue;
            }
            next_tag = tag.startsWith(u'<') && !isTag(tag, QLatin1StringView("<XML"));
        }
        std::optional<Item> ended = takeLine(line, tag);
        if (next_tag) {
            std::optional<Item> given = std::move(m_held);
            m_held = std::move(ended);
            return given;
        }
        if (ended)
            m_held = std::move(ended);
    }
    if (m_held)
        return std::exchange(m_held, std::nullopt);
    // A record that the end of the file cut off is left out.
    if (m_record.values)
        m_final_line = false;
    m_ends_in_record = m_record.values && !m_damaged;
    dropRecord(m_this_line);
    endTable();
    // It is told as cut off, not as lines not understood, and so is a line
    // that the end cut in two within it.
    if (m_ends_in_record)
        m_unread.last().cut_off = true;
    return std::nullopt;
}

bool Transfer_Reader::Damaged() const
{
    return m_damaged;
}

int Transfer_Reader::Skipped_Lines() const
{
    int lines = 0;
    for (const Unread_Lines& run : m_unread)
        if (!run.cut_off)
            lines += run.Lines();
    return lines;
}

bool Transfer_Reader::Complete() const
{
    return m_final_line && !m_damaged;
}

} // namespace modTOOLS
