/*
 * Tests the favourites page of the main window against a connected database. Each test stores
 * records plus rows in ZSYS_FAVORITES (table name, record id, display order) and switches to page
 * 4. It then checks the rows the FavoritesModel shows, the selection, the FAV_DEL toolbar button
 * and what stays stored. One test drives a FavoritesModel alone under QAbstractItemModelTester, so
 * resets, moves and drops are checked against Qt's model rules. The others click, double-click,
 * press keys or drop mime data on the lb_FAVORITES view, then check where the window went, which
 * record became current and the order written back when the page is left.
 */
#include "navigation/core/category_records.h"
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"

#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "navigation/FavoritesModel.h"
#include "navigation/FavoritesPage.h"
#include "navigation/RecordListModel.h"
#include "navigation/RecordListView.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Toolbar;

namespace {

// Every helper looks its widget up by object name on each call, so it always sees the view, model
// and page the window holds at that moment.
class FavoritesPageTest : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        // As at start: the list is read again each time its page is shown.
        Module1::reload_favorites = true;
    }

    QTableView* list() const { return control<QTableView>("lb_FAVORITES"); }
    // Null when the view's model is not a FavoritesModel, since qobject_cast fails by returning
    // null rather than throwing.
    FavoritesModel* model() const { return qobject_cast<FavoritesModel*>(list()->model()); }
    // findChild searches every level below the stacked widget and returns the first FavoritesPage
    // it finds, or null when there is none.
    FavoritesPage* page() const { return control<QStackedWidget>("PagePanel1")->findChild<FavoritesPage*>(); }

    // Stores a record in the named table, then a favourites row pointing at it with the given
    // display order, and returns the record's id so a test can compare it or delete the record
    // later. Bound parameters keep the table name and numbers out of the SQL text.
    int Add_Favorite(const char* table, const Literal_Values& values, int order)
    {
        const QString name = QString::fromLatin1(table);
        const int id = Add_Record(name, Values_Of(values));
        EXPECT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO ZSYS_FAVORITES VALUES (?1, ?2, ?3)"),
                                                  {name, QString::number(id), QString::number(order)}));
        return id;
    }

    // The text of column 0 for each row, top to bottom, as the model gives it for the display
    // role.
    QStringList Shown() const
    {
        QStringList rows;
        for (int row = 0; row < model()->rowCount(); ++row)
            rows << model()->index(row, 0).data().toString();
        return rows;
    }

    // The index of the first selected row, or -1 when nothing is selected.
    int Selected() const
    {
        const QModelIndexList rows = list()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // The centre of a row's cell in viewport coordinates, where a mouse event lands on that row.
    QPoint Row_Centre(int row) const { return list()->visualRect(model()->index(row, 0)).center(); }
    // A point 5 pixels above the viewport's bottom edge; with the few rows these tests add, it
    // lies in the empty space below the last row, so a double click there hits no row.
    QPoint Below_Last_Row() const { return QPoint(50, list()->viewport()->height() - 5); }

    // Reads the stored favourites sorted by display_order as "table:id:order" strings, so a test
    // checks both which rows remain and the order numbers written. If the select fails and leaves
    // rs null, the loop ends at once and the list is empty.
    QStringList Stored_Order()
    {
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select(
            QStringLiteral("SELECT table_name, record_id, display_order FROM ZSYS_FAVORITES ORDER BY display_order"), rs));
        QStringList rows;
        for (; rs && !rs->EOF_(); rs->MoveNext())
            rows << QStringLiteral("%1:%2:%3").arg(rs->IdxField(0).StringValue(), rs->IdxField(1).StringValue(),
                                                  rs->IdxField(2).StringValue());
        return rows;
    }
};

