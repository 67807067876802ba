/*
 * Tests the store's helper functions against a freshly created database: the popup list fillers,
 * the named list of the current category, turning pictures into text and back, Make_Safe quoting,
 * landscape flags and menu captions, stock value updates, display order and row counts. Every test
 * starts from the Helpers fixture, so the schema and the category rows exist before the first
 * call. Tests that set shared Module1 state (current_table, personal_docs) clear it at their end
 * so later tests start from the defaults.
 */
#include "store_fixture.h"

#include "fields/category_icons.h"
#include "fields/picture_drawing.h"
#include "shell/core/MenuBarItems.h"
#include "store/run_state_queries.h"
#include "store/sqlcipher.h"

using namespace modDATABASE;

// Fixture whose only addition to StoreTest is a database created before each test.
class Helpers : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Called after the base setup, so the database is made with what that setup prepared.
        Create_Database();
    }
};

TEST_F(Helpers, PopupListsRefillTheirPopup)
{
    QStringList popup = {QStringLiteral("old row")};
    // The stale row must be gone: the list is refilled with "?" first and 9 entries in all.
    list_BLOODTYPE(popup);
    EXPECT_EQ(popup.first(), QStringLiteral("?"));
    EXPECT_EQ(popup.size(), 9);
    // One signature for all these fillers lets one loop check that each drops the old rows and
    // starts with an empty entry.
    void (*const lists[])(QStringList&) = {list_ACCOUNTTYPES, list_CREDITCARDS, list_INSURANCE, list_NETWORKS,
                                           list_Operating_Systems, list_DEVICES, list_GENDER, list_INVENTORY, list_STOCK};
    for (auto list : lists) {
        popup = {QStringLiteral("old row")};
        list(popup);
        EXPECT_EQ(popup.first(), QString());
        EXPECT_FALSE(popup.contains(QStringLiteral("old row")));
    }
    // popup still holds the list_STOCK rows here, so 29 entries ending in "Toys" show that
    // list_INVENTORY replaces rather than appends.
    list_INVENTORY(popup);
    EXPECT_EQ(popup.size(), 29);
    EXPECT_EQ(popup.last(), QStringLiteral("Toys"));
}

TEST_F(Helpers, NamedListsOfTheCurrentCategory)
{
    // The lower-case "recipes" still finds the cook book list, so the lookup does not depend on
    // letter case.
    Module1::current_table = QStringLiteral("recipes");
    EXPECT_EQ(get_list_title(), QStringLiteral("Cook Books"));
    EXPECT_EQ(get_list_table(), QStringLiteral("ZSYS_COOKBOOK"));
    Module1::current_table = QStringLiteral("CONTACTS");
    EXPECT_EQ(get_list_title(), QStringLiteral("Mailing List"));
    EXPECT_EQ(get_list_table(), QStringLiteral("ZSYS_MAILING_LIST"));
    // A category without a named list gives "?" for title and table and a null icon.
    Module1::current_table = QStringLiteral("JUST_NOTES");
    EXPECT_EQ(get_list_title(), QStringLiteral("?"));
    EXPECT_EQ(get_list_table(), QStringLiteral("?"));
    EXPECT_TRUE(get_list_icon().isNull());
    Module1::current_table.clear();
}

TEST_F(Helpers, PicturesRoundTripThroughText)
{
    EXPECT_EQ(PictureToString(QImage()), QString());
    EXPECT_TRUE(StringtoPicture(QString()).isNull());
    // Text that does not read as a picture gives a null image rather than a broken one.
    EXPECT_TRUE(StringtoPicture(QStringLiteral("bm90IGEgcGljdHVyZQ==")).isNull());

    QImage photo(37, 21, QImage::Format_RGB32);
    photo.fill(QColor(10, 200, 30));
    const QString text = PictureToString(photo);
    // The stored text must stay on one line.
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    const QImage back = StringtoPicture(text);
    EXPECT_EQ(back.size(), photo.size());
    EXPECT_EQ(back.pixelColor(5, 5), QColor(10, 200, 30));
    // A picture read back from text carries the drawing mark, which the next check shows is not
    // saved again.
    EXPECT_TRUE(Module1::Is_Marked_Transparent(back));
    // The drawing mark is not written back into the stored picture.
    EXPECT_TRUE(QImage::fromData(QByteArray::fromBase64(PictureToString(back).toLatin1())).textKeys().isEmpty());
}

