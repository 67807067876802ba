/*
 * Reads a table's entry-screen layout from zsys_screens into the shared DB_fields list through
 * Add_Field, then copies each field into the ScreenRow shape the screen layout uses. DB_fields is
 * cleared first and stays filled afterwards, holding this table's layout for any other code that
 * reads it.
 */
#include "store/screen_rows.h"

#include "store/modDATABASE.h"

namespace modDATABASE {

namespace {

void Append_Layout_Row(const RecordSet& rs)
{
    // Labels pass through Make_Safe reading back, so stored backquotes show as single quotes; the
    // sort, column and report slots are 0 for a screen row.
    Add_Field(rs.Field(QStringLiteral("Field_Name")).StringValue(), rs.Field(QStringLiteral("Field_Type")).StringValue(),
              Make_Safe(rs.Field(QStringLiteral("Field_Label")).StringValue(), false),
              rs.Field(QStringLiteral("xpos")).IntegerValue(), rs.Field(QStringLiteral("ypos")).IntegerValue(),
              rs.Field(QStringLiteral("width")).IntegerValue(), rs.Field(QStringLiteral("tab_stop")).BooleanValue(),
              FieldType::Code(rs.Field(QStringLiteral("inp_type")).IntegerValue()), 0, 0, 0,
              rs.Field(QStringLiteral("read_only")).BooleanValue(), rs.Field(QStringLiteral("list_id")).IntegerValue());
}

ScreenRow Screen_Row(const DB_info_record& field)
{
    return {field.field_name, field.field_label, field.xpos, field.ypos, field.width,
            field.inp_type,   field.read_only,   field.list_id};
}

} // namespace

QVector<ScreenRow> Read_Screen_Rows(const QString& table)
{
    DB_fields.clear();
    std::unique_ptr<RecordSet> rs;
    // The table name is put inside quotes in the statement text, not bound as a value.
    if (DB_Select(QStringLiteral("SELECT * FROM zsys_screens WHERE tablename='") + table
                      + QStringLiteral("' AND WIDTH>=0 ORDER BY ypos,xpos"),
                  rs)) {
        for (; !rs->EOF_(); rs->MoveNext())
            Append_Layout_Row(*rs);
    }
    QVector<ScreenRow> rows;
    for (const DB_info_record& field : DB_fields)
        rows.append(Screen_Row(field));
    return rows;
}

} // namespace modDATABASE
