#include "exchange/transfer_import.h"

#include "exchange/core/modTOOLS.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "shell/core/FileTypes.h"
#include "store/category_queries.h"
#include "store/modDATABASE.h"
#include "store/record_writer.h"
#include "store/transfer_queries.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace modTOOLS {
namespace {

using modDATABASE::Column_Values;
using modDATABASE::Write_Result;

// The most names of one kind that the summary lists.
constexpr int kNamesShown = 10;

// A table that records may go into, with its columns by their names in
// capitals.
struct Target
{
    QString name;
    QHash<QString, QString> columns;
};

// What the import checks a file's records against, read from the database
// once per import (and once per table).
class Targets
{
public:
    Targets()
    {
        QStringList tables;
        if (modDATABASE::Transfer_Tables(tables).Ok())
            for (const QString& table : tables)
                m_top.insert(table.toUpper(), table);
    }

    // A table of the file's top level: a category of this database.
    const Target* Top(const QString& table)
    {
        const QString name = m_top.value(table.trimmed().toUpper());
        return name.isEmpty() ? nullptr : Columns_Of(name);
    }

    // A sub-table of the file under a record of parent: one of the parent's
    // own sub-record tables.
    const Target* Sub(const QString& parent, const QString& table)
    {
        for (const QString& own : modDATABASE::Sub_Record_Tables(parent))
            if (own.compare(table.trimmed(), Qt::CaseInsensitive) == 0)
                return Columns_Of(own);
        return nullptr;
    }

private:
    const Target* Columns_Of(const QString& table)
    {
        auto found = m_targets.find(table);
        if (found == m_targets.end()) {
            Target target{table, {}};
            QStringList columns;
            modDATABASE::Table_Columns(table, columns);
            for (const QString& column : columns)
                target.columns.insert(column.toUpper(), column);
            found = m_targets.insert(table, target);
        }
        // A table that lists no columns is not there after all.
        return found->columns.isEmpty() ? nullptr : &found.value();
    }

    QHash<QString, QString> m_top;
    QHash<QString, Target> m_targets;
};

void Note_Once(QStringList& names, const QString& name)
{
    if (!names.contains(name))
        names << name;
}

// The record's values for the columns the table has, ids left out: the
// database gives new ones. Any other column is named in the result.
Column_Values Values_Of(const Transfer_Record& record, const Target& target, Import_Result& result)
{
    Column_Values values;
    for (const Transfer_Field& field : record.fields) {
        QString key = field.name.trimmed().toUpper();
        if (key == QLatin1String("ID") || key == QLatin1String("SUB_ID"))
            continue;
        // Older files name the expiry column so.
        if (key == QLatin1String("DT_EXPIRES"))
            key = QStringLiteral("DT_EXPIRE");
        const QString column = target.columns.value(key);
        if (column.isEmpty()) {
            Note_Once(result.left_out_columns, target.name + QLatin1Char('.') + field.name.trimmed());
            continue;
        }
        // A column named twice takes the later value.
        auto same = std::find_if(values.begin(), values.end(), [&](const auto& value) { return value.first == column; });
        if (same != values.end())
            same->second = StoredValue::FromText(field.value);
        else
            values.append({column, StoredValue::FromText(field.value)});
    }
    return values;
}

bool Refused(const Write_Result& written, const QString& table, Import_Result& result)
{
    if (written.Ok())
        return false;
    if (result.first_error.isEmpty())
        result.first_error = table + QStringLiteral(": ")
            + (written.status == Write_Result::Status::Not_Connected ? QStringLiteral("no database is open")
                                                                      : written.message);
    return true;
}

// Writes one record with its sub-rows, all or nothing.
void Import_Record(const Transfer_Reader::Item& item, Targets& targets, Import_Result& result)
{
    const Target* table = targets.Top(item.table);
    if (!table) {
        Note_Once(result.unknown_tables, item.table.trimmed());
        ++result.skipped;
        return;
    }
    const Column_Values values = Values_Of(item.record, *table, result);

    modDATABASE::Transaction record;
    const Write_Result next = modDATABASE::Next_Record_ID(table->name);
    const Write_Result written = next.Ok() ? modDATABASE::Insert_Record(table->name, int(next.id), values) : next;
    if (Refused(written, table->name, result)) {
        ++result.skipped;
        return;
    }
    int sub_rows = 0;
    for (const Transfer_Sub_Table& sub : item.record.sub_tables) {
        const Target* sub_table = targets.Sub(table->name, sub.name);
        if (!sub_table) {
            Note_Once(result.unknown_tables, sub.name.trimmed() + QStringLiteral(" under ") + table->name);
            continue;
        }
        for (const Transfer_Record& row : sub.rows) {
            const Write_Result sub_written =
                modDATABASE::Insert_Sub_Row(sub_table->name, int(written.id), Values_Of(row, *sub_table, result));
            if (Refused(sub_written, sub_table->name, result)) {
                ++result.skipped;
                return;
            }
            ++sub_rows;
        }
    }
    if (!record.Commit()) {
        Write_Result refused;
        refused.status = Write_Result::Status::Failed;
        refused.message = modDATABASE::DB->ErrorMessage();
        Refused(refused, table->name, result);
        ++result.skipped;
        return;
    }
    ++result.records;
    result.sub_rows += sub_rows;
}

QString Names(const QStringList& names)
{
    QString text = names.mid(0, kNamesShown).join(QStringLiteral(", "));
    if (names.size() > kNamesShown)
        text += QStringLiteral(" and %1 more").arg(names.size() - kNamesShown);
    return text;
}

void Refuse_File(const QString& name)
{
    Module1::myMsgBox(QLatin1Char('*') + name + QStringLiteral(" is not a valid import file."), 0);
}

void Unreadable_File(const QString& name, const QString& reason)
{
    Module1::myMsgBox(QLatin1Char('!') + name + QStringLiteral(" could not be read.^") + reason, 0);
}

} // namespace

