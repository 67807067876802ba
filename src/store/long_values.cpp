#include "store/long_values.h"

#include "store/modDATABASE.h"

namespace modDATABASE {

qint64 Stored_Size(const QString& table, const QString& column, int id)
{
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
        columns << (left_out.contains(rs->Field(QStringLiteral("name")).StringValue(), Qt::CaseInsensitive)
                        ? QStringLiteral("NULL AS ") + quoted
                        : quoted);
    }
    return columns.join(QStringLiteral(", "));
}

Value_Reader::Value_Reader(const QString& table, const QString& column, int id)
    : m_file(DB ? DB->DatabaseFile : QString())
    , m_key(DB ? DB->EncryptionKey : QString())
    , m_table(table)
    , m_column(column)
    , m_id(id)
{
}

std::optional<QString> Value_Reader::Read(const std::atomic<bool>& stop) const
{
    if (m_file.isEmpty() || stop.load())
        return std::nullopt;
    SQLiteDatabase own;
    own.DatabaseFile = m_file;
    own.EncryptionKey = m_key;
    if (!own.Connect())
        return std::nullopt;
    QString value;
    if (!own.Read_Text(m_table, m_column, m_id, value, stop))
        return std::nullopt;
    return value;
}

// ------------------------------------------------------------------ readers of their own

bool Reader_Gate::Enter(std::atomic<bool>& stop)
{
    const std::lock_guard lock(m_mutex);
    if (m_closed)
        return false;
    m_inside.push_back(&stop);
    return true;
}

void Reader_Gate::Leave(std::atomic<bool>& stop)
{
    const std::lock_guard lock(m_mutex);
    std::erase(m_inside, &stop);
    m_left.notify_all();
}

void Reader_Gate::Close()
{
    std::unique_lock lock(m_mutex);
    m_closed = true;
    for (std::atomic<bool>* stop : m_inside)
        stop->store(true);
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
    if (!m_gate || !m_gate->Enter(stop)) {
        stop.store(true);
        return false;
    }
    m_inside = &stop;
    m_own.DatabaseFile = m_file;
    m_own.EncryptionKey = m_key;
    if (m_own.Connect())
        return true;
    Close();
    return false;
}

void Own_Connection::Close()
{
    m_own.Close();
    if (m_inside)
        m_gate->Leave(*std::exchange(m_inside, nullptr));
}

} // namespace modDATABASE
