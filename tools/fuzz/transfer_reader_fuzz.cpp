// The transfer-file reader against mutated files: cut, changed, spliced,
// with tags out of place, salt lines anywhere, CR LF line ends, random
// bytes, and now and then a line far over the cap. Every reading must end,
// every record it gives must be whole and name its table, every line
// counted as not understood must be named, once, and every row left out
// must be named: given with its record, or within a run of lines named.
// Field lines are never named as lines only: they are a record or a row
// left out, named by their fields; a record left out after a table line
// names a table; no record or row with no field is given unless the file
// held one. The files are written as the export writes them: each record of
// a table gives the same columns (now and then one more, a column another
// database has), the first an id of its own ("ID"), and every list of its
// table; rows give columns of their lists only; a table or a list has 1 to
// 300 columns, now and then a power of two of them. So no
// record is given holding a row's columns only, nor a row holding an id,
// nor a record two ids; every person whose begin line and id line the
// mutation left whole is given, or named by the run that holds them; and
// what is told of the file, runs and records alike, stands in its order:
// the runs within a record after its begin line and before the next one.
//
//   transfer_reader_fuzz [inputs=100000] [seed=20250301]
//
// An input that fails a check is written to transfer_reader_fuzz_failure.txt,
// the first of each kind counted to transfer_reader_fuzz_<kind>.txt, the
// largest input to transfer_reader_fuzz_largest.txt;
// "transfer_reader_fuzz --show <file>" prints what the reader gives of a file.

#include "exchange/core/transfer_mutations.h"
#include "peak_memory.h"

#include "exchange/core/transfer_file.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/version.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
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

// The columns of a table or of a list, as the export gives every record
// or row of it: each once, a record's first its id ("ID").
struct Columns
{
    QStringList names;
    QList<int> kinds;
};

Columns randomColumns(QRandomGenerator& random, const QString& first, const char* prefix, int most)
{
    Columns columns;
    if (!first.isEmpty())
        columns.names << first;
    // Now and then a wide table or list, of up to 300 columns; half of them
    // a power of two, the most that the reader's slots of names hold before
    // they grow.
    int count = random.bounded(first.isEmpty() ? 0 : 1, most);
    if (random.bounded(5) == 0)
        count = (random.bounded(2) ? 16 << random.bounded(5) : random.bounded(1, 301)) - int(columns.names.size());
    for (int n = count; n > 0; --n)
        columns.names << QStringLiteral("%1%2_%3").arg(QLatin1String(prefix)).arg(n).arg(random.bounded(100));
    for (qsizetype n = 0; n < columns.names.size(); ++n)
        columns.kinds << random.bounded(-3, 20);
    return columns;
}

Transfer_Record randomValues(QRandomGenerator& random, const Columns& columns, int& person)
{
    Transfer_Record record;
    for (qsizetype n = 0; n < columns.names.size(); ++n)
        record.fields.append({columns.names[n], columns.kinds[n],
                              columns.names[n] == QLatin1String("ID") ? QStringLiteral("P%1").arg(++person)
                                                                      : randomText(random)});
    return record;
}

struct Sample
{
    QByteArray bytes;
    int records = 0;
    QVector<Transfer_Reader::Item> items;
    // As the import hands them to the reader: a list's name in two tables
    // is one list of the columns of both.
    Transfer_Columns columns;
};

