#pragma once

#include "exchange/core/line_cipher.h"
#include "exchange/core/transfer_limits.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>
#include <optional>

class QIODevice;

// The program's transfer file: a header, table elements that hold records,
// records that hold their fields and the sub-tables of their sub-record
// rows, one tag per line, optionally every line enciphered after a salt
// line. Reading and writing here works on devices and records only: which
// file, which rows and what lands in the database are the callers' part.
namespace modTOOLS {

// One column of a record: its name, the field-type code written for
// information, and the value in stored form (unescaped; empty for NULL).
struct Transfer_Field
{
    QString name;
    int kind = 0;
    QString value;

    bool operator==(const Transfer_Field&) const = default;
};

struct Transfer_Record;

// The rows of one sub-record table under their parent record.
struct Transfer_Sub_Table
{
    QString name;
    QVector<Transfer_Record> rows;

    // Written out, not defaulted: a defaulted one would make the containers
    // of these mutually nested types ask for each other's before either is
    // known, and comparing a QVector of records would not compile.
    bool operator==(const Transfer_Sub_Table&) const;
};

struct Transfer_Record
{
    QVector<Transfer_Field> fields;
    QVector<Transfer_Sub_Table> sub_tables;

    bool operator==(const Transfer_Record&) const;
};

// "<XML name='<program name>'>"
QString XML_Header();
// The five entities of the format (& first, so that entity texts survive),
// and every control character but the tab as a numeric reference ("&#10;"),
// so that a line break in a value cannot break its line.
QString XML_Safe(const QString& value);
// The value as stored, from its escaped form in a field line.
QString XML_UnSafe(const QString& escaped);

// Whether a value in stored form fits a field line: escaped, its bytes in
// UTF-8 are at most kLongestTransferValue. Whatever the program stores from
// a file it reads must fit, so that every record can be exported.
bool Fits_Transfer_File(const QString& value);
// The bytes of the text in UTF-8, counted without encoding it.
qsizetype Utf8_Size(QStringView text);
// Utf8_Size(XML_Safe(value)), counted without escaping the value: a value
// near the limit is tens of megabytes.
qsizetype Escaped_Utf8_Size(QStringView value);
// What is told of a value that is too long: "<what> is longer than <file>
// can carry (48 MB)."
QString Longer_Than_Carried(const QString& what, const QString& file);

// Where a value stands in a record: its field, and in a sub-record row the
// places of the row's sub-table and of the row in it.
struct Transfer_Value_Place
{
    QString field;
    qsizetype sub_table = -1;   // -1: a field of the record itself
    qsizetype row = -1;

    bool operator==(const Transfer_Value_Place&) const = default;
};

// Writes a transfer file onto a device, line by line as it goes, so that
// no file is ever held whole. With a salt the salt line comes first and
// every later line is enciphered under the line key of that salt; without
// one the lines are plain and indented. Every write says whether the
// device took it; after a failure nothing more is written. A value longer
// than kLongestTransferValue is refused: the reader could not take its line.
class Transfer_Writer
{
public:
    // salt: empty for a plain file (Draw_Salt gives a new one).
    Transfer_Writer(QIODevice& out, const QString& salt);

    bool Begin();   // the salt line and the header
    bool Begin_Table(const QString& table, qint64 rows);
    bool Write_Record(const Transfer_Record& record);
    bool End_Table();
    bool Finish();  // the final line
    bool Failed() const;
    // Where the value too long to write stood in its record, when one
    // stopped the writing.
    const std::optional<Transfer_Value_Place>& Overlong_Value() const;

private:
    bool writeFields(const Transfer_Record& record, int level, qsizetype sub_table, qsizetype row);
    bool writeLine(int level, QStringView line);
    bool writeBytes(const QByteArray& bytes);

