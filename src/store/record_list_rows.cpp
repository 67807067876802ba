/*
 * Reads what a category's record list shows. Read_Columns joins a configuration table with the
 * zsys_screens layout rows to give the ordered columns. Row_Statement builds the SELECT (with an
 * optional membership column first), Read_List_Rows prepares it on the raw SQLite handle and binds
 * the list name, and Step_Rows packs every row into List_Rows, Append_Column_Text decoding each
 * cell into one shared string. Set_List_Member adds or removes a record's membership. Each query
 * is left in the global SQL, which the error report shows.
 */
#include "store/record_list_rows.h"

#include "fields/custom_fields.h"
#include "store/modDATABASE.h"
#include "store/sqlcipher.h"

#include <QStringDecoder>

namespace modDATABASE {

namespace {

// a.ID always comes first, then each field through Quoted_Name in the order of query.fields, which
// is the order Step_Rows reads them.
QString Select_List(const List_Row_Query& query)
{
    QString list = QStringLiteral("a.ID");
    for (const QString& field : query.fields)
        list += QStringLiteral(",a.") + SQLiteDatabase::Quoted_Name(field);
    return list;
}

// Membership as a test of its own rather than a join, so that a record
// entered twice on a list still gives one row.
QString Row_Statement(const List_Row_Query& query)
{
    QString statement = QStringLiteral("SELECT ");
    // With this column present the id moves to column 1 and the fields start at 2; Step_Rows
    // relies on that layout.
    if (!query.list_table.isEmpty())
        statement += QStringLiteral("EXISTS (SELECT 1 FROM ") + SQLiteDatabase::Quoted_Name(query.list_table)
            + QStringLiteral(" b WHERE b.pc_id=a.ID AND b.listname=?1) AS PC_ID,");
    // order_by is appended as given and must refer to the alias a.
    statement += Select_List(query) + QStringLiteral(" FROM ") + SQLiteDatabase::Quoted_Name(query.table)
        + QStringLiteral(" a ") + query.order_by;
    return statement;
}

void Append_Column_Text(sqlite3_stmt* stmt, int column, QStringDecoder& utf8, List_Rows& rows)
{
    // A NULL cell gives a null pointer and size 0: it still gets an end entry, so Cell's
    // row-by-field arithmetic stays aligned.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const qsizetype size = bytes ? sqlite3_column_bytes(stmt, column) : 0;
    const qsizetype at = rows.text.size();
    // Grows by the decoder's upper bound, appends, then shrinks to where the decoded text really
    // ends; the stateless decoder keeps cells from leaking into each other.
    rows.text.resize(at + utf8.requiredSpace(size));
    const QChar* end = utf8.appendToBuffer(rows.text.data() + at, QByteArrayView(bytes, size));
    rows.text.resize(end - rows.text.constData());
    // Ends run row after row; cells "ab", "", "c" give ends 2, 2, 3.
    rows.ends.append(rows.text.size());
}

// Shows the engine's error for the statement in the database error box.
bool Report(sqlite3_stmt* stmt, const QString& statement)
{
    // The error is read from the connection before the statement is finalized; returning false
    // lets callers return this directly.
    DB->SetError(sqlite3_errcode(DB->Handle()), QString::fromUtf8(sqlite3_errmsg(DB->Handle())));
    sqlite3_finalize(stmt);
    DB_Error(false, statement);
    return false;
}

// The rows are read straight off the statement: a list of a hundred
// thousand records is held once, not once more as a record set.
bool Step_Rows(sqlite3_stmt* stmt, const List_Row_Query& query, List_Rows& rows)
{
    const bool membership = !query.list_table.isEmpty();
    const int first_field = membership ? 2 : 1;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const int id_column = membership ? 1 : 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (membership)
            rows.members.append(sqlite3_column_int(stmt, 0) != 0);
        rows.ids.append(sqlite3_column_int(stmt, id_column));
        for (int field = 0; field < rows.field_count; ++field)
            Append_Column_Text(stmt, first_field + field, utf8, rows);
    }
    // Any code other than SQLITE_DONE, whether an error or a busy database, counts as failure.
    return rc == SQLITE_DONE;
}

} // namespace

namespace {

// The columns that a configuration table (the record list's or the printed
// list's) gives the category, in column order; a custom field out of use
// has none.
bool Read_Columns(const QString& config_table, const QString& table, QVector<List_Column>& columns)
{
    columns.clear();
    // column_order>0 keeps only displayed fields; every name comparison ignores case, and
    // config_table is only ever one of the two literal names below.
    SQL = QStringLiteral("SELECT DISTINCT a.field_name, b.field_label, b.Width, b.inp_type, a.column_order "
                         "FROM ") + config_table + QStringLiteral(" a, zsys_screens b "
                         "WHERE a.tablename=?1 COLLATE NOCASE AND a.column_order>0 "
                         "AND a.tablename=b.tablename COLLATE NOCASE AND a.field_name=b.field_name COLLATE NOCASE "
                         "ORDER BY a.column_order");
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select_Bound(SQL, {table}, rs))
        return false;
    for (; !rs->EOF_(); rs->MoveNext()) {
        List_Column column;
        column.field_name = rs->Field(QStringLiteral("FIELD_NAME")).StringValue();
        column.heading = Make_Safe(rs->Field(QStringLiteral("FIELD_LABEL")).StringValue(), false);
        column.width = rs->Field(QStringLiteral("Width")).IntegerValue();
        column.inp_type = FieldType::Code(rs->Field(QStringLiteral("INP_TYPE")).IntegerValue());
        if (!CustomFields::Is_Unused(table, column.field_name, column.heading))
            columns.append(column);
    }
    return true;
}

} // namespace

bool Read_List_Columns(const QString& table, QVector<List_Column>& columns)
{
    return Read_Columns(QStringLiteral("zsys_category_display"), table, columns);
}

bool Read_Report_Columns(const QString& table, QVector<List_Column>& columns)
{
    return Read_Columns(QStringLiteral("zsys_report"), table, columns);
}

bool Read_List_Rows(const List_Row_Query& query, List_Rows& rows)
{
    // Reset before any check, so a false return still leaves empty rows with field_count set.
    rows = List_Rows();
    rows.field_count = int(query.fields.size());
    // Not being connected returns false without showing an error.
    if (!DB_IS_CONNECTED || !DB || !DB->IsOpen())
        return false;
    SQL = Row_Statement(query);
    const QByteArray text = SQL.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(DB->Handle(), text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        return Report(stmt, SQL);
    if (!query.list_table.isEmpty()) {
        const QByteArray name = query.list_name.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, as name goes out of scope before the
        // statement is stepped.
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    }
    if (!Step_Rows(stmt, query, rows)) {
        // Rows read before the failure are discarded; Report finalizes the statement.
        rows = List_Rows();
        rows.field_count = int(query.fields.size());
        return Report(stmt, SQL);
    }
    sqlite3_finalize(stmt);
    return true;
}

bool Set_List_Member(const QString& list_table, const QString& list_name, int record_id, bool member)
{
    const QString table = SQLiteDatabase::Quoted_Name(list_table);
    // Inserting does not check for an existing entry, so a record can be listed twice, which
    // Row_Statement's EXISTS tolerates; deleting removes all of that record's entries on the list.
    SQL = member ? QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (listname,pc_id) VALUES(?1,?2)")
                 : QStringLiteral("DELETE from ") + table + QStringLiteral(" WHERE listname=?1 and pc_id=?2");
    return DB_Execute_Bound(SQL, QVector<StoredValue>{StoredValue::FromText(list_name), StoredValue::FromInteger(record_id)});
}

} // namespace modDATABASE
