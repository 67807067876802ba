#include "exchange/core/transfer_file.h"

#include "exchange/core/left_out.h"
#include "shell/core/ProgramIdentity.h"

#include <QIODevice>
#include <QStringEncoder>
#include <algorithm>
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

QString XML_Safe(const QString& value)
{
    qsizetype at = 0;
    while (at < value.size() && !needsEscape(value[at].unicode()))
        ++at;
    if (at == value.size())
        return value;   // the common case, photos and notes included
    QString out = value.left(at);
    out.reserve(value.size() + 16);
    for (; at < value.size(); ++at) {
        const QChar c = value[at];
        switch (c.unicode()) {
        case u'&': out += QLatin1StringView("&amp;"); break;
        case u'<': out += QLatin1StringView("&lt;"); break;
        case u'>': out += QLatin1StringView("&gt;"); break;
        case u'\'': out += QLatin1StringView("&apos;"); break;
        case u'"': out += QLatin1StringView("&quot;"); break;
        default:
            if (isLineControl(c.unicode()))
                out += QLatin1StringView("&#") + QString::number(c.unicode()) + QLatin1Char(';');
            else
                out += c;
        }
    }
    return out;
}

// One pass gives what the replacements of "&lt;", "&gt;", "&apos;",
// "&quot;", the control references and lastly "&amp;" give one after the
// other: an entity holds no other "&", so no two overlap, and only the
// ampersand, replaced last, could have made a new one. Entities are taken in
// any letter case. Only the references that the writer writes are read, so
// a file of an older writer, which had none, reads as it did.
QString XML_UnSafe(const QString& escaped)
{
    QStringView value = escaped;
    if (value.startsWith(u'\''))
        value = value.size() >= 2 ? value.sliced(1, value.size() - 2) : QStringView();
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

// ---------------------------------------------------------------- limit

// A surrogate pair is four bytes, a lone surrogate becomes a replacement
// character of three.
qsizetype Utf8_Size(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t u = text[at].unicode();
        if (QChar::isHighSurrogate(u) && at + 1 < text.size() && QChar::isLowSurrogate(text[at + 1].unicode())) {
            bytes += 4;
            ++at;
        } else {
            bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        }
    }
    return bytes;
}

bool Fits_Transfer_File(const QString& value)
{
    // Escaped, a UTF-16 unit takes six bytes at most ("&quot;").
    constexpr qsizetype kMostBytesPerUnit = 6;
    if (value.size() <= kLongestTransferValue / kMostBytesPerUnit)
        return true;
    return Utf8_Size(XML_Safe(value)) <= kLongestTransferValue;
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
// ("name=... value=...") still gives its value.
std::optional<Transfer_Field> fieldOf(QStringView line, QStringView tag)
{
    QStringView rest = line.sliced(tag.size());
    rest = rest.size() >= 2 ? rest.first(rest.size() - 2).trimmed() : QStringView();
    const qsizetype equals = rest.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const qsizetype name_end = rest.indexOf(u' ', equals + 1);
    Transfer_Field field;
    field.name = withoutApostrophes(rest.sliced(equals + 1, (name_end < 0 ? rest.size() : name_end) - equals - 1));
    if (field.name.isEmpty())
        return std::nullopt;
    if (name_end < 0)
        return field;
    const qsizetype code_equals = rest.indexOf(u'=', name_end);
    if (code_equals < 0)
        return field;
    if (rest.sliced(name_end, code_equals - name_end).trimmed().compare(QLatin1StringView("value"), Qt::CaseInsensitive)
        == 0) {
        field.value = XML_UnSafe(rest.sliced(code_equals + 1).toString());
        return field;
    }
    const qsizetype code_end = rest.indexOf(u' ', code_equals + 1);
    field.kind = rest.sliced(code_equals + 1, (code_end < 0 ? rest.size() : code_end) - code_equals - 1).toInt();
    if (code_end < 0)
        return field;
    const qsizetype value_equals = rest.indexOf(u'=', code_end);
    if (value_equals >= 0)
        field.value = XML_UnSafe(rest.sliced(value_equals + 1).toString());
    return field;
}

} // namespace

Transfer_Reader::Transfer_Reader(QIODevice& in)
    : m_in(in)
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
    // A record or row left out is told whole, with whatever within it was
    // not understood: its run takes the runs noted since it began.
    while (!m_unread.isEmpty() && m_unread.last().first >= run.first)
        m_unread.removeLast();
    // Lines in a row that held no record make one run.
    if (!run.record && !m_unread.isEmpty() && !m_unread.last().record && m_unread.last().last + 1 >= run.first) {
        m_unread.last().last = run.last;
        return;
    }
    if (run.record) {
        // Enough of it to name it by: a photo or a note need not stay.
        run.record->sub_tables.clear();
        for (Transfer_Field& field : run.record->fields)
            field.value.truncate(kNamingLength);
    }
    m_unread.append(std::move(run));
}

QVector<Transfer_Reader::Unread_Lines> Transfer_Reader::unreadRowsSince(int first) const
{
    qsizetype since = m_unread.size();
    while (since > 0 && m_unread[since - 1].first >= first)
        --since;
    QVector<Unread_Lines> rows;
    for (qsizetype n = since; n < m_unread.size(); ++n)
        if (m_unread[n].row)
            rows.append(m_unread[n]);
    return rows;
}