    QIODevice& m_out;
    QString m_salt;
    Line_Cipher m_cipher;
    bool m_failed = false;
    std::optional<Transfer_Value_Place> m_overlong;
    // Reused for every line: a file has a line per column of every row.
    QString m_line;
    QByteArray m_bytes;
};

// The columns that the tables of a file have where it is read, by the
// names of tables and columns in capitals: a top-level table's and each of
// its lists' (sub-record tables). The reader looks at them only where
// damage leaves a line's place in doubt; a table they do not hold, and
// every table when none are given, is known by the fields the file gives.
struct Transfer_Columns
{
    QHash<QString, QSet<QString>> of_table;
    // The lists of each top-level table.
    QHash<QString, QStringList> lists;
};

// Reads a transfer file from a device, one top-level record at a time
// with its sub-tables, so that a file of any size is read in little
// memory. Lines longer than the cap (a photo is one long line) end the
// reading as damaged; a field of the longest value the writer writes stays
// within it, enciphered too. Blank lines are no lines of the file. The device is read until it gives nothing: files and
// buffers, not devices that are still receiving. Tags are taken in any letter case and their
// attributes by position, in the order the writer uses. A record's lines
// come in order: its begin, its fields, each of its lists opened, its rows
// (each begun, given fields and ended) and closed, its end. A record that is
// not whole (cut off, outside a table, begun without its first line, a
// field line without its end or whose value's quotes are not the writer's,
// a line out of that order, or a value it holds once given again with
// another text) is left out, and so is every record from the damage to the
// next whole one; a row damaged within an otherwise whole record is left
// out of it. A file whose lines are whole and in that order, with counts
// that agree, is read as written, whatever its fields are. A row begun
// where the record's place is in doubt (after the rows its list's line
// counts, after the first row of a list that gives no count, in a damaged
// record, where the record's end or a list's line belonged) is the next
// record when more of its fields are columns of the table and not of the
// list than the other way round, told at its end or at a list line within
// it. A record is given once the next line of the format shows that it was
// no row.
class Transfer_Reader
{
public:
    // What a field line holds besides its value: indentation, tag, name
    // and code.
    static constexpr qint64 kFieldLineRoom = 4096;
    // An enciphered line is the Base64 of its plain bytes: 4 bytes for 3.
    static constexpr qint64 kLineCap = (kLongestTransferValue + kFieldLineRoom + 2) / 3 * 4;
    // The most that a header line (and the salt line) may take.
    static constexpr qint64 kHeaderCap = 4096;

    // columns: what the tables have where the file is read; none, or
    // one that outlives the reader.
    explicit Transfer_Reader(QIODevice& in, const Transfer_Columns* columns = nullptr);

    // Whether the file begins with this program's header (after a salt
    // line, deciphered); reads at most a few kilobytes to tell.
    bool Read_Header();

    // Lines not understood, by their numbers in the file, in runs. A run
    // that was a record left out (not ended, or outside any table) holds its
    // fields, each value cut to a line's length, and the table it stood in;
    // one the end of the file cut off says so. A run that was a sub-row left
    // out of a record (not ended) holds the row and its sub-table, and is
    // given with that record too. A record or row left out is one run, from
    // its first line to its last: whatever else was not understood within
    // it is its own. Field lines with no record begun are a record (or a
    // row) left out too, named by their fields. A record outside any table
    // holds the table of the last table line before it, to be named by.
    // Records that ran together are one run that holds each of them.
    struct Unread_Lines
    {
        int first = 0;
        int last = 0;
        QString table;
        std::optional<Transfer_Record> record;
        bool row = false;
        bool cut_off = false;
        // A field the record or row gave twice, with another value: two
        // records ran together where the end line of one and the begin line
        // of the next were lost.
        QString twice = {};
        // The records (or rows) that ran into the first, in the order of the
        // file: each begun by a value given again or by fields after the
        // lists, or found among the record's rows, giving mostly its fields.
        QVector<Transfer_Record> also = {};
        // A field line that lost its end: its value may be cut. 0: none.
        int cut_field = 0;
        // That line ends as written, but its value's quotes show damage: a
        // quote changed or lost, or the next line run into it.
        bool misquoted = false;

        // The lines it names, blank ones among them.
        int Lines() const { return last - first + 1; }
    };

