#include "exchange/transfer_import.h"

#include "exchange/core/left_out.h"
#include "exchange/core/modTOOLS.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "shell/core/FileTypes.h"
#include "store/category_queries.h"
#include "store/modDATABASE.h"
#include "store/record_list_rows.h"
#include "store/record_writer.h"
#include "store/transfer_queries.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <optional>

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
    QSet<QString> yes_no;          // the yes/no columns, as columns names them
    QString title;                 // the category's title, for a record of the top level
    QString naming_column;         // the record list's first column, in capitals
    FieldType::Code naming_kind = FieldType::Text;
    std::optional<int> next_id;   // the id of the next record written into it

    struct Field_Plan
    {
        QStringList names;      // the fields of the record it was made for
        QVector<int> slots;     // each field's place in columns, -1: not written
        QStringList columns;    // the columns written, in order
    } plan;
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
    Target* Top(const QString& table)
    {
        const QString name = m_top.value(table.trimmed().toUpper());
        Target* top = name.isEmpty() ? nullptr : Columns_Of(name);
        if (top && top->title.isEmpty())
            Name_Records(*top);
        return top;
    }

    // A sub-table of the file under a record of parent: one of the parent's
    // own sub-record tables.
    Target* Sub(const QString& parent, const QString& table)
    {
        for (const QString& own : modDATABASE::Sub_Record_Tables(parent))
            if (own.compare(table.trimmed(), Qt::CaseInsensitive) == 0)
                return Columns_Of(own);
        return nullptr;
    }

private:
    // What names a record of the category in a summary.
    static void Name_Records(Target& top)
    {
        top.title = modDATABASE::Category_Description(top.name);
        if (const auto categories = modDATABASE::Read_Categories(false))
            for (const modDATABASE::Category_Entry& category : *categories)
                if (category.table.compare(top.name, Qt::CaseInsensitive) == 0)
                    top.title = category.title;
        if (top.title.isEmpty())
            top.title = top.name;
        QVector<modDATABASE::List_Column> list;
        if (modDATABASE::Read_List_Columns(top.name, list) && !list.isEmpty()) {
            top.naming_column = list.first().field_name.trimmed().toUpper();
            top.naming_kind = list.first().inp_type;
        }
    }

    Target* Columns_Of(const QString& table)
    {
        auto found = m_targets.find(table);
        if (found == m_targets.end()) {
            Target target{table, {}, {}, {}, {}, FieldType::Text, std::nullopt, {}};
            QStringList columns;
            modDATABASE::Table_Columns(table, columns);
            for (const QString& column : columns)
                target.columns.insert(column.toUpper(), column);
            for (const QString& column : modDATABASE::Yes_No_Columns(table))
                target.yes_no.insert(target.columns.value(column));
            found = m_targets.emplace(table, std::move(target)).first;
        }
        // A table that lists no columns is not there after all.
        return found->second.columns.isEmpty() ? nullptr : &found->second;
    }

    QHash<QString, QString> m_top;
    // Node-based: a target stays where it is while others are added.
    std::map<QString, Target> m_targets;
};

// A list of names that holds each once, in the order first met, found again
// in constant time however many it holds.
class Noted_Names
{
public:
    explicit Noted_Names(QStringList& names) : m_names(names) {}

    void Note(const QString& name)
    {
        const qsizetype before = m_seen.size();
        m_seen.insert(name);
        if (m_seen.size() > before)
            m_names << name;
    }

private:
    QStringList& m_names;
    QSet<QString> m_seen;
};

// Where each field of a record goes: its place among the columns written,
// or none. Worked out anew only when a record names other fields than the
// record before it, which in a file of the writer is once per table.
void Plan_Fields(const Transfer_Record& record, Target& target, Noted_Names& left_out)
{
    Target::Field_Plan& plan = target.plan;
    plan.names.clear();
    plan.slots.clear();
    plan.columns.clear();
    for (const Transfer_Field& field : record.fields) {
        plan.names << field.name;
        plan.slots << -1;
        QString key = field.name.trimmed().toUpper();
        if (key == QLatin1String("ID") || key == QLatin1String("SUB_ID"))
            continue;
        // Older files name the expiry column so.
        if (key == QLatin1String("DT_EXPIRES"))
            key = QStringLiteral("DT_EXPIRE");
        const QString column = target.columns.value(key);
        if (column.isEmpty()) {
            left_out.Note(target.name + QLatin1Char('.') + field.name.trimmed());
            continue;
        }
        // A column named twice takes the later value.
        qsizetype slot = plan.columns.indexOf(column);
        if (slot < 0) {
            slot = plan.columns.size();
            plan.columns << column;
        }
        plan.slots.last() = int(slot);
    }
}

