#include "store/record_deletion.h"

#include "store/category_queries.h"
#include "store/modDATABASE.h"

#include <QStringList>

namespace modDATABASE {
namespace {

// A table that holds rows of a category's records, with the column that
// names the record.
struct Dependent
{
    QString table;
    QString id_column;
};

QVector<Dependent> Dependents(const QString& table)
{
    QVector<Dependent> dependents;
    for (const QString& sub_table : Sub_Record_Tables(table))
        dependents.append({sub_table, QStringLiteral("SUB_ID")});
    if (table.compare(QLatin1String("CONTACTS"), Qt::CaseInsensitive) == 0)
        dependents.append({QStringLiteral("ZSYS_MAILING_LIST"), QStringLiteral("PC_ID")});
    if (table.compare(QLatin1String("RECIPES"), Qt::CaseInsensitive) == 0)
        dependents.append({QStringLiteral("ZSYS_COOKBOOK"), QStringLiteral("PC_ID")});
    return dependents;
}

bool Run_In_One_Transaction(const QVector<std::pair<QString, QStringList>>& statements)
{
    Transaction group;
    for (const auto& [statement, values] : statements) {
        if (!DB_Execute_Bound(statement, values)) {
            group.Rollback();
            return false;
        }
    }
    if (!group.Commit()) {
        group.Rollback();
        return false;
    }
    return true;
}

} // namespace

bool Delete_Record(const QString& table, int id)
{
    if (id < 0 || !Is_Registered_Category(table))
        return false;
    const QString record = QString::number(id);
    QVector<std::pair<QString, QStringList>> statements = {
        {QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ID=?1"), {record}}};
    for (const Dependent& dependent : Dependents(table))
        statements.append({QStringLiteral("DELETE FROM %1 WHERE %2=?1").arg(dependent.table, dependent.id_column), {record}});
    statements.append({QStringLiteral("DELETE FROM ZSYS_FAVORITES WHERE lower(Table_Name)=lower(?1) AND Record_ID=?2"),
                       {table, record}});
    return Run_In_One_Transaction(statements);
}

bool Delete_All_Records(const QString& table)
{
    if (!Is_Registered_Category(table))
        return false;
    QVector<std::pair<QString, QStringList>> statements = {{QStringLiteral("DELETE FROM ") + table, {}}};
    for (const Dependent& dependent : Dependents(table))
        statements.append({QStringLiteral("DELETE FROM ") + dependent.table, {}});
    statements.append({QStringLiteral("DELETE FROM ZSYS_FAVORITES WHERE lower(Table_Name)=lower(?1)"), {table}});
    return Run_In_One_Transaction(statements);
}

} // namespace modDATABASE
