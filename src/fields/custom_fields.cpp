/*
 * Tells which numbered fields of user categories are spare: a field counts as unused only in a
 * table whose name starts with USER_, with the label "*", and with a name from FIELD01 to the
 * kCount-th.
 */
#include "fields/custom_fields.h"

namespace CustomFields {

QString Not_In_Use()
{
    return QStringLiteral("*");
}

bool Is_User_Category(const QString& table)
{
    return table.startsWith(QLatin1String("USER_"), Qt::CaseInsensitive);
}

QString Field_Name(int number)
{
    // Two digits, zero-padded: 3 gives "FIELD03" and 12 gives "FIELD12".
    return QStringLiteral("FIELD%1").arg(number, 2, 10, QLatin1Char('0'));
}

bool Is_Unused(const QString& table, const QString& field_name, const QString& label)
{
    // Blanks around the label are ignored, and table and field names compare in any case.
    if (!Is_User_Category(table) || label.trimmed() != Not_In_Use())
        return false;
    for (int number = 1; number <= kCount; ++number)
        if (field_name.compare(Field_Name(number), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace CustomFields
