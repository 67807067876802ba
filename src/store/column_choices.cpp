/*
 * Reads and rewrites which fields a category's list shows (column_order) or sorts by (sort_order)
 * in one of two configuration tables. Every public function that builds a statement first maps the
 * source name through Choice_Table and gives no rows or false when it is unknown, since that name
 * is formatted into the statement text. Available_Fields and Chosen_Fields match the category's
 * fields in zsys_screens against that table. Write_Choices clears, inserts, prunes and optionally
 * stores the landscape flag, inside one transaction.
 */
#include "store/column_choices.h"

#include "fields/custom_fields.h"
#include "fields/field_types.h"
#include "fields/value_validators.h"
#include "store/modDATABASE.h"

namespace modDATABASE {

namespace {

const QString kDisplayTable = QStringLiteral("zsys_category_display");
const QString kReportTable = QStringLiteral("zsys_report");

// Choice_Limit returns these: 4 record-list columns, 999 report columns, 3 sort fields.
constexpr int kDisplayColumns = 4;
constexpr int kReportColumns = 999;
constexpr int kSortFields = 3;

// The position column a chooser owns.
QString Position_Column(Choice choice)
{
    // Each row carries both positions, and a chooser only ever touches its own.
    return choice == Choice::Columns ? QStringLiteral("column_order") : QStringLiteral("sort_order");
}

// The fields a list never offers: whole notes, the sub-record blocks and
// the stamps kept by the program. A column cannot show a notes field.
QString Offered_Fields_Condition(Choice choice)
{
    // The text starts with " AND" so that it can follow an existing WHERE. Notes types are
    // compared by their enum numbers.
    QString condition = QStringLiteral(
        " AND a.field_label<>'*' AND a.field_name<>'*'"
        " AND a.field_name NOT IN ('NOTES','INFO_STOCK','INFO_RX','DT_CREATED','DT_UPDATED')");
    if (choice == Choice::Columns)
        condition += QStringLiteral(" AND a.inp_type<>%1 AND a.inp_type<>%2")
                         .arg(int(FieldType::Notes))
                         .arg(int(FieldType::SecondNotes));
    return condition;
}

QVector<Choice_Row> Read_Rows(Choice choice, const QString& table, const QString& statement)
{
    QVector<Choice_Row> rows;
    std::unique_ptr<RecordSet> rs;
    // A failed query, or a null record set, yields an empty list.
    if (!DB_Select_Bound(statement, {table}, rs) || !rs)
        return rows;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = rs->Field(QStringLiteral("field_name")).StringValue();
        // The text is only for display; the field name is what Write_Choices stores.
        rows.append({Choice_Text(choice, table, name, rs->Field(QStringLiteral("field_label")).StringValue()), name});
    }
    return rows;
}

bool Clear_Positions(Choice choice, const QString& source, const QString& table)
{
    // The clear covers only this category and this chooser's column, so the other kind of position
    // survives.
    return DB_Execute_Bound(
        QStringLiteral("UPDATE %1 SET %2=0 WHERE tablename=?1").arg(source, Position_Column(choice)), {table});
}

// Each chosen field gets a row of its own holding only this chooser's
// position, so that a field both shown and sorted by keeps both.
bool Insert_Positions(Choice choice, const QString& source, const QString& table, const QStringList& field_names)
{
    // The values fill the table's columns in declared order. The position goes fourth for Columns
    // and third for Sort, and the other one gets 0.
    const QString statement = choice == Choice::Columns
        ? QStringLiteral("INSERT INTO %1 VALUES(?1,?2,0,?3)").arg(source)
        : QStringLiteral("INSERT INTO %1 VALUES(?1,?2,?3,0)").arg(source);
    // Positions start at 1 because 0 means not chosen: {"NAME","DATE"} gives NAME 1 and DATE 2.
    // The first failed insert ends the loop.
    for (int n = 0; n < field_names.size(); ++n) {
        if (!DB_Execute_Bound(statement, QVector<StoredValue>{StoredValue::FromText(table),
                                                              StoredValue::FromText(field_names.at(n)),
                                                              StoredValue::FromInteger(n + 1)}))
            return false;
    }
    return true;
}

// Rows that neither list nor sort anything, of every category.
bool Drop_Unused_Rows(const QString& source)
{
    // This runs after the insert, so rows cleared earlier that hold no other position are deleted.
    // The empty QStringList picks the overload with no bound values.
    return DB_Execute_Bound(QStringLiteral("DELETE FROM %1 WHERE column_order=0 and sort_order=0").arg(source),
                            QStringList());
}

} // namespace

