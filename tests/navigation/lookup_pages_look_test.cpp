/*
 * Takes pictures of three lookup views over real records through Snapshot and checks what each one
 * shows. The views are the favourites page across six categories, the password lookup with one
 * record's details, and a search that lands on the record entry page. Before each test the fixture
 * shows the window and calls Door_CLOSE and then Open_Doors; it hides the window before the base
 * tear-down. Row_Ground reads a row's colour from the picture itself, so the colour checks test
 * painted pixels rather than model data.
 */
#include "navigation/core/category_records.h"
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/run_state.h"
#include "security/ProgramLock.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

// Pictures of the favourites, the password lookup and a search hit over
// real records, for a person to look at (HOLDVEX_SNAPSHOTS names the folder
// that keeps them); each test also checks what it shows.
namespace {

// The painted ground of a selected row, compared exactly against a pixel.
const QColor kSelected(0, 0, 153);
// The ground of the alternate rows; row 3 is checked against it and row 0 against white.
const QColor kOddRow(237, 243, 254);

class LookupPagesLook : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        // The favourites are read again when their page is entered.
        Module1::reload_favorites = true;
        // The window is shown before the doors are closed and opened, and it stays shown so the
        // pictures are of laid-out widgets.
        window->show();
        window->Door_CLOSE();
        Open_Doors();
    }

    // Closed while its controls all exist: an entry field that holds the
    // focus tells the toolbar when it loses it.
    void TearDown() override
    {
        window->hide();
        Connected_Main_Window_Test::TearDown();
    }

    // Stores a record and a favourites row pointing at it with the given display order.
    void Add_Favorite(const char* table, const Literal_Values& values, int order)
    {
        const QString name = QString::fromLatin1(table);
        const int id = Add_Record(name, Values_Of(values));
        EXPECT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO ZSYS_FAVORITES VALUES (?1, ?2, ?3)"),
                                                  {name, QString::number(id), QString::number(order)}));
    }

    // The colour in the middle of a row, right of its text.
    QColor Row_Ground(const QImage& picture, QTableView& list, int row) const
    {
        // The cell of column 0 in the given row, in viewport coordinates.
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        // The point 8 pixels inside the cell's right edge at mid height, mapped to the central
        // widget's coordinates because the picture is of the central widget.
        const QPoint at = list.viewport()->mapTo(window->centralWidget(), QPoint(cell.right() - 8, cell.center().y()));
        return picture.pixelColor(at);
    }
};

TEST_F(LookupPagesLook, TheFavouritesOfSeveralCategories)
{
    Add_Favorite("CONTACTS", {{"NAME", "Doe, Jane"}, {"COMPANY", "Acme Tools"}}, 1);
    Add_Favorite("BANK_ACCOUNTS", {{"BANK_NAME", "First Bank"}}, 2);
    Add_Favorite("RECIPES", {{"TITLE", "Apple Pie"}}, 3);
    Add_Favorite("WEBSITES", {{"DESCRIPTION", "Line one\nline two\twith a tab"}}, 4);
    Add_Favorite("USER_1", {{"DESCRIPTION", "שלום עולם – right to left"}}, 5);
    // A description of 10240 characters for the long-text case.
    Add_Favorite("INSURANCE", {{"DESCRIPTION", std::string(10240, 'x').c_str()}}, 6);
    window->Switch_Panel(Page::Favorites, false);
    auto* list = control<QTableView>("lb_FAVORITES");
    // Row 1 is selected so that the picture holds the selection colour.
    list->selectRow(1);
    const QImage picture = Snapshot(*window->centralWidget(), QStringLiteral("lookup_favourites"));
    // All six favourites are listed, including the long and right-to-left ones.
    EXPECT_EQ(list->model()->rowCount(), 6);
    EXPECT_EQ(Row_Ground(picture, *list, 0), QColor(Qt::white));
    EXPECT_EQ(Row_Ground(picture, *list, 1), kSelected);
    EXPECT_EQ(Row_Ground(picture, *list, 3), kOddRow);
}

TEST_F(LookupPagesLook, ThePasswordLookupWithEveryDetailShown)
{
    // Four records in four categories; only the DOMAINS record has a customer number.
    Add_Record(QStringLiteral("DOMAINS"), Values_Of({{"DESCRIPTION", "family site"}, {"COMPANY", "Registrar Inc"},
                                                     {"WEBSITE", "www.family.example"}, {"USERNAME", "ann"},
                                                     {"CUST_NUMBER", "C-1042"}, {"PASSWORD", "Tr0ub4dor&3"}}));
    Add_Record(QStringLiteral("BANK_ACCOUNTS"), Values_Of({{"DESCRIPTION", "Savings"}, {"WEBSITE", "bank.example"},
                                                           {"USERNAME", "ann.doe"}, {"PASSWORD", "123456"}}));
    Add_Record(QStringLiteral("NETWORKS"), Values_Of({{"DESCRIPTION", "Home wifi\twith tab"}, {"HOST_IP", "192.168.0.1"},
                                                      {"PASSWORD", "correct horse battery staple"}}));
    Add_Record(QStringLiteral("WEBSITES"), Values_Of({{"DESCRIPTION", "*starred shop"}, {"WEBSITE", "shop.example"},
                                                      {"PASSWORD", "p"}}));
    window->Switch_Panel(Page::Password_Lookup, false);
    auto* list = control<QTableView>("lb_PASSWORD");
    // The vendor's entry shows all five details.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(3, 0)).center());
    const QImage picture = Snapshot(*window->centralWidget(), QStringLiteral("lookup_passwords"));
    EXPECT_EQ(control<QLineEdit>("pw_txt", 3)->text(), QStringLiteral("C-1042"));
    EXPECT_EQ(Row_Ground(picture, *list, 3), kSelected);
    // Row 0 is expected to be a group row painted in a grey whose three channels are equal and lie
    // between 188 and 229.
    const QColor group = Row_Ground(picture, *list, 0);
    EXPECT_TRUE(group.red() == group.green() && group.green() == group.blue() && group.red() >= 188 && group.red() <= 229)
        << "a group row lies on grey: " << group.name().toStdString();
}

TEST_F(LookupPagesLook, ASearchHitOnTheRecordEntryPage)
{
    // The contacts category is made current before its records are added and the record list page
    // is entered.
    Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
    Add_Record(QStringLiteral("CONTACTS"), Values_Of({{"NAME", "Bank, Ann"}, {"CITY", "Boston"}, {"PHONE", "5551234567"}}));
    Add_Record(QStringLiteral("CONTACTS"), Values_Of({{"NAME", "Smith, Bob"}, {"COMPANY", "First Bankers"}, {"CITY", "Boston"}}));
    window->Switch_Panel(Page::Record_List, false);
    auto* field = control<QLineEdit>("SRCHText");
    field->setFocus();
    // Both contacts hold Boston and a word beginning with bank, so the search for two words is
    // expected to find 2.
    QTest::keyClicks(field, QStringLiteral("boston bank"));
    QTest::keyClick(field, Qt::Key_Return);
    Finish_Search();
    Snapshot(*window->centralWidget(), QStringLiteral("lookup_search_hit"));
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_EQ(control<classSEARCH_INPUT>("mySpotlight")->Found(), 2);
}

} // namespace
