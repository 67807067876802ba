/*
 * Tests the Stock/401k editor against ZREF_INFO_401K rows of date, shares and price. SetUp turns
 * every prefill option off and sets STOCK_BY to 2. Transaction inserts raw rows whose shares and
 * price go in as SQL literals, and Account reads an account's rows back '|'-joined, ordered by id.
 * The tests cover new row ids, edits that write only changed fields, refused and cancelled saves,
 * the first save of a new main record, and the prefill of a new row from the account's newest
 * transaction. That prefill steps the date as the options ask and carries the numbers to their
 * last stored digit.
 */
#include "subrecords/subrecord_fixture.h"

#include "fields/controls/RecordGate.h"
#include "fields/field_types.h"
#include "subrecords/winTABLE_401K.h"

#include <array>
#include <vector>

namespace {

class StockEditor : public SubRecordTest
{
protected:
    void SetUp() override
    {
        SubRecordTest::SetUp();
        // Each test starts with nothing carried into a new row; tests that need a prefill set
        // these options themselves.
        modOPTIONS::optionSTOCK_PRICE = false;
        modOPTIONS::optionSTOCK_SHARES = false;
        modOPTIONS::optionSTOCK_INC = false;
        modOPTIONS::optionSTOCK_BY = 2;
    }

    void Transaction(int id, int account, const char* date, const char* shares, const char* price)
    {
        // The date goes in quoted and shares and price unquoted, so a case can store text in a
        // number column by passing it already quoted.
        Run(QStringLiteral("INSERT INTO ZREF_INFO_401K (ID,SUB_ID,DT_TRANS,SHARES,PRICE) VALUES(%1,%2,'%3',%4,%5)")
                .arg(id)
                .arg(account)
                .arg(QLatin1String(date), QLatin1String(shares), QLatin1String(price)));
    }

    QStringList Account(int account)
    {
        return Rows(QStringLiteral("SELECT id,sub_id,dt_trans,shares,price FROM ZREF_INFO_401K WHERE sub_id=%1 "
                                   "ORDER BY id")
                        .arg(account));
    }

