/*
 * Collects column and label definitions in the shared DB_fields list through Add_Field and
 * Add_Label. DB_CREATE_TABLE then turns that list, together with table_name and table_description,
 * into one CREATE TABLE statement and into layout rows in zsys_screens, ZSYS_CATEGORY_DISPLAY and
 * ZSYS_REPORT. The caller must fill table_name, table_description and DB_fields before calling it,
 * and nothing here clears DB_fields afterwards. Every name is checked as a plain identifier before
 * any statement runs.
 */
#include "store/modDATABASE.h"

#include "fields/messages.h"

#include <QRegularExpression>

// Names and types are put in capitals, and every column except ID, SUB_ID or one typed "*" is
// typed TEXT, whatever type was passed: ("price", "REAL") becomes PRICE TEXT, while ("id",
// "integer") keeps INTEGER.
DB_info_record::DB_info_record(const QString& field_name_, const QString& field_type_, const QString& field_label_,
                               int xpos_, int ypos_, int width_, bool tabstop_, FieldType::Code inp_type_, int sort_order_,
                               int column_order_, int rpt_col_, bool read_only_, int list_id_)
    : column_order(column_order_), field_label(field_label_), inp_type(inp_type_), list_id(list_id_),
      read_only(read_only_), rpt_col(rpt_col_), sort_order(sort_order_), tabstop(tabstop_), width(width_),
      xpos(xpos_), ypos(ypos_)
{
    const QString name = field_name_.toUpper();
    QString type = field_type_.toUpper();
    // Tested before trimming: " ID" is an ordinary text column.
    if (name != QLatin1String("ID") && name != QLatin1String("SUB_ID") && type != QLatin1String("*"))
        type = QStringLiteral("TEXT");
    field_name = name.trimmed();
    field_type = type.trimmed();
}

