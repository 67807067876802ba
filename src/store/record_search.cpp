#include "store/record_search.h"

#include "navigation/core/all_words_match.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/sqlcipher.h"

#include <QHash>
#include <algorithm>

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

// The rows come in table order, each with its sort keys: sorting every
// record whole, notes and all, would cost more than the search itself, so
// only the hits are sorted, afterwards.
QString selectStatement(const QString& table, const QStringList& columns, const QVector<Sort_Key>& keys)
{
    QString statement = QStringLiteral("SELECT a.ID");
    for (const QString& column : columns)
        statement += QStringLiteral(",a.") + SQLiteDatabase::Quoted_Name(column);
    for (const Sort_Key& key : keys)
        statement += QStringLiteral(",a.") + SQLiteDatabase::Quoted_Name(key.field);
    return statement + QStringLiteral(" FROM ") + SQLiteDatabase::Quoted_Name(table) + QStringLiteral(" a");
}

// Shows the connection's last failure for the statement.
bool failed(const QString& statement)
{
    sqlite3* handle = DB->Handle();
    DB->SetError(sqlite3_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)));
    DB_Error(false, statement);
    return false;
}

struct Hit
{
    int id;
    QVector<QByteArray> keys;   // null for NULL
};

// SQLite's order of the keys: NULL first, then the bytes of the text.
bool sortsBefore(const Hit& a, const Hit& b, const QVector<Sort_Key>& keys)
{
    for (int k = 0; k < keys.size(); ++k) {
        const QByteArray& x = a.keys.at(k);
        const QByteArray& y = b.keys.at(k);
        const int order = x.isNull() || y.isNull() ? int(y.isNull()) - int(x.isNull()) : x.compare(y);
        if (order != 0)
            return keys.at(k).descending ? order > 0 : order < 0;
    }
    return false;
}

// A sort key as the record list's ORDER BY computes it: SQLite's lower(),
// which lowers the ASCII letters only, of the stored text; NULL stays null.
QByteArray sortKey(sqlite3_stmt* stmt, int column)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!bytes)
        return QByteArray();
    QByteArray key(bytes, sqlite3_column_bytes(stmt, column));
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z')
            c = char(c | 0x20);
    }
    return key;
}

// Steps through the rows one at a time and hands each to the matcher
// straight from the engine's buffers: a pass over a large category keeps
// no more than one record in memory besides the hits.
bool scan(const QString& statement, modSEARCH::All_Words_Matcher& matcher, int value_count, int key_count,
          QVector<Hit>& hits)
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
        if (!matcher.Matches(values))
            continue;
        Hit hit{sqlite3_column_int(stmt, 0), {}};
        for (int k = 0; k < key_count; ++k)
            hit.keys.append(sortKey(stmt, 1 + value_count + k));
        hits.append(hit);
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

bool Read_Sort_Keys(const QString& table, QVector<Sort_Key>& keys)
{
    keys.clear();
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select_Bound(QStringLiteral("SELECT DISTINCT field_name, sort_order FROM zsys_category_display "
                                        "WHERE tablename=?1 AND sort_order<>0 ORDER BY abs(sort_order)"),
                         {table}, rs))
        return false;
    for (; !rs->EOF_(); rs->MoveNext())
        keys.append({rs->IdxField(0).StringValue(), rs->IdxField(1).IntegerValue() < 0});
    return true;
}

bool Find_All_Words(const QString& table, const QStringList& words, const QVector<Sort_Key>& keys, QVector<int>& hits)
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
    SQL = selectStatement(table, searched, keys);
    modSEARCH::All_Words_Matcher matcher(words, kinds, modOPTIONS::optionDATEFMT);
    QVector<Hit> found;
    if (!scan(SQL, matcher, int(searched.size()), int(keys.size()), found))
        return false;
    std::stable_sort(found.begin(), found.end(), [&keys](const Hit& a, const Hit& b) { return sortsBefore(a, b, keys); });
    hits.reserve(found.size());
    for (const Hit& hit : std::as_const(found))
        hits.append(hit.id);
    return true;
}

} // namespace modDATABASE
