/*
 * Fills the fixed popup lists of the entry screens and maps the current table to its list table
 * and list title. It also converts pictures to and from stored text. It keeps per-category values
 * in the database: report orientation, display order, the 401K current values and record counts.
 * Multi-row updates run inside a Transaction so that they commit together. Get_Rowcount checks
 * that a table exists before counting it, so an unknown name is reported the way the database
 * reports one.
 */
#include "store/modDATABASE.h"

#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "store/run_state_queries.h"
#include "shell/core/MenuBarItems.h"
#include "subrecords/core/stock_amounts.h"
#include "subrecords/core/stock_history.h"

#include <map>
#include <vector>

namespace modDATABASE {

namespace {

// The list is cleared first, so a second call does not double the rows. Every list but
// list_BLOODTYPE starts with an empty entry.
void refill(QStringList& popup, std::initializer_list<const char*> rows)
{
    popup.clear();
    for (const char* row : rows)
        popup << QString::fromUtf8(row);
}

bool isCurrent(const char* table)
{
    // Compares the shared current table name without regard to case.
    return Module1::current_table.compare(QLatin1String(table), Qt::CaseInsensitive) == 0;
}

// A name that is not a table of the database is refused the way the
// database itself would refuse it. A closed file is asked nothing, as by
// every other statement, and a table it cannot be asked for is not missing.
bool knownTable(const QString& table, const QString& statement)
{
    // A closed connection answers false with no error set or shown.
    if (!DB_Connected())
        return false;
    if (DB_Table_Exists(table))
        return true;
    // The error is set on the connection first, so the report shows SQLite's generic code 1 and
    // its "no such table" wording for the statement that would have run.
    if (DB)
        DB->SetError(1, QStringLiteral("no such table: ") + table);
    DB_Error(false, statement);
    return false;
}

} // namespace

void list_ACCOUNTTYPES(QStringList& popup) { refill(popup, {"", "Checking", "Savings", "Money Market", "Other"}); }

void list_CREDITCARDS(QStringList& popup)
{
    refill(popup, {"", "Visa", "MasterCard", "Discover", "American Express", "Diners Club", "Carte Blanche",
                   "Home Depot", "Lowes", "Other"});
}

void list_INSURANCE(QStringList& popup) { refill(popup, {"", "Home", "Life", "Auto", "Group", "Property", "Other"}); }

void list_NETWORKS(QStringList& popup) { refill(popup, {"", "Wireless", "VPN", "Server", "Other"}); }

void list_Operating_Systems(QStringList& popup)
{
    refill(popup, {"", "OSX [10.8 -Mountain Lion]", "OSX [10.7 -Lion]", "OSX [10.6 -Snow Leopard]",
                   "OSX [10.5 -Leopard]", "OSX [10.4 -Tiger]", "Linuix", "Windows 7", "Windows Vista", "Windows XP",
                   "Other"});
}

void list_DEVICES(QStringList& popup)
{
    refill(popup, {"", "Desktop Computer", "Laptop Computer", "Server", "External HardDrive", "iPhone", "iTouch",
                   "iPad - Tablet", "iPod - Media Device", "other CellPhone", "other Media Device", "Other"});
}

void list_GENDER(QStringList& popup) { refill(popup, {"", "Male", "Female"}); }

void list_BLOODTYPE(QStringList& popup) { refill(popup, {"?", "A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-"}); }

void list_INVENTORY(QStringList& popup)
{
    refill(popup, {"", "Major Appliances", "Electronics", "Furniture", "Furs", "Vehicles", "Artwork", "Books/CD/DVD",
                   "Drapes/Linen/Bedding", "Cameras", "Computers", "Clothing", "Collectables", "Cooking",
                   "Silverware/Cutlery", "Decorations", "Dishes/Fine China", "Gardening", "Glass/Crystal", "Jewelry",
                   "Lamps", "Misc.", "Musical Instruments", "Patio Furniture/Grill", "Rugs", "Small Appliances",
                   "Sports Equipment", "Tools", "Toys"});
}

void list_STOCK(QStringList& popup) { refill(popup, {"", "Stocks", "Value", "Other"}); }

QString get_list_table()
{
    // Only recipes and contacts have a list table; any other category answers "?".
    if (isCurrent("RECIPES"))
        return QStringLiteral("ZSYS_COOKBOOK");
    if (isCurrent("CONTACTS"))
        return QStringLiteral("ZSYS_MAILING_LIST");
    return QStringLiteral("?");
}

QString get_list_title()
{
    if (isCurrent("RECIPES"))
        return QStringLiteral("Cook Books");
    if (isCurrent("CONTACTS"))
        return QStringLiteral("Mailing List");
    return QStringLiteral("?");
}

QString PictureToString(const QImage& picture)
{
    return Module1::Stored_Picture_Text(picture);
}

// The text holds base64 of the picture file's bytes. Empty text gives a null image at once, and
// bytes QImage cannot read give a null image as well.
QImage StringtoPicture(const QString& text)
{
    if (text.isEmpty())
        return QImage();
    QImage picture = QImage::fromData(QByteArray::fromBase64(text.toLatin1()));
    Module1::Mark_Transparent(picture);
    return picture;
}

QString Make_Safe(const QString& text, bool to_database)
{
    // Toward the database, single quotes become backquotes, and on reading they turn back. Both
    // directions drop NULs and trim the ends, so " it's " stored becomes "it`s".
    QString out = text;
    if (to_database)
        out.replace(QLatin1Char('\''), QLatin1Char('`'));
    else
        out.replace(QLatin1Char('`'), QLatin1Char('\''));
    // A NUL would cut the text short wherever it is read as a C string.
    out.remove(QChar(u'\0'));
    return out.trimmed();
}

bool Get_Landscape(const QString& table)
{
    std::unique_ptr<RecordSet> rs;
    // A failed query and a table with no category row both read as portrait.
    if (!DB_Select_Bound(QStringLiteral("SELECT rpt_landscape FROM zsys_categories WHERE tablename=?1"), {table}, rs)
        || rs->EOF_())
        return false;
    return rs->Field(QStringLiteral("rpt_landscape")).BooleanValue();
}

bool Put_Landscape(const QString& table, bool landscape)
{
    return DB_Execute_Bound(QStringLiteral("UPDATE zsys_categories SET rpt_landscape=?1 WHERE tablename=?2"),
                     {Module1::TRUE_FALSE(landscape), table});
}

void Update_Menu_Descriptions()
{
    // The vCard export item shows the contacts category's current description.
    MenuBarItems::Set_Text(MenuBarItems::menu_EXPORT_Vcard_ALL,
                           QStringLiteral("All records from '") + Get_Table_Description(QStringLiteral("CONTACTS"))
                               + QStringLiteral("'"));
    MenuBarItems::Set_Text(MenuBarItems::menu_EXPORT_Vcard_Single, QStringLiteral("Selected Record only"));
}

void Update_STOCK_Values()
{
    // The transaction covers the reset and every per-account update. If the select fails, the
    // reset to 0 is still committed.
    Transaction update;
    // Every account is zeroed first, so an account with no transactions ends at 0. An account
    // whose value cannot be worked out gets an empty StoredValue from the loop below.
    DB_Execute(QStringLiteral("UPDATE stock_401K set current_value=0"));
    // Each account's newest transaction, as every list and report of it
    // orders them; its shares and price read as the transaction list reads
    // them, and its value, the only one worked out, written as
    // SubRecords::Stored_Value keeps it, so that it shows as the transaction
    // shows it. An account whose newest value cannot be worked out, or whose
    // transactions have no date that reads whole, is left without a value.
    SQL = QStringLiteral("SELECT sub_id, id, dt_trans, shares, price FROM zref_info_401k");
    std::unique_ptr<RecordSet> rs;
    if (DB_Select(SQL, rs)) {
        // Transactions are grouped by sub_id, the account's id; the std::map visits accounts in id
        // order.
        std::map<qint64, std::vector<SubRecords::Stock_Transaction>> accounts;
        for (; !rs->EOF_(); rs->MoveNext())
            accounts[rs->IdxField(0).Int64Value()].push_back(SubRecords::Read_Unvalued_Transaction(
                rs->IdxField(1).Int64Value(), rs->IdxField(2).StringValue(), rs->IdxField(3).StringValue(),
                rs->IdxField(4).StringValue()));
        for (const auto& [account, transactions] : accounts) {
            const SubRecords::Stock_Transaction* newest = SubRecords::Newest(transactions);
            const std::optional<NumberText::Exact_Decimal> value
                = newest ? SubRecords::Stored_Value(newest->shares, newest->price) : std::nullopt;
            DB_Execute_Bound(QStringLiteral("UPDATE stock_401K set current_value=?1 WHERE id=?2"),
                             QVector<StoredValue>{value ? StoredValue::FromText(value->Text()) : StoredValue(),
                                                  StoredValue::FromInteger(account)});
        }
    }
    update.Commit();
}

void Reset_Display_Order()
{
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select(QStringLiteral("SELECT tablename,description from ZSYS_CATEGORIES Order by user_desc,tablename"), rs))
        return;
    Transaction renumber;
    // n counts from 0 in user-description-then-table-name order, so the first category listed gets
    // display order 0.
    for (int n = 0; !rs->EOF_(); rs->MoveNext(), ++n) {
        DB_Execute_Bound(QStringLiteral("Update ZSYS_CATEGORIES set display_order=?1 WHERE tablename=?2"),
                         {QString::number(n), rs->Field(QStringLiteral("tablename")).StringValue()});
    }
    renumber.Commit();
    // A failed select returns before this point, leaving both shared flags as they were.
    Module1::ReOrder = false;
    Module1::reload_category_screen = true;
}

int Get_Rowcount(const QString& table)
{
    if (table.isEmpty())
        return 0;
    // DOCUMENTS is not counted with SQL but from personal_docs lines of the form
    // "table<TAB>title<TAB>count". The first line with a count above 0 returns 99999 at once, not
    // a sum; if every count is 0 the answer is 0.
    if (table.compare(QLatin1String("DOCUMENTS"), Qt::CaseInsensitive) == 0) {
        // personal_docs is filled on first need. A list still empty after refilling gives 0.
        if (Module1::personal_docs.isEmpty())
            Module1::update_personal_documents();
        for (const QString& line : Module1::personal_docs) {
            if (line.section(QLatin1Char('\t'), 2, 2).toInt() > 0)
                return 99999;
        }
        return 0;
    }
    // The table name is joined in as it stands, and knownTable refuses a name that is not a table
    // before anything runs.
    const QString statement = QStringLiteral("SELECT count(*) As cnt FROM ") + table;
    if (!knownTable(table, statement))
        return 0;
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select(statement, rs))
        return 0;
    return rs->Field(QStringLiteral("CNT")).IntegerValue();
}

} // namespace modDATABASE
