#include "store/record_deletion.h"

#include "store/modDATABASE.h"

#include <QRegularExpression>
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
    const auto is = [&table](const char* name) { return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    const QString sub_id = QStringLiteral("SUB_ID");
    const QString member_id = QStringLiteral("PC_ID");
    if (is("MEDICATIONS"))
        return {{QStringLiteral("ZREF_INFO_RX"), sub_id},
                {QStringLiteral("ZREF_INFO_CONTACTS"), sub_id},
                {QStringLiteral("ZREF_INFO_MED_CONDITIONS"), sub_id}};
    if (is("STOCK_401K"))
        return {{QStringLiteral("ZREF_INFO_401K"), sub_id}};
    if (is("CONTACTS"))
        return {{QStringLiteral("ZSYS_MAILING_LIST"), member_id}};
    if (is("RECIPES"))
        return {{QStringLiteral("ZSYS_COOKBOOK"), member_id}};
    return {};
}

// Only a category's own table is ever emptied here; its name goes into the
// statements, so it must name a table that exists.
bool Is_Category_Table(const QString& table)
{
    static const QRegularExpression kPlainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    return kPlainName.match(table).hasMatch() && !table.startsWith(QLatin1String("ZSYS_"), Qt::CaseInsensitive)
           && !table.startsWith(QLatin1String("ZREF_"), Qt::CaseInsensitive) && DB_Table_Exists(table);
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
    if (id < 0 || !Is_Category_Table(table))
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
    if (!Is_Category_Table(table))
        return false;
    QVector<std::pair<QString, QStringList>> statements = {{QStringLiteral("DELETE FROM ") + table, {}}};
    for (const Dependent& dependent : Dependents(table))
        statements.append({QStringLiteral("DELETE FROM ") + dependent.table, {}});
    statements.append({QStringLiteral("DELETE FROM ZSYS_FAVORITES WHERE lower(Table_Name)=lower(?1)"), {table}});
    return Run_In_One_Transaction(statements);
}

} // namespace modDATABASE
