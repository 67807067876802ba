// The transfer-file reader against mutated files: cut, changed, spliced,
// with tags out of place, salt lines anywhere, CR LF line ends, random
// bytes, and now and then a line far over the cap. Every reading must end,
// every record it gives must be whole and name its table, every line
// counted as not understood must be named, once, and every row left out
// must be named: given with its record, or within a run of lines named.
// Field lines are never named as lines only: they are a record or a row
// left out, named by their fields; a record left out after a table line
// names a table; no record or row with no field is given unless the file
// held one.
//
//   transfer_reader_fuzz [inputs=100000] [seed=20250301]

#include "exchange/core/transfer_mutations.h"
#include "peak_memory.h"

#include "exchange/core/transfer_file.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/version.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <cstdio>
#include <cstdlib>

using namespace modTOOLS;

namespace {

QString randomText(QRandomGenerator& random)
{
    static const QString specials = QStringLiteral("&<>'\"\t =/;`\\") + QStringLiteral("&lt;&amp;&APOS;");
    QString text;
    for (int n = random.bounded(30); n > 0; --n) {
        switch (random.bounded(5)) {
        case 0:
            text += specials[random.bounded(specials.size())];
            break;
        case 1:
            text += QChar(char16_t(random.bounded(0x20, 0x7F)));
            break;
        case 2:
            text += QChar(char16_t(random.bounded(0xA0, 0xD7FF)));
            break;
        case 3:
            text += QString::fromUcs4(U"\U0001F600\U0001F914\U00010348").at(random.bounded(6));
            break;
        default:
            text += QChar(char16_t(random.bounded(0x20)));
            break;
        }
    }
    // A lone surrogate does not survive UTF-8; the line breaks of a plain
    // file are the writer's caller's to keep out.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text[i];
            out += text[++i];
        } else if (!text[i].isSurrogate() && text[i] != u'\n' && text[i] != u'\r')
            out += text[i];
    }
    return out;
}

Transfer_Record randomRecord(QRandomGenerator& random, bool withSubs)
{
    Transfer_Record record;
    // The writer gives each column once: a name given twice is records run together.
    for (int n = random.bounded(6); n > 0; --n)
        record.fields.append({QStringLiteral("F%1_%2").arg(n).arg(random.bounded(100)), random.bounded(-3, 20), randomText(random)});
    if (withSubs) {
        for (int n = random.bounded(3); n > 0; --n) {
            Transfer_Sub_Table sub{QStringLiteral("ZREF_%1").arg(random.bounded(9)), {}};
            for (int r = random.bounded(3); r > 0; --r)
                sub.rows.append(randomRecord(random, false));
            record.sub_tables.append(sub);
        }
    }
    return record;
}

struct Sample
{
    QByteArray bytes;
    int records = 0;
    QVector<Transfer_Reader::Item> items;
};

Sample randomFile(QRandomGenerator& random)
{
    Sample sample;
    QBuffer buffer(&sample.bytes);
    buffer.open(QIODevice::WriteOnly);
    Transfer_Writer writer(buffer, random.bounded(2) ? QString::number(random.bounded(12345678, 100000000)) : QString());
    writer.Begin();
    for (int t = random.bounded(1, 4); t > 0; --t) {
        const QString table = QStringLiteral("TABLE_%1").arg(t);
        const int rows = random.bounded(4);
        writer.Begin_Table(table, rows);
        for (int r = 0; r < rows; ++r) {
            Transfer_Record record = randomRecord(random, true);
            writer.Write_Record(record);
            sample.items.append({table, record, {}});
        }
        writer.End_Table();
    }
    writer.Finish();
    return sample;
}