    // Gives a stored date's display text under the current date format, for comparing with a
    // field's text.
    static QString Shown_Date(const char* stored)
    {
        return Module1::INPUT_TEXT(QLatin1String(stored), FieldType::Date);
    }
};

TEST_F(StockEditor, AddsTheFirstRowAs1001AndTheNextAboveTheHighest)
{
    winTABLE_401K* editor = Open<winTABLE_401K>(7, -1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add New Stock/401k Data"));
    // Save stays disabled while every field is empty.
    EXPECT_FALSE(editor->pbOK->isEnabled());
    Type(editor, 0, QStringLiteral("01/31/2024"));
    Type(editor, 1, QStringLiteral("12.5"));
    Type(editor, 2, QStringLiteral("31.20"));
    editor->EXIT_WINDOW();
    // The price typed as 31.20 comes back as 31.2.
    EXPECT_EQ(Account(7), QStringList{QStringLiteral("1001|7|20240131|12.5|31.2")});
    // The new id becomes both the list's row id and the dialog's answer.
    EXPECT_EQ(Module1::Record_ID[1], 1001);
    EXPECT_EQ(Module1::Dialog_Answer, QStringLiteral("1001"));
    EXPECT_NE(window->windowTitle(), QStringLiteral("Add New Stock/401k Data"));

    // Adds a row of another account with id 1500: the next id is one above the table's highest,
    // 1501, not one above account 7's own 1001.
    Transaction(1500, 8, "20240101", "1", "1");
    editor = Open<winTABLE_401K>(7, -1);
    Type(editor, 0, QStringLiteral("02/29/2024"));
    Type(editor, 1, QStringLiteral("3"));
    Type(editor, 2, QStringLiteral("4"));
    editor->EXIT_WINDOW();
    EXPECT_EQ(Module1::Dialog_Answer, QStringLiteral("1501"));
}

TEST_F(StockEditor, EditWritesOnlyTheChangedFieldOfTheRowItOpenedOn)
{
    Transaction(1001, 7, "20240131", "12.5", "31.2");
    Transaction(1002, 7, "20240229", "13", "30");
    winTABLE_401K* editor = Open<winTABLE_401K>(7, 1001);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Stock/401k Data"));
    EXPECT_EQ(editor->Field(0)->text(), Shown_Date("20240131"));
    Module1::Record_ID[1] = 1002;    // the list's selection moves while the editor is open
    // Changes the opened row behind the editor; because the editor's shares field was not changed,
    // the save must not overwrite this value.
    Run(QStringLiteral("UPDATE ZREF_INFO_401K SET shares=99 WHERE id=1001"));
    Type(editor, 2, QStringLiteral("40"));
    editor->EXIT_WINDOW();
    // Row 1001, the one opened, gets only the new price, written as 40.0. It keeps the 99 shares
    // and ignores the moved selection, and row 1002 is untouched.
    EXPECT_EQ(Account(7), (QStringList{QStringLiteral("1001|7|20240131|99|40.0"),
                                       QStringLiteral("1002|7|20240229|13|30")}));
    EXPECT_EQ(Module1::Dialog_Answer, QStringLiteral("1001"));
}

TEST_F(StockEditor, BlankSharesOrPriceAreRefusedWithAMessage)
{
    // Tries blank shares (field 1) and then a blank price (field 2).
    for (int blank : {1, 2}) {
        winTABLE_401K* editor = Open<winTABLE_401K>(7, -1);
        Type(editor, 0, QStringLiteral("01/31/2024"));
        Type(editor, 1, QStringLiteral("5"));
        Type(editor, 2, QStringLiteral("6"));
        // Enables Save while all three fields hold values, so the blank typed below reaches the
        // save check instead of a disabled button.
        editor->Update_buttons();
        Type(editor, blank, QStringLiteral("  "));    // Save still enabled from before
        // Clears earlier messages, so Saw finds only those from this save.
        messages.Clear();
        editor->EXIT_WINDOW();
        EXPECT_TRUE(messages.Saw(QStringLiteral("Missing Value"))) << blank;
        EXPECT_TRUE(editor->isVisible()) << blank;
        EXPECT_TRUE(Account(7).isEmpty()) << blank;
        editor->pbCANCEL_Action();
    }
}

TEST_F(StockEditor, CancelWritesNothingAndEndsTheAdding)
{
    winTABLE_401K* editor = Open<winTABLE_401K>(7, -1);
    Type(editor, 0, QStringLiteral("01/31/2024"));
    Type(editor, 1, QStringLiteral("5"));
    Type(editor, 2, QStringLiteral("6"));
    editor->pbCANCEL_Action();
    // Cancel reports the user's cancel and leaves no row id as the answer.
    EXPECT_TRUE(modDATABASE::User_Cancel);
    EXPECT_TRUE(Module1::Dialog_Answer.isEmpty());
    EXPECT_TRUE(Account(7).isEmpty());
}

TEST_F(StockEditor, ANewAccountIsStoredFirstAndAFailedStoreWritesNothing)
{
    auto* first = control<myTextField>("inp_TEXT", 0);
    first->clear();
    bool store_succeeds = false;
    // Replaces the main record's saver: it fails until store_succeeds is set, then gives the new
    // record the id 55.
    Scoped_Seam<bool()> save(Record_Gate::Saver(), [&] {
        if (store_succeeds)
            Module1::Record_ID[0] = 55;
        return store_succeeds;
    });
    // Parent -1: the account itself has not been stored yet.
    winTABLE_401K* editor = Open<winTABLE_401K>(-1, -1);
    Type(editor, 0, QStringLiteral("01/31/2024"));
    Type(editor, 1, QStringLiteral("5"));
    Type(editor, 2, QStringLiteral("6"));
    // While the store fails, the editor stays open and no transaction row is written.
    editor->EXIT_WINDOW();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(Rows(QStringLiteral("SELECT id FROM ZREF_INFO_401K")).isEmpty());
    EXPECT_TRUE(Module1::Dialog_Answer.isEmpty());

    store_succeeds = true;
    // The same editor saves again once the store succeeds.
    editor->EXIT_WINDOW();
    // The main record's empty first field is given this placeholder before the record is stored.
    EXPECT_EQ(first->text(), QStringLiteral("<No Description Provided>"));
    // The transaction goes under 55 with the first row id, 1001; the price 6 is written as 6.0.
    EXPECT_EQ(Account(55), QStringList{QStringLiteral("1001|55|20240131|5|6.0")});
}

struct Prefill_Case
{
    // Copied into the options STOCK_PRICE, STOCK_SHARES and STOCK_INC.
    bool price, shares, inc;
    // Copied into STOCK_BY, which picks how far the date steps when STOCK_INC is on.
    int by;
    const char* date;    // stored form of the date shown, "" for none
    // Given in stored notation and shown through the Decimal field type; "" means an empty field.
    const char* shares_shown;
    // Given in stored notation and shown through the Currency field type; "" means an empty field.
    const char* price_shown;
    // The index of the field that should hold the focus; -1 leaves the focus unchecked.
    int focus;
};

// The latest transaction of account 7 is 31 January 2024, 12.5 shares at
// 31.20; an older one and another account's later one must not count.
const Prefill_Case kPrefills[] = {
    {false, true, false, 2, "20240131", "12.5", "", 0},
    {true, false, false, 2, "20240131", "", "31.20", 0},
    {false, false, true, 2, "20240302", "", "", 1},
    {false, true, true, 2, "20240302", "12.5", "", 2},
    {true, true, true, 0, "20240201", "12.5", "31.20", 2},
    {false, false, true, 1, "20240207", "", "", 1},
    {false, false, true, 3, "20240501", "", "", 1},
    {false, false, true, 4, "20250131", "", "", 1},
    {false, false, true, 9, "20240131", "", "", 1},
    {false, false, false, 2, "", "", "", -1},
};

// With STOCK_INC on, STOCK_BY 0 to 4 put the date a day, a week, a month, three months and a year
// past 31 January 2024. A month carries the surplus days to 2 March and three months carry them to
// 1 May, while 9 leaves the date unchanged. Without STOCK_INC the date is carried unchanged
// whenever shares or price are, and nothing shows with every option off. The focus goes to the
// date unless the date is stepped; then it goes to shares, or to price when shares are carried
// too.
TEST_F(StockEditor, PrefillCarriesTheLatestTransactionAsTheOptionsAsk)
{
    // Account 7's older row and account 8's later row must not be the one picked.
    Transaction(1001, 7, "20231231", "10", "20");
    Transaction(1002, 7, "20240131", "12.5", "31.2");
    Transaction(1003, 8, "20240615", "1", "2");
    for (const Prefill_Case& c : kPrefills) {
        modOPTIONS::optionSTOCK_PRICE = c.price;
        modOPTIONS::optionSTOCK_SHARES = c.shares;
        modOPTIONS::optionSTOCK_INC = c.inc;
        modOPTIONS::optionSTOCK_BY = c.by;
        winTABLE_401K* editor = Open<winTABLE_401K>(7, -1);
        const std::string label = std::string(c.date) + " by " + std::to_string(c.by);
        EXPECT_EQ(editor->Field(0)->text(), *c.date ? Shown_Date(c.date) : QString()) << label;
        EXPECT_EQ(editor->Field(1)->text(), *c.shares_shown ? Module1::INPUT_TEXT(QLatin1String(c.shares_shown), FieldType::Decimal) : QString()) << label;
        EXPECT_EQ(editor->Field(2)->text(), *c.price_shown ? Module1::INPUT_TEXT(QLatin1String(c.price_shown), FieldType::Currency) : QString()) << label;
        if (c.focus >= 0) {
            EXPECT_EQ(editor->focusWidget(), editor->Field(c.focus)) << label;
        }
        // Prefilled text does not count as a change.
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(editor->Field(i)->Changed) << label;
        editor->pbCANCEL_Action();
    }
}

TEST_F(StockEditor, PrefillReadsTheStoredDigitsWhateverTheDateFormat)
{
    Transaction(1001, 7, "20240131", "12.5", "31.2");
    modOPTIONS::optionSTOCK_INC = true;
    // Every date format gives the same stepped date, so the prefill steps the stored digits, not
    // the shown text.
    for (int format : {0, 1, 2, 3, 4}) {
        modOPTIONS::optionDATEFMT = format;
        winTABLE_401K* editor = Open<winTABLE_401K>(7, -1);
        EXPECT_EQ(editor->Field(0)->text(), Shown_Date("20240302")) << format;
        editor->pbCANCEL_Action();
    }
    // Sets the format back to 0.
    modOPTIONS::optionDATEFMT = 0;
}

// The new transaction starts from the newest one whose date reads whole,
// by the rule every list and report of the account orders them by: an
// imported date that does not read whole is never the newest, and on one
// day the transaction entered last is.
TEST_F(StockEditor, PrefillStartsFromTheNewestTransactionWhoseDateReadsWhole)
{
    const struct
    {
        const char* what;
        std::vector<std::array<const char*, 3>> transactions;   // date, shares, price; entered in this order
        const char* date;   // stored form of the date shown, "" for none
        const char* shares;
        const char* price;
    } cases[] = {
        {"an imported date after a stored one", {{"20200101", "1", "10"}, {"31.12.2019", "1", "99"}}, "20200201", "1", "10"},
        {"an imported date among stored ones",
         {{"20230110", "10", "100"}, {"20240110", "10", "100"}, {"31.12.1999", "1", "1"}}, "20240210", "10", "100"},
        {"only an imported date", {{"31.12.1999", "1", "1"}}, "", "", ""},
        {"two on one day", {{"20240131", "1", "1"}, {"20240131", "2", "2"}}, "20240302", "2", "2"},
        {"a stored date with blanks around it", {{" 20240301 ", "3", "3"}, {"20240101", "1", "1"}}, "20240401", "3", "3"},
    };
    // STOCK_BY stays 2 from SetUp, so each carried date is stepped one month.
    modOPTIONS::optionSTOCK_PRICE = modOPTIONS::optionSTOCK_SHARES = modOPTIONS::optionSTOCK_INC = true;
    // Ids grow in the order the rows are entered, and each case gets its own account, so a tie on
    // one day goes to the row entered last.
    int id = 1000;
    int account = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++account;
        for (const auto& t : c.transactions)
            Transaction(++id, account, t[0], t[1], t[2]);
        winTABLE_401K* editor = Open<winTABLE_401K>(account, -1);
        // '31.12.1999' never wins, so the first case steps 20200101 to 20200201 with price 10. The
        // tie on one day picks the second row, 2 shares at 2, stepped to 20240302. ' 20240301 ' is
        // read through its blanks and stepped to 20240401. An account whose only date is imported
        // shows nothing.
        EXPECT_EQ(editor->Field(0)->text(), *c.date ? Shown_Date(c.date) : QString());
        EXPECT_EQ(editor->Field(1)->text(), *c.shares ? Module1::INPUT_TEXT(QLatin1String(c.shares), FieldType::Decimal) : QString());
        EXPECT_EQ(editor->Field(2)->text(), *c.price ? Module1::INPUT_TEXT(QLatin1String(c.price), FieldType::Currency) : QString());
        editor->pbCANCEL_Action();
    }
}

// A carried value is the newest transaction's stored number to its last
// digit, and a new row keeps it unless the user changes the field, however
// the field rounds it for the eye: the holding carried is the one the
// account had, so no growth shows where the user changed nothing. A text
// that is no number whole carries nothing.
TEST_F(StockEditor, ACarriedHoldingIsStoredToItsLastDigit)
{
    const struct
    {
        const char* what;
        const char* shares;   // of the newest transaction, as an SQL literal
        const char* price;
        int typed_field;      // the field the user changes; -1 none
        const char* typed;
        const char* shares_shown;   // as the new row opens, in the stored notation
        const char* price_shown;
        const char* stored;   // the new row's shares and price
    } cases[] = {
        {"10.004 shares untouched", "10.004", "10", -1, "", "10.00", "10", "10.004|10"},
        {"3.333 shares untouched", "3.333", "3", -1, "", "3.33", "3", "3.333|3"},
        {"a price of four decimals untouched", "1000", "1234.5678", -1, "", "1000", "1234.57", "1000|1234.5678"},
        {"the shares changed", "10.004", "10", 1, "12", "10", "10", "12|10"},
        {"the price changed", "10.004", "10", 2, "11", "10", "10", "10.004|11.0"},
        {"shares that are no number", "'12 shares'", "10", 1, "5", "", "10", "5|10"},
    };
    // Only the carried shares and price are checked; the date is stepped as STOCK_BY 2 asks.
    modOPTIONS::optionSTOCK_PRICE = modOPTIONS::optionSTOCK_SHARES = modOPTIONS::optionSTOCK_INC = true;
    int id = 1000;
    int account = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++account;
        // The fresh account's only transaction. For the text case the shares column holds '12
        // shares', so the shares field opens empty and the typed 5 is stored.
        Transaction(++id, account, "20240131", c.shares, c.price);
        winTABLE_401K* editor = Open<winTABLE_401K>(account, -1);
        // The field shows the value rounded, e.g. 10.004 shares as 10.00, yet the new row must
        // store 10.004 while the field is left alone.
        EXPECT_EQ(editor->Field(1)->text(), Module1::INPUT_TEXT(QLatin1String(c.shares_shown), FieldType::Decimal));
        EXPECT_EQ(editor->Field(2)->text(), Module1::INPUT_TEXT(QLatin1String(c.price_shown), FieldType::Currency));
        // Typing marks the field changed, so its typed value is stored instead of the carried one;
        // a typed price of 11 is written as 11.0.
        if (c.typed_field >= 0)
            Type(editor, c.typed_field, QLatin1String(c.typed));
        editor->EXIT_WINDOW();
        // Selects only rows above the inserted id, that is, the row the save just added.
        EXPECT_EQ(Rows(QStringLiteral("SELECT shares,price FROM ZREF_INFO_401K WHERE sub_id=%1 AND id>%2")
                           .arg(account)
                           .arg(id)),
                  QStringList(QLatin1String(c.stored)));
        // The save took id+1, so this step makes the next case's ++id land above it.
        ++id;
    }
}

TEST_F(StockEditor, AnAccountWithoutTransactionsOpensEmpty)
{
    modOPTIONS::optionSTOCK_PRICE = modOPTIONS::optionSTOCK_SHARES = modOPTIONS::optionSTOCK_INC = true;
    Transaction(1001, 8, "20240131", "12.5", "31.2");
    // Account 7 has no transactions and -1 is an account not yet stored; account 8's row must not
    // be carried into either.
    for (int account : {7, -1}) {
        winTABLE_401K* editor = Open<winTABLE_401K>(account, -1);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(editor->Field(i)->text().isEmpty()) << account;
        // Save stays disabled when nothing is carried.
        EXPECT_FALSE(editor->pbOK->isEnabled());
        editor->pbCANCEL_Action();
    }
}

} // namespace
