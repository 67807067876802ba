#pragma once

#include "store/SQLiteDatabase.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Text columns that may hold tens of megabytes (a record's notes): the
// window reads a record without them and has them read by a worker.
namespace modDATABASE {

// The size in bytes of a text value of the record, found without reading
// the value itself; -1 when it holds none (NULL, a number, no such record).
qint64 Stored_Size(const QString& table, const QString& column, int id);

// The select list that reads every column of table, except those of
// left_out, which read as NULL. "*" when the table's columns cannot be read.
QString Columns_Leaving_Out(const QString& table, const QStringList& left_out);

// The workers reading the file of one connection on connections of their
// own. That connection closes the gate before it closes: each reader inside
// is told to stop (its statement under way interrupted) and waited for,
// and none enters afterwards, so that nothing reads a file that the program
// has let go (moved, replaced by a copy under another key, left for another
// database).
class Reader_Gate
{
public:
    // On the worker, before it opens the file: false once the gate has
    // closed. Closing sets stop, which the reader looks at often.
    bool Enter(std::atomic<bool>& stop);
    // Between the opening of the reader's connection and its closing, a
    // stop also interrupts its statement under way; null: no longer.
    void Interrupts(const std::atomic<bool>& stop, sqlite3* handle);
    void Leave(std::atomic<bool>& stop);
    // Sets stop, and interrupts the reader's statement if it is inside.
    void Stop(std::atomic<bool>& stop);
    // Waits until every reader inside has left.
    void Close();

private:
    struct Reader
    {
        std::atomic<bool>* stop;
        sqlite3* handle;
    };
    static void stopReader(const Reader& reader);

    std::mutex m_mutex;
    std::condition_variable m_left;
    std::vector<Reader> m_inside;
    bool m_closed = false;
};

// A connection of its own to the database connected now: its file and the
// key in force are taken where it is made, on the window's thread; it is
// opened and used on a worker, inside the gate of the window's connection.
class Own_Connection
{
public:
    Own_Connection();
    ~Own_Connection() { Close(); }
    Own_Connection(const Own_Connection&) = delete;
    Own_Connection& operator=(const Own_Connection&) = delete;

    // False when the window's connection closed meanwhile (stop is then
    // set) or the file could not be opened (the error state tells why).
    // Until Close(), the closing of the window's connection sets stop,
    // interrupts the statement under way and waits.
    bool Open(std::atomic<bool>& stop);
    void Close();
    SQLiteDatabase& Database() { return m_own; }
    // From any thread: sets stop and interrupts the statement under way.
    void Stop(std::atomic<bool>& stop);

private:
    QString m_file;
    QString m_key;
    std::shared_ptr<Reader_Gate> m_gate;
    SQLiteDatabase m_own;
    std::atomic<bool>* m_inside = nullptr;
};

// One text value of one record, read on a connection of its own to the
// database connected now (its file and key), inside its gate, so that a
// thread other than the window's can read it while the window goes on with
// its own.
class Value_Reader
{
public:
    Value_Reader(const QString& table, const QString& column, int id);

    // The value whole; nothing when it could not be read (the record is
    // gone, the file refuses or has closed) or once stop is set, which it
    // looks at often. One read at a time.
    std::optional<QString> Read(std::atomic<bool>& stop) const;

private:
    // Shared by the copies of the reader, made where the reader is.
    std::shared_ptr<Own_Connection> m_connection;
    QString m_table;
    QString m_column;
    int m_id;
};

} // namespace modDATABASE