bool Import_Result::Clean() const
{
    return skipped == 0 && first_error.isEmpty() && unknown_tables.isEmpty() && left_out_columns.isEmpty()
        && !unreadable;
}

QString Import_Result::Summary() const
{
    QStringList lines{QStringLiteral("Not everything was imported"),
                      QStringLiteral("%1 records imported, %2 left out.").arg(records).arg(skipped)};
    if (!unknown_tables.isEmpty())
        lines << QStringLiteral("Tables not imported: ") + Names(unknown_tables);
    if (!left_out_columns.isEmpty())
        lines << QStringLiteral("Columns left out: ") + Names(left_out_columns);
    if (!first_error.isEmpty())
        lines << QStringLiteral("First error: ") + first_error;
    if (unreadable)
        lines << QStringLiteral("The file could not be read to its end.");
    return lines.join(QLatin1Char('^'));
}

Import_Result Import_Records(const Record_Source& source)
{
    Import_Result result;
    Targets targets;
    modDATABASE::Transaction import;
    while (const std::optional<Transfer_Reader::Item> item = source())
        Import_Record(*item, targets, result);
    // A refused commit keeps nothing (and has been shown).
    if (result.records > 0 && !import.Commit()) {
        if (result.first_error.isEmpty())
            result.first_error = QStringLiteral("the records could not be stored");
        result.skipped += result.records;
        result.records = 0;
        result.sub_rows = 0;
    }
    return result;
}

void Finish_Import(const Import_Result& result)
{
    if (result.Clean())
        Task_Complete(QStringLiteral("Data Import Complete"));
    else
        Module1::myMsgBox(QLatin1Char('*') + result.Summary(), 0);
    Module1::reload_category_screen = true;
    Module1::reload_record_screen = true;
    Refresh_After_Import()();
}

void Import_Transfer_File(const QString& chosen)
{
    const FileTypes::FileType type = FileTypes2::Export();
    const QString file = chosen.isEmpty() ? Choose_Import_File()(type.name, type.extensions.value(0)) : chosen;
    if (file.isEmpty())
        return;
    const QString name = QFileInfo(file).fileName();
    if (!type.Matches(file)) {
        Refuse_File(name);
        return;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        Unreadable_File(name, in.errorString());
        return;
    }
    Transfer_Reader reader(in);
    if (!reader.Read_Header()) {
        if (in.error() != QFileDevice::NoError)
            Unreadable_File(name, in.errorString());
        else
            Refuse_File(name);
        return;
    }
    Import_Result result = Import_Records([&reader] { return reader.Next(); });
    result.unreadable = result.unreadable || reader.Damaged() || !reader.Complete();
    Finish_Import(result);
}

} // namespace modTOOLS
