/*
 * Runs the store's writes of category records, sub-record rows, favourites and the database stamp.
 * Each write goes through Execute or Select_Value, which check the connection first and turn a
 * refused statement into a Failed Write_Result carrying the connection's error code, message and
 * statement. Next-id queries read the table's highest ID and put the following id in the result.
 * Insert_Sub_Row fetches its own id, while Insert_Record binds the id it is given ahead of its
 * columns. Within this file only Show_Write_Error puts anything in front of the user.
 */
#include "store/record_writer.h"

#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/sql_literals.h"
#include "store/modDATABASE.h"
#include "subrecords/core/stock_date.h"

#include <QDateTime>
#include <QStringList>

namespace modDATABASE {
namespace {

// Icon argument passed to Module1::myMsgBox for the write error box.
constexpr int kStopIcon = 16;

using Status = Write_Result::Status;


// A default Write_Result is Written with id 0, so a statement that runs comes back Ok and the
// caller fills in the id.
Write_Result Execute(const QString& statement, const QVector<StoredValue>& values)
{
    if (!DB_Connected())
        return Write_Result::Not_Connected_Result();
    if (!DB_Execute_Unreported(statement, values))
        return Write_Result::Failed_Result(statement);
    return {};
}

// The first column of the query's first row, NULL when it has none.
Write_Result Select_Value(const QString& statement, DatabaseField& value)
{
    if (!DB_Connected())
        return Write_Result::Not_Connected_Result();
    const std::unique_ptr<RecordSet> rs = DB->SQLSelect(statement);
    if (!rs)
        return Write_Result::Failed_Result(statement);
    // With no row the field is NULL, which IntegerValue reads as 0 in Next_Record_ID, so an empty
    // table's next id is 1.
    value = rs->IdxField(0);
    return {};
}

// One placeholder per bound value, comma-separated: Marks(3) gives "?,?,?", and Marks(0) gives the
// empty text.
QString Marks(qsizetype count)
{
    QString marks;
    marks.reserve(2 * count);
    for (qsizetype i = 0; i < count; ++i)
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    return marks;
}

// What a DT_UPDATED field shows of the moment, stored as that field stores it.
StoredValue Stamp_Value(const QDateTime& moment)
{
    return Module1::OUTPUT_VALUE(Module1::Stamp_Text(moment), FieldType::DateTime);
}

} // namespace

Write_Result Write_Result::Not_Connected_Result()
{
    Write_Result result;
    result.status = Status::Not_Connected;
    return result;
}

// Reads the connection's error state, so it is built straight after the refused statement while
// that state still describes it.
Write_Result Write_Result::Failed_Result(const QString& statement)
{
    Write_Result result;
    result.status = Status::Failed;
    result.code = DB->ErrorCode();
    result.message = DB->ErrorMessage();
    result.statement = statement;
    return result;
}

void Show_Write_Error(const Write_Result& result)
{
    // Not_Connected and No_Row show nothing here; only a refused statement has a code, message and
    // statement to show.
    if (result.status == Status::Failed)
        Module1::myMsgBox(DB_Error_Text(result.code, result.message, result.statement), kStopIcon);
}

// ---------------------------------------------------------------- category records

Write_Result Next_Record_ID(const QString& table)
{
    // With a highest ID of 41 the result id is 42; the cast to qint64 comes before the +1 so the
    // sum cannot overflow int.
    DatabaseField highest;
    Write_Result result =
        Select_Value(QStringLiteral("SELECT max(ID) As max_id FROM ") + SQLiteDatabase::Quoted_Name(table), highest);
    if (result.Ok())
        result.id = qint64(highest.IntegerValue()) + 1;
    return result;
}

Write_Result Insert_Record(const QString& table, int id, const Column_Values& values)
{
    // An import inserts record after record into the same columns: the
    // statement of the last insert serves again while they stay the same.
    static QString last_table;
    static QStringList last_columns;
    static QString statement;
    // Reuse needs the same table, the same number of columns and the same names in the same order,
    // because values bind by position. The statics persist across every call, whatever the caller.
    bool same = table == last_table && last_columns.size() == values.size() && !statement.isEmpty();
    for (qsizetype i = 0; same && i < values.size(); ++i)
        same = last_columns.at(i) == values.at(i).first;
    if (!same) {
        last_table = table;
        last_columns.clear();
        statement = QStringLiteral("INSERT INTO ") + SQLiteDatabase::Quoted_Name(table) + QStringLiteral(" (ID");
        for (const auto& value : values) {
            last_columns << value.first;
            statement += QLatin1Char(',') + SQLiteDatabase::Quoted_Name(value.first);
        }
        // One mark more than there are columns, for the leading ID: two columns give
        // VALUES(?,?,?).
        statement += QStringLiteral(") VALUES(") + Marks(values.size() + 1) + QLatin1Char(')');
    }
    QVector<StoredValue> bound;
    bound.reserve(values.size() + 1);
    // The id binds first to match "(ID" at the head of the column list.
    bound.append(StoredValue::FromInteger(id));
    for (const auto& value : values)
        bound.append(value.second);
    Write_Result result = Execute(statement, bound);
    if (result.Ok())
        result.id = id;
    return result;
}

Write_Result Update_Record(const QString& table, int id, const Column_Values& values)
{
    // Nothing to set: an Ok result with id 0 comes back and nothing runs.
    if (values.isEmpty())
        return {};
    QStringList assignments;
    QVector<StoredValue> bound;
    for (const auto& [column, value] : values) {
        assignments << SQLiteDatabase::Quoted_Name(column) + QStringLiteral("=?");
        bound.append(value);
    }
    bound.append(StoredValue::FromInteger(id));
    Write_Result result = Execute(QStringLiteral("UPDATE ") + SQLiteDatabase::Quoted_Name(table) + QStringLiteral(" SET ")
                                      + assignments.join(QLatin1Char(',')) + QStringLiteral(" WHERE ID=?"),
                                  bound);
    // Changes() counts the rows the UPDATE touched. A count of 0 means no row has this ID, so the
    // result becomes No_Row instead of Written.
    if (result.Ok() && DB->Changes() == 0)
        result.status = Status::No_Row;
    // The id is set whatever the status, so even a failed result tells which record it was about.
    result.id = id;
    return result;
}

Write_Result Stamp_Database(const QDateTime& moment)
{
    // Updates every row of the version table, storing the moment in the same text form a
    // DT_UPDATED field uses.
    return Execute(QStringLiteral("UPDATE ZSYS_DB_VERSION SET dt_updated=?"), {Stamp_Value(moment)});
}

// ---------------------------------------------------------------- sub-record rows

Write_Result Next_Sub_Row_ID(const QString& table)
{
    DatabaseField highest;
    // The table name goes in unquoted, unlike in Next_Record_ID. SubRecords::Next_Row_ID turns the
    // highest id into the next row id.
    Write_Result result = Select_Value(QStringLiteral("SELECT max(ID) As max_id FROM ") + table, highest);
    if (result.Ok())
        result.id = SubRecords::Next_Row_ID(highest.Int64Value());
    return result;
}

Write_Result Insert_Sub_Row(const QString& table, int parent_id, const Column_Values& values)
{
    // A failed or unconnected id query is handed back as it is, and no insert runs.
    const Write_Result next = Next_Sub_Row_ID(table);
    if (!next.Ok())
        return next;
    // ID and SUB_ID lead the column list, so bound holds the row id, the parent id, then the
    // values in the same order; two values give four marks.
    QStringList columns{QStringLiteral("ID"), QStringLiteral("SUB_ID")};
    QVector<StoredValue> bound{StoredValue::FromInteger(next.id), StoredValue::FromInteger(parent_id)};
    for (const auto& [column, value] : values) {
        columns << column;
        bound << value;
    }
    Write_Result result = Execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES(%3)").arg(table, columns.join(QLatin1Char(',')), Marks(bound.size())),
        bound);
    if (result.Ok())
        result.id = next.id;
    return result;
}

