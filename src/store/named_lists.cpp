/*
 * Reads and writes the named lists of the two list tables. Table names are upper-cased and quoted,
 * and every name is bound as a parameter. Create_List hands the marker row to Set_List_Member,
 * while Copy_List and Delete_List each run one bound statement through Write, which also records
 * it in the module's SQL.
 */
#include "store/named_lists.h"

#include "store/modDATABASE.h"
#include "store/record_list_rows.h"

namespace modDATABASE {
namespace {

// Only called after Is_List_Table, so the result names one of the two list tables whatever case
// the caller used.
QString Table(const QString& list_table) { return SQLiteDatabase::Quoted_Name(list_table.toUpper()); }

// Runs one bound statement, which is a transaction of its own.
bool Write(const QString& statement, const QVector<StoredValue>& values)
{
    // The statement is kept in SQL, as the reads here do too, before it runs.
    SQL = statement;
    return DB_Execute_Bound(statement, values);
}

} // namespace

bool Is_List_Table(const QString& list_table)
{
    return list_table.compare(QLatin1String("ZSYS_MAILING_LIST"), Qt::CaseInsensitive) == 0
        || list_table.compare(QLatin1String("ZSYS_COOKBOOK"), Qt::CaseInsensitive) == 0;
}

bool Read_List_Names(const QString& list_table, QStringList& names)
{
    names.clear();
    // Another table fails without a query, leaving names empty.
    if (!Is_List_Table(list_table))
        return false;
    std::unique_ptr<RecordSet> rs;
    SQL = QStringLiteral("SELECT DISTINCT listname FROM ") + Table(list_table) + QStringLiteral(" ORDER BY listname");
    if (!DB_Select_Bound(SQL, {}, rs))
        return false;
    for (; !rs->EOF_(); rs->MoveNext())
        names.append(rs->IdxField(0).StringValue());
    return true;
}

bool List_Name_In_Use(const QString& list_table, const QString& name, bool& in_use)
{
    in_use = false;
    if (!Is_List_Table(list_table))
        return false;
    std::unique_ptr<RecordSet> rs;
    // upper() on both sides: the names are stored in capitals, but a list
    // written by an older version or by hand may not be.
    SQL = QStringLiteral("SELECT 1 FROM ") + Table(list_table)
        + QStringLiteral(" WHERE upper(listname)=upper(?1) LIMIT 1");
    if (!DB_Select_Bound(SQL, {name}, rs))
        return false;
    in_use = !rs->EOF_();
    return true;
}

bool Create_List(const QString& list_table, const QString& name)
{
    if (!Is_List_Table(list_table) || name.isEmpty())
        return false;
    // The marker row carries kListMarkerId (-999) as its pc_id.
    return Set_List_Member(list_table, name, kListMarkerId, true);
}

bool Copy_List(const QString& list_table, const QString& from, const QString& to)
{
    if (!Is_List_Table(list_table) || to.isEmpty())
        return false;
    const QString table = Table(list_table);
    // ?1 is the old name and ?2 the new. The old name is matched exactly, not with upper() as in
    // List_Name_In_Use, so a name differing only in case copies nothing and still succeeds.
    return Write(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (listname,pc_id) SELECT ?2,pc_id FROM ")
                     + table + QStringLiteral(" WHERE listname=?1"),
                 {StoredValue::FromText(from), StoredValue::FromText(to)});
}

bool Delete_List(const QString& list_table, const QString& name)
{
    if (!Is_List_Table(list_table))
        return false;
    // Removes the marker row together with the members; an unknown name deletes no row.
    return Write(QStringLiteral("DELETE FROM ") + Table(list_table) + QStringLiteral(" WHERE listname=?1"),
                 {StoredValue::FromText(name)});
}

} // namespace modDATABASE