Sample randomFile(QRandomGenerator& random)
{
    Sample sample;
    QBuffer buffer(&sample.bytes);
    buffer.open(QIODevice::WriteOnly);
    Transfer_Writer writer(buffer, random.bounded(2) ? QString::number(random.bounded(12345678, 100000000)) : QString());
    writer.Begin();
    int person = 0;
    for (int t = random.bounded(1, 4); t > 0; --t) {
        const QString table = QStringLiteral("TABLE_%1").arg(t);
        // Now and then a table of records without fields, and lists of rows without.
        const Columns columns = randomColumns(random, random.bounded(8) ? QStringLiteral("ID") : QString(), "F", 5);
        QVector<std::pair<QString, Columns>> lists;
        for (int n = random.bounded(3); n > 0; --n)
            lists.append({QStringLiteral("ZREF_%1").arg(random.bounded(9)),
                          randomColumns(random, QString(), "R", random.bounded(8) ? 4 : 1)});
        for (const QString& name : columns.names)
            sample.columns.of_table[table].insert(name.toUpper());
        for (const auto& [list, row_columns] : lists) {
            sample.columns.lists[table] << list;
            for (const QString& name : row_columns.names)
                sample.columns.of_table[list].insert(name.toUpper());
        }
        const int rows = random.bounded(4);
        writer.Begin_Table(table, rows);
        for (int r = 0; r < rows; ++r) {
            Transfer_Record record = randomValues(random, columns, person);
            // A column the database may lack, after the table's own.
            if (r > 0 && random.bounded(3) == 0)
                record.fields.append({QStringLiteral("F_MORE"), 0, randomText(random)});
            for (const auto& [list, row_columns] : lists) {
                Transfer_Sub_Table sub{list, {}};
                for (int n = random.bounded(3); n > 0; --n)
                    sub.rows.append(randomValues(random, row_columns, person));
                record.sub_tables.append(sub);
            }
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
         "SALT:\n", "<FIELD name='X' kind=1 value='v' />\n", "<FIELD />\n", "<FIELD name= kind= value=\n",
         "<FIELD name='X' kind=1 value='cut\n", "\n", "\r\n"},
        16, 8, 64, 2000};
    QByteArray input = sample.bytes;
    for (int step = random.bounded(1, 4); step > 0 && !input.isEmpty(); --step)
        Damage_Transfer_File(input, Transfer_Damage(random.bounded(8)), random, kit);
    return input;
}

// The input being read, written out when it fails a check.
const QByteArray* g_input = nullptr;

// Writes the input being read to a file of that name.
void writeInput(const char* name)
{
    QFile out(QString::fromLatin1(name));
    if (out.open(QIODevice::WriteOnly))
        out.write(*g_input);
}

// The same, the first time only.
void keepFirst(const char* name, bool& kept)
{
    if (kept || !g_input)
        return;
    kept = true;
    writeInput(name);
}

[[noreturn]] void fail(const char* what, qint64 input)
{
    std::fprintf(stderr, "input %lld: %s\n", static_cast<long long>(input), what);
    if (g_input) {
        writeInput("transfer_reader_fuzz_failure.txt");
        std::fprintf(stderr, "written to transfer_reader_fuzz_failure.txt\n");
    }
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
    QSet<QString> ids;  // of the records given
    // What the reader cannot tell by the order of the lines alone, where
    // several lines are damaged: a row given as a record (holding a row's
    // columns only), a record given as a row (its id), a person whose begin
    // and id lines stand whole neither given nor named.
    bool row_as_record = false;
    bool record_as_row = false;
    bool unnamed = false;
    // The first lines of what an import tells, in the order it tells them:
    // runs before each record, the record, the runs within it.
    QList<int> told;
};

// Whether two lists of runs name the same lines alike.
bool sameRuns(const QVector<Transfer_Reader::Unread_Lines>& a, const QVector<Transfer_Reader::Unread_Lines>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype n = 0; n < a.size(); ++n)
        if (a[n].first != b[n].first || a[n].last != b[n].last || a[n].row != b[n].row || bool(a[n].record) != bool(b[n].record))
            return false;
    return true;
}

// The id a record or row gives; empty when it gives none.
QString idOf(const Transfer_Record& record)
{
    for (const Transfer_Field& field : record.fields)
        if (field.name == QLatin1String("ID"))
            return field.value;
    return QString();
}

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

// The name a plain field line gives, as the reader takes it: after the tag
// and without a final "/>", from the first "=" to the next blank,
// apostrophes aside; empty for any other line.
QString fieldName(const QByteArray& raw)
{
    if (!hasTag(raw, "<FIELD"))
        return QString();
    const QString line = QString::fromUtf8(raw).trimmed();
    qsizetype tag = line.indexOf(u' ');
    if (tag < 0)
        tag = line.indexOf(u'>');
    QStringView rest = QStringView(line).sliced(tag < 0 ? line.size() : tag);
    rest = (rest.endsWith(u"/>") ? rest.chopped(2) : rest).trimmed();
    const qsizetype equals = rest.indexOf(u'=');
    if (equals < 0)
        return QString();
    const qsizetype end = rest.indexOf(u' ', equals + 1);
    QString name = rest.sliced(equals + 1, (end < 0 ? rest.size() : end) - equals - 1).toString();
    name.remove(u'\'');
    return name;
}

bool isNamedField(const QByteArray& raw)
{
    return !fieldName(raw).isEmpty();
}

// The person of an id line as the writer writes it: "P7"; empty for any
// other line.
QString personOf(const QByteArray& raw)
{
    static const QRegularExpression written(QStringLiteral("^<FIELD name='ID' kind=-?\\d+ value='(P\\d+)' />$"));
    const QRegularExpressionMatch match = written.match(QString::fromUtf8(raw.trimmed()));
    return match.hasMatch() ? match.captured(1) : QString();
}

