#pragma once

#include <QByteArray>
#include <QString>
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

    bool operator==(const Transfer_Sub_Table&) const = default;
};

struct Transfer_Record
{
    QVector<Transfer_Field> fields;
    QVector<Transfer_Sub_Table> sub_tables;

    bool operator==(const Transfer_Record&) const = default;
};

// "<XML name='<program name>'>"
QString XML_Header();
// The five entities of the format (& first, so that entity texts survive).
QString XML_Safe(const QString& value);
// The value as stored, from its escaped form in a field line.
QString XML_Value(const QString& escaped);

// Writes a transfer file onto a device, line by line as it goes, so that
// no file is ever held whole. With a salt the salt line comes first and
// every later line is enciphered under the line key of that salt; without
// one the lines are plain and indented. Every write says whether the
// device took it; after a failure nothing more is written.
class Transfer_Writer
{
public:
    // salt: empty for a plain file.
    Transfer_Writer(QIODevice& out, const QString& salt);

    bool Begin();   // the salt line and the header
    bool Begin_Table(const QString& table, qint64 rows);
    bool Write_Record(const Transfer_Record& record);
    bool End_Table();
    bool Finish();  // the final line
    bool Failed() const;

private:
    bool writeLine(const QString& line);

    QIODevice& m_out;
    QString m_salt;
    QByteArray m_line_key;
    int m_indent = 0;
    bool m_failed = false;
};

// Reads a transfer file from a device, one top-level record at a time
// with its sub-tables, so that a file of any size is read in little
// memory. Lines longer than the cap (a photo is one long line) end the
// reading as damaged.
class Transfer_Reader
{
public:
    static constexpr qint64 kLineCap = 64 * 1024 * 1024;

    explicit Transfer_Reader(QIODevice& in);

    // Whether the file begins with this program's header (after a salt
    // line, deciphered); reads at most a few kilobytes to tell.
    bool Read_Header();

    // The next record and the table it belongs to; nothing at the end.
    struct Item
    {
        QString table;
        Transfer_Record record;
    };
    std::optional<Item> Next();

    // Whether the device failed or a line passed the cap; lines that are no
    // tags are skipped and counted.
    bool Damaged() const;
    int Skipped_Lines() const;
};

} // namespace modTOOLS
