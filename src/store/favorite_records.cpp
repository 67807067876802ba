/*
 * Builds the favourites list from zsys_FAVORITES and changes its order and membership.
 * Read_Favorites walks the favourites in display order and, the first time it meets a table, calls
 * readLabels once for it. readLabels picks label columns with labelFields, selects them for that
 * table's favourite records, and label() reduces each row to one string.
 */
#include "store/favorite_records.h"

#include "fields/field_types.h"
#include "store/modDATABASE.h"

#include <QHash>
#include <QStringList>

namespace modDATABASE {

namespace {

// The fields a favourite's label is made of: the first that is not empty,
// or, for contacts, all that are not empty joined by ", ".
struct Label_Fields
{
    QStringList columns;
    bool join_all = false;
};

// The name is upper-cased first, so table names match without regard to case; any table not listed
// labels by description alone.
Label_Fields labelFields(const QString& table)
{
    const QString upper = table.toUpper();
    if (upper == QLatin1String("BANK_ACCOUNTS"))
        return {{QStringLiteral("description"), QStringLiteral("bank_name")}};
    if (upper == QLatin1String("RECIPES"))
        return {{QStringLiteral("title"), QStringLiteral("description")}};
    if (upper == QLatin1String("CONTACTS"))
        return {{QStringLiteral("name"), QStringLiteral("company")}, true};
    if (upper == QLatin1String("DOMAINS"))
        return {{QStringLiteral("description"), QStringLiteral("company")}};
    if (upper == QLatin1String("MEDICATIONS"))
        return {{QStringLiteral("name")}};
    return {{QStringLiteral("description")}};
}

QString label(const Label_Fields& fields, const RecordSet& row)
{
    QStringList parts;
    for (int i = 0; i < fields.columns.size(); ++i) {
        // Column 0 of the row is ID, so label column i is read at i + 1.
        const QString value = Module1::INPUT_TEXT(row.IdxField(i + 1).StringValue(), FieldType::Text);
        if (!value.isEmpty())
            parts.append(value);
    }
    if (parts.isEmpty())
        return QString();
    // A contact named 'Ann' at 'Acme' gives 'Ann, Acme', or just 'Acme' with no name. Other tables
    // take the first non-empty column, so a bank account with no description shows its bank_name.
    return fields.join_all ? parts.join(QStringLiteral(", ")) : parts.first();
}

enum class Labels { Read, Failed, Table_Gone };

// The labels of the favourites of one table by record id; a record that is
// gone has none.
Labels readLabels(const QString& table, QHash<int, QString>& labels)
{
    if (!DB_Table_Exists(table))
        return Labels::Table_Gone;
    const Label_Fields fields = labelFields(table);
    // Only records that are favourites of this table are selected; a deleted record yields no row
    // and so no entry in labels.
    const QString statement = QStringLiteral("SELECT ID,") + fields.columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ")
        + SQLiteDatabase::Quoted_Name(table)
        + QStringLiteral(" WHERE ID IN (SELECT record_id FROM zsys_FAVORITES WHERE table_name=?1)");
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select_Bound(statement, {table}, rs))
        return Labels::Failed;
    for (; !rs->EOF_(); rs->MoveNext())
        labels.insert(rs->IdxField(0).IntegerValue(), label(fields, *rs));
    return Labels::Read;
}

} // namespace

bool Read_Favorites(QVector<Favorite_Record>& favorites)
{
    favorites.clear();
    SQL = QStringLiteral("SELECT table_name, record_id FROM zsys_FAVORITES ORDER BY display_order,table_name,record_id");
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select(SQL, rs))
        return false;
    // Caches each table's outcome, so a table's labels cost one query however many favourites it
    // has.
    QHash<QString, Labels> outcome;
    QHash<QString, QHash<int, QString>> labels;
    for (; !rs->EOF_(); rs->MoveNext()) {
        Favorite_Record favorite{rs->IdxField(0).StringValue(), rs->IdxField(1).IntegerValue(), QString()};
        // labels[...] creates the table's empty map before readLabels fills it, so the lookup
        // below always finds one.
        if (!outcome.contains(favorite.table))
            outcome.insert(favorite.table, readLabels(favorite.table, labels[favorite.table]));
        const Labels read = outcome.value(favorite.table);
        const QHash<int, QString>& of_table = labels[favorite.table];
        // On Failed the favourite is kept: of_table is empty then, so its label comes out empty.
        if (read == Labels::Table_Gone || (read == Labels::Read && !of_table.contains(favorite.record_id)))
            continue;
        favorite.label = of_table.value(favorite.record_id);
        favorites.append(favorite);
    }
    return true;
}

bool Write_Favorite_Order(const QVector<Favorite_Record>& favorites)
{
    Transaction group;
    for (int i = 0; i < favorites.size(); ++i) {
        // display_order starts at 1. Each UPDATE's result is ignored, so the loop goes on past a
        // failed row and the result depends on the commit alone.
        DB_Execute_Bound(
            QStringLiteral("UPDATE zsys_FAVORITES SET display_order=?1 WHERE table_name=?2 AND record_id=?3"),
            {QString::number(i + 1), favorites.at(i).table, QString::number(favorites.at(i).record_id)});
    }
    return group.Commit();
}

bool Delete_Favorite(const QString& table, int record_id)
{
    return DB_Execute_Bound(QStringLiteral("DELETE FROM zsys_FAVORITES WHERE table_name=?1 AND record_id=?2"),
                            {table, QString::number(record_id)});
}

} // namespace modDATABASE