// The runs of lines not understood lie in the file in its order, one after
// the other, and the count is the lines they name but the cut record's.
// Each row left out came with its record. In a plain file read whole,
// every record or row line began a record given, a row kept, or lies in a
// run named: nothing the reader began was dropped unnamed. Whether that
// last check could be made.
bool checkNamed(const QByteArray& data, const Transfer_Reader& reader, Given& given, qint64 input)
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

    // Each person whose begin line and id line stand whole, one after the
    // other, is given, or named by the run that holds the lines.
    qsizetype at = 0;
    QByteArray last_line;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray line_before = last_line;
        if (!QByteArrayView(lines[n]).trimmed().isEmpty())
            last_line = lines[n];
        const QString person = personOf(lines[n]);
        if (person.isEmpty() || line_before.trimmed() != "<RECORD>")
            continue;
        while (at < unread.size() && unread[at].last < n + 1)
            ++at;
        if (at < unread.size() && unread[at].first <= n + 1) {
            const Transfer_Reader::Unread_Lines& holding = unread[at];
            bool is_named = holding.record && !holding.row && idOf(*holding.record) == person;
            for (const Transfer_Record& other : holding.also)
                is_named = is_named || (!holding.row && idOf(other) == person);
            if (!is_named)
                given.unnamed = true;
        } else if (!given.ids.contains(person)) {
            given.unnamed = true;
        }
    }
    return true;
}