Write_Result Update_Sub_Row(const QString& table, int row_id, int parent_id, const Column_Values& values)
{
    if (values.isEmpty())
        return {};
    QStringList assignments;
    QVector<StoredValue> bound;
    for (const auto& [column, value] : values) {
        assignments << column + QStringLiteral("=?");
        bound << value;
    }
    // The row id and parent id bind last, for the WHERE clause. Changes() is not checked, so a row
    // missing under that parent still comes back Written.
    bound << StoredValue::FromInteger(row_id) << StoredValue::FromInteger(parent_id);
    return Execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE id=? AND sub_id=?").arg(table, assignments.join(QLatin1Char(','))), bound);
}

Write_Result Delete_Sub_Row(const QString& table, int row_id, int parent_id)
{
    return Execute(QStringLiteral("DELETE FROM %1 WHERE id=? AND sub_id=?").arg(table),
                   {StoredValue::FromInteger(row_id), StoredValue::FromInteger(parent_id)});
}

// ---------------------------------------------------------------- favourites

Write_Result Add_Favorite(const QString& table, int record_id)
{
    DatabaseField last;
    // MAX over an empty favourites table is NULL, read as 0, so the first favourite gets display
    // order 1.
    const Write_Result found = Select_Value(QStringLiteral("SELECT MAX(display_order) AS dp FROM zsys_favorites"), last);
    if (!found.Ok())
        return found;
    // Values bind in the table's column order (table name, record id, display order), all passed
    // as text.
    return Execute(QStringLiteral("INSERT INTO zsys_Favorites VALUES(?1, ?2, ?3)"),
                   Text_Values({table, QString::number(record_id), QString::number(last.IntegerValue() + 1)}));
}

} // namespace modDATABASE
