/*
 * Works out a category's title and the first column of its record list from the database.
 */
#include "exchange/record_naming.h"

#include "store/category_queries.h"
#include "store/record_list_rows.h"

#include <QVector>

namespace modTOOLS {

Record_Naming Read_Record_Naming(const QString& table)
{
    Record_Naming naming;
    naming.title = modDATABASE::Category_Description(table);
    // A category-list entry whose table matches, ignoring case, overrides the description; when
    // several match, the last one wins.
    if (const auto categories = modDATABASE::Read_Categories(false))
        for (const modDATABASE::Category_Entry& category : *categories)
            if (category.table.compare(table, Qt::CaseInsensitive) == 0)
                naming.title = category.title;
    if (naming.title.isEmpty())
        naming.title = table;
    QVector<modDATABASE::List_Column> list;
    // When the list cannot be read or is empty, the column and kind keep their defaults.
    if (modDATABASE::Read_List_Columns(table, list) && !list.isEmpty()) {
        naming.column = list.first().field_name.trimmed().toUpper();
        naming.kind = list.first().inp_type;
    }
    return naming;
}

} // namespace modTOOLS