// The record's values for the columns the table has, ids left out: the
// database gives new ones. Any other column is noted as left out.
Column_Values Values_Of(const Transfer_Record& record, Target& target, Noted_Names& left_out)
{
    const Target::Field_Plan& plan = target.plan;
    bool same = plan.names.size() == record.fields.size();
    for (qsizetype f = 0; same && f < record.fields.size(); ++f)
        same = plan.names[f] == record.fields[f].name;
    if (!same)
        Plan_Fields(record, target, left_out);

    Column_Values values(plan.columns.size());
    for (qsizetype c = 0; c < plan.columns.size(); ++c)
        values[c].first = plan.columns[c];
    for (qsizetype f = 0; f < record.fields.size(); ++f)
        if (plan.slots[f] >= 0)
            values[plan.slots[f]].second = StoredValue::FromText(record.fields[f].value);
    return values;
}

QString Refusal_Text(const Write_Result& written, const QString& table)
{
    return table + QStringLiteral(": ")
        + (written.status == Write_Result::Status::Not_Connected ? QStringLiteral("no database is open")
                                                                  : written.message);
}

// A sub-row as it is stored, and the table it goes into.
struct Sub_Row
{
    const Target* table;
    Column_Values values;
};

// A record of a top-level table as a summary names it.
QString Record_Name(const Transfer_Record& record, const Target& table)
{
    for (const Transfer_Field& field : record.fields)
        if (field.name.trimmed().toUpper() == table.naming_column)
            return Category_Record(table.title, Module1::INPUT_TEXT(field.value, table.naming_kind));
    return Category_Record(table.title, QString());
}

// Why the values cannot be kept: the first value that a transfer file
// could not carry, named by its column; empty when every value fits.
QString Overlong_Value(const Column_Values& values, const Target& table, bool sub_row)
{
    for (const auto& [column, value] : values)
        if (!Fits_Transfer_File(value.StringValue()))
            return (sub_row ? QStringLiteral("%1 of a row of %2: ").arg(column, table.name) : column + QStringLiteral(": "))
                + Stored_Size_Over_Limit(value.StringValue());
    return QString();
}

// Puts every yes/no value in the program's own spelling ("True", "False",
// as the sub-record editors write it) from 1/0, true/false or yes/no in any
// case; answers why the values cannot be kept when one is none of these,
// else empty. A value of another spelling would show under neither tab.
QString Spell_Yes_No(Column_Values& values, const Target& table)
{
    static const struct
    {
        const char* spelling;
        const char* stored;
    } kSpellings[] = {{"1", "True"}, {"true", "True"}, {"yes", "True"}, {"0", "False"}, {"false", "False"}, {"no", "False"}};
    for (auto& [column, value] : values) {
        if (!table.yes_no.contains(column))
            continue;
        const QString given = value.StringValue().trimmed();
        const auto known = std::find_if(std::begin(kSpellings), std::end(kSpellings), [&given](const auto& spelling) {
            return given.compare(QLatin1String(spelling.spelling), Qt::CaseInsensitive) == 0;
        });
        if (known == std::end(kSpellings))
            return column + QStringLiteral(": ") + Not_A(given, QStringLiteral("yes or no"));
        value = StoredValue::FromText(QString::fromLatin1(known->stored));
    }
    return QString();
}

// One import: the records written inside the import's transaction, and
// what was left out.
class Import_Run
{
public:
    explicit Import_Run(const modDATABASE::Transaction& import) : m_import(import) {}
    Import_Run(const Import_Run&) = delete;
    Import_Run& operator=(const Import_Run&) = delete;

    // Writes one record with its sub-rows, all or nothing. A record alone
    // is one statement, which the database takes whole or not at all; one
    // with sub-rows is grouped with them. False once the database has
    // ended the import's transaction: nothing more may be written.
    bool Write(const Transfer_Reader::Item& item)
    {
        Target* table = m_targets.Top(item.table);
        if (!table) {
            m_unknown_tables.Note(item.table.trimmed());
            ++m_result.skipped;
            return true;
        }
        Column_Values values = Values_Of(item.record, *table, m_left_out);
        const QString name = Record_Name(item.record, *table);
        const QVector<Sub_Row> sub_rows = Sub_Rows_Of(item.record, *table, name);
        // A file written by hand can hold a longer value than the writer
        // writes; kept, its record could never be exported again.
        QString unkept = Overlong_Value(values, *table, false);
        for (qsizetype r = 0; unkept.isEmpty() && r < sub_rows.size(); ++r)
            unkept = Overlong_Value(sub_rows[r].values, *sub_rows[r].table, true);
        if (unkept.isEmpty())
            unkept = Spell_Yes_No(values, *table);
        if (!unkept.isEmpty()) {
            m_result.left_out << Left_Out(name, QString(), unkept);
            ++m_result.skipped;
            return true;
        }

        std::optional<modDATABASE::Transaction> group;
        if (!sub_rows.isEmpty())
            group.emplace();
        // The import holds the write lock throughout, so the highest id is
        // asked once and counted on from there.
        if (!table->next_id) {
            const Write_Result next = modDATABASE::Next_Record_ID(table->name);
            if (!next.Ok())
                return Refused(next, table->name);
            table->next_id = int(next.id);
        }
        const Write_Result written = modDATABASE::Insert_Record(table->name, *table->next_id, values);
        if (!written.Ok())
            return Refused(written, table->name);
        for (const Sub_Row& row : sub_rows) {
            const Write_Result sub_written = modDATABASE::Insert_Sub_Row(row.table->name, int(written.id), row.values);
            if (!sub_written.Ok())
                return Refused(sub_written, row.table->name);
        }
        if (group && !group->Commit_Unreported()) {
            Write_Result refused;
            refused.status = Write_Result::Status::Failed;
            refused.message = modDATABASE::DB->ErrorMessage();
            return Refused(refused, table->name);
        }
        ++*table->next_id;
        ++m_result.records;
        m_result.sub_rows += int(sub_rows.size());
        return true;
    }

