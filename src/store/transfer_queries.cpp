/*
 * Read-only queries for transfer files: the user tables, their columns, the field kinds and
 * captions from the layout rows, row counts, and the rows themselves. Each one goes through Query,
 * which refuses when no database is connected and turns a failed select into a result naming the
 * statement. Table names go into the statement text quoted by Quoted_Name, and values are bound.
 * Read_Rows walks a table in pages by ID and hands every row to a callback.
 */
#include "store/transfer_queries.h"

#include "fields/custom_fields.h"
#include "fields/field_types.h"
#include "store/modDATABASE.h"
#include "subrecords/core/sub_record_captions.h"

#include <optional>

namespace modDATABASE {
namespace {

// Rows read per query: a page of records with photos stays a few megabytes.
constexpr int kPageRows = 100;

// On a failed select, rows is set to what SQLSelect returned, which is null; when not connected,
// rows is left as it was.
Write_Result Query(const QString& statement, const QStringList& values, std::unique_ptr<RecordSet>& rows)
{
    if (!DB_Connected())
        return Write_Result::Not_Connected_Result();
    rows = DB->SQLSelect(statement, values);
    return rows ? Write_Result() : Write_Result::Failed_Result(statement);
}

QString Table(const QString& table)
{
    return SQLiteDatabase::Quoted_Name(table);
}

} // namespace

Write_Result Transfer_Tables(QStringList& tables)
{
    tables.clear();
    std::unique_ptr<RecordSet> rs;
    // The ESCAPE makes the underscore literal, so only names starting with "sqlite_" are dropped,
    // not any name starting with "sqlite" and one more character.
    const Write_Result result = Query(QStringLiteral("SELECT DISTINCT tbl_name FROM sqlite_master WHERE type='table'"
                                                     " AND tbl_name NOT LIKE 'ZSYS%' AND tbl_name NOT LIKE 'ZREF%'"
                                                     " AND tbl_name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
                                                     " ORDER BY tbl_name"),
                                      {}, rs);
    // rs is tested because a failed query leaves it null; tables then stays empty and the result
    // carries the failure.
    for (; rs && !rs->EOF_(); rs->MoveNext())
        tables << rs->IdxField(0).StringValue();
    return result;
}

Write_Result Table_Columns(const QString& table, QStringList& columns)
{
    columns.clear();
    std::unique_ptr<RecordSet> rs;
    // The engine takes no bound value here: the name goes in quoted.
    const Write_Result result = Query(QStringLiteral("PRAGMA table_info(") + Table(table) + QLatin1Char(')'), {}, rs);
    for (; rs && !rs->EOF_(); rs->MoveNext())
        columns << rs->Field(QStringLiteral("name")).StringValue();
    return result;
}

Write_Result Field_Kinds(const QString& table, QHash<QString, int>& kinds)
{
    kinds.clear();
    std::unique_ptr<RecordSet> rs;
    // COLLATE NOCASE matches the table name in any case.
    const Write_Result result =
        Query(QStringLiteral("SELECT field_name, inp_type FROM zsys_screens WHERE tablename=?1 COLLATE NOCASE"), {table},
              rs);
    for (; rs && !rs->EOF_(); rs->MoveNext()) {
        const QString column = rs->IdxField(0).StringValue().trimmed().toUpper();
        // When a column has several layout rows, the first one read gives its kind.
        if (!kinds.contains(column))
            kinds.insert(column, rs->IdxField(1).IntegerValue());
    }
    return result;
}

QHash<QString, QString> Field_Labels(const QString& table)
{
    QHash<QString, QString> labels;
    QStringList columns;
    // Failures are ignored here: a failed query only leaves fewer captions.
    Table_Columns(table, columns);
    // Sub-record captions go in first and win, since the layout labels below never replace a
    // column already present.
    for (const QString& column : std::as_const(columns))
        if (const QString caption = SubRecords::Caption(table, column); !caption.isEmpty())
            labels.insert(column.toUpper(), caption);
    std::unique_ptr<RecordSet> rs;
    // Ordered by rowid, so with the contains check the earliest layout row of a column gives its
    // label.
    Query(QStringLiteral("SELECT field_name, field_label FROM zsys_screens WHERE tablename=?1 COLLATE NOCASE"
                         " AND field_name<>'*' AND inp_type<>%1 ORDER BY rowid")
              .arg(int(FieldType::SectionHeading)),
          {table}, rs);
    for (; rs && !rs->EOF_(); rs->MoveNext()) {
        const QString column = rs->IdxField(0).StringValue().trimmed().toUpper();
        const QString label = Make_Safe(rs->IdxField(1).StringValue(), false);
        if (!label.isEmpty() && label != CustomFields::Not_In_Use() && !labels.contains(column))
            labels.insert(column, label);
    }
    return labels;
}

Write_Result Count_Rows(const QString& table, int id, qint64& count)
{
    count = 0;
    std::unique_ptr<RecordSet> rs;
    const Write_Result result =
        id > 0 ? Query(QStringLiteral("SELECT COUNT(*) FROM ") + Table(table) + QStringLiteral(" WHERE ID=?1"),
                       {QString::number(id)}, rs)
               : Query(QStringLiteral("SELECT COUNT(*) FROM ") + Table(table), {}, rs);
    if (rs)
        count = rs->IdxField(0).Int64Value();
    return result;
}

Write_Result Read_Rows(const QString& table, int id, const std::function<bool(const RecordSet&)>& each_row)
{
    const QString select = QStringLiteral("SELECT * FROM ") + Table(table);
    std::unique_ptr<RecordSet> rs;
    // A single record is read in one query, with no paging.
    if (id > 0) {
        const Write_Result result = Query(select + QStringLiteral(" WHERE ID=?1"), {QString::number(id)}, rs);
        for (; rs && !rs->EOF_(); rs->MoveNext())
            if (!each_row(*rs))
                break;
        return result;
    }

    QStringList columns;
    if (const Write_Result found = Table_Columns(table, columns); !found.Ok())
        return found;
    // A table without ids (a placeholder table) is read whole, as it stands.
    if (!columns.contains(QStringLiteral("ID"), Qt::CaseInsensitive)) {
        const Write_Result result = Query(select, {}, rs);
        for (; rs && !rs->EOF_(); rs->MoveNext())
            if (!each_row(*rs))
                break;
        return result;
    }

    // Keyset paging: with ids 1 to 250, the pages hold 1-100, 101-200 and 201-250, each after the
    // last id seen, so no query skips rows past an offset.
    const QString first_page = select + QStringLiteral(" ORDER BY ID LIMIT %1").arg(kPageRows);
    const QString next_page = select + QStringLiteral(" WHERE ID>?1 ORDER BY ID LIMIT %1").arg(kPageRows);
    std::optional<qint64> last;
    for (;;) {
        const Write_Result result = last ? Query(next_page, {QString::number(*last)}, rs) : Query(first_page, {}, rs);
        if (!result.Ok())
            return result;
        // A successful Query always has a non-null rs, and an empty page ends the reading; with
        // exactly 200 rows, the third query is this case.
        if (rs->EOF_())
            return result;
        for (; !rs->EOF_(); rs->MoveNext()) {
            // The id is kept before each_row runs, so the next page starts after the last row
            // handed over.
            last = rs->Field(QStringLiteral("ID")).Int64Value();
            if (!each_row(*rs))
                return result;
        }
        // A short page is the last one, so no further, empty query is made.
        if (rs->RecordCount() < kPageRows)
            return result;
    }
}

// A parent's rows are found by their SUB_ID.
Write_Result Read_Sub_Rows(const QString& table, int parent_id, std::unique_ptr<RecordSet>& rows)
{
    return Query(QStringLiteral("SELECT * FROM ") + Table(table) + QStringLiteral(" WHERE SUB_ID=?1 ORDER BY ID"),
                 {QString::number(parent_id)}, rows);
}

} // namespace modDATABASE
