/*
 * Drives the main window's command dispatcher (action_COMMAND) and its record commands against a
 * new database, and checks what each word stores, deletes, asks and leaves on screen. Run, Column
 * and Field are the helpers: they execute SQL, read back one column and find the shown text field
 * bound to a column. Edit_Account sets up most cases: it stores account 1 as 'old', opens it and
 * types into it, which leaves Module1::Record_Changed set. Any dialog a command raises is answered
 * from messages.Answer, which must be queued before the command runs.
 */
#include "support/widgets/main_window_test.h"

#include "configdialogs/ColumnChoosers.h"
#include "fields/controls/FileBox.h"
#include "fields/controls/myTextField.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "navigation/RecordListPage.h"
#include "navigation/category_cells.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/core/command_registry.h"
#include "store/SQLiteDatabase.h"
#include "support/widgets/dialog_script.h"
#include "support/widgets/record_list_fill.h"

#include <QPushButton>


using namespace Toolbar;

namespace {

// The dispatcher and the record commands through the real window, over a
// new database.
class Commands : public Connected_Main_Window_Test
{
protected:
    // Tests leave typed edits pending on purpose, so the unsaved-edit flag is cleared before the
    // base fixture's own teardown runs.
    void TearDown() override
    {
        Module1::Set_Record_Changed(false);
        Connected_Main_Window_Test::TearDown();
    }

    // ASSERT_TRUE in a void helper only leaves the helper, not the test; the failing statement is
    // printed with the failure.
    static void Run(const QString& sql) { ASSERT_TRUE(modDATABASE::DB_Execute(sql)) << sql.toStdString(); }

    // Returns the first column of every row as text. A failed select gives a null record set and
    // so an empty list, and it is reported with EXPECT so the caller's comparison still runs.
    static QStringList Column(const QString& sql)
    {
        QStringList values;
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select(sql, rs)) << sql.toStdString();
        for (; rs && !rs->EOF_(); rs->MoveNext())
            values << rs->IdxField(0).StringValue();
        return values;
    }

    // Looks through the kTextFields text fields by index, skips hidden ones and matches the bound
    // column without regard to case.
    myTextField* Field(const QString& column) const
    {
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i) {
            auto* field = control<myTextField>("inp_TEXT", i);
            if (!field->isHidden() && field->DataField.compare(column, Qt::CaseInsensitive) == 0)
                return field;
        }
        // On a miss the failure is recorded and field 0 is returned, so callers never dereference
        // a null pointer.
        ADD_FAILURE() << "no shown field for " << column.toStdString();
        return control<myTextField>("inp_TEXT", 0);
    }

    // A bank account with a description, opened and edited.
    void Edit_Account(const QString& typed)
    {
        // The stored 'old' lets Stored_Description tell a saved edit from a discarded one; the
        // assert confirms that typing marked the record as changed.
        Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES(1, 'old')"));
        Open(QStringLiteral("BANK_ACCOUNTS"), 1);
        Field(QStringLiteral("DESCRIPTION"))->setText(typed);
        ASSERT_TRUE(Module1::Record_Changed);
    }

    // value(0) gives an empty string when row 1 is missing.
    QString Stored_Description() const
    {
        return Column(QStringLiteral("SELECT DESCRIPTION FROM BANK_ACCOUNTS WHERE ID=1")).value(0);
    }
};

} // namespace

