#include "exchange/transfer_import.h"

#include "exchange/core/left_out.h"
#include "exchange/core/modTOOLS.h"
#include "exchange/record_naming.h"
#include "fields/messages.h"
#include "fields/one_line_text.h"
#include "fields/run_state.h"
#include "shell/core/FileTypes.h"
#include "store/category_queries.h"
#include "store/modDATABASE.h"
#include "store/record_writer.h"
#include "store/transfer_queries.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringBuilder>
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
    Field_Labels labels;           // the columns' captions, as the user sees them
    Record_Naming naming;          // of a record of the top level; no title for a sub-record table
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
        if (top && top->naming.title.isEmpty())
            top->naming = Read_Record_Naming(top->name);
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
    Target* Columns_Of(const QString& table)
    {
        auto found = m_targets.find(table);
        if (found == m_targets.end()) {
            Target target{table, {}, {}, modDATABASE::Field_Labels(table), {}, std::nullopt, {}};
            QStringList columns;
            modDATABASE::Table_Columns(table, columns);
            for (const QString& column : columns)
                target.columns.insert(column.toUpper(), column);
            for (const QString& column : modDATABASE::Yes_No_Columns(table))
                if (target.columns.contains(column))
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

// What the reader tells a row from a record by where damage leaves a
// line's place in doubt: the columns of every category and of its lists.
Transfer_Columns Database_Columns()
{
    Transfer_Columns known;
    QStringList tables;
    if (!modDATABASE::Transfer_Tables(tables).Ok())
        return known;
    const auto add = [&known](const QString& table) {
        QSet<QString>& into = known.of_table[table.toUpper()];
        if (!into.isEmpty())
            return;
        QStringList columns;
        modDATABASE::Table_Columns(table, columns);
        for (const QString& column : columns)
            into.insert(column.toUpper());
        // Older files name the expiry column so.
        if (into.contains(QStringLiteral("DT_EXPIRE")))
            into.insert(QStringLiteral("DT_EXPIRES"));
    };
    for (const QString& table : tables) {
        add(table);
        QStringList& lists = known.lists[table.toUpper()];
        for (const QString& list : modDATABASE::Sub_Record_Tables(table)) {
            add(list);
            lists << list.toUpper();
        }
    }
    return known;
}

// Whether the column's value is the program's, not the user's: the ids and
// the times a record was made and changed, which every table has.
bool Programs_Column(const QString& column)
{
    const QString key = column.trimmed().toUpper();
    return key == QLatin1String("ID") || key == QLatin1String("SUB_ID") || key == QLatin1String("DT_CREATED")
           || key == QLatin1String("DT_UPDATED");
}

// Whether any of the values holds text of the user's.
bool Holds_Text(const Column_Values& values)
{
    return std::any_of(values.cbegin(), values.cend(), [](const auto& value) {
        return !Programs_Column(value.first) && !value.second.StringValue().trimmed().isEmpty();
    });
}

// A field's place when it is not written: an id, which the database gives
// anew, or a column the table lacks.
constexpr int kIdField = -2;
constexpr int kNoColumn = -1;

// Where each field of a record goes: its place among the columns written,
// or none. Worked out anew only when a record names other fields than the
// record before it, which in a file of the writer is once per table.
void Plan_Fields(const Transfer_Record& record, Target& target)
{
    Target::Field_Plan& plan = target.plan;
    plan.names.clear();
    plan.slots.clear();
    plan.columns.clear();
    for (const Transfer_Field& field : record.fields) {
        plan.names << field.name;
        plan.slots << kNoColumn;
        QString key = field.name.trimmed().toUpper();
        if (key == QLatin1String("ID") || key == QLatin1String("SUB_ID")) {
            plan.slots.last() = kIdField;
            continue;
        }
        // Older files name the expiry column so.
        if (key == QLatin1String("DT_EXPIRES"))
            key = QStringLiteral("DT_EXPIRE");
        const QString column = target.columns.value(key);
        if (column.isEmpty())
            continue;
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
// database gives new ones. The fields of any other column with a value go
// to unplaced.
Column_Values Values_Of(const Transfer_Record& record, Target& target, QList<const Transfer_Field*>& unplaced)
{
    const Target::Field_Plan& plan = target.plan;
    bool same = plan.names.size() == record.fields.size();
    for (qsizetype f = 0; same && f < record.fields.size(); ++f)
        same = plan.names[f] == record.fields[f].name;
    if (!same)
        Plan_Fields(record, target);

    Column_Values values(plan.columns.size());
    for (qsizetype c = 0; c < plan.columns.size(); ++c)
        values[c].first = plan.columns[c];
    for (qsizetype f = 0; f < record.fields.size(); ++f) {
        if (plan.slots[f] >= 0)
            values[plan.slots[f]].second = StoredValue::FromText(record.fields[f].value);
        else if (plan.slots[f] == kNoColumn && !QStringView(record.fields[f].value).trimmed().isEmpty())
            unplaced << &record.fields[f];
    }
    return values;
}

// Why the database refused a statement, on one line: its message may
// quote values of the file.
QString Refusal_Reason(const Write_Result& written)
{
    return written.status == Write_Result::Status::Not_Connected ? QStringLiteral("no database is open")
                                                                 : Module1::One_Line_Text(written.message);
}

QString Refusal_Text(const Write_Result& written, const QString& table)
{
    return table + QStringLiteral(": ") + Refusal_Reason(written);
}

// A sub-row as it is stored, the table it goes into, what names it and
// its values that no column holds.
struct Sub_Row
{
    const Target* table;
    Column_Values values;
    QString name;
    QList<const Transfer_Field*> unplaced;
};

// The rows a record leaves out of itself, told and counted only once the
// record is written: each told, their count, and the lists (sub-tables)
// left out with their rows.
struct Unkept_Rows
{
    QStringList told;
    int count = 0;
    QList<std::pair<QString, int>> lists;
};

// A table of this database as a summary names it: a category by its title,
// a sub-record table by its list.
QString Table_Title(const Target& table)
{
    return table.naming.title.isEmpty() ? List_Title(table.name) : table.naming.title;
}

// A record of a table the import does not take, named by its first value of
// the user's.
QString Foreign_Record_Name(const Transfer_Record& record, const QString& table)
{
    for (const Transfer_Field& field : record.fields) {
        if (!Programs_Column(field.name) && !field.value.trimmed().isEmpty())
            return Category_Record(table, field.value);
    }
    return Category_Record(table, QString());
}

// Why the values cannot be kept: the first value that a transfer file
// could not carry, named by its column's caption; empty when every value fits.
QString Overlong_Value(const Column_Values& values, const Target& table, const QString& row_name)
{
    for (const auto& [column, value] : values)
        if (!Fits_Transfer_File(value.StringValue())) {
            return Of_Row(Column_Label(table.labels, column), row_name) + QStringLiteral(": ")
                + Stored_Size_Over_Limit(value.StringValue());
        }
    return QString();
}

// Puts every yes/no value in the program's own spelling (as the sub-record
// editors write it); answers why the values cannot be kept when one is
// none of Yes_No_Spelling's, else empty. A value of another spelling would
// show under neither tab. A yes/no that the record leaves out is "False",
// as the export writes a row stored without one.
QString Spell_Yes_No(Column_Values& values, const Target& table)
{
    QSet<QString> unset = table.yes_no;
    for (auto& [column, value] : values) {
        if (!unset.remove(column))
            continue;
        const QString given = value.StringValue();
        const std::optional<QString> spelled = Yes_No_Spelling(given);
        if (!spelled)
            return Column_Label(table.labels, column) + QStringLiteral(": ") + Not_A(given, QStringLiteral("yes or no"));
        value = StoredValue::FromText(*spelled);
    }
    for (const QString& column : std::as_const(unset))
        values.append({column, StoredValue::FromText(QStringLiteral("False"))});
    return QString();
}

QString Not_Understood(const Transfer_Reader::Unread_Lines& lines)
{
    return Lines_Of_The_File(lines.first, lines.last) + QStringLiteral(" not understood");
}

// "1 record", "2 records".
QString Counted(qint64 count, const char* noun)
{
    return QStringLiteral("%L1 %2%3").arg(count).arg(QLatin1String(noun), count == 1 ? QString() : QStringLiteral("s"));
}

// Lines not understood within a record, told with it: "<the record>: line
// 25 of the file left out, not understood"; of a record left out whole,
// "<the record>: line 25 of the file not understood".
QString Unread_Within(const QString& record, const Transfer_Reader::Unread_Lines& lines, bool kept)
{
    return kept ? Left_Out(record, Lines_Of_The_File(lines.first, lines.last), QStringLiteral("not understood"))
                : Of_Record(record, Not_Understood(lines));
}

// Why a run of lines was left out: the file ended inside it, or it was not
// understood, and why, where a field line lost its end or its value's
// quotes, or records ran together.
QString Why_Unread(const Transfer_Reader::Unread_Lines& lines)
{
    if (lines.cut_off)
        return File_Ends_Inside(lines.first);
    QString why = Not_Understood(lines);
    if (lines.cut_field > 0)
        why += (lines.misquoted ? QStringLiteral(", the quotes of the value on line %L1 are damaged")
                                : QStringLiteral(", the field on line %L1 lost its end"))
                   .arg(lines.cut_field);
    const qsizetype records = 1 + lines.also.size();
    const QString together = records == 2 ? QStringLiteral("two records ran together")
                                          : QStringLiteral("%L1 records ran together").arg(records);
    if (!lines.twice.isEmpty())
        why += QStringLiteral(", %1 given twice: ").arg(Short_Value(lines.twice)) + together;
    else if (records > 1)
        why += QStringLiteral(", ") + together;
    return why;
}

// Each record of a run left out, the first and those that ran into it.
template<typename Tell>
void For_Each_Record(const Transfer_Reader::Unread_Lines& lines, const Tell& tell)
{
    tell(*lines.record);
    for (const Transfer_Record& other : lines.also)
        tell(other);
}

// Each run of lines the reader did not understand, by its place in the
// file; one that was a record, by the record, which is counted as left out.
// A row's run is told with its record.
void Tell_Unread(Import_Result& result, Targets& targets, const QVector<Transfer_Reader::Unread_Lines>& unread)
{
    for (const Transfer_Reader::Unread_Lines& lines : unread) {
        if (lines.row)
            continue;
        if (!lines.record) {
            result.left_out << Lines_Not_Understood(lines.first, lines.last);
            continue;
        }
        const Target* top = lines.table.isEmpty() ? nullptr : targets.Top(lines.table);
        const QString why = Why_Unread(lines);
        For_Each_Record(lines, [&](const Transfer_Record& record) {
            const QString name = top                      ? Record_Name(record, top->naming)
                : lines.table.isEmpty() ? QStringLiteral("A record outside any table")
                                        : Foreign_Record_Name(record, lines.table);
            result.Record_Left_Out(Left_Out(name, QString(), why));
        });
    }
}

// Each table whose line counts other records than the file held under it:
// records may have run together or gone without a line to tell.
void Tell_Miscounts(Import_Result& result, Targets& targets, const QVector<Transfer_Reader::Miscount>& miscounts)
{
    for (const Transfer_Reader::Miscount& table : miscounts) {
        const Target* top = targets.Top(table.table);
        // One arg() for all: a table's name from the file may hold "%2".
        result.miscounts << QStringLiteral("%1 (line %2): the file counts %3, %4 read.")
                                .arg(Caret_Shown(top ? Table_Title(*top) : Short_Value(table.table)),
                                     QStringLiteral("%L1").arg(table.line), Counted(table.stated, "record"),
                                     QStringLiteral("%L1").arg(table.read));
    }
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
    bool Write(const Import_Item& item)
    {
        m_result.Left_Out_Of_File(item.before);
        Tell_Unread(m_result, m_targets, item.unread_before);
        Target* table = m_targets.Top(item.table);
        if (!table) {
            const QString foreign = Short_Value(item.table);
            m_result.unknown_tables.Add(foreign, 1, "record");
            Left_Out_Whole(item, Foreign_Record_Name(item.record, item.table),
                           QStringLiteral("the database has no category %1").arg(foreign));
            return true;
        }
        QList<const Transfer_Field*> unplaced;
        Column_Values values = Values_Of(item.record, *table, unplaced);
        const QString name = item.name.isEmpty() ? Record_Name(item.record, table->naming) : item.name;
        Unkept_Rows unkept_rows;
        const QVector<Sub_Row> sub_rows = Sub_Rows_Of(item.record, *table, name, unkept_rows);
        // Text none of which has a column here: a record of another table,
        // read under this one after the lines between them were lost. Kept,
        // it would be an empty record.
        if (!unplaced.isEmpty() && !Holds_Text(values)
            && std::none_of(sub_rows.cbegin(), sub_rows.cend(), [](const Sub_Row& row) { return Holds_Text(row.values); })) {
            Left_Out_Whole(item, Foreign_Record_Name(item.record, Table_Title(*table)),
                           QStringLiteral("none of its text has a column in %1").arg(Table_Title(*table)));
            return true;
        }
        // A file written by hand can hold a longer value than the writer
        // writes; kept, its record could never be exported again.
        QString unkept = Overlong_Value(values, *table, QString());
        for (qsizetype r = 0; unkept.isEmpty() && r < sub_rows.size(); ++r)
            unkept = Overlong_Value(sub_rows[r].values, *sub_rows[r].table, sub_rows[r].name);
        if (unkept.isEmpty())
            unkept = Spell_Yes_No(values, *table);
        if (!unkept.isEmpty()) {
            Left_Out_Whole(item, name, unkept);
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
                return Refused(next, *table, item, name, QString());
            table->next_id = int(next.id);
        }
        const Write_Result written = modDATABASE::Insert_Record(table->name, *table->next_id, values);
        if (!written.Ok())
            return Refused(written, *table, item, name, QString());
        for (const Sub_Row& row : sub_rows) {
            const Write_Result sub_written = modDATABASE::Insert_Sub_Row(row.table->name, int(written.id), row.values);
            if (!sub_written.Ok())
                return Refused(sub_written, *row.table, item, name, row.name);
        }
        if (group && !group->Commit_Unreported()) {
            Write_Result refused;
            refused.status = Write_Result::Status::Failed;
            refused.message = modDATABASE::DB->ErrorMessage();
            return Refused(refused, *table, item, name, QString());
        }
        ++*table->next_id;
        ++m_result.records;
        m_result.sub_rows += int(sub_rows.size());
        // What the record kept is written; what it did not is told, and
        // counted, only now: a record left out whole is told once, whole.
        m_result.left_out << item.left_out;
        m_result.skipped_values += int(item.left_out.size());
        // What the file left out within it comes before what of its rows
        // the database could not keep.
        for (const Transfer_Reader::Unread_Lines& within : item.unread_within) {
            if (!within.row) {
                m_result.left_out << Unread_Within(name, within, true);
                continue;
            }
            const QString why = Why_Unread(within);
            For_Each_Record(within, [&](const Transfer_Record& row) {
                m_result.left_out << Left_Out(name, Row_Name(row, within.table), why);
                ++m_result.skipped_rows;
            });
        }
        m_result.left_out << unkept_rows.told;
        m_result.skipped_rows += unkept_rows.count;
        for (const auto& [list, rows] : std::as_const(unkept_rows.lists))
            m_result.unknown_tables.Add(list, rows, "row");
        Tell_Unplaced(name, QString(), *table, unplaced);
        for (const Sub_Row& row : sub_rows)
            Tell_Unplaced(name, row.name, *row.table, row.unplaced);
        return true;
    }

    // What was written and left out, as it stands.
    Import_Result Result() const { return m_result; }

    // Why the database ended the import, once it has.
    const QString& Ended_By() const { return m_ended_by; }

private:
    // The record's sub-rows as they are stored; a sub-table that does not
    // belong under the record's table is left out, and so is a row with a
    // yes/no value that is neither: each goes to unkept.
    QVector<Sub_Row> Sub_Rows_Of(const Transfer_Record& record, const Target& table, const QString& name,
                                 Unkept_Rows& unkept)
    {
        QVector<Sub_Row> rows;
        for (const Transfer_Sub_Table& sub : record.sub_tables) {
            Target* sub_table = m_targets.Sub(table.name, sub.name);
            if (!sub_table) {
                const QString list = List_Title(sub.name);
                if (!sub.rows.isEmpty())
                    unkept.lists.append({QStringLiteral("%1 under %2").arg(list, table.naming.title), int(sub.rows.size())});
                for (const Transfer_Record& row : sub.rows)
                    unkept.told << Left_Out(name, Row_Name(row, sub.name),
                                            QStringLiteral("%1 keep no %2").arg(table.naming.title, list));
                unkept.count += int(sub.rows.size());
                continue;
            }
            for (const Transfer_Record& row : sub.rows) {
                Sub_Row kept{sub_table, {}, Row_Name(row, sub_table->name), {}};
                kept.values = Values_Of(row, *sub_table, kept.unplaced);
                const QString why = Spell_Yes_No(kept.values, *sub_table);
                if (why.isEmpty()) {
                    rows.append(std::move(kept));
                } else {
                    unkept.told << Left_Out(name, kept.name, why);
                    ++unkept.count;
                }
            }
        }
        return rows;
    }

    // Tells each value of a record (or of its row) kept that no column of
    // its table holds.
    void Tell_Unplaced(const QString& name, const QString& row_name, const Target& table,
                       const QList<const Transfer_Field*>& unplaced)
    {
        const QString of = Table_Title(table);
        for (const Transfer_Field* field : unplaced) {
            const QString column = Short_Value(field->name);
            m_result.left_out_columns.Add(column % u" of " % of, 1, "value");
            m_result.left_out << Left_Out(name, Of_Row(column, row_name),
                                          No_Column_For(field->value));
            ++m_result.skipped_values;
        }
    }

    // Leaves the record out, named with what of it (the record, or one of
    // its rows) the database refused; false when the refusal ended the
    // import's transaction as well.
    bool Refused(const Write_Result& written, const Target& into, const Import_Item& item, const QString& record,
                 const QString& row)
    {
        const QString text = Refusal_Text(written, Table_Title(into));
        if (m_result.first_error.isEmpty())
            m_result.first_error = text;
        if (!m_import.Intact()) {
            m_ended_by = text;
            return false;
        }
        Left_Out_Whole(item, record,
                       QStringLiteral("the database refused %1: %2")
                           .arg(row.isEmpty() ? QStringLiteral("it") : QStringLiteral("its ") + row, Refusal_Reason(written)));
        return true;
    }

    // A record left out whole is told once, whole: of what its file left
    // out within it, only the lines, which are counted as not understood,
    // each with the record.
    void Left_Out_Whole(const Import_Item& item, const QString& name, const QString& why)
    {
        m_result.Record_Left_Out(Left_Out(name, QString(), why));
        for (const Transfer_Reader::Unread_Lines& within : item.unread_within)
            m_result.left_out << Unread_Within(name, within, false);
    }

    const modDATABASE::Transaction& m_import;
    Import_Result m_result;
    Targets m_targets;
    QString m_ended_by;
};

// What an import that left nothing of the file in the database tells.
Import_Result Nothing_Kept(const QString& reason)
{
    Import_Result nothing;
    nothing.stopped_by = reason;
    return nothing;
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

void Tally::Add(const QString& name, int count, const char* noun)
{
    const auto found = places.constFind(name);
    if (found != places.cend()) {
        counts[*found] += count;
        return;
    }
    places.insert(name, names.size());
    names << name;
    counts << count;
    nouns << noun;
}

QString Tally::Text() const
{
    QStringList shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(names.size(), kNamesShown); ++i)
        shown << QStringLiteral("%1 (%2)").arg(Caret_Shown(names[i]), Counted(counts[i], nouns[i]));
    QString text = shown.join(QStringLiteral(", "));
    if (names.size() > kNamesShown)
        text += QStringLiteral(" and %L1 more, named below").arg(names.size() - kNamesShown);
    return text;
}

void Import_Result::Record_Left_Out(const QString& told)
{
    left_out << told;
    ++skipped;
}

void Import_Result::Left_Out_Of_File(const File_Left_Out& file)
{
    left_out << file.told;
    skipped += file.records;
    skipped_lines += file.lines;
}

bool Import_Result::Clean() const
{
    return skipped == 0 && skipped_rows == 0 && skipped_values == 0 && first_error.isEmpty() && unknown_tables.isEmpty()
        && left_out_columns.isEmpty() && !unreadable && ending == Ending::Whole && skipped_lines == 0 && left_out.isEmpty() && stopped_by.isEmpty()
        && miscounts.isEmpty();
}

Module1::Message Import_Result::Summary() const
{
    // What was read of the file before does not matter: none of it stays.
    if (!stopped_by.isEmpty())
        return QStringList{QStringLiteral("Nothing was imported"),
                           QStringLiteral("The database stopped the import, and none of the file's records were kept."),
                           QStringLiteral("Reason: ") + stopped_by}
            .join(QLatin1Char('^'));
    QString imported = Counted(records, "record");
    if (sub_rows > 0)
        imported += QStringLiteral(" with ") + Counted(sub_rows, "row")
            + (records == 1 ? QStringLiteral(" of its lists") : QStringLiteral(" of their lists"));
    QStringList unkept{Counted(skipped, "record")};
    if (skipped_rows > 0)
        unkept << Counted(skipped_rows, "row");
    if (skipped_values > 0)
        unkept << Counted(skipped_values, "value");
    const QString counted = unkept.size() == 1 ? unkept[0]
                                               : unkept.mid(0, unkept.size() - 1).join(QStringLiteral(", "))
                                                     + QStringLiteral(" and ") + unkept.last();
    QStringList lines{QStringLiteral("Not everything was imported"),
                      QStringLiteral("%1 imported, %2 left out.").arg(imported, counted)};
    if (!unknown_tables.isEmpty())
        lines << QStringLiteral("Tables left out: ") + unknown_tables.Text();
    if (!left_out_columns.isEmpty())
        lines << QStringLiteral("Columns this database does not have: ") + left_out_columns.Text();
    if (!first_error.isEmpty())
        lines << QStringLiteral("First error: ") + first_error;
    if (skipped_lines > 0)
        lines << QStringLiteral("Lines of the file not understood: %L1").arg(skipped_lines);
    lines << miscounts;
    if (unreadable)
        lines << QStringLiteral("The file could not be read to its end.");
    else if (ending == Ending::Inside_Record)
        lines << (last_line_whole ? QStringLiteral("The file ends inside a record.")
                                  : QStringLiteral("The file ends inside a record: it was cut short."));
    else if (ending == Ending::Cut_Short)
        lines << (last_line_whole ? QStringLiteral("The file ends before its last line.")
                                  : QStringLiteral("The file ends before its last line: it was cut short."));
    if (!left_out.isEmpty())
        lines << QStringLiteral("Each thing left out is named below.");
    // Each on a line of its own: a reason may hold commas. The list is
    // shared with the result, not copied.
    return Module1::Message(lines.join(QLatin1Char('^')), left_out);
}

Import_Result Import_Records(const Record_Source& source)
{
    modDATABASE::Transaction import;
    Import_Run run(import);
    while (const std::optional<Import_Item> item = source())
        if (!run.Write(*item))
            return Nothing_Kept(run.Ended_By());
    const Import_Result result = run.Result();
    // An account's current value follows its transactions, which the
    // records may have brought: it is worked out again with them.
    if (result.records > 0)
        modDATABASE::Update_STOCK_Values();
    if (result.records > 0 && !import.Commit_Unreported())
        return Nothing_Kept(QStringLiteral("the records could not be stored: ") + modDATABASE::DB->ErrorMessage());
    return result;
}

void Finish_Import(const Import_Result& result)
{
    if (result.Clean()) {
        Task_Complete(QStringLiteral("Data Import Complete"));
    } else {
        Module1::Message summary = result.Summary();
        summary.text.prepend(QLatin1Char(result.stopped_by.isEmpty() ? '*' : '!'));
        Module1::myMsgBox(std::move(summary), 0);
    }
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
    const Transfer_Columns columns = Database_Columns();
    Transfer_Reader reader(in, &columns);
    if (!reader.Read_Header()) {
        if (in.error() != QFileDevice::NoError)
            Unreadable_File(name, in.errorString());
        else
            Refuse_File(name);
        return;
    }
    // The runs of lines told so far: each is told before the record after
    // it, or within it, in the order of the file.
    qsizetype told = 0;
    Import_Result result = Import_Records([&reader, &told]() -> std::optional<Import_Item> {
        std::optional<Transfer_Reader::Item> item = reader.Next();
        if (!item)
            return std::nullopt;
        const QVector<Transfer_Reader::Unread_Lines>& unread = reader.Unread();
        qsizetype before = told;
        while (before < unread.size() && unread[before].first < item->first_line)
            ++before;
        const qsizetype within = item->unread_within.size();
        Import_Item next{std::move(item->table), std::move(item->record), QString(), {}, std::move(item->unread_within),
                         {}, unread.mid(told, before - told)};
        told = before + within;
        return next;
    });
    result.unreadable = result.unreadable || reader.Damaged();
    if (!result.unreadable && !reader.Complete())
        result.ending = reader.Ends_In_Record() ? Import_Result::Ending::Inside_Record : Import_Result::Ending::Cut_Short;
    result.last_line_whole = !reader.Ends_Inside_Line();
    result.skipped_lines += reader.Skipped_Lines();
    Targets targets;
    Tell_Unread(result, targets, reader.Unread().mid(told));
    Tell_Miscounts(result, targets, reader.Miscounts());
    Finish_Import(result);
}

} // namespace modTOOLS
