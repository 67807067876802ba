/*
 * Tests of the transfer file: tables of records go through Transfer_Writer into a memory buffer
 * and come back through Transfer_Reader, and the tables, records and reader reports are compared
 * with what went in. written() drives the writer and readBack() gathers every item and report of a
 * reader into a Read. Failing_Device makes reading or writing fail after a set number of bytes,
 * and Reading_Deadline ends the program if a reading spins. The tests cover escaping, the exact
 * bytes of a file, enciphered files, the header check, the line cap and hand-made or randomly
 * damaged files. Of damaged files they expect only whole records back and every line not
 * understood named in a run.
 */
#include "exchange/core/transfer_mutations.h"

#include "exchange/core/transfer_file.h"

#include "shell/core/ProgramIdentity.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QSet>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace modTOOLS;

namespace {

// A table's name with its records, both for what written() is given and for what readBack() groups
// from the reader's items; the tests expect a table without records to give nothing when read.
struct Table
{
    QString name;
    QVector<Transfer_Record> records;
};

// Builds a record whose fields take, in the order given, kinds 0, 1, -3, 3, 4 and so on: only the
// third field gets a negative kind, so round trips carry one too. For {NAME, EMPTY, DT_EXPIRES}
// the kinds are 0, 1 and -3. The sub-tables, if any, are moved into the record unchanged.
Transfer_Record record(std::initializer_list<std::pair<const char*, QString>> fields,
                       QVector<Transfer_Sub_Table> subs = {})
{
    Transfer_Record out;
    int kind = 0;
    for (const auto& [name, value] : fields) {
        out.fields.append({QString::fromLatin1(name), kind == 2 ? -3 : kind, value});
        ++kind;
    }
    out.sub_tables = std::move(subs);
    return out;
}

// Ends the test program with a failure when what it guards does not end in
// time: a reader that spins would hold the whole suite to its timeout.
class Reading_Deadline
{
public:
    // Sets the handler before arming the alarm, so the signal never meets the default action,
    // which would end the program without the message. alarm() keeps one timer per process, so a
    // second deadline would replace the first one's time.
    explicit Reading_Deadline(unsigned seconds)
    {
        std::signal(SIGALRM, &expired);
        alarm(seconds);
    }
    // Disarms the timer before restoring the default action, so the alarm cannot fire between the
    // two steps and end the program silently.
    ~Reading_Deadline()
    {
        alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    // Not copyable: a copy's destructor would disarm the alarm while the original still guards its
    // reading.
    Reading_Deadline(const Reading_Deadline&) = delete;
    Reading_Deadline& operator=(const Reading_Deadline&) = delete;

private:
    // Runs as the signal handler, so it calls only write() and _exit(), which may be called there;
    // status 1 makes the run fail instead of waiting for the suite's timeout. sizeof told - 1
    // leaves out the array's terminating NUL.
    static void expired(int)
    {
        static const char told[] = "The reading did not end in time: the reader spins.\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, told, sizeof told - 1);
        _exit(1);
    }
};

// Fields named "<prefix>1" to "<prefix><count>", each holding value.
QVector<Transfer_Field> numberedFields(const char* prefix, int count, const QString& value)
{
    QVector<Transfer_Field> fields;
    for (int n = 1; n <= count; ++n)
        fields.append({QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n), 0, value});
    return fields;
}

// Writes the tables to a memory buffer in the order Begin, then for each table Begin_Table with
// its record count, Write_Record per record and End_Table, then Finish, and returns the bytes. An
// empty salt gives a plain file and any other an enciphered one, as the tests use it; written({})
// gives a file of header and end only. The expectations are non-fatal, so the bytes come back even
// when writing went wrong.
QByteArray written(const QVector<Table>& tables, const QString& salt = QString())
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Transfer_Writer writer(buffer, salt);
    EXPECT_TRUE(writer.Begin());
    for (const Table& table : tables) {
        // The results of Begin_Table, Write_Record and End_Table are not checked one by one; only
        // Finish and Failed are.
        writer.Begin_Table(table.name, table.records.size());
        for (const Transfer_Record& r : table.records)
            writer.Write_Record(r);
        writer.End_Table();
    }
    EXPECT_TRUE(writer.Finish());
    EXPECT_FALSE(writer.Failed());
    return buffer.data();
}

// Everything one reader gave for a file: the header check, the records grouped by table and the
// reports the reader holds after its last item.
struct Read
{
    // Whether Read_Header accepted the start of the file.
    bool header = false;
    QVector<Table> tables;  // consecutive records of one table together
    // What Damaged() reports; the tests expect it for a failing device and a line past the cap,
    // never for structure that is only wrong.
    bool damaged = false;
    // What Complete() reports; the tests expect false when the file ends before its end line or
    // inside a record.
    bool complete = false;
    // Lines not understood, as Skipped_Lines() counts them; in the structure tests namedLines() of
    // unread gives the same number.
    int skipped = 0;
    // Every run of lines not understood, in the file's order, records and rows alike.
    QVector<Transfer_Reader::Unread_Lines> unread;
    QVector<Transfer_Reader::Unread_Lines> rows_given;  // the rows left out that came with their records
    // Tables whose stated record count disagrees with the records read.
    QVector<Transfer_Reader::Miscount> miscounts;
    bool inside_line = false;
};

// Reads the header, then items until Next() gives none; the items are asked for even when the
// header failed, and the tests expect none then. Consecutive items of one table become one Table
// entry. The reports are taken only after Next() has given its last item.
Read readBack(QIODevice& device)
{
    Read out;
    Transfer_Reader reader(device);
    out.header = reader.Read_Header();
    while (std::optional<Transfer_Reader::Item> item = reader.Next()) {
        // A new entry only when the table name changes, so two tables of one name in a row read as
        // one.
        if (out.tables.isEmpty() || out.tables.last().name != item->table)
            out.tables.append({item->table, {}});
        out.tables.last().records.append(item->record);
        // Runs within an item that are flagged as rows are kept apart, so the structure test can
        // match them against the row runs among Unread().
        for (const Transfer_Reader::Unread_Lines& run : item->unread_within)
            if (run.row)
                out.rows_given << run;
    }
    out.damaged = reader.Damaged();
    out.complete = reader.Complete();
    out.skipped = reader.Skipped_Lines();
    out.unread = reader.Unread();
    out.miscounts = reader.Miscounts();
    out.inside_line = reader.Ends_Inside_Line();
    return out;
}

// The runs of lines not understood as a summary names them: "6-8 row",
// "2-9 record", "8", "6-8 cut", in the file's order; a field given twice
// with another value, the records that ran into the first ("+1") and a
// field line that lost its end ("field 4") or whose value's quotes show
// damage ("quotes 4") after them.
QString namedRuns(const QVector<Transfer_Reader::Unread_Lines>& unread)
{
    QStringList named;
    for (const Transfer_Reader::Unread_Lines& run : unread) {
        QString text = run.first == run.last ? QString::number(run.first)
                                             : QStringLiteral("%1-%2").arg(run.first).arg(run.last);
        // cut_off is tested first, so a cut run reads "cut" even when it is also a record or a
        // row.
        if (run.cut_off)
            text += QStringLiteral(" cut");
        else if (run.row)
            text += QStringLiteral(" row");
        else if (run.record)
            text += QStringLiteral(" record");
        if (!run.twice.isEmpty())
            text += QStringLiteral(" twice ") + run.twice;
        if (!run.also.isEmpty())
            text += QStringLiteral(" +%1").arg(run.also.size());
        // cut_field holds a line number, 0 for none; misquoted picks "quotes" over "field" for
        // that number.
        if (run.cut_field > 0)
            text += (run.misquoted ? QStringLiteral(" quotes %1") : QStringLiteral(" field %1")).arg(run.cut_field);
        named << text;
    }
    return named.join(QStringLiteral(", "));
}

// The tables whose count disagrees with the records read: "T 3/1".
QString miscounted(const QVector<Transfer_Reader::Miscount>& miscounts)
{
    QStringList told;
    for (const Transfer_Reader::Miscount& table : miscounts)
        told << QStringLiteral("%1 %2/%3").arg(table.table).arg(table.stated).arg(table.read);
    return told.join(QStringLiteral(", "));
}

// The lines that the runs name as not understood, the cut record's aside.
int namedLines(const QVector<Transfer_Reader::Unread_Lines>& unread)
{
    int lines = 0;
    for (const Transfer_Reader::Unread_Lines& run : unread)
        lines += run.cut_off ? 0 : run.last - run.first + 1;
    return lines;
}

// Reads from a copy: QBuffer takes a non-const pointer to its bytes, and the caller's array must
// stay as it is.
Read readBack(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readBack(buffer);
}

