/*
 * Finds each table and field that a screen marks as holding a person name, then reads every stored
 * value of that field that is not null. Each value is put into the name-order option's order, and
 * any that changes beyond letter case is written back by its own UPDATE. On the contacts table,
 * hospital rows are kept out of the query.
 */
#include "exchange/person_names_rewrite.h"

#include "exchange/core/vcard_contacts.h"
#include "fields/field_types.h"
#include "fields/person_names.h"
#include "store/modDATABASE.h"
#include "subrecords/core/care_contacts.h"

namespace modTOOLS {

namespace {

// The rows of the table whose names are people's: a hospital row names a
// place, and its name stays as stored.
QString People_Only(const QString& table)
{
    // Every other table gets an empty suffix, so its query is not filtered; only this table name,
    // in any case, gets the hospital filter.
    if (table.compare(QLatin1String("ZREF_INFO_CONTACTS"), Qt::CaseInsensitive) != 0)
        return QString();
    return QStringLiteral(" AND NOT ") + Care_Contacts::Hospital_Sql();
}

} // namespace

void Rewrite_Person_Names()
{
    std::unique_ptr<RecordSet> fields;
    // DISTINCT means a table and field listed on several screen rows is rewritten only once.
    if (!modDATABASE::DB_Select(QStringLiteral("SELECT DISTINCT tablename,field_name   FROM zsys_screens  WHERE inp_type=")
                                    + QString::number(FieldType::PersonName),
                                fields))
        return;
    for (; !fields->EOF_(); fields->MoveNext()) {
        const QString table = fields->Field(QStringLiteral("tablename")).StringValue();
        const QString field = fields->Field(QStringLiteral("field_name")).StringValue();
        std::unique_ptr<RecordSet> rows;
        // If one table's query fails, that table is passed over and the other fields are still
        // done.
        if (!modDATABASE::DB_Select(QStringLiteral("SELECT id,") + field + QStringLiteral("  FROM ") + table
                                        + QStringLiteral(" WHERE ") + field + QStringLiteral(" IS NOT NULL")
                                        + People_Only(table),
                                    rows))
            continue;
        for (; !rows->EOF_(); rows->MoveNext()) {
            const QString stored = rows->Field(field).StringValue();
            // A value equal to the work-phone label is left as stored.
            if (stored == Work_Phone_Label())
                continue;
            QString name = Name_In_Option_Order(stored);
            if (name.compare(stored, Qt::CaseInsensitive) == 0)
                continue;
            // The name is placed between single quotes in the SQL text, so an apostrophe in it
            // would end the literal early.
            name.replace(QLatin1Char('\''), QLatin1Char('`'));
            // A failed update has shown its error; the other names still get done.
            modDATABASE::DB_Execute(QStringLiteral("UPDATE ") + table + QStringLiteral("   SET ") + field + QStringLiteral("='")
                                    + name + QStringLiteral("' WHERE ID=")
                                    + QString::number(rows->Field(QStringLiteral("id")).Int64Value()));
        }
    }
}

} // namespace modTOOLS