QByteArray mutated(const Sample& sample, QRandomGenerator& random)
{
    static const char kAlphabet[] = "<>/='\" \t\r\n&;ABCDEFLRSTUXabc0123456789+\x00\x80\xff\xc3\xe2";
    static const Transfer_Damage_Kit kit{
        QByteArray(kAlphabet, sizeof(kAlphabet) - 1),
        {"<RECORD>\n", "</RECORD>\n", "<SUBTABLE name='S' records=1>\n", "</SUBTABLE>\n",
         "<TABLE name='T' records=1>\n", "</TABLE>\n", "</XML>\n", "<XML name='Holdvex'>\n", "SALT:PwSzlEd/6iw=\n",
         "SALT:\n", "<FIELD name='F' kind=1 value='v' />\n", "<FIELD />\n", "<FIELD name= kind= value=\n", "\n", "\r\n"},
        16, 8, 64, 2000};
    QByteArray input = sample.bytes;
    for (int step = random.bounded(1, 4); step > 0 && !input.isEmpty(); --step)
        Damage_Transfer_File(input, Transfer_Damage(random.bounded(8)), random, kit);
    return input;
}

[[noreturn]] void fail(const char* what, qint64 input)
{
    std::fprintf(stderr, "input %lld: %s\n", static_cast<long long>(input), what);
    std::exit(1);
}

// What a reading gave: its records, the rows they kept, and the rows left
// out of them that came with them.
struct Given
{
    qint64 records = 0;
    qint64 rows_kept = 0;
    qint64 empty = 0;   // records and rows given with no field
    QVector<Transfer_Reader::Unread_Lines> unread_rows;
};

// The lines of a file as the reader numbers them: a last line without its
// line feed is one too.
QList<QByteArray> linesOf(const QByteArray& data)
{
    QList<QByteArray> lines = data.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    if (!lines.isEmpty() && lines[0].startsWith("\xEF\xBB\xBF"))
        lines[0].remove(0, 3);
    return lines;
}

// Whether a plain line's tag is the one given, as the reader takes tags.
bool hasTag(const QByteArray& raw, const char* name)
{
    const QString line = QString::fromUtf8(raw).trimmed();
    qsizetype end = line.indexOf(u' ');
    if (end < 0)
        end = line.indexOf(u'>');
    const QStringView tag = end < 0 ? QStringView(line) : QStringView(line).first(end);
    return tag.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
}

// Whether a plain line's tag is that of a record or row, apart from it.
bool isRecordTag(const QByteArray& raw)
{
    return hasTag(raw, "<RECORD");
}

// Whether a plain line is a table line that gives a name: from the first
// "=" to the next blank or the final ">", apostrophes aside.
bool namesTable(const QByteArray& raw)
{
    if (!hasTag(raw, "<TABLE"))
        return false;
    const QString line = QString::fromUtf8(raw).trimmed();
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    QString name = line.sliced(equals + 1).section(u' ', 0, 0);
    if (name.endsWith(u'>'))
        name.chop(1);
    name.remove(u'\'');
    return !name.isEmpty();
}

// Whether a plain line is a field line that gives a name, as the reader
// takes one: after the tag, without the last two characters, a name from
// the first "=" to the next blank, apostrophes aside.
bool isNamedField(const QByteArray& raw)
{
    if (!hasTag(raw, "<FIELD"))
        return false;
    const QString line = QString::fromUtf8(raw).trimmed();
    qsizetype tag = line.indexOf(u' ');
    if (tag < 0)
        tag = line.indexOf(u'>');
    QStringView rest = QStringView(line).sliced(tag < 0 ? line.size() : tag);
    rest = rest.size() >= 2 ? rest.first(rest.size() - 2).trimmed() : QStringView();
    const qsizetype equals = rest.indexOf(u'=');
    if (equals < 0)
        return false;
    const qsizetype end = rest.indexOf(u' ', equals + 1);
    QString name = rest.sliced(equals + 1, (end < 0 ? rest.size() : end) - equals - 1).toString();
    name.remove(u'\'');
    return !name.isEmpty();
}

