/*
 * Tests the named-list commands of modMailing_Labels (new, open, save as, close, delete and
 * update) against the list tables ZSYS_MAILING_LIST and ZSYS_COOKBOOK, whose rows pair a list name
 * with an id. Dialogs are answered by callbacks registered with When_Shown before the command that
 * shows them. A Scoped_Seam swaps the message presenter to catch warnings. Each test first makes a
 * category current, since that decides which table a list lives in and whether the commands do
 * anything. SetUp and TearDown clear the current list so that no test starts with another's list
 * open.
 */
#include "support/query_rows.h"
#include "support/test_environment.h"
#include "support/widgets/dialog_script.h"
#include "support/widgets/main_window_test.h"

#include "fields/messages.h"
#include "fields/run_state.h"
#include "navigation/NamedListDialogs.h"
#include "navigation/RecordListModel.h"
#include "navigation/RecordListView.h"
#include "navigation/named_list_commands.h"
#include "shell/MenuBar1.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class NamedListCommands : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        Module1::Set_Current_List(QString());
    }
    void TearDown() override
    {
        Module1::Set_Current_List(QString());
        Connected_Main_Window_Test::TearDown();
    }

    // Makes the table current, using its name also as the title.
    static void Category(const char* table)
    {
        const QString name = QString::fromLatin1(table);
        Module1::Set_Current_Table({name, name});
    }

    // Answers the next name prompt with the text typed, after checking its
    // prompt.
    static void Type_Name(const QString& text, const QString& kind)
    {
        When_Shown<winGETNAME>([text, kind](winGETNAME& dialog) {
            EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Enter a name for a new ") + kind);
            EXPECT_TRUE(dialog.inp->text().isEmpty());
            dialog.inp->setText(text);
            // A null text presses pb[0], which the tests use as Cancel; any other text, even a
            // blank one, presses pb[1] and is submitted.
            dialog.pb[text.isNull() ? 0 : 1]->click();
        });
    }

    static QStringList Rows_Of(const char* table)
    {
        // Each row as "listname|pc_id", sorted by name and then id, so comparisons do not depend
        // on insertion order.
        return Query_Rows(QStringLiteral("SELECT listname, pc_id FROM %1 ORDER BY 1, 2").arg(QLatin1String(table)));
    }

    // The record list model behind lb_SELECT, where an open list shows as a membership column.
    RecordListModel& rows() const { return control<RecordListView>("lb_SELECT")->Rows(); }
};

TEST_F(NamedListCommands, NewTakesATrimmedCapitalNameUnusedInItsOwnTable)
{
    struct Case
    {
        const char* category;
        const char* list_table;
        const char* kind;
        const char* other_table;
    };
    // Each category has its own list table; the other table holds the same name, to show that a
    // name taken there does not count as a duplicate.
    const Case cases[] = {
        {"CONTACTS", "ZSYS_MAILING_LIST", "mailing list", "ZSYS_COOKBOOK"},
        {"RECIPES", "ZSYS_COOKBOOK", "cookbook", "ZSYS_MAILING_LIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        Category(c.category);
        const QString kind = QString::fromLatin1(c.kind);
        // Both tables are emptied so that each case starts from the same state.
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM ZSYS_MAILING_LIST")));
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM ZSYS_COOKBOOK")));
        // The name is used in the other table: no duplicate there.
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO %1 VALUES('O''NEIL', -999)").arg(QLatin1String(c.other_table))));
        // Spaces around the name and lower case: the command is expected to trim and upper-case it
        // to O'NEIL.
        Type_Name(QStringLiteral("  o'neil "), kind);
        modMailing_Labels::Mailing_List_NEW(*window);
        EXPECT_EQ(Module1::Current_List(), QStringLiteral("O'NEIL"));
        // The new list is stored as one row with id -999 and becomes the current list.
        EXPECT_EQ(Rows_Of(c.list_table), QStringList{QStringLiteral("O'NEIL|-999")});
        EXPECT_TRUE(rows().Has_Membership());
        EXPECT_TRUE(messages.Texts().isEmpty());

        // Again, in any case: the warning, then the prompt once more.
        {
            QVector<std::pair<QString, int>> shown;
            // While in scope, each message goes to this lambda, which records the text and flags,
            // queues "walkers" as the answer to the prompt shown again, and returns Ok.
            Scoped_Seam<int(const Module1::Message&, int)> warning(Module1::Message_Presenter(),
                                                          [&shown, kind](const Module1::Message& message, int flags) {
                                                              shown.append({message.text, flags});
                                                              Type_Name(QStringLiteral("walkers"), kind);
                                                              return int(Module1::kOk);
                                                          });
            // O'Neil differs from the stored O'NEIL only in case, so it counts as a duplicate.
            Type_Name(QStringLiteral("O'Neil"), kind);
            modMailing_Labels::Mailing_List_NEW(*window);
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].first, QStringLiteral("Warning^A ") + kind
                                          + QStringLiteral(" with this name ('O'NEIL') already exists"));
            EXPECT_EQ(shown[0].second, 16);
        }
        // The answer to the repeated prompt becomes the open list.
        EXPECT_EQ(Module1::Current_List(), QStringLiteral("WALKERS"));

        // Cancel and a blank name change nothing.
        for (const QString& answer : {QString(), QStringLiteral("   ")}) {
            Type_Name(answer, kind);
            modMailing_Labels::Mailing_List_NEW(*window);
            EXPECT_EQ(Module1::Current_List(), QStringLiteral("WALKERS"));
        }
        // Only O'NEIL and WALKERS were stored; the cancelled and blank answers added no rows.
        EXPECT_EQ(Rows_Of(c.list_table).size(), 2);
        // Cleared so that the next case starts with no list open.
        Module1::Set_Current_List(QString());
    }
}

