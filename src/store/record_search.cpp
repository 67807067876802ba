#include "store/record_search.h"

#include "navigation/core/all_words_match.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/sqlcipher.h"

#include <QHash>

namespace modDATABASE {

namespace {

bool connected()
{
    return DB_IS_CONNECTED && DB && DB->IsOpen();
}

// Input types of table's layout rows by upper-cased field name.
bool readInputTypes(const QString& table, QHash<QString, int>& types)
{
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select_Bound(QStringLiteral("SELECT field_name, inp_type FROM zsys_screens WHERE tablename=?1 COLLATE NOCASE"),
                         {table}, rs))
        return false;
    for (; !rs->EOF_(); rs->MoveNext())
        types.insert(rs->IdxField(0).StringValue().toUpper(), rs->IdxField(1).IntegerValue());
    return true;
}

QString selectStatement(const QString& table, const QStringList& columns, const QString& order_by)
{
    QString statement = QStringLiteral("SELECT a.ID");
    for (const QString& column : columns)
        statement += QStringLiteral(",a.") + SQLiteDatabase::Quoted_Name(column);
    statement += QStringLiteral(" FROM ") + SQLiteDatabase::Quoted_Name(table) + QStringLiteral(" a ") + order_by;
    return statement;
}

// Shows the connection's last failure for the statement.
bool failed(const QString& statement)
{
    sqlite3* handle = DB->Handle();
    DB->SetError(sqlite3_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)));
    DB_Error(false, statement);
    return false;
}

// Steps through the rows one at a time and hands each to the matcher
// straight from the engine's buffers: a pass over a large category keeps
// no more than one record in memory.
bool scan(const QString& statement, modSEARCH::All_Words_Matcher& matcher, int value_count, QVector<int>& hits)
{
    const QByteArray text = statement.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(DB->Handle(), text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        return failed(statement);
    QVector<QByteArrayView> values(value_count);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int i = 0; i < value_count; ++i) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i + 1));
            values[i] = QByteArrayView(bytes, bytes ? sqlite3_column_bytes(stmt, i + 1) : 0);
        }
        if (matcher.Matches(values))
            hits.append(sqlite3_column_int(stmt, 0));
    }
    const bool done = rc == SQLITE_DONE;
    if (!done)
        failed(statement);
    sqlite3_finalize(stmt);
    return done;
}

} // namespace

bool Read_Table_Columns(const QString& table, QVector<Table_Column>& columns)
{
    columns.clear();
    QHash<QString, int> types;
    if (!readInputTypes(table, types))
        return false;
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select(QStringLiteral("PRAGMA table_info(") + SQLiteDatabase::Quoted_Name(table) + QLatin1Char(')'), rs))
        return false;
    for (; !rs->EOF_(); rs->MoveNext()) {
        Table_Column column;
        column.name = rs->Field(QStringLiteral("name")).StringValue();
        const auto type = types.constFind(column.name.toUpper());
        column.has_layout_row = type != types.constEnd();
        column.inp_type = column.has_layout_row ? *type : 0;
        columns.append(column);
    }
    return true;
}

bool Find_All_Words(const QString& table, const QStringList& words, const QString& order_by, QVector<int>& hits)
{
    hits.clear();
    QVector<Table_Column> columns;
    if (!connected() || !Read_Table_Columns(table, columns))
        return false;
    QStringList searched;
    QVector<modSEARCH::Column_Kind> kinds;
    for (const Table_Column& column : columns) {
        const modSEARCH::Column_Kind kind = column.has_layout_row
            ? modSEARCH::Kind_By_Input_Type(column.name, column.inp_type)
            : modSEARCH::Kind_By_Name(column.name);
        if (kind == modSEARCH::Column_Kind::Skipped)
            continue;
        searched.append(column.name);
        kinds.append(kind);
    }
    SQL = selectStatement(table, searched, order_by);
    modSEARCH::All_Words_Matcher matcher(words, kinds, modOPTIONS::optionDATEFMT);
    if (scan(SQL, matcher, int(searched.size()), hits))
        return true;
    hits.clear();
    return false;
}

} // namespace modDATABASE