TEST_F(Helpers, PalettePicturesKeepTheirColoursAsText)
{
    // The third colour is fully transparent, so the round trip must keep alpha in a colour table.
    QImage palette(6, 4, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(200, 30, 40), qRgb(20, 40, 220), qRgba(0, 0, 0, 0)});
    palette.fill(0);
    palette.setPixel(1, 1, 1);
    palette.setPixel(2, 2, 2);

    QImage one_bit(9, 5, QImage::Format_Mono);
    one_bit.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    one_bit.fill(0);
    one_bit.setPixel(3, 2, 1);

    // pixel() resolves through the colour table, so colours are compared even if the read-back
    // picture has another format.
    for (const QImage& picture : {palette, one_bit, one_bit.convertToFormat(QImage::Format_MonoLSB)}) {
        SCOPED_TRACE(int(picture.format()));
        const QString text = PictureToString(picture);
        ASSERT_FALSE(text.isEmpty());
        const QImage back = StringtoPicture(text);
        ASSERT_EQ(back.size(), picture.size());
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                EXPECT_EQ(back.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(Helpers, MakeSafe)
{
    // true trims spaces and turns each apostrophe into a backtick; false turns backticks back into
    // apostrophes.
    EXPECT_EQ(Make_Safe(QStringLiteral("  O'Brien's  "), true), QStringLiteral("O`Brien`s"));
    EXPECT_EQ(Make_Safe(QStringLiteral(" O`Brien `x` "), false), QStringLiteral("O'Brien 'x'"));
    // A NUL would end the text early wherever it is read as a C string.
    const QString withNul = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b'") + QChar(u'\0');
    EXPECT_EQ(Make_Safe(withNul, true), QStringLiteral("ab`"));
    EXPECT_EQ(Make_Safe(withNul, false), QStringLiteral("ab'"));
    // The NUL is dropped before trimming, so the spaces behind it are trimmed too and only "x" is
    // left.
    EXPECT_EQ(Make_Safe(QString(QChar(u'\0')) + QStringLiteral(" x "), true), QStringLiteral("x"));
}

TEST_F(Helpers, LandscapeFlagAndMenuCaptions)
{
    // Defaults of the created database: RECIPES is portrait, CONTACTS landscape.
    EXPECT_FALSE(Get_Landscape(QStringLiteral("RECIPES")));
    EXPECT_TRUE(Get_Landscape(QStringLiteral("CONTACTS")));
    Put_Landscape(QStringLiteral("RECIPES"), true);
    EXPECT_TRUE(Get_Landscape(QStringLiteral("RECIPES")));
    EXPECT_FALSE(Get_Landscape(QStringLiteral("NO_SUCH")));

    // Update_Menu_Descriptions picks up the changed user_desc for the export caption; the
    // single-record caption names no category.
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='Friends' WHERE tablename='CONTACTS'"));
    Update_Menu_Descriptions();
    EXPECT_EQ(MenuBarItems::Text(MenuBarItems::menu_EXPORT_Vcard_ALL), QStringLiteral("All records from 'Friends'"));
    EXPECT_EQ(MenuBarItems::Text(MenuBarItems::menu_EXPORT_Vcard_Single), QStringLiteral("Selected Record only"));
}

TEST_F(Helpers, StockValuesComeFromTheLatestTransaction)
{
    // Columns of zref_info_401k as used here: id, stock id, date, quantity, price; the value is
    // quantity times price of the latest transaction.
    Run(QStringLiteral("INSERT INTO stock_401k (id, description, current_value) VALUES (1,'A','9'),(2,'B','9'),(3,'C','9')"));
    Run(QStringLiteral("INSERT INTO zref_info_401k VALUES "
                       "(1001,1,'20200101','10','2'),(1002,1,'20210101','10','3'),"
                       // two transactions on the latest date: the one entered last counts
                       "(1004,2,'20220505','4','5'),(1003,2,'20220505','1','1'),(1005,2,'20190101','100','100'),"
                       // prices an import let in: one past the currency's range is out of
                       // range, never 0; one that is no finite number works out no value
                       "(1006,4,'20200101','10','inf'),(1007,5,'20200101','10','1e300'),(1008,6,'20200101','2','nan'),"
                       "(1009,7,'20200101','10','1e400'),"
                       // a date that does not read whole is never the latest
                       "(1010,8,'20200101','1','10'),(1011,8,'31.12.2019','1','99'),(1012,9,'31.12.2019','1','99')"));
    Run(QStringLiteral("INSERT INTO stock_401k (id, description, current_value) VALUES (4,'D','9'),(5,'E','9'),(6,'F','9'),"
                       "(7,'G','9'),(8,'H','9'),(9,'I','9')"));
    Update_STOCK_Values();
    // quote() tells text from NULL: stock 3 has no transaction and gets the text '0', while stocks
    // 4, 6 and 9 get NULL. Stock 2 takes 4×5=20 from id 1004; stock 7 takes 10×1e400 as '1e401'
    // without overflowing.
    EXPECT_EQ(Rows(QStringLiteral("SELECT id, quote(current_value) FROM stock_401k ORDER BY id")),
              (QStringList{QStringLiteral("1|'30'"), QStringLiteral("2|'20'"), QStringLiteral("3|'0'"), QStringLiteral("4|NULL"),
                           QStringLiteral("5|'1e301'"), QStringLiteral("6|NULL"), QStringLiteral("7|'1e401'"),
                           QStringLiteral("8|'10'"), QStringLiteral("9|NULL")}));
}

TEST_F(Helpers, RefusedCommitOfStockValuesIsReportedAndKeepsTheOldValues)
{
    Run(QStringLiteral("INSERT INTO stock_401k (id, description, current_value) VALUES (1,'A','9')"));
    Run(QStringLiteral("INSERT INTO zref_info_401k VALUES (1001,1,'20200101','10','2')"));
    // A commit hook that returns non-zero turns the commit into a rollback, which SQLite reports
    // as SQLITE_CONSTRAINT, number 19.
    sqlite3_commit_hook(DB->Handle(), [](void*) { return 1; }, nullptr);
    Update_STOCK_Values();
    // Removing the hook again lets later statements commit.
    sqlite3_commit_hook(DB->Handle(), nullptr, nullptr);
    EXPECT_TRUE(messages.Saw(QStringLiteral("Database Error^Error Number : 19")));
    EXPECT_FALSE(DB->InTransaction());
    EXPECT_EQ(Value(QStringLiteral("SELECT current_value FROM stock_401k")), QStringLiteral("9"));
}

TEST_F(Helpers, DisplayOrderFollowsTitlesByCharacterCode)
{
    // 'Apples' sorts before 'apples' by character code, as 'A' comes before 'a'.
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='apples' WHERE tablename='VEHICLES'"));
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='Apples' WHERE tablename='HARDWARE'"));
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='Apples' WHERE tablename='DOMAINS'"));
    // Set first, so the test can see Reset_Display_Order clear it and ask for the category screen
    // to be reloaded.
    Module1::ReOrder = true;
    Reset_Display_Order();
    EXPECT_FALSE(Module1::ReOrder);
    EXPECT_TRUE(Module1::reload_category_screen);
    const QStringList order = Rows(QStringLiteral("SELECT tablename FROM zsys_categories ORDER BY display_order"));
    EXPECT_LT(order.indexOf(QStringLiteral("DOMAINS")), order.indexOf(QStringLiteral("HARDWARE")));
    EXPECT_LT(order.indexOf(QStringLiteral("HARDWARE")), order.indexOf(QStringLiteral("VEHICLES")));
}

TEST_F(Helpers, RowCounts)
{
    EXPECT_EQ(Get_Rowcount(QString()), 0);
    EXPECT_EQ(Get_Rowcount(QStringLiteral("documents")), 0);
    Run(QStringLiteral("INSERT INTO zdoc_ssn (id, name) VALUES (1, 'Me')"));
    Run(QStringLiteral("INSERT INTO contacts (id) VALUES (1),(2)"));
    Module1::update_personal_documents();
    // After update_personal_documents, "documents" reports 99999 rather than counting rows.
    EXPECT_EQ(Get_Rowcount(QStringLiteral("documents")), 99999);
    EXPECT_EQ(Get_Rowcount(QStringLiteral("CONTACTS")), 2);
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(Get_Rowcount(QStringLiteral("NO_SUCH")), 0);
    // An unknown table counts as 0 and its SQLite error is passed on to messages.
    EXPECT_TRUE(messages.Saw(QStringLiteral("no such table: NO_SUCH")));
    // Extra text after the table name is part of the query: CONTACTS has two rows, yet this gives
    // 0.
    EXPECT_EQ(Get_Rowcount(QStringLiteral("CONTACTS WHERE 1=0")), 0);
    Module1::personal_docs.clear();
}