TEST_F(FavoritesPageTest, TheModelKeepsTheRulesOfItsKindThroughLoadsAndMoves)
{
    // A model on its own, not attached to the window, so only its own rules are under test.
    FavoritesModel tested;
    // Fatal mode stops the test at the first model rule broken, for example a row count that
    // disagrees with the signals sent during a move.
    QAbstractItemModelTester tester(&tested, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three favourites in the order CONTACTS, WEBSITES, USER_1. The second holds a tab and a line
    // break, and the third is 10240 characters long, to check that the display text is put on one
    // line and shortened.
    tested.Reset({{QStringLiteral("CONTACTS"), 1, QStringLiteral("a")},
                  {QStringLiteral("WEBSITES"), 2, QStringLiteral("b\tline\nbreak")},
                  {QStringLiteral("USER_1"), 3, QString(10240, QLatin1Char('c'))}});
    // The mime data of the first row, CONTACTS, owned here through unique_ptr.
    std::unique_ptr<QMimeData> first(tested.mimeData({tested.index(0, 0)}));
    // A drop at row 3, just past the last of three rows, moves CONTACTS to the end: WEBSITES,
    // USER_1, CONTACTS.
    EXPECT_TRUE(tested.dropMimeData(first.get(), Qt::MoveAction, 3, 0, QModelIndex()));
    // A copy is refused, and the order stays as it was.
    EXPECT_FALSE(tested.dropMimeData(first.get(), Qt::CopyAction, 0, 0, QModelIndex()));
    std::unique_ptr<QMimeData> now_first(tested.mimeData({tested.index(0, 0)}));
    // Row and column -1 with an invalid parent mean a drop on empty space; WEBSITES, now first,
    // goes to the end, giving USER_1, CONTACTS, WEBSITES.
    EXPECT_TRUE(tested.dropMimeData(now_first.get(), Qt::MoveAction, -1, -1, QModelIndex())) << "below the last row";
    // Moving row 0 to before row 1 would leave it where it is, so moveRows refuses the move.
    EXPECT_FALSE(tested.moveRows(QModelIndex(), 0, 1, QModelIndex(), 1)) << "onto itself";
    QStringList tables;
    for (const auto& favorite : tested.Favorites())
        tables << favorite.table;
    EXPECT_EQ(tables, (QStringList{QStringLiteral("USER_1"), QStringLiteral("CONTACTS"), QStringLiteral("WEBSITES")}));
    // Shown on one line, and no longer than a row can show.
    EXPECT_EQ(tested.index(2, 0).data().toString(), QStringLiteral("b line break"));
    // The 10240-character text of USER_1, now row 0, is cut to fewer than 1000 characters.
    EXPECT_LT(tested.index(0, 0).data().toString().size(), 1000);
    // Emptying the model is also watched by the tester.
    tested.Reset({});
}

TEST_F(FavoritesPageTest, EnteringThePageListsTheFavouritesOfEveryCategory)
{
    // Display orders 2, 1, 3 and 4 put BANK_ACCOUNTS first and CONTACTS second, whatever the order
    // of insertion.
    Add_Favorite("CONTACTS", {{"NAME", "Doe, Jane"}, {"COMPANY", "Acme"}}, 2);
    Add_Favorite("BANK_ACCOUNTS", {{"BANK_NAME", "First Bank"}}, 1);
    // The WEBSITES record is deleted below, after its favourite row is stored, so the list must
    // leave out a favourite whose record no longer exists.
    const int gone = Add_Favorite("WEBSITES", {{"DESCRIPTION", "deleted later"}}, 3);
    // A right-to-left text with a tab, expected with the tab shown as a space.
    Add_Favorite("USER_2", {{"DESCRIPTION", "שלום\tworld"}}, 4);
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM WEBSITES WHERE ID=%1").arg(gone)));

    // Entering page 4 loads the list, because SetUp set reload_favorites.
    window->Switch_Panel(4, false);
    EXPECT_EQ(window->Current_Page(), 4);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Favorite Data Records"));
    // The contact shows its name and company joined by a comma and a space. The deleted website is
    // missing, so three rows remain.
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("First Bank"), QStringLiteral("Doe, Jane, Acme"),
                                    QStringLiteral("שלום world")}));
    EXPECT_FALSE(model()->index(0, 0).data(Qt::DecorationRole).value<QImage>().isNull()) << "the category icon";
    // Nothing is selected after loading, so the remove button stays disabled.
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(tool(FAV_DEL)->isEnabled());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(FavoritesPageTest, AClickSelectsTheRowAndOffersToRemoveIt)
{
    Add_Favorite("SOFTWARE", {{"DESCRIPTION", "editor"}}, 1);
    const int kept = Add_Favorite("SOFTWARE", {{"DESCRIPTION", "compiler"}}, 2);
    // The window is shown so that the view is laid out and the mouse click lands on a real row
    // rectangle.
    window->show();
    window->Switch_Panel(4, false);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, Row_Centre(0));
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(tool(FAV_DEL)->isEnabled());

    // Removing deletes the row from ZSYS_FAVORITES. The remaining row keeps its stored order of 2;
    // it is not renumbered.
    page()->Delete_Selected_Favorite();
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("compiler")});
    EXPECT_EQ(Stored_Order(), QStringList{QStringLiteral("SOFTWARE:%1:2").arg(kept)});
    // After removal the selection is empty and the remove button is disabled again.
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(tool(FAV_DEL)->isEnabled());
    // A second call with nothing selected must leave the list as it is.
    page()->Delete_Selected_Favorite();
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("compiler")}) << "nothing selected, nothing removed";
}

