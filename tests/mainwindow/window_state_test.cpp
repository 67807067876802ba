/*
 * Drives the main window through a table of changes and checks named controls for shown, hidden,
 * enabled or disabled. The changes are locking and unlocking on each page, opening particular
 * records, starting new ones and visiting the password lookup. The rows the cases read are
 * inserted once before the loop. Each case begins unlocked, with the icon view option off and a
 * forced switch to the category list, so it does not inherit the page or lock left by the one
 * before. Its change then runs, and each Seen entry is checked through Expect.
 */
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"

#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "mainwindow/winMAIN.h"
#include "security/LockDoors.h"
#include "security/ProgramLock.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What a control of the window is seen to be after a change.
enum class Is { Shown, Hidden, Enabled, Disabled };

struct Seen
{
    const char* name;
    int index;   // -1: not a member of an array of controls
    Is state;
};

// The window over a new database with the stock categories.
class WindowState : public Connected_Main_Window_Test
{
protected:
    // Cases leave a new record started or the icon view option on, and both are put back before
    // the base class's teardown runs.
    void TearDown() override
    {
        Module1::Set_Record_Changed(false);
        modOPTIONS::optionICON_VIEW = false;
        Connected_Main_Window_Test::TearDown();
    }

    // An ASSERT in a helper returns only from Run. The statement is streamed into the failure so
    // the broken seed row or case is named.
    static void Run(const char* sql) { ASSERT_TRUE(modDATABASE::DB_Execute(QString::fromUtf8(sql))) << sql; }

    // The record list of the category, its first row selected.
    void Record_List(const QString& table) const
    {
        Module1::Set_Current_Table({table, table});
        Module1::reload_record_screen = true;
        window->Switch_Panel(Page::Record_List, true);
    }

    // The program locked and opened again, the doors all the way out.
    void Lock_And_Unlock() const
    {
        window->Door_CLOSE();
        Open_Doors();
    }

    void Expect(const Seen& seen) const
    {
        SCOPED_TRACE(std::string(seen.name) + " " + std::to_string(seen.index));
        // isVisibleTo(window) asks whether the control would be visible once the window is, so the
        // check does not depend on the window itself being on screen.
        QWidget* widget = control(seen.name, seen.index);
        switch (seen.state) {
        case Is::Shown: EXPECT_TRUE(widget->isVisibleTo(window)); break;
        case Is::Hidden: EXPECT_FALSE(widget->isVisibleTo(window)); break;
        case Is::Enabled: EXPECT_TRUE(widget->isEnabled()); break;
        case Is::Disabled: EXPECT_FALSE(widget->isEnabled()); break;
        }
    }
};

} // namespace

