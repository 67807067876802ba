#include "store/long_values.h"

#include "store/modDATABASE.h"

namespace modDATABASE {

QString Columns_Without_Long_Values(const QString& table, const QStringList& long_columns, qsizetype from)
{
    std::unique_ptr<RecordSet> rs;
    if (!DB_Connected()
        || !(rs = DB->SQLSelect(QStringLiteral("PRAGMA table_info(") + SQLiteDatabase::Quoted_Name(table) + QLatin1Char(')')))
        || rs->EOF_())
        return QStringLiteral("*");
    QStringList columns;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = rs->Field(QStringLiteral("name")).StringValue();
        const QString quoted = SQLiteDatabase::Quoted_Name(name);
        if (!long_columns.contains(name, Qt::CaseInsensitive)) {
            columns << quoted;
            continue;
        }
        // The length of a text is counted from the value itself, but it is
        // never converted or copied out of the engine.
        columns << QStringLiteral("CASE WHEN length(%1) >= %2 THEN NULL ELSE coalesce(%1, '') END AS %1")
                       .arg(quoted)
                       .arg(from);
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