namespace modDATABASE {

// The pending definitions, in the order they go into the statement and into the layout rows.
QVector<DB_info_record> DB_fields;
QString table_name;
QString table_description;

namespace {

// Flags go into the layout tables as the text "True" or "False".
QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Names are written into the statements as they stand, so only plain
// identifiers are accepted.
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// Answers false so that a caller can return it directly after the message is shown.
bool refuseName(const QString& name)
{
    Module1::myMsgBox(QStringLiteral("!Database Error^The name '") + name
                      + QStringLiteral("' cannot be used for a table or column."));
    return false;
}

// Report rows are written for tables not starting with Z, and for ZDOC tables: "PEOPLE" and
// "ZDOCS" get them, "ZSYSX" does not.
bool isReportTable(const QString& table)
{
    return !table.startsWith(QLatin1Char('Z')) || table.startsWith(QLatin1String("ZDOC"));
}

} // namespace

void Add_Field(const QString& field_name, const QString& field_type, const QString& field_label, int xpos, int ypos,
               int width, bool tabstop, FieldType::Code inp_type, int sort_order, int column_order, int rpt_col, bool read_only,
               int list_id)
{
    DB_fields.append(DB_info_record(field_name, field_type, field_label, xpos, ypos, width, tabstop, inp_type,
                                    sort_order, column_order, rpt_col, read_only, list_id));
}

void Add_Label(const QString& label, int xpos, int ypos)
{
    // Name and type "*" keep a label out of the CREATE statement and out of the name check, while
    // its position still gives it a layout row.
    Add_Field(QStringLiteral("*"), QStringLiteral("*"), label, xpos, ypos, 0, false, FieldType::SectionHeading, 0, 0, 0, true,
              -1);
}

bool DB_CREATE_TABLE(const QString& key_column)
{
    // The name in capitals is stored back, so table_name keeps that form after the call.
    table_name = table_name.toUpper();
    const QString T = table_name;
    if (!isPlainName(T))
        return refuseName(T);
    if (!key_column.isEmpty() && !isPlainName(key_column))
        return refuseName(key_column);
    for (const DB_info_record& f : DB_fields) {
        if (f.field_name != QLatin1String("*") && !isPlainName(f.field_name))
            return refuseName(f.field_name);
    }

    // Layout rows left by an earlier table of this name would double up.
    bool ok = DB_Execute_Bound(QStringLiteral("DELETE FROM zsys_screens WHERE tablename=?1"), {T});
    // The call comes before "&& ok", so each delete runs even when an earlier one failed.
    ok = DB_Execute_Bound(QStringLiteral("DELETE FROM ZSYS_CATEGORY_DISPLAY WHERE tablename=?1"), {T}) && ok;
    ok = DB_Execute_Bound(QStringLiteral("DELETE FROM ZSYS_REPORT WHERE tablename=?1"), {T}) && ok;

    SQL = QStringLiteral("CREATE TABLE ") + T + QStringLiteral(" (");
    for (int i = 0; i < DB_fields.size(); ++i) {
        const DB_info_record& f = DB_fields.at(i);
        // Labels ("*") and sub-record blocks get layout rows but no column.
        if (f.field_name != QLatin1String("*") && f.inp_type != FieldType::SubRecordBlock) {
            SQL += f.field_name + QLatin1Char(' ') + f.field_type;
            if (f.field_name.compare(key_column, Qt::CaseInsensitive) == 0)
                SQL += QStringLiteral(" PRIMARY KEY");
            // The separator is left out only after the last entry; when the final entries were
            // skipped, a trailing comma remains, which the trim and chop below remove.
            if (i != DB_fields.size() - 1)
                SQL += QStringLiteral(",\n");
        }
        // A field with an xpos above 0 is placed on the entry screen and so needs a layout row.
        if (f.xpos > 0) {
            ok = DB_Execute_Bound(QStringLiteral("INSERT INTO zsys_screens VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)"),
                                  {T, f.field_name, f.field_type, f.field_label, QString::number(f.xpos),
                                   QString::number(f.ypos), QString::number(f.width), QString::number(f.inp_type),
                                   boolText(f.tabstop), boolText(f.read_only), QString::number(f.list_id)});
            // A failed insert stops the loop, and with ok false the table is never created.
            if (!ok)
                break;
        }
        if (f.column_order != 0) {
            ok = DB_Execute_Bound(QStringLiteral("INSERT INTO ZSYS_CATEGORY_DISPLAY VALUES(?1,?2,?3,?4)"),
                                  {T, f.field_name, QString::number(f.sort_order), QString::number(f.column_order)});
            if (!ok)
                break;
        }
        if (f.rpt_col != 0 && isReportTable(T)) {
            ok = DB_Execute_Bound(QStringLiteral("INSERT INTO ZSYS_REPORT VALUES(?1,?2,?3,?4)"),
                                  {T, f.field_name, QString::number(f.sort_order), QString::number(f.rpt_col)});
            if (!ok)
                break;
        }
    }
    SQL = SQL.trimmed();
    if (SQL.endsWith(QLatin1Char(',')))
        SQL.chop(1);
    SQL += QLatin1Char(')');

    if (ok)
        ok = DB_Execute(SQL);
    // The index is named after the table with "01" added: table PEOPLE gets PEOPLE01.
    if (ok && !key_column.isEmpty())
        ok = DB_Execute(QStringLiteral("CREATE INDEX ") + T + QStringLiteral("01 ON ") + T + QStringLiteral(" (")
                        + key_column + QLatin1Char(')'));
    // A description starting with '-' keeps the table out of zsys_categories; OR IGNORE leaves an
    // existing category row as it is.
    if (ok && !table_description.startsWith(QLatin1Char('-')))
        ok = DB_Execute_Bound(QStringLiteral("INSERT OR IGNORE INTO zsys_categories VALUES(?1,?2,?2,'TRUE',0,'TRUE')"),
                              {T, table_description});
    return ok;
}

} // namespace modDATABASE
