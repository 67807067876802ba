#include "exchange/transfer_export.h"

#include "exchange/core/left_out.h"
#include "exchange/core/line_cipher.h"
#include "exchange/core/modTOOLS.h"
#include "exchange/core/transfer_file.h"
#include "exchange/record_naming.h"
#include "fields/messages.h"
#include "shell/core/PrivateSaveFile.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "store/category_queries.h"
#include "store/modDATABASE.h"
#include "store/transfer_queries.h"

#include <QDir>
#include <QHash>
#include <functional>
#include <optional>

namespace modTOOLS {
namespace {

using modDATABASE::Write_Result;

// The columns that never travel: the ids are given anew by the import, and
// the update time is the import's own.
bool Stays_Home(const QString& column)
{
    return column == QLatin1String("ID") || column == QLatin1String("SUB_ID") || column == QLatin1String("DT_UPDATED");
}

// Writes tables into an open transfer file, reading the field types of each
// table once.
class Table_Writer
{
public:
    explicit Table_Writer(Transfer_Writer& out) : m_out(out) {}

    // The first failed query, when one stopped the writing.
    const Write_Result& Failure() const { return m_failure; }
    // Which value was too long for the file, when one stopped the writing.
    const QString& Overlong() const { return m_overlong; }

    bool Write_Table(const QString& table, int id)
    {
        qint64 count = 0;
        if (!Ok(modDATABASE::Count_Rows(table, id, count)) || !m_out.Begin_Table(table, count))
            return false;
        const QStringList sub_tables = modDATABASE::Sub_Record_Tables(table);
        bool written = true;
        const Write_Result read = modDATABASE::Read_Rows(table, id, [&](const RecordSet& row) {
            written = Export_Record(table, row, sub_tables);
            return written;
        });
        return Ok(read) && written && m_out.End_Table();
    }

    // Keeps the first failure; answers whether the query went well.
    bool Ok(const Write_Result& result)
    {
        if (!result.Ok() && m_failure.Ok())
            m_failure = result;
        return result.Ok();
    }

private:

    // Which columns of a table's rows travel, with their field types: the
    // same for every row of the table, so worked out once.
    struct Plan
    {
        QVector<Transfer_Field> fields;   // names and field types, no values
        QVector<int> columns;             // the row's column of each field
        int id_column = -1;
    };

    const Plan* Plan_For(const QString& table, const RecordSet& row)
    {
        auto found = m_plans.find(table);
        if (found != m_plans.end())
            return &found.value();
        QHash<QString, int> kinds;
        if (!Ok(modDATABASE::Field_Kinds(table, kinds)))
            return nullptr;
        Plan plan;
        for (int c = 0; c < row.FieldCount(); ++c) {
            const QString column = row.ColumnName(c);
            const QString key = column.toUpper();
            if (key == QLatin1String("ID"))
                plan.id_column = c;
            if (Stays_Home(key))
                continue;
            // A column without a layout row has no field type of its own.
            plan.fields.append({column, kinds.value(key, 0), QString()});
            plan.columns.append(c);
        }
        return &m_plans.insert(table, plan).value();
    }

    // The row's columns as they travel; id is the row's own when it has one.
    bool Read_Record(const QString& table, const RecordSet& row, Transfer_Record& record, std::optional<int>& id)
    {
        const Plan* plan = Plan_For(table, row);
        if (!plan)
            return false;
        if (plan->id_column >= 0)
            id = row.IdxField(plan->id_column).IntegerValue();
        record.fields = plan->fields;
        for (qsizetype f = 0; f < record.fields.size(); ++f)
            record.fields[f].value = row.IdxField(plan->columns[f]).StringValue();
        return true;
    }

    // Every sub-record table of the category goes with each record, an
    // empty one too, so that the file shows the record has none.
    bool Export_Record(const QString& table, const RecordSet& row, const QStringList& sub_tables)
    {
        Transfer_Record record;
        std::optional<int> id;
        if (!Read_Record(table, row, record, id))
            return false;
        if (id && *id >= 0) {
            for (const QString& sub_table : sub_tables) {
                std::unique_ptr<RecordSet> rows;
                if (!Ok(modDATABASE::Read_Sub_Rows(sub_table, *id, rows)))
                    return false;
                Transfer_Sub_Table sub{sub_table, {}};
                for (; !rows->EOF_(); rows->MoveNext()) {
                    Transfer_Record sub_row;
                    std::optional<int> sub_id;
                    if (!Read_Record(sub_table, *rows, sub_row, sub_id))
                        return false;
                    sub.rows.append(std::move(sub_row));
                }
                record.sub_tables.append(std::move(sub));
            }
        }
        if (m_out.Write_Record(record))
            return true;
        if (const std::optional<Transfer_Value_Place>& place = m_out.Overlong_Value())
            m_overlong = Overlong_Value(table, record, *place);
        return false;
    }

