/*
 * Lets a worker thread read large text values without touching the window's connection.
 * Reader_Gate keeps a mutex-guarded list of readers, each known by the address of its stop flag
 * and, once connected, its SQLite handle. Own_Connection takes file, key and gate from DB where it
 * is made, then enters the gate, connects and registers its handle; it withdraws the handle before
 * closing and leaves the gate last. Reader_Gate::Close sets every reader's stop, interrupts its
 * statement and waits until the list is empty. Value_Reader runs one open, read and close.
 */
#include "store/long_values.h"

#include "store/modDATABASE.h"
#include "store/sqlcipher.h"

#include <algorithm>

namespace modDATABASE {

qint64 Stored_Size(const QString& table, const QString& column, int id)
{
    // -1 also when no database is connected, the same as a record without a text value.
    return DB_Connected() ? DB->Stored_Size(table, column, id) : -1;
}

QString Columns_Leaving_Out(const QString& table, const QStringList& left_out)
{
    std::unique_ptr<RecordSet> rs;
    if (!DB_Connected()
        || !(rs = DB->SQLSelect(QStringLiteral("PRAGMA table_info(") + SQLiteDatabase::Quoted_Name(table) + QLatin1Char(')')))
        || rs->EOF_())
        return QStringLiteral("*");
    QStringList columns;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString quoted = SQLiteDatabase::Quoted_Name(rs->Field(QStringLiteral("name")).StringValue());
        // Names are matched without case; for columns id and Notes with left_out {"notes"}, id is
        // read as it is and Notes as NULL under its own quoted name.
        columns << (left_out.contains(rs->Field(QStringLiteral("name")).StringValue(), Qt::CaseInsensitive)
                        ? QStringLiteral("NULL AS ") + quoted
                        : quoted);
    }
    return columns.join(QStringLiteral(", "));
}

// ------------------------------------------------------------------ readers of their own

bool Reader_Gate::Enter(std::atomic<bool>& stop)
{
    const std::lock_guard lock(m_mutex);
    if (m_closed)
        return false;
    m_inside.push_back({&stop, nullptr});
    return true;
}

void Reader_Gate::Interrupts(const std::atomic<bool>& stop, sqlite3* handle)
{
    const std::lock_guard lock(m_mutex);
    for (Reader& reader : m_inside) {
        // Readers are matched by the address of their stop flag, not by value.
        if (reader.stop == &stop)
            reader.handle = handle;
    }
}

void Reader_Gate::Leave(std::atomic<bool>& stop)
{
    const std::lock_guard lock(m_mutex);
    // Notifying after the erase lets Close re-check its predicate on the shortened list.
    std::erase_if(m_inside, [&stop](const Reader& reader) { return reader.stop == &stop; });
    m_left.notify_all();
}

// The handle is open while it is on the list: the reader takes it off
// before it closes its connection.
void Reader_Gate::stopReader(const Reader& reader)
{
    reader.stop->store(true);
    if (reader.handle)
        sqlite3_interrupt(reader.handle);
}

void Reader_Gate::Stop(std::atomic<bool>& stop)
{
    const std::lock_guard lock(m_mutex);
    const auto inside = std::find_if(m_inside.begin(), m_inside.end(), [&stop](const Reader& reader) { return reader.stop == &stop; });
    if (inside != m_inside.end())
        stopReader(*inside);
    else
        stop.store(true);
}

void Reader_Gate::Close()
{
    std::unique_lock lock(m_mutex);
    m_closed = true;
    for (const Reader& reader : m_inside)
        stopReader(reader);
    // The wait releases the mutex so each reader's Leave can take it.
    m_left.wait(lock, [this] { return m_inside.empty(); });
}

Own_Connection::Own_Connection()
    : m_file(DB_Connected() ? DB->DatabaseFile : QString())
    , m_key(DB_Connected() ? DB->EncryptionKey : QString())
    , m_gate(DB_Connected() ? DB->Readers() : nullptr)
{
}

bool Own_Connection::Open(std::atomic<bool>& stop)
{
    // There is no gate when no database was connected when this object was made.
    if (!m_gate || !m_gate->Enter(stop)) {
        stop.store(true);
        return false;
    }
    m_inside = &stop;
    m_own.DatabaseFile = m_file;
    m_own.EncryptionKey = m_key;
    if (m_own.Connect()) {
        m_gate->Interrupts(stop, m_own.Handle());
        return true;
    }
    // m_inside is already set here, so Close leaves the gate after the failed connect.
    Close();
    return false;
}

void Own_Connection::Close()
{
    // The handle is withdrawn before the connection closes, so a Stop racing with this never
    // interrupts a closed handle; std::exchange clears m_inside, so a second Close, such as the
    // destructor's, leaves nothing twice.
    if (m_inside)
        m_gate->Interrupts(*m_inside, nullptr);
    m_own.Close();
    if (m_inside)
        m_gate->Leave(*std::exchange(m_inside, nullptr));
}

void Own_Connection::Stop(std::atomic<bool>& stop)
{
    if (m_gate)
        m_gate->Stop(stop);
    else
        stop.store(true);
}

Value_Reader::Value_Reader(const QString& table, const QString& column, int id)
    : m_connection(std::make_shared<Own_Connection>())
    , m_table(table)
    , m_column(column)
    , m_id(id)
{
}

std::optional<QString> Value_Reader::Read(std::atomic<bool>& stop) const
{
    // A stop set before the read means the gate is never entered.
    if (stop.load() || !m_connection->Open(stop))
        return std::nullopt;
    QString value;
    const bool read = m_connection->Database().Read_Text(m_table, m_column, m_id, value, stop);
    // Closed before the result is checked, so a failed read also leaves the gate.
    m_connection->Close();
    if (!read)
        return std::nullopt;
    return value;
}

} // namespace modDATABASE