// The save comes first for every word, an unknown one included; only
// CANCEL, in any letter case, leaves the edit unsaved.
TEST_F(Commands, EveryWordButCancelSavesTheOpenRecordFirst)
{
    // answers are the queued replies to the dialogs the word raises: No to the cancel question, Ok
    // to the unsupported-command notice for "bogus". Home and FAV raise none.
    struct Case
    {
        const char* word;
        bool saved;
        std::initializer_list<int> answers;
    };
    const Case cases[] = {
        {"cancel", false, {Module1::kNo}}, {"CANCEL", false, {Module1::kNo}}, {"bogus", true, {Module1::kOk}},
        {"Home", true, {}},                {"FAV", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Edit_Account inserts ID 1 again, so each case starts from an empty table.
        Run(QStringLiteral("DELETE FROM BANK_ACCOUNTS"));
        Edit_Account(QStringLiteral("new"));
        messages.Answer(c.answers);
        window->action_COMMAND(QString::fromLatin1(c.word));
        EXPECT_EQ(Stored_Description(), c.saved ? QStringLiteral("new") : QStringLiteral("old"));
        // Clears the flag so that an edit left unsaved by a CANCEL case is not carried into the
        // next case.
        Module1::Set_Record_Changed(false);
    }
}

// The title is made stale first, so the expected page title can only come from a refresh run after
// the unknown word was reported.
TEST_F(Commands, AnUnknownWordIsToldAndTheWindowStillRefreshed)
{
    window->Switch_Panel(Page::Favorites, true);
    window->setWindowTitle(QStringLiteral("stale"));
    messages.Answer({Module1::kOk});
    window->action_COMMAND(QStringLiteral("JUMP"));
    EXPECT_TRUE(messages.Saw(QStringLiteral("Unsupported Command : JUMP")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Favorite Data Records"));
    EXPECT_EQ(window->Current_Page(), Page::Favorites);
}

// A word that its owner registers once the window exists runs through the
// dispatcher in any letter case, and its button is offered from the next
// update on; before that, and once the owner is gone, the word is told as
// unsupported and its button stays off.
TEST_F(Commands, AWordRegisteredLateRunsAndEnablesItsButtonWhileItsOwnerLives)
{
    // Puts the window on the record list of a category holding one record before any handler is
    // registered.
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(1)"));
    Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
    Module1::reload_record_screen = true;
    window->Switch_Panel(Page::Record_List, true);
    // After Button_Update the PRINT button must be on exactly when a handler is registered.
    // Running "Print" must raise nothing when it is registered, and only the one unsupported
    // notice, answered Ok, when it is not.
    const auto offered_and_told = [&](bool registered) {
        window->Button_Update();
        EXPECT_EQ(tool(PRINT)->isEnabled(), registered);
        messages.Clear();
        if (!registered)
            messages.Answer({Module1::kOk});
        window->action_COMMAND(QStringLiteral("Print"));
        EXPECT_EQ(messages.Saw(QStringLiteral("Unsupported Command : Print")), !registered);
        EXPECT_EQ(messages.Texts().size(), registered ? 0 : 1);
    };

    // The word is taken from the window's own printing, so that the late
    // handler can be seen coming and going.
    Command_Registry::Register(QStringLiteral("PRINT"), {});
    // Counts calls of the late handler.
    int printed = 0;
    // The empty handler registered just above takes the word away, so it starts out unsupported.
    offered_and_told(false);
    {
        // The registration lives only as long as owner. It is registered as "print" but dispatched
        // as "Print", so words match regardless of letter case.
        QObject owner;
        Command_Registry::Register(QStringLiteral("print"), [&] { ++printed; }, &owner);
        offered_and_told(true);
        EXPECT_EQ(printed, 1);
    }
    // Once owner is destroyed at the end of the block, the word is unsupported again and the
    // handler is not called a second time.
    offered_and_told(false);
    EXPECT_EQ(printed, 1);
}

// Each case lists the favourite rows present before FAV_ADD, the record ID, and every
// DISPLAY_ORDER expected afterwards.
TEST_F(Commands, AFavouriteGoesToTheEndOfTheOrderAndOnlyForASavedRecord)
{
    struct Case
    {
        const char* existing;
        int id;
        QStringList orders_after;
    };
    // An empty table gives order 1. With orders 1 to 5 present the new one takes 6, one past the
    // largest. ID -1, an unsaved record, adds nothing.
    const Case cases[] = {
        {"", 1, {QStringLiteral("1")}},
        {"(1),(2),(3),(4),(5)", 1, QStringLiteral("1,2,3,4,5,6").split(QLatin1Char(','))},
        {"", -1, {}},
    };
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(1)"));
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        // Each case starts with no favourites.
        Run(QStringLiteral("DELETE FROM ZSYS_FAVORITES"));
        // An empty existing string starts with '\0', so nothing is inserted.
        if (*c.existing)
            Run(QStringLiteral("INSERT INTO ZSYS_FAVORITES (DISPLAY_ORDER) VALUES ") + QLatin1String(c.existing));
        // Writing Record_ID[0] directly stands in for a saved or never-saved record without
        // reopening one.
        Module1::Record_ID[0] = c.id;
        // Cleared so the check below shows whether this run asked for the favourites to reload,
        // which only happens when a favourite was added.
        Module1::reload_favorites = false;
        window->action_COMMAND(QStringLiteral("FAV_ADD"));
        EXPECT_EQ(Column(QStringLiteral("SELECT DISPLAY_ORDER FROM ZSYS_FAVORITES ORDER BY 1")), c.orders_after);
        EXPECT_EQ(Module1::reload_favorites, c.id >= 0);
        // Afterwards the button is off in both outcomes: the record is already a favourite, or it
        // cannot become one.
        EXPECT_FALSE(tool(FAV_ADD)->isEnabled()) << "a favourite now, or never saved";
    }
}

// Fill_Record_List fills the list view directly, so the choice of page depends only on its row
// count: 0 rows go back to the categories, 3 to the record list.
TEST_F(Commands, PageReturnsToTheRecordListOrToTheCategoriesWhenItIsEmpty)
{
    Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
    auto* records = control<RecordListView>("lb_SELECT");
    for (const int rows : {0, 3}) {
        window->Switch_Panel(Page::Record_Entry, true);
        Fill_Record_List(*records, rows);
        window->action_COMMAND(QStringLiteral("PAGE"));
        EXPECT_EQ(window->Current_Page(), rows > 0 ? Page::Record_List : Page::Category_List) << rows;
    }
}

// ADD keeps the typed text, then shows a blank form for the same category: Record_ID[0] of -1 and
// Record_Mode 0 mark a new record.
TEST_F(Commands, AddSavesTheOpenRecordAndClearsTheSameLayoutForANewOne)
{
    Edit_Account(QStringLiteral("kept"));
    window->action_COMMAND(QStringLiteral("ADD"));
    EXPECT_EQ(Stored_Description(), QStringLiteral("kept"));
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_EQ(Module1::Record_ID[0], -1);
    EXPECT_EQ(Module1::Record_Mode, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add NEW Record"));
    EXPECT_TRUE(Field(QStringLiteral("DESCRIPTION"))->text().isEmpty());
    EXPECT_FALSE(Module1::Record_Changed);
}

// Both a blank and a typed new record are covered. Neither is stored, no question is asked, and
// the empty category sends the window back to the category list.
TEST_F(Commands, CancelWhileAddingStoresNothingAndLeavesThePage)
{
    Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
    window->Switch_Panel(Page::Record_List, true);
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        window->action_ADD();
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
        if (typed)
            Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("dropped"));
        window->action_COMMAND(QStringLiteral("CANCEL"));
        EXPECT_EQ(window->Current_Page(), Page::Category_List) << "the category has no records";
        EXPECT_EQ(Column(QStringLiteral("SELECT count(*) FROM BANK_ACCOUNTS")), QStringList{QStringLiteral("0")});
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// Answering No keeps the typed text and the changed flag; answering Yes reloads 'old' and leaves
// the record in mode 1.
TEST_F(Commands, CancelOfAnEditAsksAndReloadsOnlyOnYes)
{
    Edit_Account(QStringLiteral("typed"));
    messages.Answer({Module1::kNo});
    window->action_CANCEL();
    EXPECT_TRUE(messages.Saw(QStringLiteral("Cancel all changes?")));
    EXPECT_EQ(Field(QStringLiteral("DESCRIPTION"))->text(), QStringLiteral("typed"));
    EXPECT_TRUE(Module1::Record_Changed);

    messages.Answer({Module1::kYes});
    window->action_CANCEL();
    EXPECT_EQ(Field(QStringLiteral("DESCRIPTION"))->text(), QStringLiteral("old"));
    EXPECT_FALSE(Module1::Record_Changed);
    EXPECT_EQ(Module1::Record_Mode, 1);

    // Nothing changed: nothing to ask, and the button is off anyway.
    messages.Clear();
    // With no change pending, CANCEL asks nothing.
    window->action_CANCEL();
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// Each medication gets one ZREF_INFO_RX row whose SUB_ID is its ID (1001 belongs to 1, 1002 to 2),
// so the delete can be seen taking only its own sub-record.
TEST_F(Commands, DeleteTakesTheRecordWithItsSubRecordsAndEndsOnAList)
{
    for (int id : {1, 2}) {
        Run(QStringLiteral("INSERT INTO MEDICATIONS (ID) VALUES(%1)").arg(id));
        Run(QStringLiteral("INSERT INTO ZREF_INFO_RX (ID, SUB_ID) VALUES(%1, %2)").arg(1000 + id).arg(id));
    }
    // With the seam reporting the delete key as held, the delete runs without raising any message,
    // whereas the next test sees "Delete Record?" asked.
    Scoped_Seam<bool()> held(Module1::Delete_Key_Held(), [] { return true; });
    Open(QStringLiteral("MEDICATIONS"), 1);
    window->action_COMMAND(QStringLiteral("DEL"));
    EXPECT_EQ(Column(QStringLiteral("SELECT ID FROM MEDICATIONS")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(Column(QStringLiteral("SELECT SUB_ID FROM ZREF_INFO_RX")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(window->Current_Page(), Page::Record_List);

    // Deleting the last remaining record empties the category, which sends the window to the
    // category list instead of the record list.
    Open(QStringLiteral("MEDICATIONS"), 2);
    window->action_COMMAND(QStringLiteral("DEL"));
    EXPECT_TRUE(Column(QStringLiteral("SELECT ID FROM MEDICATIONS")).isEmpty());
    EXPECT_EQ(window->Current_Page(), Page::Category_List) << "the category is empty now";
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// An unsaved record has nothing to delete: the category's records stay.
TEST_F(Commands, DeleteOfANewRecordOrADeclinedDeleteKeepsEveryRecord)
{
    // The first DEL is declined with No. The record is then replaced by a new one, on which
    // neither DEL nor DELETE_PRIMARY(-1) deletes anything or asks anything.
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(1)"));
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    messages.Answer({Module1::kNo});
    window->action_COMMAND(QStringLiteral("DEL"));
    EXPECT_TRUE(messages.Saw(QStringLiteral("Delete Record?")));

    window->action_ADD();
    messages.Clear();
    Scoped_Seam<bool()> held(Module1::Delete_Key_Held(), [] { return true; });
    window->action_COMMAND(QStringLiteral("DEL"));
    window->action_DELETE_PRIMARY(-1);
    EXPECT_EQ(Column(QStringLiteral("SELECT ID FROM BANK_ACCOUNTS")), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// A record deleted behind the window (by an import, say) and then deleted
// here is told, and is as gone as one deleted now: no list shows it or
// counts it any more, and nothing typed into it is left to save.
TEST_F(Commands, DeletingARecordThatIsGoneListsItNoMore)
{
    // from names where the delete is issued. on_list moves from the entry page to the record list,
    // edited types into the record first, and kept holds the IDs stored beside record 2.
    struct Case
    {
        const char* from;
        bool on_list;
        bool edited;
        QStringList kept;
    };
    const Case cases[] = {
        {"the record list", true, false, {QStringLiteral("1"), QStringLiteral("3")}},
        {"the entry page", false, false, {QStringLiteral("1"), QStringLiteral("3")}},
        {"the entry page, edited", false, true, {QStringLiteral("1"), QStringLiteral("3")}},
        {"the category's last record", true, false, {}},
    };
    // Used to read the IDs the record list shows afterwards.
    auto* list = window->findChild<RecordListPage*>();
    // Returns the count shown in the category grid cell for BANK_ACCOUNTS, or -1 if no cell names
    // it.
    const auto badge = [this] {
        auto* categories = control<FileBox>("lb_CATEGORY");
        for (int column = 0; column < categories->columnCount(); ++column) {
            for (int row = 0; row < categories->rowCount(); ++row) {
                if (CategoryCells::Table_Of(categories->item(row, column)) == QLatin1String("BANK_ACCOUNTS"))
                    return CategoryCells::Count_Of(categories->item(row, column));
            }
        }
        return -1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Run(QStringLiteral("DELETE FROM BANK_ACCOUNTS"));
        for (const QString& id : c.kept + QStringList{QStringLiteral("2")})
            Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES(%1, 'r%1')").arg(id));
        // Rebuilding the category screen makes the count reflect the rows just stored: 3 for IDs
        // 1, 2 and 3, or 1 in the last case.
        Module1::reload_category_screen = true;
        window->Switch_Panel(Page::Category_List, true);
        ASSERT_EQ(badge(), c.kept.size() + 1);
        Open(QStringLiteral("BANK_ACCOUNTS"), 2);
        if (c.on_list)
            window->action_COMMAND(QStringLiteral("PAGE"));
        if (c.edited)
            Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("typed"));
        // Record 2 vanishes behind the window's back, after it was opened.
        Run(QStringLiteral("DELETE FROM BANK_ACCOUNTS WHERE ID=2"));
        messages.Clear();
        // Two messages are expected: the confirmation, answered Yes, and the notice that the
        // record no longer exists.
        messages.Answer({Module1::kYes});
        // As Records > Delete does: the edits of the record to delete are not saved first.
        window->action_DELETE_PRIMARY(Module1::Record_ID[0]);
        EXPECT_EQ(messages.Texts().size(), 2) << messages.Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(messages.Saw(QStringLiteral("This record no longer exists.")));
        // Even the edited case is left with nothing to save.
        EXPECT_FALSE(Module1::Record_Changed);
        // With no other record left, the window goes to the category list.
        if (c.kept.isEmpty()) {
            EXPECT_EQ(window->Current_Page(), Page::Category_List);
        } else {
            EXPECT_EQ(window->Current_Page(), Page::Record_List);
            QStringList listed;
            for (int row = 0; row < list->Row_Count(); ++row)
                listed << QString::number(list->Record_ID(row));
            EXPECT_EQ(listed, c.kept);
        }
        // The count must now match what is stored, for example 2 after deleting 2 of 1, 2 and 3.
        window->Switch_Panel(Page::Category_List, false);
        EXPECT_EQ(badge(), c.kept.size());
    }
}

// Row 3 of STOCK_401K has a ZREF_INFO_401K sub-record, and a BANK_ACCOUNTS row shows that other
// categories are left alone.
TEST_F(Commands, DeleteAllEmptiesTheCategoryWithoutAskingAndKeepsTheOption)
{
    for (int id : {1, 2, 3})
        Run(QStringLiteral("INSERT INTO STOCK_401K (ID) VALUES(%1)").arg(id));
    Run(QStringLiteral("INSERT INTO ZREF_INFO_401K (ID, SUB_ID) VALUES(1001, 3)"));
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(1)"));
    Module1::Set_Current_Table({QStringLiteral("STOCK_401K"), QStringLiteral("Stocks")});
    modOPTIONS::optionCONFIRM_DELETE = true;
    // With the confirm option on, kDeleteAll still asks nothing, and the option is still on
    // afterwards.
    window->action_DELETE_PRIMARY(winMAIN::kDeleteAll);
    EXPECT_TRUE(Column(QStringLiteral("SELECT ID FROM STOCK_401K")).isEmpty());
    EXPECT_TRUE(Column(QStringLiteral("SELECT ID FROM ZREF_INFO_401K")).isEmpty());
    EXPECT_EQ(Column(QStringLiteral("SELECT ID FROM BANK_ACCOUNTS")), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(modOPTIONS::optionCONFIRM_DELETE);
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// PREF chooses the record list's columns on the record list and configures
// the categories elsewhere; WIZ chooses the printed list's columns, or its
// sort fields for the categories that print in a form of their own.
TEST_F(Commands, PrefAndWizOpenTheirChooserForTheListInQuestion)
{
    // On the record list PREF opens the column chooser over zsys_category_display. When_Shown
    // cancels each chooser as it appears.
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(1)"));
    Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
    window->Switch_Panel(Page::Record_List, true);
    When_Shown<winCOLUMNS>([](winCOLUMNS& chooser) {
        EXPECT_EQ(Module1::src_table, QStringLiteral("zsys_category_display"));
        chooser.btnCANCEL->click();
    });
    window->action_COMMAND(QStringLiteral("PREF"));

    struct Case
    {
        const char* table;
        bool sort;
    };
    // BANK_ACCOUNTS gets the column chooser, RECIPES and just_notes get the sort chooser; either
    // way src_table ends up as zsys_report.
    for (const Case& c : {Case{"BANK_ACCOUNTS", false}, Case{"RECIPES", true}, Case{"just_notes", true}}) {
        SCOPED_TRACE(c.table);
        Module1::Set_Current_Table({QString::fromLatin1(c.table), QString::fromLatin1(c.table)});
        if (c.sort)
            When_Shown<winSORT>([](winSORT& chooser) { chooser.btnCANCEL->click(); });
        else
            When_Shown<winCOLUMNS>([](winCOLUMNS& chooser) { chooser.btnCANCEL->click(); });
        window->action_COMMAND(QStringLiteral("WIZ"));
        EXPECT_EQ(Module1::src_table, QStringLiteral("zsys_report"));
    }

    // On the category list PREF opens no chooser and goes to the configuration page instead.
    window->Switch_Panel(Page::Category_List, true);
    window->action_COMMAND(QStringLiteral("PREF"));
    EXPECT_EQ(window->Current_Page(), Page::Configuration);
}