    // The value too long for the file, named as an import's summary names
    // a value of its record: by its column's caption, in a sub-row with the
    // row, after the record's name.
    static QString Overlong_Value(const QString& table, const Transfer_Record& record,
                                  const Transfer_Value_Place& place)
    {
        QString what;
        if (place.sub_table < 0) {
            what = Column_Label(modDATABASE::Field_Labels(table), place.field);
        } else {
            const Transfer_Sub_Table& sub = record.sub_tables[place.sub_table];
            what = Of_Row(Column_Label(modDATABASE::Field_Labels(sub.name), place.field),
                          Row_Name(sub.rows[place.row], sub.name));
        }
        return Longer_Than_Carried(Of_Record(Record_Name(record, Read_Record_Naming(table)), what),
                                   QStringLiteral("a transfer file"));
    }

    Transfer_Writer& m_out;
    QHash<QString, Plan> m_plans;
    Write_Result m_failure;
    QString m_overlong;
};

void Show_File_Failure(const QString& path, const QString& reason)
{
    Module1::myMsgBox(QStringLiteral("!The export could not be written^") + QDir::toNativeSeparators(path)
                      + Module1::EOL() + reason);
}

// Writes the file of the table (and id) through body, in a new file that
// takes the place of an older one only once it is whole. Enciphered under a
// salt of its own when the option says so.
bool Write_Transfer_File(const QString& table, int id, const std::function<bool(Table_Writer&)>& body)
{
    const QString path = Export_File_Path(table, id);
    Private_Save_File file(path);
    if (!file.Open()) {
        Show_File_Failure(path, file.Failure());
        return false;
    }
    Transfer_Writer out(file.Device(), modOPTIONS::option_encrypt_exports ? Draw_Salt() : QString());
    Table_Writer tables(out);
    const bool written = out.Begin() && body(tables) && out.Finish();
    if (!written) {
        const Write_Result& failure = tables.Failure();
        if (!tables.Overlong().isEmpty())
            Show_File_Failure(path, tables.Overlong());
        else if (failure.status == Write_Result::Status::Failed)
            modDATABASE::Show_Write_Error(failure);
        else if (failure.status == Write_Result::Status::Not_Connected)
            Show_File_Failure(path, QStringLiteral("No database is open."));
        else
            Show_File_Failure(path, file.Failure());
        return false;
    }
    if (!file.Commit()) {
        Show_File_Failure(path, file.Failure());
        return false;
    }
    Task_Complete(QStringLiteral("Export Complete"));
    return true;
}

} // namespace

QString Export_File_Path(const QString& table, int id)
{
    QString name = PGM_Name + QStringLiteral("_export_") + table;
    if (id > 0)
        name += QStringLiteral("_R") + QString::number(id);
    return QDir(modOPTIONS::Desktop_Folder()).filePath(name + QStringLiteral(".qmholdvex"));
}

bool Export_Warning()
{
    if (!modDATABASE::Database_Is_Encrypted)
        return true;
    return Module1::msgConfirm(QStringLiteral("Database is Encrypted"),
                               QStringLiteral("Any exported data will NOT be encrypted.") + Module1::EOL()
                                   + QStringLiteral("Are you sure?"));
}

bool Export_Database()
{
    if (!Export_Warning())
        return false;
    return Write_Transfer_File(QStringLiteral("ALL"), -1, [](Table_Writer& tables) {
        QStringList names;
        if (!tables.Ok(modDATABASE::Transfer_Tables(names)))
            return false;
        for (const QString& table : names)
            if (!tables.Write_Table(table, -1))
                return false;
        return true;
    });
}

bool Export_Table(const QString& table, int id)
{
    if (table.isEmpty() || !Export_Warning())
        return false;
    return Write_Transfer_File(table, id, [&](Table_Writer& tables) { return tables.Write_Table(table, id); });
}

} // namespace modTOOLS