void Transfer_Reader::skipLine()
{
    noteUnread({m_this_line, m_this_line, QString(), std::nullopt, false, false});
}

void Transfer_Reader::dropSubRow(int last)
{
    if (m_sub_row.values && m_sub_table)
        noteUnread(
            {m_sub_row.line, last, m_sub_table->name, std::move(m_sub_row.values), true, false, m_sub_row.twice});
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

void Transfer_Reader::dropRecord(int last)
{
    closeSubTable(last);
    if (m_record.values) {
        if (!m_table.isEmpty())
            ++m_read;
        noteUnread({m_record.line, last, m_table.isEmpty() ? m_last_table : m_table, std::move(m_record.values), false,
                    false, m_record.twice});
    }
    m_record.values.reset();
}

void Transfer_Reader::Open_Entry::Begin(int at, bool begun_broken, int before)
{
    values = Transfer_Record();
    line = at;
    names.clear();
    broken = begun_broken;
    twice.clear();
    break_line = begun_broken ? 0 : before;
}

void Transfer_Reader::Open_Entry::Add(Transfer_Field field)
{
    const QString key = field.name.trimmed().toUpper();
    if (names.contains(key)) {
        if (twice.isEmpty())
            twice = field.name.trimmed();
        broken = true;
    }
    names.insert(key);
    values->fields.append(std::move(field));
}

void Transfer_Reader::beginRecord(bool broken)
{
    const int before = m_record.values ? m_record.line : 0;
    // A record that never ended is left out.
    dropRecord(m_prev_line);
    m_record.Begin(m_this_line, broken, before);
}

void Transfer_Reader::beginSubRow(bool broken)
{
    const int before = m_sub_row.values ? m_sub_row.line : 0;
    dropSubRow(m_prev_line);
    m_sub_row.Begin(m_this_line, broken, before);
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

std::optional<Transfer_Reader::Item> Transfer_Reader::Next()
{
    const auto is = [](QStringView tag, const char* name) { return isTag(tag, QLatin1StringView(name)); };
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

        if (is(tag, "<FIELD")) {
            std::optional<Transfer_Field> field = fieldOf(line, tag);
            if (!field) {
                skipLine();
                continue;
            }
            // Fields with nothing begun are a record or a row whose begin
            // line was lost.
            if (!m_sub_row.values && m_sub_table)
                beginSubRow(true);
            else if (!m_sub_row.values && !m_record.values)
                beginRecord(true);
            if (m_sub_row.values)
                m_sub_row.Add(std::move(*field));
            else
                m_record.Add(std::move(*field));
        } else if (is(tag, "<RECORD")) {
            if (m_sub_table)
                beginSubRow(false);
            else
                beginRecord(false);
        } else if (is(tag, "</RECORD")) {
            if (m_sub_row.values) {
                const bool empty = m_sub_row.values->fields.isEmpty();
                if (empty && m_sub_row.break_line > 0) {
                    // A row begun where the one before it broke, holding
                    // nothing: its end and begin lines were swapped, and the
                    // lines are that row's.
                    joinRun(m_sub_row.break_line, m_this_line);
                    m_sub_row.values.reset();
                } else if (m_sub_row.broken || (empty && unreadSince(m_sub_row.line))) {
                    // Damage, or nothing but lines not understood: no row
                    // of the file.
                    dropSubRow(m_this_line);
                } else {
                    m_sub_table->rows.append(std::move(*m_sub_row.values));
                    m_sub_row.values.reset();
                }
            } else if (m_record.values) {
                closeSubTable(m_prev_line);
                const bool empty = m_record.values->fields.isEmpty() && m_record.values->sub_tables.isEmpty();
                if (empty && m_record.break_line > 0 && !m_record.broken) {
                    joinRun(m_record.break_line, m_this_line);
                    m_record.values.reset();
                } else if (!m_table.isEmpty() && !m_record.broken && !(empty && unreadSince(m_record.line))) {
                    ++m_read;
                    Item item{m_table, std::move(*m_record.values), unreadRowsSince(m_record.line), m_record.line};
                    m_record.values.reset();
                    return item;
                } else {
                    dropRecord(m_this_line);   // its end line too
                }
            } else
                skipLine();
        } else if (is(tag, "<SUBTABLE")) {
            // A sub-table with no record begun is of a record whose begin
            // line and fields were lost.
            if (!m_record.values)
                beginRecord(true);
            closeSubTable(m_prev_line);
            m_sub_table = Transfer_Sub_Table{elementName(line), {}};
        } else if (is(tag, "</SUBTABLE")) {
            if (m_sub_table)
                closeSubTable(m_prev_line);
            else
                skipLine();
        } else if (is(tag, "<TABLE")) {
            dropRecord(m_prev_line);
            endTable();
            m_table = elementName(line);
            if (!m_table.isEmpty())
                m_last_table = m_table;
            m_table_line = m_this_line;
            m_stated = statedCount(line);
        } else if (is(tag, "</TABLE")) {
            dropRecord(m_prev_line);
            endTable();
        } else if (is(tag, "</XML")) {
            dropRecord(m_prev_line);
            endTable();
            m_final_line = true;
        } else if (!is(tag, "<XML"))
            skipLine();    // no tag of the format
    }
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