TEST_F(NamedListCommands, OpenSaveAsCloseAndDeleteWorkOnTheOpenList)
{
    Category("CONTACTS");
    // FRIENDS has its -999 row and the ids 4 and 5; WORK has only its -999 row.
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral(
        "INSERT INTO ZSYS_MAILING_LIST VALUES('FRIENDS', -999), ('FRIENDS', 4), ('FRIENDS', 5), ('WORK', -999)")));

    // The chooser lists each list once, with Ok only while a row is chosen.
    When_Shown<winLIST>([](winLIST& dialog) {
        // Two entries, although FRIENDS has three rows; the rows alternate between two background
        // colours.
        ASSERT_EQ(dialog.Listbox1->count(), 2);
        EXPECT_EQ(dialog.Listbox1->item(0)->text(), QStringLiteral("FRIENDS"));
        EXPECT_EQ(dialog.Listbox1->item(0)->background().color(), QColor(236, 242, 254));
        EXPECT_EQ(dialog.Listbox1->item(1)->background().color(), QColor(254, 254, 254));
        EXPECT_TRUE(dialog.Listbox1->selectedItems().isEmpty());
        EXPECT_FALSE(dialog.pbOK->isEnabled());
        // Choosing a row enables Ok.
        dialog.Listbox1->setCurrentRow(0);
        EXPECT_TRUE(dialog.pbOK->isEnabled());
        dialog.pbOK->click();
    });
    modMailing_Labels::Mailing_List_Open(*window);
    EXPECT_EQ(Module1::Current_List(), QStringLiteral("FRIENDS"));

    // Opening again preselects the open list; Cancel keeps it.
    When_Shown<winLIST>([](winLIST& dialog) {
        EXPECT_EQ(dialog.Listbox1->currentRow(), 0);
        EXPECT_TRUE(dialog.pbOK->isEnabled());
        dialog.pbCANCEL->click();
    });
    modMailing_Labels::Mailing_List_Open(*window);
    EXPECT_EQ(Module1::Current_List(), QStringLiteral("FRIENDS"));

    // Save as copies every row of the open list under the new name COPY and makes COPY the open
    // list.
    Type_Name(QStringLiteral("copy"), QStringLiteral("mailing list"));
    modMailing_Labels::Mailing_List_Dup(*window);
    EXPECT_EQ(Module1::Current_List(), QStringLiteral("COPY"));
    const QStringList copied = {QStringLiteral("COPY|-999"), QStringLiteral("COPY|4"), QStringLiteral("COPY|5")};
    const QStringList friends = {QStringLiteral("FRIENDS|-999"), QStringLiteral("FRIENDS|4"), QStringLiteral("FRIENDS|5")};
    EXPECT_EQ(Rows_Of("ZSYS_MAILING_LIST"), copied + friends + QStringList{QStringLiteral("WORK|-999")});

    // Close only forgets which list is open; all seven rows stay stored.
    modMailing_Labels::Mailing_List_Close(*window);
    EXPECT_TRUE(Module1::Current_List().isEmpty());
    EXPECT_EQ(Rows_Of("ZSYS_MAILING_LIST").size(), 7);

    Module1::Set_Current_List(QStringLiteral("FRIENDS"));
    // Delete removes every row of the open list, FRIENDS, and leaves no list open.
    modMailing_Labels::Mailing_List_Delete(*window);
    EXPECT_TRUE(Module1::Current_List().isEmpty());
    EXPECT_EQ(Rows_Of("ZSYS_MAILING_LIST"), copied + QStringList{QStringLiteral("WORK|-999")});
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(NamedListCommands, ACategoryWithoutListsShowsNothingAndWritesNothing)
{
    // FRIENDS is set as open and stored, so any command that acted here would change one of them.
    Category("BANK_ACCOUNTS");
    Module1::Set_Current_List(QStringLiteral("FRIENDS"));
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO ZSYS_MAILING_LIST VALUES('FRIENDS', -999)")));
    // Any dialog shown would wait here; none is.
    modMailing_Labels::Mailing_List_NEW(*window);
    modMailing_Labels::Mailing_List_Open(*window);
    modMailing_Labels::Mailing_List_Dup(*window);
    modMailing_Labels::Mailing_List_Delete(*window);
    modMailing_Labels::Mailing_List_Close(*window);
    EXPECT_EQ(Module1::Current_List(), QStringLiteral("FRIENDS"));
    EXPECT_EQ(Rows_Of("ZSYS_MAILING_LIST"), QStringList{QStringLiteral("FRIENDS|-999")});
}

} // namespace

