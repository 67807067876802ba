/*
 * Tests the real main window locked through the lockdown menu item, once over a plain and once
 * over an encrypted database, chosen by the bool parameter. The fixture connects, sets the key as
 * the lock panel would, stores one contact and shows the contacts' list with the focus in the
 * search field. State() collects what a stranger could change or learn: search text, page, record,
 * changed flag, stored rows and other visible windows, so a test compares it before, during and
 * after the lock. One test aims keys, shortcuts and clicks at the panel and everything around it;
 * the other checks that only File and Quit are offered and that quitting stores nothing unsaved.
 */
#include "support/widgets/lock_panel_script.h"
#include "support/widgets/main_window_test.h"

#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "recordscreen/RecordEntryPage.h"
#include "security/LockDoors.h"
#include "security/PanelLock.h"
#include "security/ProgramLock.h"
#include "shell/MenuBar1.h"
#include "shell/core/App.h"
#include "store/SQLiteDatabase.h"
#include "store/database_key.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <array>

namespace {

using Script = Lock_Panel_Script;

// The same key encrypts the file in SetUp, unlocks the panel in Owner and reopens the file to
// check what was stored.
const QString kKey = QStringLiteral("Secret");

// What a stranger at the locked window could change or learn.
struct Window_State
{
    QString search_text;
    Page page = Page::Category_List;
    // Filled from Module1::Record_ID.
    std::array<int, 2> record{};
    bool record_changed = false;
    QStringList stored;
    // Class names of other visible top-level windows, so a dialog opened by a key that slipped
    // past the panel shows up as a difference.
    QStringList other_windows;

    // Defaulted equality compares every field, so one EXPECT_EQ compares whole states.
    bool operator==(const Window_State&) const = default;
};

// Lets gtest print a state when a comparison fails; only the first record value is printed.
void PrintTo(const Window_State& state, std::ostream* os)
{
    *os << state.search_text.toStdString() << " page " << state.page << " record " << state.record[0] << " changed "
        << state.record_changed << " [" << state.stored.join(QLatin1Char(',')).toStdString() << "] windows ["
        << state.other_windows.join(QLatin1Char(',')).toStdString() << "]";
}

// The real window over a database with one contact, plain or encrypted,
// showing the contacts' list with the focus in the search field.
class LockedWindow : public Connected_Main_Window_Test, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        // As the lock panel leaves the key in force when it opens the file.
        if (GetParam()) {
            // Encrypts the connected file and leaves kKey in force.
            ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(kKey));
        } else {
            // A plain file leaves the answer a click gives as the key.
            modCRYPTO::Cypher_Key = modCRYPTO::kPlainDatabaseAnswer;
        }
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES(5, 'Alice Smith')")));
        window->show();
        Open_Doors();
        window->activateWindow();
        // The window has to be active, or the simulated keys and focus below would not reach it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        window->Switch_Panel(Page::Record_List, true);
        // The focus starts in the search field, so the lock must take it away from there.
        search()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(search()->hasFocus());
    }

    QLineEdit* search() const { return control<QLineEdit>("SRCHText"); }
    Panel_Lock& panel() const { return window->Lock().Panel_Lock1(); }

    // Unlocks as the owner does.
    Script::Step Owner() const { return GetParam() ? Script::Type(kKey) : Script::Click(); }

    Window_State State() const
    {
        Window_State state{search()->text(), window->Current_Page(), Module1::Record_ID, Module1::Record_Changed, {}, {}};
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select(QStringLiteral("SELECT ID, NAME FROM CONTACTS ORDER BY ID"), rs));
        // A failed select leaves rs empty and the loop reads no rows.
        for (; rs && !rs->EOF_(); rs->MoveNext())
            state.stored << rs->IdxField(0).StringValue() + QLatin1Char('|') + rs->IdxField(1).StringValue();
        // Tooltips are skipped, as hovering under the clicks can raise them without any dialog
        // opening.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window && top->isVisible() && top->windowType() != Qt::ToolTip)
                state.other_windows << QString::fromLatin1(top->metaObject()->className());
        return state;
    }

    // Where the focus is, as far as the window is concerned: none, or a
    // control of the lock panel.
    bool Focus_In_Panel() const
    {
        QWidget* focus = QApplication::focusWidget();
        // True with no focus, with the focus in another window, or on a control inside the panel.
        return !focus || focus->window() != window || panel().isAncestorOf(focus);
    }
};