// The runs of lines not understood lie in the file in its order, one after
// the other, and the count is the lines they name but the cut record's.
// Each row left out came with its record. In a plain file read whole,
// every record or row line began a record given, a row kept, or lies in a
// run named: nothing the reader began was dropped unnamed. Whether that
// last check could be made.
bool checkNamed(const QByteArray& data, const Transfer_Reader& reader, const Given& given, qint64 input)
{
    const QList<QByteArray> lines = linesOf(data);
    const QVector<Transfer_Reader::Unread_Lines>& unread = reader.Unread();
    int named = 0;
    int after = 0;
    QVector<Transfer_Reader::Unread_Lines> rows;
    for (qsizetype n = 0; n < unread.size(); ++n) {
        const Transfer_Reader::Unread_Lines& run = unread[n];
        if (run.first <= after || run.last < run.first || run.last > lines.size())
            fail("runs of lines not understood out of place", input);
        if (run.cut_off && n + 1 < unread.size())
            fail("a record cut off before the last run", input);
        if (run.row && (!run.record || run.cut_off))
            fail("a row left out without its row", input);
        named += run.cut_off ? 0 : run.Lines();
        if (run.row)
            rows << run;
        after = run.last;
    }
    if (named != reader.Skipped_Lines())
        fail("lines counted as not understood that are not named", input);
    if (rows.size() != given.unread_rows.size())
        fail("a row left out that did not come with its record", input);
    for (qsizetype r = 0; r < rows.size(); ++r)
        if (rows[r].first != given.unread_rows[r].first || rows[r].last != given.unread_rows[r].last)
            fail("a row left out that came with another record", input);

    if (reader.Damaged())
        return false;
    for (const QByteArray& line : lines)
        if (Is_Salt_Line(QByteArrayView(line).trimmed()))
            return false;   // enciphered lines tell no tags here
    qint64 started = 0;
    qint64 in_runs = 0;
    qsizetype run = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!isRecordTag(lines[n]))
            continue;
        ++started;
        while (run < unread.size() && unread[run].last < n + 1)
            ++run;
        if (run < unread.size() && unread[run].first <= n + 1)
            ++in_runs;
    }
    if (started != given.records + given.rows_kept + in_runs)
        fail("a record or row left out unnamed", input);

    // The lines of a run that holds no record are no record's fields; a
    // record left out after a table line names a table.
    qsizetype table_line = -1;
    for (qsizetype n = 0; n < lines.size() && table_line < 0; ++n)
        if (namesTable(lines[n]))
            table_line = n + 1;
    for (const Transfer_Reader::Unread_Lines& lines_run : unread) {
        if (!lines_run.record) {
            for (int n = lines_run.first; n <= lines_run.last; ++n)
                if (isNamedField(lines[n - 1]))
                    fail("a record's fields named only as lines", input);
        } else if (!lines_run.row && lines_run.table.isEmpty() && table_line >= 0 && table_line < lines_run.first)
            fail("a record left out after a table line named outside any table", input);
    }
    // A record or row with no field is one the file held: its begin line
    // right before its end line, and no field line before them that an
    // open record or row would have taken. One that held lines not
    // understood is damage.
    // A header line within the file is passed over, as a blank line is.
    const auto passed = [](const QByteArray& line) {
        return QByteArrayView(line).trimmed().isEmpty() || hasTag(line, "<XML");
    };
    qint64 held = 0;
    QByteArray before;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (passed(lines[n]))
            continue;
        if (isRecordTag(lines[n]) && !isNamedField(before)) {
            qsizetype next = n + 1;
            while (next < lines.size() && passed(lines[next]))
                ++next;
            held += next < lines.size() && hasTag(lines[next], "</RECORD");
        }
        before = lines[n];
    }
    if (given.empty > held)
        fail("a record or row with no field given that the file did not hold", input);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    App::Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION));
    const qint64 inputs = argc > 1 ? std::atoll(argv[1]) : 100000;
    const quint32 seed = argc > 2 ? quint32(std::strtoul(argv[2], nullptr, 10)) : 20250301u;
    QRandomGenerator random(seed);

    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0, records = 0, accepted = 0, damaged = 0, complete = 0, skipped = 0, longest = 0;
    qint64 rows_left_out = 0, checked_by_tag = 0;
    Sample sample = randomFile(random);
    for (qint64 input = 0; input < inputs; ++input) {
        if (input % 50 == 0) {
            sample = randomFile(random);
            // The unchanged file reads back record for record.
            QBuffer buffer(&sample.bytes);
            buffer.open(QIODevice::ReadOnly);
            Transfer_Reader reader(buffer);
            if (!reader.Read_Header())
                fail("a written file was refused", input);
            for (const Transfer_Reader::Item& expected : sample.items) {
                const std::optional<Transfer_Reader::Item> item = reader.Next();
                if (!item || item->table != expected.table || !(item->record == expected.record))
                    fail("a written record did not come back", input);
            }
            if (reader.Next() || !reader.Complete() || reader.Skipped_Lines() != 0)
                fail("a written file did not end cleanly", input);
        }

        // Now and then a line of 100 MB, which must end the reading at the cap.
        if (input % 20000 == 19999) {
            Endless_Line device(sample.bytes.left(sample.bytes.indexOf('\n', 20) + 1) + "<FIELD name='P' value='",
                                100 * 1024 * 1024);
            Transfer_Reader reader(device);
            reader.Read_Header();
            while (reader.Next()) {
            }
            if (device.handedOut() > Transfer_Reader::kLineCap + 1024 * 1024)
                fail("a long line was read beyond the cap", input);
            if (reader.Damaged())
                ++damaged;
            bytes += device.handedOut();
            continue;
        }

        QByteArray data = mutated(sample, random);
        bytes += data.size();
        longest = qMax<qint64>(longest, data.size());
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        Transfer_Reader reader(buffer);
        const bool header = reader.Read_Header();
        accepted += header;
        Given given;
        while (const std::optional<Transfer_Reader::Item> item = reader.Next()) {
            if (item->table.isEmpty())
                fail("a record without its table", input);
            for (const Transfer_Field& field : item->record.fields) {
                if (field.name.isEmpty())
                    fail("a field without its name", input);
            }
            ++given.records;
            given.empty += item->record.fields.isEmpty() && item->record.sub_tables.isEmpty();
            for (const Transfer_Sub_Table& sub : item->record.sub_tables) {
                given.rows_kept += sub.rows.size();
                for (const Transfer_Record& row : sub.rows) {
                    given.empty += row.fields.isEmpty();
                    QSet<QString> names;
                    for (const Transfer_Field& field : row.fields)
                        names.insert(field.name.trimmed().toUpper());
                    if (names.size() != row.fields.size())
                        fail("a row given with a field twice", input);
                }
            }
            QSet<QString> names;
            for (const Transfer_Field& field : item->record.fields)
                names.insert(field.name.trimmed().toUpper());
            if (names.size() != item->record.fields.size())
                fail("a record given with a field twice", input);
            for (const Transfer_Reader::Unread_Lines& run : item->unread_within)
                if (run.row)
                    given.unread_rows << run;
        }
        records += given.records;
        rows_left_out += given.unread_rows.size();
        if (header)
            checked_by_tag += checkNamed(data, reader, given, input);
        if (reader.Next())
            fail("reading went on after its end", input);
        damaged += reader.Damaged();
        complete += reader.Complete();
        skipped += reader.Skipped_Lines();
    }
    std::printf("inputs %lld, seed %u, %.1f s, %.1f MB read (largest mutated input %lld bytes)\n",
                static_cast<long long>(inputs), seed, double(timer.elapsed()) / 1000.0, double(bytes) / 1e6,
                static_cast<long long>(longest));
    std::printf("headers accepted %lld, records %lld, complete files %lld, damaged %lld, skipped lines %lld\n",
                static_cast<long long>(accepted), static_cast<long long>(records), static_cast<long long>(complete),
                static_cast<long long>(damaged), static_cast<long long>(skipped));
    std::printf("rows left out with their records %lld, plain files whose every record line was found %lld\n",
                static_cast<long long>(rows_left_out), static_cast<long long>(checked_by_tag));
    std::printf("peak resident memory %.1f MB\n", Peak_Resident_MB());
    return 0;
}
