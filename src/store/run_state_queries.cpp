/*
 * Builds a category's ORDER BY clause from the sort rows of the system table named by src_table.
 * It also refills the shared personal-documents list with each personal-document table's title and
 * record count. Both functions leave their statement text in modDATABASE::SQL.
 */
#include "store/run_state_queries.h"

#include "fields/run_state.h"
#include "store/modDATABASE.h"

namespace Module1 {

QString Get_Sort_Order(const QString& table)
{
    modDATABASE::SQL = QStringLiteral("SELECT DISTINCT        field_name,       sort_order   FROM ") + src_table
        + QStringLiteral(" ") + QStringLiteral(" WHERE tablename=?1 COLLATE NOCASE ")
        + QStringLiteral("   AND sort_order<>0 ") + QStringLiteral(" ORDER BY abs(sort_order)");
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select_Bound(modDATABASE::SQL, {table}, rs))
        return QString();
    QString clause;
    for (; !rs->EOF_(); rs->MoveNext()) {
        // Each field sorts through lower(), so case is ignored; a negative sort_order makes it
        // descending, and abs(sort_order) gives its place. Orders 2 on A and -1 on B give "ORDER
        // BY lower(B) DESC,lower(A)".
        clause += QStringLiteral("lower(") + rs->Field(QStringLiteral("FIELD_NAME")).StringValue() + QLatin1Char(')');
        if (rs->Field(QStringLiteral("SORT_ORDER")).IntegerValue() < 0)
            clause += QStringLiteral(" DESC");
        clause += QLatin1Char(',');
    }
    if (clause.isEmpty())
        return QString();
    clause.chop(1);
    return QStringLiteral("ORDER BY ") + clause;
}

void update_personal_documents()
{
    personal_docs.clear();
    for (const QString& table : kPersonalDocumentTables) {
        modDATABASE::SQL = QStringLiteral("SELECT COUNT(*) as cnt from ") + table;
        std::unique_ptr<RecordSet> rs;
        // A failed count stops the refill, leaving personal_docs with only the tables counted so
        // far.
        if (!modDATABASE::DB_Select(modDATABASE::SQL, rs))
            return;
        const QString count = QString::number(rs->Field(QStringLiteral("cnt")).IntegerValue());
        personal_docs << table + QLatin1Char('\t') + modDATABASE::Get_Table_Description(table) + QLatin1Char('\t') + count;
    }
}

} // namespace Module1
