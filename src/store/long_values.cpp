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

} // namespace modDATABASE