// A device that fails after some bytes, when reading or writing.
class Failing_Device : public QIODevice
{
public:
    // good is the number of bytes the device handles before it fails; it opens itself in mode, so
    // it is ready once constructed. For reading, bytes is the content handed out; for writing it
    // starts empty and collects what was accepted.
    Failing_Device(QByteArray bytes, qint64 good, OpenMode mode)
        : m_bytes(std::move(bytes))
        , m_good(good)
    {
        open(mode);
    }
    // Sequential, so QIODevice treats it as a stream with no known size or seeking, and a reader
    // must go by what its reads return.
    bool isSequential() const override { return true; }
    // Public so a test can compare what a write accepted with the file it should begin.
    QByteArray m_bytes;
    // Counts writes refused after the good bytes ran out; the write test expects exactly one.
    int writes_after_failure = 0;

protected:
    // Hands out the content up to good bytes and returns -1, an error and not an end, from then
    // on. With a file of N bytes and good at N - 20 the last 20 bytes never arrive, and the reader
    // meets a failure instead of a short file.
    qint64 readData(char* data, qint64 max) override
    {
        if (m_pos >= m_good)
            return -1;
        // The smallest of what was asked, what is left before the failure and what is left of the
        // content; when good lies past the content's end, the read there returns 0.
        const qint64 n = std::min({max, m_good - m_pos, qint64(m_bytes.size()) - m_pos});
        memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char* data, qint64 size) override
    {
        // A write that would carry the total past good is refused whole and appends nothing, so
        // m_bytes holds only complete writes. With good at 60, writes adding up to 60 bytes pass
        // and the next one fails.
        if (m_pos + size > m_good) {
            ++writes_after_failure;
            return -1;
        }
        m_bytes.append(data, size);
        m_pos += size;
        return size;
    }

private:
    qint64 m_good;
    // Bytes handed out or accepted so far; one counter serves both, since the device is opened for
    // one of them.
    qint64 m_pos = 0;
};

// One string holding the characters the escaping replaces, text that already looks like entities,
// a tab, a backslash and letters of two, three and four UTF-8 bytes, the last as a surrogate pair;
// used wherever a value must survive any escaping.
const QString kEveryKind = QStringLiteral("a & b < c > d ' e \" f\tg &lt; &amp; Zoë Ærø 東京 Привет 😀 \\ ` = />");

} // namespace