    // The next record and the table it belongs to, with the runs of lines
    // within it left out (its rows, and lines not understood), in the order
    // of the file; nothing at the end.
    struct Item
    {
        QString table;
        Transfer_Record record;
        QVector<Unread_Lines> unread_within;
        int first_line = 0;     // of its begin line
    };
    std::optional<Item> Next();

    // A table whose line gives a count of records other than the records
    // read under it, kept or left out.
    struct Miscount
    {
        QString table;
        int line = 0;       // of the table line
        qint64 stated = 0;
        qint64 read = 0;
    };
    const QVector<Miscount>& Miscounts() const { return m_miscounts; }

    // Whether the device failed or a line passed the cap (a first line
    // over the header cap only fails the header check).
    bool Damaged() const;
    // The lines of every run of Unread() but the record that the end of the
    // file cut off: lines that are no tags, tags out of place and the lines
    // of records and rows left out.
    int Skipped_Lines() const;
    const QVector<Unread_Lines>& Unread() const { return m_unread; }
    // Whether the final line was read with no record left open: a file
    // that was cut off lacks it.
    bool Complete() const;
    // Whether the file, read whole, ends inside a record.
    bool Ends_In_Record() const { return m_ends_in_record; }
    // Whether the file ends inside a line, without its line feed: only
    // then was it cut short.
    bool Ends_Inside_Line() const { return m_ends_inside_line; }

private:
    // The names of an entry's fields, each found again in a few steps in
    // any letter case: while they are those of the entry before it, in their
    // order, by that alone; else by their places in a table by a hash of the
    // name.
    class Field_Names
    {
    public:
        // For the next entry.
        void Clear();
        // The place among fields (which it holds the names of) of the field
        // given before under that name; -1 when none was, and the name is
        // then held as the next place.
        qsizetype Find_Or_Add(const QString& name, const QVector<Transfer_Field>& fields);
        // The same place, the name not held when it is not there.
        qsizetype Find(QStringView name, const QVector<Transfer_Field>& fields) const;

    private:
        struct Slot
        {
            quint32 stamp = 0;      // of the entry that holds it: only its stamp's slots are taken
            qint32 place = 0;
        };
        void hold(QStringView name, qsizetype place);

        QVector<Slot> m_slots = QVector<Slot>(64);
        quint32 m_stamp = 1;
        qsizetype m_held = 0;
        // The names of the last entry that did not follow the one before it.
        QStringList m_pattern;
        bool m_following = true;    // the entry's names are those of the pattern so far
    };

    // A record, or a row of a sub-table, while its lines are read.
    struct Open_Entry
    {
        std::optional<Transfer_Record> values;
        int line = 0;            // where it began
        Field_Names names;
        // Damage, to be left out whole: begun without its begin line, a
        // field line without its end or with its value's quotes damaged, a
        // line out of order, or a value it holds once given again with
        // another text (that field).
        bool broken = false;
        QString twice;
        int cut_field = 0;
        bool misquoted = false;  // the quotes of cut_field's value show its damage
        int break_line = 0;      // where the one its begin line broke off began; 0: none
        // The records that ran into it before values began another.
        QVector<Transfer_Record> earlier;
        // Of a row: whether it may be a record instead, its begin line read
        // where the open record's place was in doubt; and whether at the
        // record's own level, where its end or a list's line belonged.
        bool in_doubt = false;
        bool at_record_level = false;
        // Of a record: whether a list of it was closed, after which no field
        // of its own may come.
        bool after_lists = false;

        // Opens it at line; begun_broken when its begin line was lost, and
        // before where the one it broke off began (0: none).
        void Begin(int at, bool begun_broken, int before);
        // A value given again with the same text is the same record's; with
        // another, a second record began with it.
        void Add(Transfer_Field&& field);
        // Another record begins within it: what it holds goes before it.
        void Split();
        // Whether it holds nothing of its own.
        bool Empty() const;
    };

