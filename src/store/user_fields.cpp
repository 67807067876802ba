/*
 * Reads and writes the layout rows of a category's custom fields (FIELDnn in zsys_screens),
 * mapping their input types to rows of kUserFieldTypes. Writing puts the fields in use on
 * consecutive rows from kFirstRow, then moves the NOTES row after them, all in one Transaction
 * committed only after every update succeeded. Reset writes the labels "Field 1" and on, with type
 * row 0, which is Text.
 */
#include "store/user_fields.h"

#include "store/modDATABASE.h"

namespace modDATABASE {

namespace {

// The screen row of the first field in use.
constexpr int kFirstRow = 3;

bool setNotesRow(const QString& table, int row)
{
    return DB_Execute_Bound(
        QStringLiteral("UPDATE zsys_screens SET ypos=?1 WHERE field_name='NOTES' AND tablename=?2"),
        QVector<StoredValue>{StoredValue::FromInteger(row), StoredValue::FromText(table)});
}

} // namespace

int User_Field_Type_Row(int inp_type)
{
    // The first row with that input type wins; an unknown type gives -1.
    for (int row = 0; row < int(kUserFieldTypes.size()); ++row) {
        if (kUserFieldTypes[row].inp_type == inp_type)
            return row;
    }
    return -1;
}

bool Read_User_Fields(const QString& table, User_Fields& fields)
{
    fields = {};
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select_Bound(QStringLiteral("SELECT field_name, field_label, inp_type FROM zsys_screens"
                                        " WHERE field_name LIKE 'FIELD%' AND tablename=?1 ORDER BY field_name"),
                         {table}, rs))
        return false;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = rs->IdxField(0).StringValue();
        bool number = false;
        // The last two characters give the index: FIELD03 gives 2, FIELD10 gives 9. A name without
        // two digits there, or out of range, is skipped.
        const int index = name.right(2).toInt(&number) - 1;
        if (!number || index < 0 || index >= kUserFieldCount)
            continue;
        QString label = Make_Safe(rs->IdxField(1).StringValue().trimmed(), false);
        // The not-in-use marker is shown as an empty label.
        if (label == CustomFields::Not_In_Use())
            label.clear();
        fields[index] = {label, User_Field_Type_Row(int(rs->IdxField(2).IntegerValue()))};
    }
    return true;
}

bool Write_User_Fields(const QString& table, const User_Fields& fields)
{
    Transaction group;
    // The row advances only after a used field: with fields 1 and 3 used and field 2 not, field 1
    // goes on row 3, fields 2 and 3 on row 4, and the notes on row 5.
    int row = kFirstRow;
    for (int i = 0; i < kUserFieldCount; ++i) {
        QString label = fields[i].label.trimmed();
        if (label.isEmpty())
            label = CustomFields::Not_In_Use();
        QVector<StoredValue> values{StoredValue::FromText(Make_Safe(label, true)), StoredValue::FromInteger(row),
                                    StoredValue::FromText(CustomFields::Field_Name(i + 1)), StoredValue::FromText(table)};
        // ?1 to ?4 are always bound; ?5 and ?6 are appended only when a type is chosen, matching
        // the values added below.
        QString set = QStringLiteral("field_label=?1, ypos=?2");
        // Without a chosen type the field keeps the one it has.
        const int type = fields[i].type_row;
        if (type >= 0 && type < int(kUserFieldTypes.size())) {
            set += QStringLiteral(", inp_type=?5, width=?6");
            values << StoredValue::FromInteger(kUserFieldTypes[type].inp_type)
                   << StoredValue::FromInteger(kUserFieldTypes[type].width);
        }
        if (!DB_Execute_Bound(QStringLiteral("UPDATE zsys_screens SET ") + set
                                  + QStringLiteral(" WHERE field_name=?3 AND tablename=?4"),
                              values))
            return false;
        if (label != CustomFields::Not_In_Use())
            ++row;
    }
    // Commit runs only after the notes row was moved.
    return setNotesRow(table, row) && group.Commit();
}

bool Reset_User_Fields(const QString& table)
{
    User_Fields fields;
    for (int i = 0; i < kUserFieldCount; ++i)
        fields[i] = {QStringLiteral("Field %1").arg(i + 1), 0};
    return Write_User_Fields(table, fields);
}

} // namespace modDATABASE