// The category becomes current under its own title, even a hidden one, and
// its record list is loaded behind the page before the record opens.
TEST_F(FavoritesPageTest, ADoubleClickOpensTheSelectedFavouriteInItsCategory)
{
    // CREDIT_CARDS gets its own title and is marked inactive, so the favourite must open under the
    // stored title even though the category is hidden.
    ASSERT_TRUE(modDATABASE::DB_Execute(
        QStringLiteral("UPDATE ZSYS_CATEGORIES SET user_desc='My Cards', active='FALSE' WHERE tablename='CREDIT_CARDS'")));
    Add_Favorite("SOFTWARE", {{"DESCRIPTION", "editor"}}, 1);
    const int card = Add_Favorite("CREDIT_CARDS", {{"DESCRIPTION", "Visa"}}, 2);
    window->show();
    window->Switch_Panel(4, false);

    // A double click on empty space with no row selected must not leave the page.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, Below_Last_Row());
    EXPECT_EQ(window->Current_Page(), 4) << "no row selected";

    // With row 1 selected, a double click even below the rows opens the selected favourite; the
    // row under the pointer is not what decides.
    list()->selectRow(1);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, Below_Last_Row());
    EXPECT_EQ(window->Current_Page(), 2);
    EXPECT_EQ(Module1::current_table, QStringLiteral("CREDIT_CARDS"));
    EXPECT_EQ(Module1::current_title, QStringLiteral("My Cards"));
    EXPECT_EQ(Module1::Record_ID[0], card);
    EXPECT_FALSE(Module1::no_switch);
    // Row_Of_Record gives 0 or more only when the card's record is a row of the lb_SELECT model,
    // which shows that the record list was loaded.
    EXPECT_GE(control<RecordListView>("lb_SELECT")->Rows().Row_Of_Record(card), 0) << "the list was loaded behind the page";
}