namespace {

// A list belongs to the category it was opened in: over the recipes no
// list is open (no membership column, no current list, nothing to close),
// and back in the contacts the list is open again.
TEST_F(NamedListCommands, TheListsMenuRunsTheOperationsAndAListStaysWithItsCategory)
{
    Category("CONTACTS");
    // Refreshes the menu state, then triggers the named item, failing first if that item is
    // disabled.
    const auto choose = [this](const char* item) {
        window->Event_EnableMenuItems();
        QAction* action = MenuBar1::Item(QString::fromLatin1(item));
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    };
    // The prompt answer is queued before the menu item that shows the prompt.
    Type_Name(QStringLiteral("friends"), QStringLiteral("mailing list"));
    choose("menu_LIST_NEW");
    EXPECT_EQ(Module1::Current_List(), QStringLiteral("FRIENDS"));
    window->Event_EnableMenuItems();
    EXPECT_EQ(MenuBar1::Item(QStringLiteral("menu_LIST_CURRENT"))->text(), QStringLiteral("Current List : FRIENDS"));

    Category("RECIPES");
    // Update brings the list state in line with the category just made current.
    modMailing_Labels::Mailing_List_Update(*window);
    EXPECT_TRUE(Module1::Current_List().isEmpty());
    EXPECT_FALSE(rows().Has_Membership());
    window->Event_EnableMenuItems();
    EXPECT_EQ(MenuBar1::Item(QStringLiteral("menu_LIST_CURRENT"))->text(), QStringLiteral("Current List : [NONE]"));
    EXPECT_FALSE(MenuBar1::Item(QStringLiteral("menu_LIST_CURRENT"))->isChecked());
    EXPECT_FALSE(MenuBar1::Item(QStringLiteral("menu_LIST_CLOSE"))->isEnabled());
    // Close with no list open must change nothing; FRIENDS reopens below.
    modMailing_Labels::Mailing_List_Close(*window);

    Category("CONTACTS");
    // Back in CONTACTS, Update opens FRIENDS again.
    modMailing_Labels::Mailing_List_Update(*window);
    EXPECT_EQ(Module1::Current_List(), QStringLiteral("FRIENDS"));
    EXPECT_TRUE(rows().Has_Membership());
    window->Event_EnableMenuItems();
    EXPECT_EQ(MenuBar1::Item(QStringLiteral("menu_LIST_CURRENT"))->text(), QStringLiteral("Current List : FRIENDS"));
    choose("menu_LIST_CLOSE");
    EXPECT_TRUE(Module1::Current_List().isEmpty());
    EXPECT_FALSE(rows().Has_Membership());
    // Closing through the menu keeps the stored row of FRIENDS.
    EXPECT_EQ(Rows_Of("ZSYS_MAILING_LIST"), QStringList{QStringLiteral("FRIENDS|-999")});
}

} // namespace
