/*
 * Reads and changes the register of categories in zsys_categories for the category list, icon grid
 * and configuration page. Names and values travel as bound parameters through DB_Select_Bound and
 * DB_Execute_Bound. Is_Registered_Category is the only check here that lets a name stand as a
 * table: it must be a plain identifier, an existing table and a registered row. Most functions
 * first store their statement in the shared SQL before running it.
 */
#include "store/category_queries.h"

#include "fields/field_types.h"
#include "store/modDATABASE.h"

#include <QRegularExpression>

namespace modDATABASE {

namespace {

// A table name is written into a delete as it stands, so it must be a
// plain identifier as well as a registered category.
bool isPlainName(const QString& name)
{
    // A letter or underscore, then letters, digits or underscores: "STOCK_401K" passes, while
    // "401K", "a-b" and an empty name fail. Being static, it is compiled once.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

} // namespace

bool Is_Registered_Category(const QString& table)
{
    // The pattern test runs first, so a name that fails it never reaches a query.
    if (!isPlainName(table) || !DB_Table_Exists(table))
        return false;
    std::unique_ptr<RecordSet> rs;
    // A query that succeeds with no row means not registered; rs is read only after the select
    // succeeded.
    return DB_Select_Bound(QStringLiteral("SELECT tablename FROM zsys_categories WHERE tablename=?1"), {table}, rs)
        && !rs->EOF_();
}

QString Category_Title(const QString& user_desc, const QString& description)
{
    // The title is trimmed before conversion, so a user_desc of blanks falls back to description,
    // which is returned untrimmed.
    const QString title = Make_Safe(user_desc.trimmed(), false);
    return title.isEmpty() ? description : title;
}

std::optional<QVector<Category_Entry>> Read_Categories(bool shown_only)
{
    // The two statements differ only in the active='TRUE' filter; SQLite's LIKE ignores ASCII
    // case, so 'zdoc' names are left out too.
    const QString statement = shown_only
        ? QStringLiteral("SELECT * FROM zsys_categories WHERE active='TRUE' and Tablename not like 'ZDOC%' "
                         "ORDER BY display_order,user_desc,description")
        : QStringLiteral("SELECT * FROM zsys_categories WHERE Tablename not like 'ZDOC%' "
                         "ORDER BY display_order,user_desc,description");
    SQL = statement;
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select(statement, rs))
        return std::nullopt;
    QVector<Category_Entry> categories;
    // The rows are already in memory, so their count is known before the loop.
    categories.reserve(rs->RecordCount());
    for (; !rs->EOF_(); rs->MoveNext()) {
        Category_Entry entry;
        entry.table = rs->Field(QStringLiteral("TableName")).StringValue().trimmed();
        entry.title = Category_Title(rs->Field(QStringLiteral("User_Desc")).StringValue(),
                                     rs->Field(QStringLiteral("Description")).StringValue());
        entry.active = rs->Field(QStringLiteral("Active")).BooleanValue();
        categories.append(entry);
    }
    return categories;
}

QString Category_Description(const QString& table)
{
    SQL = QStringLiteral("SELECT description FROM zsys_categories WHERE tablename=?1");
    std::unique_ptr<RecordSet> rs;
    // A failed query and a missing row both give empty text, so the caller cannot tell them apart.
    if (!DB_Select_Bound(SQL, {table}, rs) || rs->EOF_())
        return QString();
    return rs->Field(QStringLiteral("description")).StringValue().trimmed();
}

bool Set_Category_Active(const QString& table, bool active)
{
    SQL = QStringLiteral("UPDATE zsys_categories SET active=?1 WHERE tablename=?2");
    // Read_Categories shows a category only while active holds the text 'TRUE'.
    return DB_Execute_Bound(SQL, {Module1::TRUE_FALSE(active), table});
}

bool Set_Category_Title(const QString& table, const QString& title)
{
    SQL = QStringLiteral("UPDATE zsys_categories SET USER_DESC=?1 WHERE tablename=?2");
    return DB_Execute_Bound(SQL, {Make_Safe(title, true), table});
}

void Write_Category_Order(const QStringList& tables)
{
    Transaction order;
    SQL = QStringLiteral("update zsys_categories set display_order=?1 where tablename=?2");
    // A failing update does not stop the loop or the commit. For {"A","B"}, A gets 1 and B gets 2.
    for (int i = 0; i < tables.size(); ++i)
        DB_Execute_Bound(SQL, {QString::number(i + 1), tables.at(i)});
    order.Commit();
}

bool Reset_Categories()
{
    // Every display_order becomes 0 before Reset_Display_Order numbers them again. Its result is
    // not checked.
    SQL = QStringLiteral("UPDATE zsys_categories SET user_desc=description,active='TRUE',display_order=0");
    if (!DB_Execute(SQL))
        return false;
    Reset_Display_Order();
    return true;
}

QStringList Sub_Record_Tables(const QString& table)
{
    // Case is ignored, so "medications" matches too; any other table has no sub-record tables.
    if (table.compare(QLatin1String("MEDICATIONS"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("ZREF_INFO_RX"), QStringLiteral("ZREF_INFO_CONTACTS"),
                QStringLiteral("ZREF_INFO_MED_CONDITIONS")};
    if (table.compare(QLatin1String("STOCK_401K"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("ZREF_INFO_401K")};
    return {};
}

} // namespace modDATABASE