// The position beside the search box and Next and Previous go from the
// favourite opened, whatever row of its category's list was picked before.
TEST_F(FavoritesPageTest, AnOpenedFavouriteStandsAtItsPlaceInItsCategory)
{
    // Ann, Bob, Cy and Dee are added in that order and only Bob is a favourite; the expectations
    // below place Bob second of four.
    const int ann = Add_Record(QStringLiteral("CONTACTS"), Values_Of({{"NAME", "Ann"}}));
    const int bob = Add_Favorite("CONTACTS", {{"NAME", "Bob"}}, 1);
    const int cy = Add_Record(QStringLiteral("CONTACTS"), Values_Of({{"NAME", "Cy"}}));
    const int dee = Add_Record(QStringLiteral("CONTACTS"), Values_Of({{"NAME", "Dee"}}));
    window->show();
    // The contacts list is opened and Dee, the fourth row, is selected, so a position left over
    // from that pick would read 4 of 4.
    Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
    window->action_COMMAND(QStringLiteral("GO"));
    ASSERT_TRUE(control<RecordListView>("lb_SELECT")->Select_Record(dee));
    window->Switch_Panel(4, false);
    list()->selectRow(0);
    page()->Open_Selected_Favorite();

    const auto position = [this] { return control<QLabel>("nav_LBL")->text(); };
    ASSERT_EQ(window->Current_Page(), 2);
    EXPECT_EQ(Module1::Record_ID[0], bob);
    // Bob is shown as 2 of 4, while Record_Pointer holds his zero-based row, 1.
    EXPECT_EQ(position(), QStringLiteral("2 of 4"));
    EXPECT_EQ(Module1::Record_Pointer, 1);
    EXPECT_TRUE(tool(PREV)->isEnabled());
    EXPECT_TRUE(tool(NEXT)->isEnabled());
    // Each step runs a command and expects the record and position it leads to: Next goes from Bob
    // to Cy, then Previous goes back to Bob and on to Ann.
    const struct
    {
        const char* word;
        int record;
        const char* shown;
    } steps[] = {{"NEXT", cy, "3 of 4"}, {"PREV", bob, "2 of 4"}, {"PREV", ann, "1 of 4"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.word);
        window->action_COMMAND(QString::fromLatin1(step.word));
        EXPECT_EQ(Module1::Record_ID[0], step.record);
        EXPECT_EQ(position(), QString::fromLatin1(step.shown));
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(FavoritesPageTest, KeysNeitherOpenNorRemoveAFavourite)
{
    Add_Favorite("SOFTWARE", {{"DESCRIPTION", "editor"}}, 1);
    window->show();
    window->Switch_Panel(4, false);
    list()->selectRow(0);
    list()->setFocus();
    // Keys often bound to opening or deleting an item; the checks below require that none of them
    // opens the favourite or removes it.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Delete, Qt::Key_Backspace})
        QTest::keyClick(list(), key);
    EXPECT_EQ(window->Current_Page(), 4);
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("editor")});
    EXPECT_EQ(Stored_Order().size(), 1);
}

TEST_F(FavoritesPageTest, RowsDraggedIntoANewOrderAreStoredOneTwoThreeWhenThePageIsLeft)
{
    // Stored orders 5, 9 and 9 are uneven and include a tie; after a move they are expected to be
    // rewritten as 1, 2 and 3.
    const int a = Add_Favorite("WEBSITES", {{"DESCRIPTION", "a"}}, 5);
    const int b = Add_Favorite("WEBSITES", {{"DESCRIPTION", "b"}}, 9);
    const int c = Add_Favorite("WEBSITES", {{"DESCRIPTION", "c"}}, 9);
    window->Switch_Panel(4, false);
    // InternalMove limits dragging to moving rows within this one view.
    EXPECT_EQ(list()->dragDropMode(), QAbstractItemView::InternalMove);
    std::unique_ptr<QMimeData> dragged(model()->mimeData({model()->index(2, 0)}));
    // Dropping row c at row 0 moves it to the top and sets Module1::ReOrder, which the next check
    // requires.
    ASSERT_TRUE(model()->dropMimeData(dragged.get(), Qt::MoveAction, 0, 0, QModelIndex()));
    EXPECT_TRUE(Module1::ReOrder);
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));

    // Leaving for page 0 stores the new order, numbered 1, 2 and 3 by row position.
    window->Switch_Panel(0, false);
    EXPECT_EQ(Stored_Order(), (QStringList{QStringLiteral("WEBSITES:%1:1").arg(c), QStringLiteral("WEBSITES:%1:2").arg(a),
                                           QStringLiteral("WEBSITES:%1:3").arg(b)}));
    // Coming back reloads the list from storage and shows the same order.
    window->Switch_Panel(4, false);
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