TEST(TransferFile, EscapingBothWays)
{
    const struct
    {
        const char* stored;
        const char* escaped;
    } cases[] = {
        {"Garage <left> & shed", "Garage &lt;left&gt; &amp; shed"},
        {"O'Neil \"Jr\"", "O&apos;Neil &quot;Jr&quot;"},
        {"&lt; stays &amp;", "&amp;lt; stays &amp;amp;"},
        {"tab\there, Zoë", "tab\there, Zoë"},
        {"", ""},
        {"Acme\nWest", "Acme&#10;West"},
        {"1 Main St\r\nApt 4\r", "1 Main St&#13;&#10;Apt 4&#13;"},
        {"\x01" "bell\x07 \x1b[0m\x1f", "&#1;bell&#7; &#27;[0m&#31;"},
        {"&#10; as typed", "&amp;#10; as typed"},
    };
    // Each stored text must escape to its escaped form, and unescaping that form inside single
    // quotes must give the stored text back. Text already holding entities has its ampersands
    // escaped again, so "&lt;" goes as "&amp;lt;" and comes back as "&lt;".
    for (const auto& c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(XML_Safe(stored), QString::fromUtf8(c.escaped)) << c.stored;
        EXPECT_EQ(XML_UnSafe(QLatin1Char('\'') + XML_Safe(stored) + QLatin1Char('\'')), stored) << c.stored;
    }
    // Unquoted values are taken as they stand; entities in any case.
    EXPECT_EQ(XML_UnSafe(QStringLiteral("42")), QStringLiteral("42"));
    // A quoted empty value and a lone quote both read as empty.
    EXPECT_EQ(XML_UnSafe(QStringLiteral("''")), QString());
    EXPECT_EQ(XML_UnSafe(QStringLiteral("'")), QString());
    // Entity names are read in any letter case and each reference is undone once: "&amp;GT;" gives
    // "&GT;", not ">", and a bare ampersand stays.
    EXPECT_EQ(XML_UnSafe(QStringLiteral("'&LT;&Apos;&amp;GT;&'")), QStringLiteral("<'&GT;&"));
    // A NUL goes as a reference too.
    EXPECT_EQ(XML_Safe(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")), QStringLiteral("a&#0;b"));
    EXPECT_EQ(XML_UnSafe(QStringLiteral("'a&#0;b'")), QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"));
    // Only the references that the writer writes are read: a file written
    // before them reads as it did.
    const QString others = QStringLiteral("&#9; &#32; &#010; &#xA; &#10 &#; &#1234;");
    EXPECT_EQ(XML_UnSafe(QLatin1Char('\'') + others + QLatin1Char('\'')), others);
    // The header line carries PGM_Name in single quotes.
    EXPECT_EQ(XML_Header(), QStringLiteral("<XML name='") + PGM_Name + QStringLiteral("'>"));
}

// The limit is checked on the size of the escaped text, counted without
// escaping: every kind of unit, next to escaped ones, paired and lone
// surrogates among them, in seeded random strings.
TEST(TransferFile, TheEscapedSizeIsThatOfTheEscapedText)
{
    // Units that escape to entities of different lengths, units of one, two and three UTF-8 bytes,
    // and the two halves of a surrogate pair, which meet in order only by chance and otherwise
    // stand alone.
    const char16_t units[] = {u'a', u'&', u'<', u'>', u'\'', u'"', u'\t', u'\0', u'\n', u'\x1f', u' ',
                              u'\x7f', u'\xe9', u'\x7ff', u'\x800', u'\x6771', u'\xd83d', u'\xde00', u'\xfffd'};
    // A fixed seed gives the same 20000 strings on every run, so a failing string can be found
    // again.
    QRandomGenerator random(55);
    for (int round = 0; round < 20000; ++round) {
        QString value;
        // Lengths 0 to 12: bounded() never draws its upper bound.
        for (int length = random.bounded(13); length > 0; --length)
            value += QChar(units[random.bounded(int(std::size(units)))]);
        // Stops at the first string whose counted size differs from that of its escaped text, and
        // prints it.
        ASSERT_EQ(Escaped_Utf8_Size(value), Utf8_Size(XML_Safe(value))) << value.toStdString();
    }
    EXPECT_EQ(Escaped_Utf8_Size(kEveryKind), XML_Safe(kEveryKind).toUtf8().size());
}

// The exact bytes of a plain file: three spaces of indent per level, attributes in the order name,
// kind, value, the kind bare and the other values in single quotes, an empty value as '' and a
// line feed after every line.
TEST(TransferFile, WritesTheWorkedExampleByteForByte)
{
    Transfer_Record notes;
    notes.fields = {{QStringLiteral("DT_CREATED"), 11, QStringLiteral("201403051730")},
                    {QStringLiteral("DESCRIPTION"), 0, QStringLiteral("Garage <left> & shed")},
                    {QStringLiteral("NOTES"), 7, QString()}};
    EXPECT_EQ(written({{QStringLiteral("JUST_NOTES"), {notes}}}),
              QByteArray("<XML name='Holdvex'>\n"
                         "   <TABLE name='JUST_NOTES' records=1>\n"
                         "      <RECORD>\n"
                         "         <FIELD name='DT_CREATED' kind=11 value='201403051730' />\n"
                         "         <FIELD name='DESCRIPTION' kind=0 value='Garage &lt;left&gt; &amp; shed' />\n"
                         "         <FIELD name='NOTES' kind=7 value='' />\n"
                         "      </RECORD>\n"
                         "   </TABLE>\n"
                         "</XML>\n"));
}

// Sub-tables follow the record's fields, one level deeper than the fields, each with its count; an
// empty one is still written with records=0, and the record read back must equal the one written,
// empty lists included.
TEST(TransferFile, NestsSubTablesInTheirRecord)
{
    Transfer_Record rx;
    rx.fields = {{QStringLiteral("DOSE"), 0, QStringLiteral("5 mg")}};
    Transfer_Record medication;
    medication.fields = {{QStringLiteral("DESCRIPTION"), 0, QStringLiteral("Ibuprofen")}};
    medication.sub_tables = {{QStringLiteral("ZREF_INFO_RX"), {rx}},
                             {QStringLiteral("ZREF_INFO_CONTACTS"), {}},
                             {QStringLiteral("ZREF_INFO_MED_CONDITIONS"), {}}};
    const QByteArray file = written({{QStringLiteral("MEDICATIONS"), {medication}}});
    EXPECT_EQ(file, QByteArray("<XML name='Holdvex'>\n"
                               "   <TABLE name='MEDICATIONS' records=1>\n"
                               "      <RECORD>\n"
                               "         <FIELD name='DESCRIPTION' kind=0 value='Ibuprofen' />\n"
                               "            <SUBTABLE name='ZREF_INFO_RX' records=1>\n"
                               "               <RECORD>\n"
                               "                  <FIELD name='DOSE' kind=0 value='5 mg' />\n"
                               "               </RECORD>\n"
                               "            </SUBTABLE>\n"
                               "            <SUBTABLE name='ZREF_INFO_CONTACTS' records=0>\n"
                               "            </SUBTABLE>\n"
                               "            <SUBTABLE name='ZREF_INFO_MED_CONDITIONS' records=0>\n"
                               "            </SUBTABLE>\n"
                               "      </RECORD>\n"
                               "   </TABLE>\n"
                               "</XML>\n"));
    const Read read = readBack(file);
    ASSERT_EQ(read.tables.size(), 1);
    EXPECT_EQ(read.tables[0].records, QVector<Transfer_Record>{medication});
}

// Records of every kind of text come back as they went, from plain and
// from enciphered files alike.
TEST(TransferFile, RecordsComeBackFromPlainAndEncipheredFiles)
{
    // Values with a line feed, CR LF and a lone CR, leading and trailing spaces, an empty value
    // and one of over a mebibyte, then a table without records and a record whose sub-table holds
    // two rows.
    const QVector<Table> tables = {
        {QStringLiteral("CONTACTS"),
         {record({{"NAME", kEveryKind}, {"EMPTY", QString()}, {"DT_EXPIRES", QStringLiteral("20250101")}}),
          record({{"COMPANY", QStringLiteral("Acme\nWest")}, {"ADDRESS", QStringLiteral("1 Main St\r\nApt 4\r")}}),
          record({{"PHOTO", QString(1024 * 1024, u'Q') + kEveryKind}, {"SPACED", QStringLiteral("  x  ")}})}},
        {QStringLiteral("JUST_NOTES"), {}},
        {QStringLiteral("STOCK_401K"),
         {record({{"ACCOUNT", QStringLiteral("Plan")}},
                 {{QStringLiteral("ZREF_INFO_401K"),
                   {record({{"AMOUNT", QStringLiteral("12.50")}}), record({{"MEMO", kEveryKind}})}}})}},
    };
    QVector<Table> expected = tables;
    expected.remove(1);     // a table without records gives nothing

    // A plain file, one with a fixed salt and one with a salt drawn by Draw_Salt() must all read
    // back alike.
    for (const QString& salt : {QString(), QStringLiteral("12345678"), Draw_Salt()}) {
        const Read read = readBack(written(tables, salt));
        EXPECT_TRUE(read.header) << salt.toStdString();
        EXPECT_TRUE(read.complete);
        EXPECT_FALSE(read.damaged);
        EXPECT_EQ(read.skipped, 0);
        ASSERT_EQ(read.tables.size(), expected.size());
        for (qsizetype t = 0; t < expected.size(); ++t) {
            EXPECT_EQ(read.tables[t].name, expected[t].name);
            // Comparing with == inside EXPECT_TRUE keeps a failure from printing megabyte-long
            // values.
            EXPECT_TRUE(read.tables[t].records == expected[t].records) << expected[t].name.toStdString();
        }
    }
}

// A record that gives the fields of the record before and one more (a
// column the database may lack) is read field by field at any width: its
// names, once they part from those before, are found again by their places
// in a table of them. So are a list's rows.
TEST(TransferFile, ARecordOfOneFieldMoreThanTheOneBeforeComesBack)
{
    // One deadline guards all eleven widths together.
    const Reading_Deadline deadline(20);
    // Widths at and around powers of two, up to 300; the second record gives the first one's names
    // and then F<width+1>.
    for (const int width : {1, 15, 16, 31, 32, 33, 63, 64, 127, 128, 300}) {
        SCOPED_TRACE(width);
        Transfer_Record first, second;
        first.fields = numberedFields("F", width, QStringLiteral("Ann"));
        second.fields = numberedFields("F", width + 1, QStringLiteral("Bo"));
        // The same two records go once as a table's records and once as the rows of one record's
        // list, so both are read at each width.
        const QVector<Table> tables = {
            {QStringLiteral("CONTACTS"), {first, second}},
            {QStringLiteral("MEDICATIONS"),
             {record({{"NAME", QStringLiteral("Cy")}}, {{QStringLiteral("ZREF_INFO_RX"), {first, second}}})}}};
        const Read read = readBack(written(tables));
        EXPECT_TRUE(read.complete);
        EXPECT_EQ(read.skipped, 0);
        ASSERT_EQ(read.tables.size(), 2);
        EXPECT_TRUE(read.tables[0].records == tables[0].records);
        EXPECT_TRUE(read.tables[1].records == tables[1].records);
    }
}

// Records of 1 to 300 fields, whose names follow those of the record before
// for a while and then part from them, in any letter case, come back field
// by field, in a table and in a list; one that gives a name twice with
// another value is two records run together, left out and named by it.
TEST(TransferFile, RecordsOfOneTo300FieldsAreReadFieldByField)
{
    // One deadline for all 200 rounds.
    const Reading_Deadline deadline(30);
    // A fixed seed makes every round the same on each run; SCOPED_TRACE names the round that
    // failed.
    QRandomGenerator random(20261216);
    // Numbers every value across the whole test, so no two fields share a value and a name given
    // twice always comes with another value.
    int given = 0;
    // The next record or row: some of the names before (each once), in their
    // order and letter case, then others, each once in any letter case;
    // twice, one of them is given again, after it, with another value (the
    // name given again goes to again).
    const auto valuesAfter = [&random, &given](QStringList& names, const char* prefix, bool twice, QString& again) {
        // Now and then a power of two of them, the most that the slots of
        // names held before hold, or those before and one or two more.
        const int kind = random.bounded(4);
        // kind 0 gives 16, 32, 64, 128 or 256 names; kind 1 the names before plus one or two, at
        // most 300; kinds 2 and 3 any width from 1 to 300.
        const int width = kind == 0   ? 16 << random.bounded(5)
            : kind == 1 ? std::min(300, int(names.size()) + random.bounded(1, 3))
                        : random.bounded(1, 301);
        // Keeps a prefix of the names before: all of them for kind 1, otherwise a random count
        // from none to all but never more than the width. With 40 names before and width 16, at
        // most 16 stay.
        names = names.mid(0, kind == 1 ? names.size() : std::min<qsizetype>(width, random.bounded(names.size() + 1)));
        QSet<QString> taken;
        for (const QString& name : std::as_const(names))
            taken.insert(name.toUpper());
        // New names come from prefix0 to prefix399, a quarter of them in lower case, and a name
        // already taken in any letter case is drawn again; at most 300 are needed out of 400, so
        // the loop ends.
        while (names.size() < width) {
            QString name = QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(random.bounded(400));
            if (random.bounded(4) == 0)
                name = name.toLower();
            if (!taken.contains(name.toUpper())) {
                taken.insert(name.toUpper());
                names << name;
            }
        }
        QStringList given_names = names;
        // at lies between 1 and the count of names and the repeated name comes from before it, so
        // the repetition always follows its first place; it goes all upper or all lower case,
        // which still matches the first regardless of case.
        if (twice) {
            const qsizetype at = random.bounded(qsizetype(1), names.size() + 1);
            again = names[random.bounded(at)];
            again = random.bounded(2) ? again.toLower() : again.toUpper();
            given_names.insert(at, again);
        }
        Transfer_Record values;
        for (const QString& name : std::as_const(given_names))
            values.fields.append({name, 0, QString::number(++given)});
        return values;
    };
    int records = 0, rows = 0, left_out = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        Table table{QStringLiteral("T"), {}};
        QVector<Transfer_Record> kept;
        QStringList named;      // each record or row left out, by the name it gave twice
        // names and row_names carry across a round's records, so each record follows the names of
        // the record before, and each row those of the row before, even in another record.
        QStringList names, row_names;
        for (int r = random.bounded(1, 5); r > 0; --r) {
            const bool twice = random.bounded(5) == 0;
            QString again;
            Transfer_Record values = valuesAfter(names, "F", twice, again);
            Transfer_Record expected = values;
            QStringList rows_named;
            // Half the records get one list of one to three rows.
            if (random.bounded(2)) {
                values.sub_tables.append({QStringLiteral("ZREF_LIST"), {}});
                expected.sub_tables.append({QStringLiteral("ZREF_LIST"), {}});
                for (int n = random.bounded(1, 4); n > 0; --n) {
                    const bool row_twice = random.bounded(5) == 0;
                    QString row_again;
                    values.sub_tables[0].rows.append(valuesAfter(row_names, "R", row_twice, row_again));
                    // A row giving a name twice is left out of what must come back and named "row
                    // <name>"; its list stays in the expected record, even if it ends up empty.
                    if (row_twice)
                        rows_named << QStringLiteral("row ") + row_again;
                    else
                        expected.sub_tables[0].rows.append(values.sub_tables[0].rows.last());
                }
                rows += int(values.sub_tables[0].rows.size());
            }
            table.records.append(values);
            // A record left out is one run, its rows within it.
            if (twice) {
                named << QStringLiteral("record ") + again;
            } else {
                kept.append(expected);
                named << rows_named;
            }
        }
        // The round's one table yields no table when every record was left out.
        const Read read = readBack(written({table}));
        ASSERT_TRUE(read.complete);
        ASSERT_EQ(read.tables.size(), kept.isEmpty() ? 0 : 1);
        if (!kept.isEmpty()) {
            ASSERT_TRUE(read.tables[0].records == kept);
        }
        QStringList read_named;
        for (const Transfer_Reader::Unread_Lines& run : read.unread) {
            // Every run here must have exactly one record run into the first, that is, be a record
            // or row left out for a name given twice.
            ASSERT_EQ(run.also.size(), 1);
            read_named << (run.row ? QStringLiteral("row ") : QStringLiteral("record ")) + run.twice;
        }
        // The runs must match in order, in kind and in the name given twice, in the letter case it
        // was given.
        ASSERT_EQ(read_named, named);
        records += int(table.records.size());
        left_out += int(named.size());
    }
    // The rounds gave enough of each to count.
    EXPECT_GT(records, 400);
    EXPECT_GT(rows, 200);
    EXPECT_GT(left_out, 100);
}

// The longest value that the writer takes comes back, also from an
// enciphered file, whose lines are the longest; a longer one, counted in the
// bytes that the file would hold, stops the writing before its line and is
// placed in its record.
TEST(TransferFile, TheLongestValueTravelsAndALongerOneIsRefused)
{
    const qsizetype longest = kLongestTransferValue;
    const QString salt = QStringLiteral("12345678");
    // -1 for both indexes places the value among the record's own fields.
    const Transfer_Value_Place in_record{QStringLiteral("PHOTO"), -1, -1};
    // The second row of the second sub-table.
    const Transfer_Value_Place in_sub_row{QStringLiteral("PHOTO"), 1, 1};
    // The values are made one at a time: each is tens of megabytes.
    const struct
    {
        const char* what;
        qsizetype letters;
        char16_t letter;
        QString salt;
        std::optional<Transfer_Value_Place> refused;    // nothing: the value travels
    } cases[] = {
        {"the longest value, enciphered", longest, u'Q', salt, std::nullopt},
        {"one byte more", longest + 1, u'Q', QString(), in_record},
        {"three-byte letters past it", longest / 3 + 1, u'\u6771', QString(), in_record},
        {"short, but long once escaped, in a sub-row", longest / 5 + 1, u'&', QString(), in_sub_row},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Transfer_Record photo = record({{"PHOTO", QString(c.letters, c.letter)}});
        // For the sub-row case the long record becomes the second row of ZREF_INFO_RX, the second
        // of two sub-tables, after a short row with a field of the same name.
        if (c.refused == in_sub_row)
            photo = record({{"NAME", QStringLiteral("Ann")}},
                           {{QStringLiteral("ZREF_INFO_CONTACTS"), {record({{"NAME", QStringLiteral("Bo")}})}},
                            {QStringLiteral("ZREF_INFO_RX"), {record({{"PHOTO", QStringLiteral("small")}}), photo}}});
        // A value that is not refused must read back whole, the file complete and undamaged.
        if (!c.refused) {
            const Read read = readBack(written({{QStringLiteral("INVENTORY"), {photo}}}, c.salt));
            EXPECT_TRUE(read.complete);
            EXPECT_FALSE(read.damaged);
            ASSERT_EQ(read.tables.size(), 1);
            EXPECT_TRUE(read.tables[0].records == QVector<Transfer_Record>{photo});
            continue;
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Transfer_Writer writer(buffer, c.salt);
        // The table is stated as holding one record, the one refused.
        ASSERT_TRUE(writer.Begin() && writer.Begin_Table(QStringLiteral("INVENTORY"), 1));
        // The size before the record, so what the refused record left in the buffer can be
        // measured: under a kilobyte shows its long line never went out.
        const qint64 before = buffer.size();
        EXPECT_FALSE(writer.Write_Record(photo));
        EXPECT_TRUE(writer.Failed());
        // The writer reports where the refused value stood, by field name, sub-table and row.
        EXPECT_EQ(writer.Overlong_Value(), c.refused);
        // After the failure Finish fails as well.
        EXPECT_FALSE(writer.Finish());
        EXPECT_LT(buffer.size() - before, 1024);
    }
}

TEST(TransferFile, AnEncipheredFileShowsNothingButItsSaltLine)
{
    const Transfer_Record same = record({{"DESCRIPTION", QStringLiteral("same")}});
    const QByteArray file = written({{QStringLiteral("JUST_NOTES"), {same, same}}}, QStringLiteral("12345678"));
    QList<QByteArray> lines = file.split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray());   // every line ends in a line feed
    // The salt line and ten enciphered lines: header, table begin and end, file end, and three
    // lines for each record.
    ASSERT_EQ(lines.size(), 11);
    // For this salt both the salt line and the first enciphered line are fixed, so any change in
    // how they are made shows here.
    EXPECT_EQ(lines[0], "SALT:PwSzlEd/6iw=");
    EXPECT_EQ(lines[1], "zOdX3LDTJzUlxBpPyxyc0Am87x0=");
    // No enciphered line keeps the plain indent, and every byte is a letter, a digit, '+', '/' or
    // '=', so nothing of the plain text shows.
    for (qsizetype n = 1; n < lines.size(); ++n) {
        EXPECT_FALSE(lines[n].startsWith(' ')) << n;
        for (char c : lines[n])
            ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=') << n;
    }
    // The two records are written as the same lines.
    EXPECT_EQ(lines.mid(3, 3), lines.mid(6, 3));
}

TEST(TransferFile, TheHeaderCheckRefusesOtherFiles)
{
    const QByteArray plain = written({});
    const QByteArray enciphered = written({}, QStringLiteral("23456789"));
    QByteArray wrongSalt = enciphered;
    // The first 17 bytes are the salt line without its line feed; swapping in another salt's line
    // makes the lines after it decipher under a wrong key, and the header check must fail.
    wrongSalt.replace(0, 17, Salt_Line(QStringLiteral("23456780")).toLatin1());
    // 5000 bytes of n * 7 + 3, cut to a byte, as a binary file.
    QByteArray binary(5000, '\0');
    for (qsizetype n = 0; n < binary.size(); ++n)
        binary[n] = char(n * 7 + 3);
    // A byte order mark, a lower-case tag, an upper-case name and CR LF still pass; a name one
    // letter longer, blank lines before the header and a salt line before a plain header fail.
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool passes;
    } cases[] = {
        {"plain", plain, true},
        {"enciphered", enciphered, true},
        {"other letter case and CR LF", "\xEF\xBB\xBF<xml NAME='HOLDVEX'>\r\n</XML>\r\n", true},
        {"another program", "<XML name='Holdvexx'>\n</XML>\n", false},
        {"a wrong salt", wrongSalt, false},
        {"a salt line and a plain header", "SALT:PwSzlEd/6iw=\n<XML name='Holdvex'>\n", false},
        {"empty", "", false},
        {"blank lines", "\n\n<XML name='Holdvex'>\n", false},
        {"garbage", "hello, world\n", false},
        {"binary", binary, false},
        {"a vCard", "BEGIN:VCARD\nVERSION:3.0\nEND:VCARD\n", false},
    };
    // Each case is passed or refused by the header check alone, never reported as damaged, and a
    // refused file yields no tables.
    for (const auto& c : cases) {
        const Read read = readBack(c.bytes);
        EXPECT_EQ(read.header, c.passes) << c.what;
        EXPECT_FALSE(read.damaged) << c.what;
        if (!c.passes) {
            EXPECT_TRUE(read.tables.isEmpty()) << c.what;
        }
    }
}

// A file without a line end is not read beyond the first few kilobytes to
// refuse it, nor beyond the cap when its header passed.
TEST(TransferFile, LongLinesEndTheReadingWithinTheCap)
{
    // An unending line with no header: the reader must refuse it having taken at most 32 KiB and
    // report no damage.
    Endless_Line noHeader(QByteArray(), 100 * 1024 * 1024);
    const Read refused = readBack(noHeader);
    EXPECT_FALSE(refused.header);
    EXPECT_FALSE(refused.damaged);
    EXPECT_LE(noHeader.handedOut(), 32 * 1024);     // the device's own buffer included

    // The first 21 bytes of a plain file are its header line; the lines after it open a record and
    // a value that never ends, so the header passes but the field line runs past the cap.
    Endless_Line photo(written({}).left(21) + "   <TABLE name='CONTACTS' records=1>\n      <RECORD>\n"
                                               "         <FIELD name='PHOTO' kind=9 value='",
                       100 * 1024 * 1024);
    const Read read = readBack(photo);
    EXPECT_TRUE(read.header);
    EXPECT_TRUE(read.damaged);
    EXPECT_FALSE(read.complete);
    EXPECT_TRUE(read.tables.isEmpty());
    // The reader may take the cap and up to 256 KiB more, then reports damage, an incomplete file
    // and no records.
    EXPECT_LE(photo.handedOut(), Transfer_Reader::kLineCap + 256 * 1024);

    // A line of many reads is still one line.
    QByteArray file = written({{QStringLiteral("CONTACTS"), {record({{"PHOTO", QString()}})}}});
    const QByteArray big(3 * 1024 * 1024 + 7, 'Q');
    // The big value goes in place of the empty one, so the file's structure stays as written.
    file.replace("value=''", "value='" + big + "'");
    const Read bigRead = readBack(file);
    ASSERT_EQ(bigRead.tables.size(), 1);
    EXPECT_EQ(bigRead.tables[0].records[0].fields[0].value.size(), big.size());
}

TEST(TransferFile, AFailingDeviceIsReported)
{
    const QByteArray file = written({{QStringLiteral("JUST_NOTES"), {record({{"DESCRIPTION", kEveryKind}})}}});
    // The reading device fails 20 bytes before the file's end: the header still passes, but the
    // reader must report damage and an incomplete file.
    Failing_Device reading(file, file.size() - 20, QIODevice::ReadOnly);
    const Read read = readBack(reading);
    EXPECT_TRUE(read.header);
    EXPECT_TRUE(read.damaged);
    EXPECT_FALSE(read.complete);

    // 60 bytes hold the header line (21 bytes) and the table line (39 bytes) of this plain file,
    // so Begin and Begin_Table succeed and a write for the record is refused.
    Failing_Device writing(QByteArray(), 60, QIODevice::WriteOnly);
    Transfer_Writer writer(writing, QString());
    EXPECT_TRUE(writer.Begin());
    EXPECT_TRUE(writer.Begin_Table(QStringLiteral("JUST_NOTES"), 1));
    EXPECT_FALSE(writer.Write_Record(record({{"DESCRIPTION", kEveryKind}})));
    EXPECT_TRUE(writer.Failed());
    // After the failure End_Table and Finish fail too, and no further write is tried, as the
    // single refused write shows.
    EXPECT_FALSE(writer.End_Table());
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(writing.writes_after_failure, 1);
    // What was accepted is the start of the same file written to a buffer.
    EXPECT_EQ(writing.m_bytes, file.left(writing.m_bytes.size()));
}

// What the writer never writes is read without harm: each case gives the
// records that stand whole in it and the lines not understood, named in
// runs that hold every line counted, among which a record that the end of
// the file cuts off is not counted. A record or row left out is one run,
// whatever within it was not understood; a row left out comes with the
// record it stood in.
TEST(TransferFile, DamagedStructureGivesTheWholeRecordsOnly)
{
    const QByteArray header = "<XML name='Holdvex'>\n";
    const QByteArray field = "<FIELD name='A' kind=0 value='1' />\n";
    const QByteArray other = "<FIELD name='A' kind=0 value='2' />\n";
    const QByteArray row_field = "<FIELD name='B' kind=0 value='x' />\n";
    // A record of one field, three lines.
    const QByteArray record = "<RECORD>\n" + field + "</RECORD>\n";
    // A list without a count, holding one row: five lines.
    const QByteArray sub_table = "<SUBTABLE name='S'>\n<RECORD>\n" + row_field + "</RECORD>\n</SUBTABLE>\n";
    const QByteArray counted_list = "<SUBTABLE name='S' records=1>\n<RECORD>\n" + row_field + "</RECORD>\n</SUBTABLE>\n";
    const QByteArray second = "<FIELD name='C' kind=0 value='y' />\n";
    // A record giving A=2, C=y and a counted list of one row: nine lines.
    const QByteArray next = "<RECORD>\n" + other + second + counted_list + "</RECORD>\n";
    const struct
    {
        const char* what;
        QByteArray body;
        // Records read across all tables.
        int records;
        // Expected Skipped_Lines().
        int skipped;
        // Expected Complete().
        bool complete;
        const char* named;  // the runs of lines not understood, as namedRuns gives them
        const char* miscounts = "";     // as miscounted gives them
        int rows_kept = -1;             // the rows of the records read; -1: not looked at
    } cases[] = {
        {"whole", "<TABLE name='T'>\n" + record + "</TABLE>\n</XML>\n", 1, 0, true, ""},
        {"CR LF and tabs", "\t<table name='T' records=1>\r\n\t" + QByteArray(record).replace('\n', "\r\n") + "</TABLE>\r\n</xml>\r\n",
         1, 0, true, ""},
        {"lines that are no tags", "<TABLE name='T'>\nhello\n\n" + record + "<BOGUS>\n</TABLE>\n</XML>\n", 1, 2, true,
         "3, 8"},
        {"blank lines, after the final line too", "\n<TABLE name='T'>\n \t\n" + record + "\n</TABLE>\n</XML>\n\n  \n", 1, 0,
         true, ""},
        {"blank lines with CR LF line ends",
         "<TABLE name='T'>\r\n\r\n" + QByteArray(record).replace('\n', "\r\n") + "</TABLE>\r\n</XML>\r\n\r\n\r\n", 1, 0, true,
         ""},
        {"a record outside a table", record + "<TABLE name='T'>\n" + record + "</TABLE>\n" + record + "</XML>\n", 1, 6,
         true, "2-4 record, 10-12 record"},
        {"a record outside a table with a row", "<RECORD>\n" + field + sub_table + "</RECORD>\n<TABLE name='T'>\n" + record
                                                     + "</TABLE>\n</XML>\n",
         1, 8, true, "2-9 record"},
        {"a record without its end", "<TABLE name='T'>\n<RECORD>\n" + field + record + "</XML>\n", 1, 2, true,
         "3-4 record"},
        {"a record without its end, a line within it not understood",
         "<TABLE name='T'>\n<RECORD>\nhello\n" + field + record + "</XML>\n", 1, 3, true, "3-5 record"},
        {"a record cut off", "<TABLE name='T'>\n" + record + "<RECORD>\n" + field, 1, 0, false, "6-7 cut"},
        {"a record cut off in the middle of a line", "<TABLE name='T'>\n" + record + "<RECORD>\n" + field + "<FIELD name='B",
         1, 0, false, "6-8 cut field 8"},
        {"a record cut off in a sub-row, after a line that is no tag",
         "<TABLE name='T'>\n" + record + "hello\n<RECORD>\n" + field + "<SUBTABLE name='S'>\n<RECORD>\n" + row_field, 1, 1,
         false, "6, 7-11 cut"},
        {"a field outside a record", "<TABLE name='T'>\n" + field + record + "</RECORD>\n</XML>\n", 1, 2, true,
         "3 record, 7"},
        {"a sub-table outside a record, the file cut off", "<TABLE name='T'>\n<SUBTABLE name='S'>\n" + record + "</SUBTABLE>\n" + record,
         0, 0, false, "3-10 cut"},
        {"a record's end and the next one's begin lost",
         "<TABLE name='T' records=2>\n<RECORD>\n" + field + sub_table + field + "</RECORD>\n</TABLE>\n</XML>\n", 0, 9,
         true, "3-11 record +1", "T 2/1"},
        {"a row's end and the next row's begin lost",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S'>\n<RECORD>\n" + row_field
             + "<FIELD name='B' kind=0 value='y' />\n</RECORD>\n</SUBTABLE>\n</RECORD>\n</XML>\n",
         1, 4, true, "6-9 row twice B +1", "", 0},
        {"a row's field given twice with the same value",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S'>\n<RECORD>\n" + row_field + row_field
             + "</RECORD>\n</SUBTABLE>\n</RECORD>\n</XML>\n",
         1, 0, true, "", "", 1},
        {"a field given twice", "<TABLE name='T'>\n<RECORD>\n" + field + "<FIELD name='a' kind=0 value='2' />\n"
                                    + "</RECORD>\n" + record + "</TABLE>\n</XML>\n",
         1, 4, true, "3-6 record twice a +1"},
        {"a field given twice where the record before gave another of its length",
         "<TABLE name='T'>\n<RECORD>\n<FIELD name='NAME' kind=0 value='Ann' />\n<FIELD name='CITY' kind=0 value='Oslo' />\n"
         "</RECORD>\n<RECORD>\n<FIELD name='NAME' kind=0 value='Bo' />\n<FIELD name='NAME' kind=0 value='Cy' />\n"
         "</RECORD>\n</TABLE>\n</XML>\n",
         1, 4, true, "7-10 record twice NAME +1"},
        {"a field given twice with the same value, in another letter case",
         "<TABLE name='T' records=1>\n<RECORD>\n" + field + "<FIELD name='a' kind=0 value='1' />\n</RECORD>\n</TABLE>\n</XML>\n",
         1, 0, true, ""},
        {"a count of records that disagrees", "<TABLE name='T' records=3>\n" + record + "</TABLE>\n<TABLE name='U' records=1>\n"
                                                  + record + "</TABLE>\n</XML>\n",
         2, 0, true, "", "T 3/1"},
        {"a count of fewer records than the table holds, and of none",
         "<TABLE name='T' records=1>\n" + record + record + "</TABLE>\n<TABLE name='U' records=0>\n" + record
             + "</TABLE>\n</XML>\n",
         3, 0, true, "", "T 1/2, U 0/1"},
        {"a field line that lost its end",
         QByteArray("<TABLE name='T'>\n<RECORD>\n<FIELD name='A' kind=13 value='Ann Lee' \n</RECORD>\n") + record + "</TABLE>\n</XML>\n",
         1, 3, true, "3-5 record field 4"},
        {"a field line cut within its value", "<TABLE name='T'>\n<RECORD>\n" + field + "<FIELD name='C' kind=0 value='Portl\n"
                                                  + "</RECORD>\n" + record + "</TABLE>\n</XML>\n",
         1, 4, true, "3-6 record field 5"},
        {"a quoted value without its closing quote",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<FIELD name='C' kind=0 value='Portland />\n</RECORD>\n" + record
             + "</TABLE>\n</XML>\n",
         1, 4, true, "3-6 record quotes 5"},
        {"a value that ends with a quote it did not open with",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<FIELD name='C' kind=0 value=;Ann pollen' />\n</RECORD>\n" + record
             + "</TABLE>\n</XML>\n",
         1, 4, true, "3-6 record quotes 5"},
        {"a quoted value that holds a quote",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<FIELD name='C' kind=0 value='O'Neil' />\n</RECORD>\n" + record
             + "</TABLE>\n</XML>\n",
         1, 4, true, "3-6 record quotes 5"},
        {"a quote alone",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<FIELD name='C' kind=0 value=' />\n</RECORD>\n" + record
             + "</TABLE>\n</XML>\n",
         1, 4, true, "3-6 record quotes 5"},
        {"two field lines as one, the line feed between them changed",
         "<TABLE name='T'>\n<RECORD>\n" + field
             + "<FIELD name='C' kind=0 value='Ann pollen' />/ <FIELD name='D' kind=2 value='20200101' />\n</RECORD>\n"
             + record + "</TABLE>\n</XML>\n",
         1, 4, true, "3-6 record quotes 5"},
        {"a field line cut within its value, after a damaged quote",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<FIELD name='C' kind=0 value=;Ann' />\n<FIELD name='D' kind=0 value='x\n"
             + "</RECORD>\n" + record + "</TABLE>\n</XML>\n",
         1, 5, true, "3-7 record quotes 5"},
        {"a row's value with a quote out of place",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S' records=1>\n<RECORD>\n<FIELD name='B' kind=0 value=x' />\n"
             + "</RECORD>\n</SUBTABLE>\n</RECORD>\n</XML>\n",
         1, 3, true, "6-8 row quotes 7", "", 0},
        {"a field line that lost its end in a row",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S' records=1>\n<RECORD>\n<FIELD name='B' kind=0 value='x'\n"
             + "</RECORD>\n</SUBTABLE>\n</RECORD>\n</XML>\n",
         1, 3, true, "6-8 row field 7", "", 0},
        {"a row's end and its list's end lost in the last record's list",
         "<TABLE name='T' records=2>\n<RECORD>\n" + field + "<SUBTABLE name='S' records=1>\n<RECORD>\n" + row_field
             + "</RECORD>\n" + next + "</TABLE>\n</XML>\n",
         1, 6, true, "3-8 record", "", 1},
        {"the same, its list not counted",
         "<TABLE name='T' records=2>\n<RECORD>\n" + field + "<SUBTABLE name='S'>\n<RECORD>\n" + row_field
             + "</RECORD>\n" + next + "</TABLE>\n</XML>\n",
         1, 6, true, "3-8 record", "", 1},
        {"the same, the next record without lists",
         "<TABLE name='T' records=2>\n<RECORD>\n" + field + second + "<SUBTABLE name='S'>\n<RECORD>\n" + row_field
             + "</RECORD>\n<RECORD>\n" + other + second + "</RECORD>\n</TABLE>\n</XML>\n",
         1, 7, true, "3-9 record"},
        {"the same, the next record without lists, begun as the list's rows",
         "<TABLE name='T' records=2>\n<RECORD>\n" + field + second + "<SUBTABLE name='S'>\n<RECORD>\n"
             + "<FIELD name='A' kind=0 value='x' />\n" + row_field + "<FIELD name='D' kind=0 value='x' />\n</RECORD>\n"
             + "<RECORD>\n" + other + second + "</RECORD>\n</TABLE>\n</XML>\n",
         1, 9, true, "3-11 record"},
        {"the same after the rows its list counts: the next whole record is read",
         "<TABLE name='T' records=2>\n<RECORD>\n" + field + "<SUBTABLE name='S' records=1>\n<RECORD>\n" + row_field
             + "</RECORD>\n<RECORD>\n" + other + second + "</RECORD>\n</TABLE>\n</XML>\n",
         1, 6, true, "3-8 record"},
        {"the same in a record whose begin line was lost, before the rows its list counts",
         "<TABLE name='T' records=2>\n" + field + "<SUBTABLE name='S' records=2>\n<RECORD>\n" + row_field
             + "</RECORD>\n<RECORD>\n" + other + second + "</RECORD>\n</TABLE>\n</XML>\n",
         1, 5, true, "3-7 record"},
        {"a row of as many of the record's fields as of others, in a record left out",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S' records=1>\n<RECORD>\n" + other + row_field
             + "</RECORD>\n</SUBTABLE>\n</TABLE>\n</XML>\n",
         0, 8, true, "3-10 record +1"},
        {"three fields after the lists: one record whose begin line was lost",
         "<TABLE name='T' records=2>\n<RECORD>\n" + field + counted_list + other + second
             + "<FIELD name='D' kind=0 value='z' />\n</RECORD>\n</TABLE>\n</XML>\n",
         0, 11, true, "3-13 record +1", "T 2/1"},
        {"a list opened while another is open",
         "<TABLE name='T' records=1>\n<RECORD>\n" + field + "<SUBTABLE name='S' records=1>\n<RECORD>\n" + row_field
             + "</RECORD>\n" + counted_list + "</RECORD>\n</TABLE>\n</XML>\n",
         0, 12, true, "3-14 record"},
        {"a row's begin line given twice",
         "<TABLE name='T' records=1>\n<RECORD>\n" + field + "<SUBTABLE name='S' records=2>\n<RECORD>\n<RECORD>\n"
             + row_field + "</RECORD>\n<RECORD>\n" + row_field + "</RECORD>\n</SUBTABLE>\n</RECORD>\n</TABLE>\n</XML>\n",
         1, 1, true, "6", "", 2},
        // Whole files are read as written, whichever fields rows and records
        // share and in whatever order their fields come.
        {"rows that give the field records begin with after another",
         "<TABLE name='T' records=1>\n<RECORD>\n" + field + second + "<SUBTABLE name='S' records=2>\n<RECORD>\n" + row_field
             + other + "</RECORD>\n<RECORD>\n" + row_field + field + "</RECORD>\n</SUBTABLE>\n</RECORD>\n</TABLE>\n</XML>\n",
         1, 0, true, "", "", 2},
        {"a list's rows beginning with other fields, one as records begin",
         "<TABLE name='T' records=1>\n<RECORD>\n" + field + "<SUBTABLE name='S' records=2>\n<RECORD>\n" + row_field
             + "</RECORD>\n<RECORD>\n" + other + row_field + "</RECORD>\n</SUBTABLE>\n</RECORD>\n</TABLE>\n</XML>\n",
         1, 0, true, "", "", 2},
        {"records that begin with their date of creation, a row giving one after its first field",
         "<TABLE name='T' records=2>\n<RECORD>\n<FIELD name='DT_CREATED' kind=11 value='201403051730' />\n" + field
             + "<SUBTABLE name='S' records=1>\n<RECORD>\n" + row_field
             + "<FIELD name='DT_CREATED' kind=11 value='201501010000' />\n</RECORD>\n</SUBTABLE>\n</RECORD>\n"
             + "<RECORD>\n<FIELD name='DT_CREATED' kind=11 value='201403051731' />\n" + other
             + "</RECORD>\n</TABLE>\n</XML>\n",
         2, 0, true, "", "", 1},
        {"a list's line lost",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<RECORD>\n" + row_field + "</RECORD>\n</SUBTABLE>\n</RECORD>\n" + record
             + "</TABLE>\n</XML>\n",
         1, 7, true, "3-9 record"},
        {"a list's line and its first row's begin line lost: the next row is no record",
         "<TABLE name='T'>\n<RECORD>\n" + field + row_field + "</RECORD>\n<RECORD>\n" + row_field
             + "</RECORD>\n</SUBTABLE>\n</RECORD>\n" + record + "</TABLE>\n</XML>\n",
         2, 5, true, "7-10 record, 11"},
        {"a row's end line given twice",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S' records=2>\n<RECORD>\n" + row_field
             + "</RECORD>\n</RECORD>\n<RECORD>\n" + row_field + "</RECORD>\n</SUBTABLE>\n</RECORD>\n" + record
             + "</TABLE>\n</XML>\n",
         1, 12, true, "3-14 record"},
        {"a list's line and its first row's begin line swapped",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<RECORD>\n<SUBTABLE name='S' records=2>\n" + row_field
             + "</RECORD>\n<RECORD>\n" + row_field + "</RECORD>\n</SUBTABLE>\n</RECORD>\n" + record
             + "</TABLE>\n</XML>\n",
         1, 11, true, "3-13 record"},
        {"a record's begin line lost", "<TABLE name='T' records=2>\n" + record + field + "</RECORD>\n</TABLE>\n</XML>\n",
         1, 2, true, "6-7 record"},
        {"a row's begin line lost", "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S'>\n" + field
                                        + "</RECORD>\n" + record + "</SUBTABLE>\n</RECORD>\n</XML>\n",
         1, 2, true, "6-7 row", "", 1},
        {"a record's end and the next one's begin swapped",
         "<TABLE name='T' records=2>\n<RECORD>\n" + field + "<RECORD>\n</RECORD>\n" + field + "</RECORD>\n</TABLE>\n</XML>\n",
         0, 6, true, "3-6 record, 7-8 record"},
        {"a row's end and the next row's begin swapped",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S'>\n<RECORD>\n" + field + "<RECORD>\n</RECORD>\n"
             + field + "</RECORD>\n</SUBTABLE>\n</RECORD>\n</XML>\n",
         1, 6, true, "6-9 row, 10-11 row", "", 0},
        {"a row of nothing but a line not understood",
         "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S'>\n<RECORD>\nhello\n</RECORD>\n</SUBTABLE>\n"
             + "</RECORD>\n</XML>\n",
         1, 3, true, "6-8 row", "", 0},
        {"an empty row of the file", "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S'>\n<RECORD>\n</RECORD>\n"
                                         + "</SUBTABLE>\n</RECORD>\n</XML>\n",
         1, 0, true, "", "", 1},
        {"a sub-table without its end",
         "<TABLE name='T'>\n<RECORD>\n<SUBTABLE name='S'>\n" + record + "</RECORD>\n" + record, 0, 0, false, "3-11 cut"},
        {"a sub-row without its end", "<TABLE name='T'>\n<RECORD>\n<SUBTABLE name='S'>\n<RECORD>\n" + field
                                          + "</SUBTABLE>\n</RECORD>\n",
         1, 2, false, "5-6 row"},
        {"a sub-row whose end line is damaged", "<TABLE name='T'>\n<RECORD>\n" + field + "<SUBTABLE name='S'>\n<RECORD>\n"
                                                    + field + "</RECO RD>\n</SUBTABLE>\n</RECORD>\n</TABLE>\n</XML>\n",
         1, 3, true, "6-8 row"},
        {"nothing after the header", "", 0, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The header is put before every body, so each case passes the header check and is judged
        // on its body alone.
        const Read read = readBack(header + c.body);
        int records = 0;
        for (const Table& table : read.tables)
            records += int(table.records.size());
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(read.skipped, c.skipped);
        EXPECT_EQ(read.complete, c.complete);
        // Wrong structure is never reported as device damage.
        EXPECT_FALSE(read.damaged);
        EXPECT_EQ(namedRuns(read.unread).toStdString(), c.named);
        EXPECT_EQ(miscounted(read.miscounts).toStdString(), c.miscounts);
        // The skipped count must be exactly the lines the runs name, cut runs aside.
        EXPECT_EQ(namedLines(read.unread), read.skipped);
        // Rows kept are summed over every list of every record read.
        if (c.rows_kept >= 0) {
            int rows = 0;
            for (const Table& table : read.tables)
                for (const Transfer_Record& r : table.records)
                    for (const Transfer_Sub_Table& sub : r.sub_tables)
                        rows += int(sub.rows.size());
            EXPECT_EQ(rows, c.rows_kept);
        }
        // Each row left out came with its record, named by its own fields.
        QVector<Transfer_Reader::Unread_Lines> rows;
        // The row runs among all runs must be those that came with their records, in the same
        // order with the same lines. Every case puts its rows in a list named S, and a row with
        // fields begins with A=1 or B=x, the two field lines the cases give rows.
        for (const Transfer_Reader::Unread_Lines& run : read.unread)
            if (run.row)
                rows << run;
        ASSERT_EQ(read.rows_given.size(), rows.size());
        for (qsizetype r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(read.rows_given[r].first, rows[r].first);
            EXPECT_EQ(read.rows_given[r].last, rows[r].last);
            EXPECT_EQ(read.rows_given[r].table, QStringLiteral("S"));
            ASSERT_TRUE(read.rows_given[r].record.has_value());
            if (!read.rows_given[r].record->fields.isEmpty()) {
                const Transfer_Field& first = read.rows_given[r].record->fields.first();
                EXPECT_TRUE(first == (Transfer_Field{QStringLiteral("A"), 0, QStringLiteral("1")})
                            || first == (Transfer_Field{QStringLiteral("B"), 0, QStringLiteral("x")}))
                    << first.name.toStdString();
            }
        }
    }
}

// Attributes are taken by position, as the writer orders them; a missing
// or wrong code does no harm and old names stay as they are.
TEST(TransferFile, FieldsAreTakenByPosition)
{
    // Attribute names in any letter case; a kind that is missing, empty or not a number reads as
    // 0; a missing value reads as empty; an unquoted name or value reads as it stands, even when
    // /> follows with no space.
    const struct
    {
        const char* line;
        const char* name;
        int kind;
        const char* value;
    } cases[] = {
        {"<FIELD name='DT_EXPIRES' kind=11 value='20250101' />", "DT_EXPIRES", 11, "20250101"},
        {"<field NAME='A' KIND=-4 VALUE='x = y' />", "A", -4, "x = y"},
        {"<FIELD name='A' kind=zz value='&apos;q&apos;' />", "A", 0, "'q'"},
        {"<FIELD name='A' kind= value='v' />", "A", 0, "v"},
        {"<FIELD name='A' value='v w' />", "A", 0, "v w"},
        {"<FIELD name='A' kind=3 value=17 />", "A", 3, "17"},
        {"<FIELD name='A' kind=3 />", "A", 3, ""},
        {"<FIELD name=A kind=1 value=b/>", "A", 1, "b"},
        // A value without quotes is taken as it stands, a quote within it too.
        {"<FIELD name='A' kind=13 value=O'Neil />", "A", 13, "O'Neil"},
        {"<FIELD name='A' kind=0 value=&apos;q&apos; />", "A", 0, "'q'"},
        {"<FIELD name='A' kind=0 value='' />", "A", 0, ""},
    };
    for (const auto& c : cases) {
        // Each field line stands alone in a record of table T; the file has no table or file end,
        // yet the record closed by its end line is read.
        const Read read = readBack("<XML name='Holdvex'>\n<TABLE name='T'>\n<RECORD>\n" + QByteArray(c.line)
                                   + "\n</RECORD>\n");
        ASSERT_EQ(read.tables.size(), 1) << c.line;
        const QVector<Transfer_Field> expected{{QString::fromLatin1(c.name), c.kind, QString::fromUtf8(c.value)}};
        EXPECT_EQ(read.tables[0].records[0].fields, expected) << c.line;
    }
    // A field line without a name and one with an empty name are both not understood.
    const Read nameless = readBack(QByteArray("<XML name='Holdvex'>\n<TABLE name='T'>\n<RECORD>\n<FIELD />\n"
                                              "<FIELD name='' kind=0 value='' />\n</RECORD>\n"));
    // A record of nothing but lines not understood is no record of the
    // file: it is left out with them.
    EXPECT_TRUE(nameless.tables.isEmpty());
    EXPECT_EQ(namedRuns(nameless.unread), QStringLiteral("3-6 record"));
    EXPECT_EQ(nameless.skipped, 4);
}

// A salt line in the middle gives the key of the lines after it.
TEST(TransferFile, ALaterSaltLineReplacesTheKey)
{
    // Two enciphered files under different salts and one plain file, each of one table with one
    // record.
    const QByteArray first = written({{QStringLiteral("A"), {record({{"X", QStringLiteral("1")}})}}},
                                     QStringLiteral("11111111"));
    const QByteArray second = written({{QStringLiteral("B"), {record({{"Y", QStringLiteral("2")}})}}},
                                      QStringLiteral("22222222"));
    QByteArray plain = written({{QStringLiteral("C"), {record({{"Z", QStringLiteral("3")}})}}});
    // The first file without its end, then the second one whole: its
    // header line is ignored, its records read under its own key.
    const qsizetype end = first.lastIndexOf('\n', first.size() - 2) + 1;
    const Read read = readBack(first.left(end) + second);
    ASSERT_EQ(read.tables.size(), 2);
    EXPECT_EQ(read.tables[0].name, QStringLiteral("A"));
    EXPECT_EQ(read.tables[1].name, QStringLiteral("B"));
    // The value in table B must come out as written, so B's lines were read under the second key.
    EXPECT_EQ(read.tables[1].records[0].fields[0].value, QStringLiteral("2"));
    EXPECT_TRUE(read.complete);
    // Plain lines after a salt line decipher to nothing.
    const Read mixed = readBack(first.left(end) + plain.sliced(plain.indexOf('\n') + 1));
    ASSERT_EQ(mixed.tables.size(), 1);
    EXPECT_EQ(mixed.skipped, 6);
}

// A file of which one line feed was changed into another byte, which joins
// two lines, gives only records and rows as they were written: the joined
// line leaves out its record (or row), whatever the byte, wherever it is.
TEST(TransferFile, ALineFeedChangedLeavesOutTheRecordsItJoins)
{
    QRandomGenerator random(20261217);
    // Bytes that take the line feed's place: blanks, tag and quote characters, a letter and NUL.
    const char bytes[] = {' ', '\t', '\r', '/', '>', '\'', '"', 'x', '\0'};
    // Texts with a space, a quote, nothing, every kind of character, and digits.
    const QString texts[] = {QStringLiteral("Ann pollen"), QStringLiteral("O'Neil"), QString(), kEveryKind,
                             QStringLiteral("20200101")};
    int joined = 0;
    for (int round = 0; round < 300; ++round) {
        QVector<Transfer_Record> records;
        QVector<Transfer_Record> rows;
        for (int n = random.bounded(1, 4); n > 0; --n) {
            // NAME ends in round * 10 + n, so within a round each record's NAME differs, and a
            // record read back can match only the one written with it.
            Transfer_Record values = record({{"NAME", texts[random.bounded(5)] + QString::number(round * 10 + n)},
                                             {"CITY", texts[random.bounded(5)]}});
            if (random.bounded(2)) {
                values.sub_tables.append({QStringLiteral("ZREF_INFO_MED_CONDITIONS"), {}});
                for (int r = random.bounded(1, 3); r > 0; --r)
                    values.sub_tables[0].rows.append(record({{"DESCRIPTION", texts[random.bounded(5)]},
                                                              {"EVENT_DATE", QString::number(r)}}));
                rows << values.sub_tables[0].rows;
            }
            records.append(values);
        }
        QByteArray file = written({{QStringLiteral("MEDICATIONS"), records}});
        // A line feed after the header's and before the last.
        const qsizetype first = file.indexOf('\n') + 1;
        qsizetype at = -1;
        // Draws until the line feed found lies after the header line and is not the file's last
        // byte; indexOf gives -1 past the last line feed, which the loop also draws again.
        while (at < first || at == file.size() - 1)
            at = file.indexOf('\n', random.bounded(file.size()));
        // One line feed becomes another byte, joining its line with the next.
        file[at] = bytes[random.bounded(int(std::size(bytes)))];
        const Read read = readBack(file);
        SCOPED_TRACE(file.toStdString());
        for (const Table& table : read.tables)
            for (const Transfer_Record& given : table.records) {
                // Every record read must equal a written one field for field, and each of its rows
                // a written row, so no joined record comes out in part.
                bool written_so = false;
                for (const Transfer_Record& values : records)
                    written_so = written_so || values.fields == given.fields;
                ASSERT_TRUE(written_so);
                for (const Transfer_Sub_Table& list : given.sub_tables)
                    for (const Transfer_Record& row : list.rows)
                        ASSERT_TRUE(rows.contains(row));
            }
        // A round counts when some lines were not understood; at least 250 of the 300 must count.
        joined += !read.unread.isEmpty();
    }
    EXPECT_GT(joined, 250);
}

// Cut, changed and random files never crash or hang, and every record that
// comes out of them is whole.
TEST(TransferFile, FuzzedFilesAlwaysEnd)
{
    // A record with every kind of character, a list of one row and an empty list, twice in one
    // table, then a second table.
    Transfer_Record medication = record({{"DESCRIPTION", kEveryKind}, {"NOTES", QStringLiteral("e1xydGYx")}},
                                        {{QStringLiteral("ZREF_INFO_RX"), {record({{"DOSE", QStringLiteral("5")}})}},
                                         {QStringLiteral("ZREF_INFO_CONTACTS"), {}}});
    const QVector<Table> tables = {{QStringLiteral("MEDICATIONS"), {medication, medication}},
                                   {QStringLiteral("JUST_NOTES"), {record({{"A", QStringLiteral("b")}})}}};
    // One plain and one enciphered sample; rounds alternate between them by parity.
    const QByteArray samples[] = {written(tables), written(tables, QStringLiteral("31415926"))};
    static const char kAlphabet[] = "<>/='\" \t\r\n&;ABCDEFRLSTUXabc0123456789\x00\xff\xc3";
    // sizeof - 1 leaves out the literal's terminating NUL while keeping the NUL written inside it.
    const Transfer_Damage_Kit kit{QByteArray(kAlphabet, sizeof(kAlphabet) - 1),
                                  {"<RECORD>\n", "</RECORD>\n", "<SUBTABLE name='S' records=1>\n", "</SUBTABLE>\n",
                                   "<TABLE name='T' records=1>\n", "</TABLE>\n", "</XML>\n", "SALT:PwSzlEd/6iw=\n",
                                   "<FIELD name='F' kind=1 value='v' />\n"},
                                  12, 6, 40, 400};
    // Each round applies one kind of damage, drawn at random.
    const Transfer_Damage damages[] = {Transfer_Damage::Cut, Transfer_Damage::Change_Bytes, Transfer_Damage::Insert_Tags,
                                       Transfer_Damage::Remove, Transfer_Damage::Garbage};

    // A fixed seed makes a failing round come back on each run.
    QRandomGenerator random(20250301);
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray input = samples[round % 2];
        Damage_Transfer_File(input, damages[random.bounded(int(std::size(damages)))], random, kit);
        const Read result = readBack(input);
        for (const Table& table : result.tables) {
            // Whatever the damage, every table read has a name, the skipped count is never
            // negative and the bytes never count as device damage.
            ASSERT_FALSE(table.name.isEmpty());
            read += int(table.records.size());
        }
        ASSERT_GE(result.skipped, 0);
        ASSERT_FALSE(result.damaged);
    }
    // Over 3000 rounds more than 1000 records must still come out, so the damage leaves much of
    // each file readable.
    EXPECT_GT(read, 1000);
}
