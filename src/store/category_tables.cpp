/*
 * Creates every default category table that is still missing, by filling the shared table_name,
 * table_description and DB_fields for DB_CREATE_TABLE, stopping once any creation fails.
 */
#include "store/default_categories.h"
#include "store/modDATABASE.h"
#include "store/schema_creation.h"

namespace modDATABASE {

void Create_Category_Tables(bool& ok)
{
    for (const DefaultCategory& category : Default_Categories()) {
        table_name = category.table;
        if (!ok || DB_Table_Exists(table_name))
            continue;
        table_description = category.description;
        DB_fields = category.rows;
        ok = DB_CREATE_TABLE(category.key);
    }
}

} // namespace modDATABASE