// Each record the reader gives of the file and each run of lines it leaves
// out, as a line each.
int show(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const auto fields = [](const Transfer_Record& record) {
        QStringList named;
        for (const Transfer_Field& field : record.fields)
            named << field.name + QLatin1Char('=') + field.value.left(12);
        return named.join(QLatin1Char(' '));
    };
    // The lines of an enciphered file, deciphered.
    Line_Cipher cipher;
    int number = 0;
    for (const QByteArray& raw : linesOf(file.readAll())) {
        const QByteArrayView line = QByteArrayView(raw).trimmed();
        ++number;
        if (Is_Salt_Line(line))
            cipher = Line_Cipher(Line_Key(Salt_Of_Line(line)));
        else if (cipher.Active())
            std::printf("%4d %s\n", number, qPrintable(cipher.Decipher_Line(line)));
    }
    file.seek(0);
    Transfer_Reader reader(file);
    if (!reader.Read_Header())
        std::printf("no header\n");
    while (const std::optional<Transfer_Reader::Item> item = reader.Next()) {
        std::printf("record at %d of %s: %s\n", item->first_line, qPrintable(item->table), qPrintable(fields(item->record)));
        for (const Transfer_Sub_Table& sub : item->record.sub_tables)
            for (const Transfer_Record& row : sub.rows)
                std::printf("  row of %s: %s\n", qPrintable(sub.name), qPrintable(fields(row)));
        for (const Transfer_Reader::Unread_Lines& run : item->unread_within)
            std::printf("  within: %d-%d%s\n", run.first, run.last, run.row ? " row" : "");
    }
    for (const Transfer_Reader::Unread_Lines& run : reader.Unread()) {
        std::printf("run %d-%d%s%s%s:", run.first, run.last, run.row ? " row" : "", run.cut_off ? " cut off" : "",
                    run.record ? " record" : "");
        if (run.record)
            std::printf(" [%s]", qPrintable(fields(*run.record)));
        for (const Transfer_Record& other : run.also)
            std::printf(" [%s]", qPrintable(fields(other)));
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    App::Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION));
    if (argc > 2 && QByteArray(argv[1]) == "--show")
        return show(QString::fromLocal8Bit(argv[2]));
    const qint64 inputs = argc > 1 ? std::atoll(argv[1]) : 100000;
    const quint32 seed = argc > 2 ? quint32(std::strtoul(argv[2], nullptr, 10)) : 20250301u;
    QRandomGenerator random(seed);

    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0, records = 0, accepted = 0, damaged = 0, complete = 0, skipped = 0, longest = 0;
    qint64 rows_left_out = 0, checked_by_tag = 0, ran_together = 0;
    qint64 rows_as_records = 0, records_as_rows = 0, unnamed_persons = 0, widest = 0;
    QByteArray largest;
    Sample sample = randomFile(random);
    for (qint64 input = 0; input < inputs; ++input) {
        if (input % 50 == 0) {
            sample = randomFile(random);
            // The unchanged file reads back record for record.
            QBuffer buffer(&sample.bytes);
            buffer.open(QIODevice::ReadOnly);
            Transfer_Reader reader(buffer, &sample.columns);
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
        g_input = &data;
        bytes += data.size();
        if (data.size() > longest) {
            longest = data.size();
            largest = data;
        }
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        Transfer_Reader reader(buffer, &sample.columns);
        const bool header = reader.Read_Header();
        accepted += header;
        Given given;
        qsizetype told = 0;
        QVector<Transfer_Reader::Unread_Lines> told_runs;
        while (const std::optional<Transfer_Reader::Item> item = reader.Next()) {
            if (item->table.isEmpty())
                fail("a record without its table", input);
            // As an import tells it: the runs before it, then it, then the
            // runs within it.
            const QVector<Transfer_Reader::Unread_Lines>& unread = reader.Unread();
            qsizetype before = told;
            while (before < unread.size() && unread[before].first < item->first_line)
                ++before;
            const qsizetype within = item->unread_within.size();
            if (!sameRuns(unread.mid(before, within), item->unread_within))
                fail("runs within a record that are not those noted after its begin line", input);
            for (qsizetype n = told; n < before; ++n)
                given.told << unread[n].first;
            given.told << item->first_line;
            for (const Transfer_Reader::Unread_Lines& run : item->unread_within)
                given.told << run.first;
            told_runs << unread.mid(told, before + within - told);
            told = before + within;
            // A record that holds a row's column and none of its own is a
            // row given as a record: stored, it would be empty.
            bool own = false, rows = false;
            for (const Transfer_Field& field : item->record.fields) {
                own = own || field.name.startsWith(u'F') || field.name == QLatin1String("ID");
                rows = rows || field.name.startsWith(u'R');
            }
            if (rows && !own)
                given.row_as_record = true;
            if (const QString id = idOf(item->record); !id.isEmpty())
                given.ids.insert(id);
            for (const Transfer_Field& field : item->record.fields) {
                if (field.name.isEmpty())
                    fail("a field without its name", input);
            }
            ++given.records;
            widest = qMax<qint64>(widest, item->record.fields.size());
            given.empty += item->record.fields.isEmpty() && item->record.sub_tables.isEmpty();
            for (const Transfer_Sub_Table& sub : item->record.sub_tables) {
                given.rows_kept += sub.rows.size();
                for (const Transfer_Record& row : sub.rows) {
                    widest = qMax<qint64>(widest, row.fields.size());
                    given.empty += row.fields.isEmpty();
                    if (!idOf(row).isEmpty())
                        given.record_as_row = true;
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
        // What was told stays as it was told; the rest follows, all in the
        // order of the file.
        if (!sameRuns(reader.Unread().mid(0, told_runs.size()), told_runs))
            fail("a run of lines changed after it was told", input);
        for (qsizetype n = told; n < reader.Unread().size(); ++n)
            given.told << reader.Unread()[n].first;
        for (qsizetype n = 1; n < given.told.size(); ++n)
            if (given.told[n] <= given.told[n - 1])
                fail("what is told out of the order of the file", input);
        for (const Transfer_Reader::Unread_Lines& run : reader.Unread())
            ran_together += run.also.size();
        if (header)
            checked_by_tag += checkNamed(data, reader, given, input);
        rows_as_records += given.row_as_record;
        records_as_rows += given.record_as_row;
        unnamed_persons += given.unnamed;
        static bool kept[3] = {};
        if (given.row_as_record)
            keepFirst("transfer_reader_fuzz_row_as_record.txt", kept[0]);
        if (given.record_as_row)
            keepFirst("transfer_reader_fuzz_record_as_row.txt", kept[1]);
        if (given.unnamed)
            keepFirst("transfer_reader_fuzz_unnamed.txt", kept[2]);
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
    std::printf("records and rows named as run into another %lld\n", static_cast<long long>(ran_together));
    std::printf("files that gave a row as a record %lld, a record as a row %lld, left a person unnamed %lld\n",
                static_cast<long long>(rows_as_records), static_cast<long long>(records_as_rows),
                static_cast<long long>(unnamed_persons));
    std::printf("widest record or row given %lld fields\n", static_cast<long long>(widest));
    std::printf("peak resident memory %.1f MB\n", Peak_Resident_MB());
    g_input = &largest;
    writeInput("transfer_reader_fuzz_largest.txt");
    return 0;
}