    enum class Raw { Line, End, Too_Long, Failed };
    Raw readRaw(qint64 cap, QByteArray& line);
    // The next line trimmed, deciphered while a line key is set; a salt
    // line sets the key. Nothing at the end or when reading stops.
    std::optional<QString> XML_Read(qint64 cap);
    // The lines that end at last (and began where the record or row did)
    // are left out.
    void dropSubRow(int last);
    void closeSubTable(int last);
    void dropRecord(int last);
    void beginRecord(bool broken);
    void beginSubRow(bool broken, bool in_doubt);
    // A line of the format: the record it ends, if it ends one whole.
    std::optional<Item> takeLine(QStringView line, QStringView tag);
    // The line of each kind, as the order of a record's lines takes it.
    void takeField(Transfer_Field&& field, bool whole);
    void takeBegin();
    std::optional<Item> takeEnd();
    void takeListBegin(QStringView line);
    void takeListEnd();
    void openList(QString name, qint64 stated);
    // Whether a row begun now may be a record: the open record is damaged,
    // or its list holds the rows its line counts already, or gives no count
    // and holds a row.
    bool placeInDoubt() const;
    // Whether the field is a column of the open record's table: as the
    // columns given say, else one the open record gives.
    bool tableHas(QStringView field) const;
    // Whether it is a column of the open record's list of that name (of any
    // of its lists when the name was lost): as the columns given say, else
    // one that a row of that list in the open record gives, kept or left out.
    bool listHas(const QString& list, QStringView field) const;
    // The same as the columns given say; nothing when they do not know the list.
    std::optional<bool> givenListHas(const QString& list, QStringView field) const;
    // Where the fields of a row whose place is in doubt place it: a record
    // when more of them are the table's columns and not the list's than the
    // other way round, a row the other way round; else nothing.
    enum class Place { Row, Record, Unknown };
    Place placeOf(const QVector<Transfer_Field>& fields) const;
    // The open row is a record: the open record ended before it.
    void rowIsRecord();
    // The records that a damaged record holds among its rows: each row at
    // least half of whose fields are the record's and not its list's.
    QVector<Transfer_Record> recordsAmongRows() const;
    // The record or row left out whose run began on first takes the lines
    // up to last.
    void joinRun(int first, int last);
    // Whether lines from first on were not understood.
    bool unreadSince(int first) const;
    void endTable();
    void skipLine();
    // The field line being taken is the first damage of the entry that took
    // it, shown by its value's quotes.
    void noteMisquoted();
    void noteUnread(Unread_Lines run);
    // The runs of lines left out within the record begun on line first.
    QVector<Unread_Lines> unreadWithin(int first) const;

    QIODevice& m_in;
    const Transfer_Columns* m_columns;
    QByteArray m_buffer;
    qsizetype m_pos = 0;        // the first byte not yet taken
    qsizetype m_scanned = 0;    // the bytes from m_pos known to hold no line feed
    bool m_at_end = false;
    bool m_stopped = false;     // at the end, or reading gave up
    Raw m_last_raw = Raw::Line;
    bool m_first_line = true;
    bool m_salt_read = false;   // the last line was a salt line
    bool m_damaged = false;
    bool m_final_line = false;
    bool m_ends_in_record = false;
    bool m_ends_inside_line = false;
    QVector<Unread_Lines> m_unread;
    QVector<Miscount> m_miscounts;
    int m_line_number = 0;      // of the last line read, blank or not
    int m_this_line = 0;        // of the line being taken
    int m_prev_line = 0;        // of the line taken before it
    Line_Cipher m_cipher;

    QString m_table;
    QString m_last_table;       // of the last table line, ended or not
    int m_table_line = 0;
    qint64 m_stated = -1;       // the records the table line gives; -1: none
    qint64 m_read = 0;          // the records read under it
    Open_Entry m_record;
    std::optional<Transfer_Sub_Table> m_sub_table;
    qint64 m_list_stated = -1;  // the rows the open list's line gives; -1: none
    qint64 m_list_begun = 0;    // the begin lines of rows read in it
    Open_Entry m_sub_row;
    // A record read whole, given once the next line of the format is read.
    std::optional<Item> m_held;
};

} // namespace modTOOLS