    // What was written and left out, as it stands.
    Import_Result Result() const { return m_result; }

    // Why the database ended the import, once it has.
    const QString& Ended_By() const { return m_ended_by; }

private:
    // The record's sub-rows as they are stored; a sub-table that does not
    // belong under the record's table is noted and left out, and so is a
    // row with a yes/no value that is neither.
    QVector<Sub_Row> Sub_Rows_Of(const Transfer_Record& record, const Target& table, const QString& name)
    {
        QVector<Sub_Row> rows;
        for (const Transfer_Sub_Table& sub : record.sub_tables) {
            Target* sub_table = m_targets.Sub(table.name, sub.name);
            if (!sub_table) {
                m_unknown_tables.Note(sub.name.trimmed() + QStringLiteral(" under ") + table.name);
                continue;
            }
            for (const Transfer_Record& row : sub.rows) {
                Column_Values values = Values_Of(row, *sub_table, m_left_out);
                const QString unkept = Spell_Yes_No(values, *sub_table);
                if (unkept.isEmpty())
                    rows.append({sub_table, std::move(values)});
                else
                    m_result.left_out << Left_Out(name, QStringLiteral("a row of ") + sub_table->name, unkept);
            }
        }
        return rows;
    }

    // Leaves the record out; false when the refusal ended the import's
    // transaction as well.
    bool Refused(const Write_Result& written, const QString& table)
    {
        ++m_result.skipped;
        const QString text = Refusal_Text(written, table);
        if (m_result.first_error.isEmpty())
            m_result.first_error = text;
        if (m_import.Intact())
            return true;
        m_ended_by = text;
        return false;
    }

    const modDATABASE::Transaction& m_import;
    Import_Result m_result;
    Targets m_targets;
    Noted_Names m_unknown_tables{m_result.unknown_tables};
    Noted_Names m_left_out{m_result.left_out_columns};
    QString m_ended_by;
};

// What an import that left nothing of the file in the database tells.
Import_Result Nothing_Kept(const QString& reason)
{
    Import_Result nothing;
    nothing.stopped_by = reason;
    return nothing;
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
        && !unreadable && skipped_lines == 0 && left_out.isEmpty() && stopped_by.isEmpty();
}

QString Import_Result::Summary() const
{
    // What was read of the file before does not matter: none of it stays.
    if (!stopped_by.isEmpty())
        return QStringList{QStringLiteral("Nothing was imported"),
                           QStringLiteral("The database stopped the import, and none of the file's records were kept."),
                           QStringLiteral("Reason: ") + stopped_by}
            .join(QLatin1Char('^'));
    QStringList lines{QStringLiteral("Not everything was imported"),
                      QStringLiteral("%1 records imported, %2 left out.").arg(records).arg(skipped)};
    if (!unknown_tables.isEmpty())
        lines << QStringLiteral("Tables not imported: ") + Names(unknown_tables);
    if (!left_out_columns.isEmpty())
        lines << QStringLiteral("Columns left out: ") + Names(left_out_columns);
    if (!first_error.isEmpty())
        lines << QStringLiteral("First error: ") + first_error;
    if (skipped_lines > 0)
        lines << QStringLiteral("Lines of the file not understood: %1").arg(skipped_lines);
    // Each on a line of its own: a reason may hold commas.
    lines << left_out.mid(0, kNamesShown);
    if (left_out.size() > kNamesShown)
        lines << QStringLiteral("and %1 more left out").arg(left_out.size() - kNamesShown);
    if (unreadable)
        lines << QStringLiteral("The file could not be read to its end.");
    return lines.join(QLatin1Char('^'));
}

Import_Result Import_Records(const Record_Source& source)
{
    modDATABASE::Transaction import;
    Import_Run run(import);
    while (const std::optional<Transfer_Reader::Item> item = source())
        if (!run.Write(*item))
            return Nothing_Kept(run.Ended_By());
    const Import_Result result = run.Result();
    if (result.records > 0 && !import.Commit_Unreported())
        return Nothing_Kept(QStringLiteral("the records could not be stored: ") + modDATABASE::DB->ErrorMessage());
    return result;
}

void Finish_Import(const Import_Result& result)
{
    if (result.Clean())
        Task_Complete(QStringLiteral("Data Import Complete"));
    else
        Module1::myMsgBox(QLatin1Char(result.stopped_by.isEmpty() ? '*' : '!') + result.Summary(), 0);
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
    result.skipped_lines += reader.Skipped_Lines();
    Finish_Import(result);
}

} // namespace modTOOLS
