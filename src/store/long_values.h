#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// Text columns that may hold tens of megabytes (a record's notes): the
// window reads a record without them and has them read by a worker.
namespace modDATABASE {

// The select list that reads every column of table, except that a column
// of long_columns reads as NULL when its text is at least `from`
// characters long (and as "" when it is NULL), so that the window never
// waits for the value itself. "*" when the table's columns cannot be read.
QString Columns_Without_Long_Values(const QString& table, const QStringList& long_columns, qsizetype from);

// One text value of one record, read on a connection of its own to the
// database connected now (its file and key), so that a thread other than
// the window's can read it while the window goes on with its own.
class Value_Reader
{
public:
    Value_Reader(const QString& table, const QString& column, int id);

    // The value whole; nothing when it could not be read (the record is
    // gone, the file refuses) or once stop is set, which it looks at often.
    std::optional<QString> Read(const std::atomic<bool>& stop) const;

private:
    QString m_file;
    QString m_key;
    QString m_table;
    QString m_column;
    int m_id;
};

} // namespace modDATABASE
