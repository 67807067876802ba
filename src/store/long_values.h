#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// Text columns that may hold tens of megabytes (a record's notes): the
// window reads a record without them and has them read by a worker.
namespace modDATABASE {

// The size in bytes of a text value of the record, found without reading
// the value itself; -1 when it holds none (NULL, a number, no such record).
qint64 Stored_Size(const QString& table, const QString& column, int id);

// The select list that reads every column of table, except those of
// left_out, which read as NULL. "*" when the table's columns cannot be read.
QString Columns_Leaving_Out(const QString& table, const QStringList& left_out);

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
