/*
 * Deletes a category's records together with the rows that hang on them: rows of its sub-record
 * tables (by SUB_ID), the mailing-list or cookbook rows for CONTACTS and RECIPES (by PC_ID), and
 * its ZSYS_FAVORITES rows. Dependents lists those tables. Delete_Record and Delete_All_Records put
 * the category's own DELETE first, then the dependents, then favourites, and run them through
 * Run_In_One_Transaction, which rolls everything back on the first failure.
 * Delete_Records_For_Replacement builds the same kind of list but runs it unreported, keeps the
 * named lists' marker rows, and leaves the transaction to its caller.
 */
#include "store/record_deletion.h"

#include "fields/messages.h"
#include "store/SQLiteDatabase.h"
#include "store/category_queries.h"
#include "store/modDATABASE.h"
#include "store/named_lists.h"

#include <QStringList>

namespace modDATABASE {
namespace {

// A table that holds rows of a category's records, with the column that
// names the record.
struct Dependent
{
    QString table;
    QString id_column;
    bool named_list = false; // its marker rows name the list, not a record
};

// Sub-record tables come first, then at most one named-list table; the name test ignores case, so
// "contacts" also takes the mailing list.
QVector<Dependent> Dependents(const QString& table)
{
    QVector<Dependent> dependents;
    for (const QString& sub_table : Sub_Record_Tables(table))
        dependents.append({sub_table, QStringLiteral("SUB_ID")});
    if (table.compare(QLatin1String("CONTACTS"), Qt::CaseInsensitive) == 0)
        dependents.append({QStringLiteral("ZSYS_MAILING_LIST"), QStringLiteral("PC_ID"), true});
    if (table.compare(QLatin1String("RECIPES"), Qt::CaseInsensitive) == 0)
        dependents.append({QStringLiteral("ZSYS_COOKBOOK"), QStringLiteral("PC_ID"), true});
    return dependents;
}

// With a record's own row first: when it is gone nothing is deleted, and
// the user is told.
Deletion Run_In_One_Transaction(const QVector<std::pair<QString, QStringList>>& statements, bool record_row_first = false)
{
    Transaction group;
    for (qsizetype at = 0; at < statements.size(); ++at) {
        const auto& [statement, values] = statements.at(at);
        if (!DB_Execute_Bound(statement, values)) {
            group.Rollback();
            return Deletion::Refused;
        }
        // Only the first statement is checked: with record_row_first it is the record's own
        // DELETE, and no changed row means no record with that ID existed, so nothing after it may
        // run.
        if (at == 0 && record_row_first && DB->Changes() == 0) {
            group.Rollback();
            Module1::msgRecordMissing();
            return Deletion::Gone;
        }
    }
    // A failed commit is rolled back too and counts as Refused, so the caller never sees Deleted
    // for work that did not land.
    if (!group.Commit()) {
        group.Rollback();
        return Deletion::Refused;
    }
    return Deletion::Deleted;
}

} // namespace

Deletion Delete_Record(const QString& table, int id)
{
    // The table name is pasted into the statements rather than bound, so only a registered
    // category name is let through.
    if (id < 0 || !Is_Registered_Category(table))
        return Deletion::Refused;
    const QString record = QString::number(id);
    QVector<std::pair<QString, QStringList>> statements = {
        {QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ID=?1"), {record}}};
    for (const Dependent& dependent : Dependents(table))
        statements.append({QStringLiteral("DELETE FROM %1 WHERE %2=?1").arg(dependent.table, dependent.id_column), {record}});
    // lower() on both sides matches favourites whose stored table name differs only in case.
    statements.append({QStringLiteral("DELETE FROM ZSYS_FAVORITES WHERE lower(Table_Name)=lower(?1) AND Record_ID=?2"),
                       {table, record}});
    return Run_In_One_Transaction(statements, true);
}

bool Delete_All_Records(const QString& table)
{
    if (!Is_Registered_Category(table))
        return false;
    QVector<std::pair<QString, QStringList>> statements = {{QStringLiteral("DELETE FROM ") + table, {}}};
    for (const Dependent& dependent : Dependents(table))
        statements.append({QStringLiteral("DELETE FROM ") + dependent.table, {}});
    statements.append({QStringLiteral("DELETE FROM ZSYS_FAVORITES WHERE lower(Table_Name)=lower(?1)"), {table}});
    // No record-row check here, so Gone cannot come back; an empty category still counts as
    // Deleted.
    return Run_In_One_Transaction(statements) == Deletion::Deleted;
}

Write_Result Delete_Records_For_Replacement(const QString& table)
{
    if (!DB_Connected())
        return Write_Result::Not_Connected_Result();
    Write_Result result;
    if (!Is_Registered_Category(table)) {
        result.status = Write_Result::Status::Failed;
        result.message = QStringLiteral("no such category");
        result.statement = table;
        return result;
    }
    QVector<std::pair<QString, QVector<StoredValue>>> statements = {{QStringLiteral("DELETE FROM ") + table, {}}};
    for (const Dependent& dependent : Dependents(table)) {
        QString statement = QStringLiteral("DELETE FROM ") + dependent.table;
        // Marker rows have PC_ID equal to kListMarkerId, so this keeps the lists themselves while
        // dropping every membership.
        if (dependent.named_list)
            statement += QStringLiteral(" WHERE ") + dependent.id_column + QStringLiteral("<>") + QString::number(kListMarkerId);
        statements.append({statement, {}});
    }
    statements.append({QStringLiteral("DELETE FROM ZSYS_FAVORITES WHERE lower(Table_Name)=lower(?1)"),
                       {StoredValue::FromText(table)}});
    // Stops at the first failing statement and names it; earlier deletes are not undone here, that
    // is the caller's transaction.
    for (const auto& [statement, values] : statements) {
        if (!DB_Execute_Unreported(statement, values))
            return Write_Result::Failed_Result(statement);
    }
    // Success is the result as default-constructed, untouched.
    return result;
}

} // namespace modDATABASE