// Tab, Shift-Tab, Return and typing, at the panel and at every control
// around it, every shortcut of the menus but Quit, and clicks on the top
// strip and the list: none of them reaches past the panel, and the window
// opens as it was locked.
TEST_P(LockedWindow, NothingOutsideThePanelTakesAKeyAClickOrTheFocus)
{
    QStringList chosen;
    QList<QKeySequence> shortcuts;
    // Every menu action records its name when triggered, and its shortcut is collected unless it
    // is Quit, which would end the program.
    for (QAction* item : MenuBar1::Bar()->findChildren<QAction*>()) {
        QObject::connect(item, &QAction::triggered, item, [&chosen, item] { chosen << item->objectName(); });
        if (!item->shortcut().isEmpty() && item->objectName() != QLatin1String("FileQuit"))
            shortcuts << item->shortcut();
    }
    // At least ten shortcuts, so the check below is not vacuous.
    ASSERT_GE(shortcuts.size(), 10);
    auto* list = control<QTableView>("lb_SELECT");
    const Window_State before = State();
    ASSERT_EQ(before.page, Page::Record_List);
    ASSERT_EQ(list->model()->rowCount(), 1);

    bool focus_kept = true;
    // Sends the key to whatever has the focus, or to the window when nothing does, then checks
    // that the focus is still within the panel.
    const auto at_focus = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : static_cast<QWidget*>(window), key, modifiers);
        focus_kept = focus_kept && Focus_In_Panel();
    };
    // The first step does all the probing and leaves the panel asking; the second, Owner(),
    // unlocks it.
    Script script(window->Lock(), {[&](Panel_Lock& locked) {
                                       focus_kept = Focus_In_Panel();
                                       // Three rounds of Tab and Shift-Tab cycle past every
                                       // control of the panel.
                                       for (int round = 0; round < 3; ++round) {
                                           at_focus(Qt::Key_Tab);
                                           at_focus(Qt::Key_Backtab, Qt::ShiftModifier);
                                       }
                                       at_focus(Qt::Key_Return);
                                       at_focus(Qt::Key_Enter);
                                       at_focus(Qt::Key_G, Qt::ControlModifier);
                                       for (const QKeySequence& shortcut : std::as_const(shortcuts)) {
                                           QWidget* focus = QApplication::focusWidget();
                                           QTest::keySequence(focus ? focus : static_cast<QWidget*>(window), shortcut);
                                           focus_kept = focus_kept && Focus_In_Panel();
                                       }
                                       // These keys go straight to controls outside the panel
                                       // rather than to the focus.
                                       for (QWidget* outside : {static_cast<QWidget*>(search()), list->viewport(),
                                                                static_cast<QWidget*>(window)}) {
                                           QTest::keyClicks(outside, QStringLiteral("Alice"));
                                           for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
                                               QTest::keyClick(outside, key);
                                           QTest::keyClick(outside, Qt::Key_G, Qt::ControlModifier);
                                           focus_kept = focus_kept && Focus_In_Panel();
                                       }
                                       QTest::mouseClick(search(), Qt::LeftButton);
                                       QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                                          list->visualRect(list->model()->index(0, 0)).center());
                                       // Clicks the first fifteen tools and both view buttons.
                                       for (int index = 0; index < 15; ++index)
                                           QTest::mouseClick(tool(index), Qt::LeftButton);
                                       for (int index = 0; index < 2; ++index)
                                           QTest::mouseClick(control("btnVIEW", index), Qt::LeftButton);
                                       focus_kept = focus_kept && Focus_In_Panel();
                                       // Checked inside the step, while the window is still
                                       // locked.
                                       EXPECT_TRUE(window->Doors_Closed());
                                       EXPECT_EQ(State(), before);
                                       // Typing aimed elsewhere may have landed in the password
                                       // field; clearing it lets the owner's answer start empty.
                                       locked.inpPW()->clear();
                                   },
                                   Owner()});

    MenuBar1::Item(QStringLiteral("menu_LOCKDOWN"))->trigger();
    // Not running out means the owner's step was reached and unlocked the panel; one cue for each
    // of the two steps.
    EXPECT_FALSE(script.ran_out);
    EXPECT_EQ(script.cues.size(), 2);
    EXPECT_TRUE(focus_kept);
    // Only the lockdown item itself fired, so no shortcut reached a menu action.
    EXPECT_EQ(chosen, QStringList{QStringLiteral("menu_LOCKDOWN")});
    EXPECT_FALSE(window->Doors_Closed());
    EXPECT_EQ(State(), before);
    // No message was raised; on failure the texts are printed.
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// Quit stays within reach of the locked window, alone in its menu; quitting
// there writes nothing that was not stored before the lock.
TEST_P(LockedWindow, QuitIsTheOneThingTheLockedWindowOffers)
{
    // Opens contact 5 and types after its name, so an unsaved change is pending when the lock
    // comes.
    Open(QStringLiteral("CONTACTS"), 5);
    auto* name = control<myTextField>("inp_TEXT", 0);
    ASSERT_EQ(name->text(), QStringLiteral("Alice Smith"));
    name->setFocus(Qt::MouseFocusReason);
    // Moves the cursor to the end without selecting, so the typing appends to the name.
    name->end(false);
    QTest::keyClicks(name, QStringLiteral(" typed before the lock"));
    ASSERT_TRUE(Module1::Record_Changed);

    QStringList offered;
    Script script(window->Lock(), {[&](Panel_Lock& locked) {
                      for (QAction* item : MenuBar1::Bar()->actions())
                          if (item->isVisible())
                              offered << item->objectName();
                      // As the File menu opens, its items are not brought back.
                      QMenu* file = MenuBar1::Item(QStringLiteral("menuFILE"))->menu();
                      file->popup(QPoint());
                      file->hide();
                      for (QAction* item : file->actions())
                          if (item->isVisible())
                              offered << item->objectName() + (item->isEnabled() ? QString() : QStringLiteral(" off"));
                      QWidget* focus = QApplication::focusWidget();
                      // Control-Q goes to the focus, or to the panel when nothing has it.
                      QTest::keyClick(focus ? focus : static_cast<QWidget*>(&locked), Qt::Key_Q, Qt::ControlModifier);
                  }});
    MenuBar1::Item(QStringLiteral("menu_LOCKDOWN"))->trigger();
    // The window went before Control came up; let it up, or the tests after
    // this one would see it held.
    QTest::keyRelease(window, Qt::Key_Control);

    // Only the File menu and Quit in it are offered.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("menuFILE"), QStringLiteral("FileQuit")}));
    EXPECT_FALSE(script.ran_out);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(App::Quit_Requested());
    // Opens the file with a separate connection, with the key or none, to read what was really
    // stored.
    SQLiteDatabase stored;
    stored.DatabaseFile = modDATABASE::Path_to_Database();
    stored.EncryptionKey = GetParam() ? kKey : QString();
    ASSERT_TRUE(stored.Connect());
    auto rs = stored.SQLSelect(QStringLiteral("SELECT NAME FROM CONTACTS WHERE ID=5"));
    ASSERT_TRUE(rs && !rs->EOF_());
    // The text typed before the lock was not written.
    EXPECT_EQ(rs->IdxField(0).StringValue(), QStringLiteral("Alice Smith"));
    stored.Close();
}

// Runs every test with false for the plain file and true for the encrypted one.
INSTANTIATE_TEST_SUITE_P(PlainAndEncrypted, LockedWindow, ::testing::Bool());

} // namespace