std::optional<QString> Choice_Table(const QString& src_table)
{
    // The match ignores case, but the result is the constant's spelling: "ZSYS_REPORT" gives
    // "zsys_report".
    for (const QString& known : {kDisplayTable, kReportTable}) {
        if (src_table.compare(known, Qt::CaseInsensitive) == 0)
            return known;
    }
    return std::nullopt;
}

bool Is_Report_Table(const QString& src_table)
{
    return src_table.compare(kReportTable, Qt::CaseInsensitive) == 0;
}

int Choice_Limit(Choice choice, const QString& src_table)
{
    if (choice == Choice::Sort)
        return kSortFields;
    // Sort always allows 3 fields; Columns allows 999 for the report and 4 otherwise.
    return Is_Report_Table(src_table) ? kReportColumns : kDisplayColumns;
}

QString Choice_Text(Choice choice, const QString& table, const QString& field_name, const QString& field_label)
{
    QString text = field_name;
    // Only the column chooser in a user category uses the label, and an empty label keeps the
    // name.
    if (choice == Choice::Columns && CustomFields::Is_User_Category(table)) {
        const QString label = Make_Safe(field_label, false);
        if (!label.isEmpty())
            text = label;
    }
    return Module1::Title_Case_Words(text.replace(QLatin1Char('_'), QLatin1Char(' ')));
}

QVector<Choice_Row> Available_Fields(Choice choice, const QString& src_table, const QString& table)
{
    const std::optional<QString> source = Choice_Table(src_table);
    if (!source)
        return {};
    // The sort chooser offers the fields in the layout's own order.
    const QString order = choice == Choice::Columns ? QStringLiteral(" ORDER BY a.field_name") : QStringLiteral(" ORDER BY a.rowid");
    return Read_Rows(choice, table,
                     QStringLiteral("SELECT a.field_name,a.field_label FROM zsys_screens a WHERE a.tablename=?1")
                         + Offered_Fields_Condition(choice)
                         + QStringLiteral(" AND NOT EXISTS(SELECT 8 FROM %1 b WHERE a.tablename=b.tablename"
                                          " AND a.field_name=b.field_name AND b.%2>0)")
                               .arg(*source, Position_Column(choice))
                         + order);
}

QVector<Choice_Row> Chosen_Fields(Choice choice, const QString& src_table, const QString& table)
{
    const std::optional<QString> source = Choice_Table(src_table);
    if (!source)
        return {};
    // Ordered by the stored position. A configuration row with no matching zsys_screens field is
    // not listed.
    return Read_Rows(choice, table,
                     QStringLiteral("SELECT a.field_name,a.field_label FROM zsys_screens a,%1 b"
                                    " WHERE a.tablename=?1 AND a.tablename=b.tablename AND a.field_name=b.field_name"
                                    " AND b.%2>0 ORDER BY b.%2")
                         .arg(*source, Position_Column(choice)));
}

bool Write_Choices(Choice choice, const QString& src_table, const QString& table, const QStringList& field_names,
                   std::optional<bool> landscape)
{
    const std::optional<QString> source = Choice_Table(src_table);
    if (!source)
        return false;
    Transaction rewrite;
    // The chain stops at the first failed step, and Commit is then never reached. Put_Landscape
    // runs only when a flag was given.
    const bool written = Clear_Positions(choice, *source, table) && Insert_Positions(choice, *source, table, field_names)
        && Drop_Unused_Rows(*source) && (!landscape || Put_Landscape(table, *landscape));
    return written && rewrite.Commit();
}

} // namespace modDATABASE