// After a change the window shows the controls as the page and the record
// shown call for them, whatever the change was.
TEST_F(WindowState, FollowsThePageAndTheRecordAfterEachChange)
{
    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::vector<Seen> seen;
    };
    // The lambdas capture by reference and run only in the loop below, after the rows exist. Each
    // case lists only the controls it is about.
    const Case cases[] = {
        // Unlocking gives back the view button of the category page only.
        {"unlocked on the category list",
         [&] {
             window->Switch_Panel(Page::Category_List, true);
             Lock_And_Unlock();
         },
         {{"btnVIEW", 0, Is::Shown}, {"btnVIEW", 1, Is::Hidden}}},
        {"unlocked on the icon grid",
         [&] {
             // Set before the forced switch so the category page comes up as the icon grid. The
             // loop sets it back to false for the next case.
             modOPTIONS::optionICON_VIEW = true;
             window->Switch_Panel(Page::Category_List, true);
             Lock_And_Unlock();
         },
         {{"btnVIEW", 0, Is::Hidden}, {"btnVIEW", 1, Is::Shown}}},
        {"unlocked on the record list",
         [&] {
             Record_List(QStringLiteral("CONTACTS"));
             Lock_And_Unlock();
         },
         {{"btnVIEW", 0, Is::Hidden}, {"btnVIEW", 1, Is::Hidden}}},
        {"unlocked on the entry page",
         [&] {
             Open(QStringLiteral("CONTACTS"), 1);
             Lock_And_Unlock();
         },
         {{"btnVIEW", 0, Is::Hidden}, {"btnVIEW", 1, Is::Hidden}}},
        {"page reached while locked",
         [&] {
             // This case ends with the doors closed, and the loop's Doors_Closed check unlocks
             // before the next case.
             window->Door_CLOSE();
             window->Switch_Panel(Page::Category_List, true);
         },
         {{"btnVIEW", 0, Is::Hidden}, {"btnVIEW", 1, Is::Hidden}}},

        // The e-mail and web buttons serve the first field of their kind.
        {"contact with a second e-mail address only",
         [&] { Open(QStringLiteral("CONTACTS"), 2); },
         {{"inp_ICON_BTN", 0, Is::Disabled}, {"inp_ICON_BTN", 1, Is::Disabled}}},
        {"contact with a first e-mail address only",
         [&] { Open(QStringLiteral("CONTACTS"), 3); },
         {{"inp_ICON_BTN", 0, Is::Enabled}, {"inp_ICON_BTN", 1, Is::Enabled}}},
        {"bank account without e-mail address or web site",
         [&] { Open(QStringLiteral("BANK_ACCOUNTS"), 1); },
         {{"inp_ICON_BTN", 0, Is::Disabled}, {"inp_ICON_BTN", 1, Is::Disabled}}},
        {"bank account with a blank web site",
         [&] { Open(QStringLiteral("BANK_ACCOUNTS"), 2); },
         {{"inp_ICON_BTN", 0, Is::Enabled}, {"inp_ICON_BTN", 1, Is::Disabled}}},

        // The search box serves both record pages, whatever record the
        // entry page shows.
        {"entry page opened from the record list",
         [&] {
             Record_List(QStringLiteral("CONTACTS"));
             window->action_CURRENT_RECORD();
         },
         {{"mySpotlight", -1, Is::Shown}}},
        {"new record started on the record list",
         [&] {
             Record_List(QStringLiteral("CONTACTS"));
             window->action_ADD();
         },
         {{"mySpotlight", -1, Is::Shown}, {"btn_tool", Toolbar::FAV_ADD, Is::Disabled}}},
        {"new record that an empty category opens with",
         [&] {
             Module1::Set_Current_Table({QStringLiteral("CREDIT_CARDS"), QStringLiteral("Credit Cards")});
             window->action_COMMAND(QStringLiteral("GO"));
         },
         {{"mySpotlight", -1, Is::Shown}}},
        {"document record opened without a row of the record list",
         [&] { Open(QStringLiteral("ZDOC_PASSPORT"), 1); },
         {{"mySpotlight", -1, Is::Shown}}},

        // A record never saved cannot be kept as a favourite.
        {"new record started on the entry page",
         [&] {
             Open(QStringLiteral("CONTACTS"), 1);
             window->action_ADD();
         },
         {{"btn_tool", Toolbar::FAV_ADD, Is::Disabled}}},
        {"saved record on the entry page",
         [&] { Open(QStringLiteral("CONTACTS"), 1); },
         {{"btn_tool", Toolbar::FAV_ADD, Is::Enabled}}},

        // The strength meter serves a shown password.
        {"password lookup without any log-in",
         [&] { window->Switch_Panel(Page::Password_Lookup, true); },
         {{"pw_strength", -1, Is::Hidden}}},
        {"password lookup after the last log-in went",
         [&] {
             // A stored password gives the lookup something to show. Deleting the only row and
             // switching again checks that the meter and pw_txt 4 are hidden rather than left over
             // from the first visit.
             Run("INSERT INTO WEBSITES (ID, DESCRIPTION, PASSWORD) VALUES (1, 'shop', 'Secret#1')");
             window->Switch_Panel(Page::Password_Lookup, true);
             Run("DELETE FROM WEBSITES");
             window->Switch_Panel(Page::Password_Lookup, true);
         },
         {{"pw_strength", -1, Is::Hidden}, {"pw_txt", 4, Is::Hidden}}},
    };
    Run("INSERT INTO CONTACTS (ID, NAME) VALUES (1, 'Ann Lee')");
    // Bob has only EMAIL2 and an empty WEBSITE, and both icon buttons are expected disabled. Cy
    // fills EMAIL and WEBSITE, and both are expected enabled. So button 0 follows EMAIL and button
    // 1 WEBSITE.
    Run("INSERT INTO CONTACTS (ID, NAME, EMAIL2, WEBSITE) VALUES (2, 'Bob Ray', 'bob@example.com', '')");
    Run("INSERT INTO CONTACTS (ID, NAME, EMAIL, WEBSITE) VALUES (3, 'Cy Fox', 'cy@example.com', 'www.fox.example')");
    Run("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES (1, 'Savings')");
    // A WEBSITE of spaces is expected to count as blank: with EMAIL set, button 0 is enabled and
    // button 1 disabled.
    Run("INSERT INTO BANK_ACCOUNTS (ID, EMAIL, WEBSITE) VALUES (2, 'ann@bank.example', '   ')");
    Run("INSERT INTO ZDOC_PASSPORT (ID) VALUES (1)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (window->Doors_Closed())
            Lock_And_Unlock();
        // Reset every round because the icon grid case turns the option on.
        modOPTIONS::optionICON_VIEW = false;
        window->Switch_Panel(Page::Category_List, true);
        c.change();
        for (const Seen& seen : c.seen)
            Expect(seen);
    }
}
