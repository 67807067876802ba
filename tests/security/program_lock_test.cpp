/*
 * Tests the program lock that lays two doors and a password panel over a window's surface and
 * tells a host which menus, pages, view buttons and title to show. Recording_Host keeps the last
 * of each request, and Test_Clock lets the tests advance time for the idle lockdown without
 * waiting. Lock_Panel_Script answers each question the panel asks in turn, records the placeholder
 * of each in cues and sets ran_out when a question finds no answer left. Door movement is stepped
 * by calling timer_door_Action and idle checks by calling TimerLockdown_Action directly, so the
 * tests decide when each timer fires. Opened sets the encryption flag and key as an opened
 * database would.
 */
#include "support/widgets/lock_panel_script.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/state_events.h"
#include "security/LockDoors.h"
#include "security/LockHost.h"
#include "security/ProgramLock.h"
#include "shell/core/App.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"

#include <QDialog>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using Script = Lock_Panel_Script;

// Stands in for the main window: remembers what the lock asked of it.
class Recording_Host : public Lock_Host
{
public:
    // Each override stores only the latest request, so a test sees the state the lock left behind,
    // not the sequence of calls.
    void set_menu(bool show) override { menus = show; }
    void Show_Pages(bool show) override { pages = show; }
    void Show_View_Buttons(bool show) override { view_buttons = show; }
    void Show_Lock_Title(const QString& text) override { title = text; }

    // These start true, as for a shown window, so a false proves the lock turned each off.
    bool menus = true;
    bool pages = true;
    bool view_buttons = true;
    QString title;
};

// A window of the designed size with the lock laid over its content.
class ProgramLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With this size the closed doors are two halves of 348 rows, and the 430-wide panel sits
        // at x 285, centred in the 1000 width.
        window.resize(1000, 697);
        surface->setFixedSize(1000, 697);
        // Built on the surface before the window is shown; surface is a child of window and goes
        // with it.
        lock = new Program_Lock(host, *surface);
        window.show();
    }

    // A program whose database was opened: plain, or encrypted with the key.
    static void Opened(const QString& key)
    {
        // Anything but the fixed plain answer counts as encrypted, an empty key included, which
        // WhatHoldsTheLockBack uses for a database with no key in force.
        modDATABASE::Database_Is_Encrypted = key != modCRYPTO::kPlainDatabaseAnswer;
        modCRYPTO::Cypher_Key = key;
    }

    // Door 0 is the upper door and 1 the lower one.
    QPoint Top(int door) const { return lock->Doors().TheDoor(door).pos(); }

    // Calls the door step directly, so the movement does not wait on a timer.
    void Steps(int count)
    {
        for (int step = 0; step < count; ++step)
            lock->timer_door_Action();
    }

    // Members are built in this order, and surface is made from window in its initializer, so
    // window has to be declared before it.
    Test_Clock clock;
    Recording_Host host;
    QWidget window;
    QWidget* surface = new QWidget(&window);
    Program_Lock* lock = nullptr;
};

} // namespace

TEST_F(ProgramLockTest, ClosedDoorsCoverTheWindowInTwoHalves)
{
    lock->Door_CLOSE();
    // Two halves of 348 rows, together 696 of the window's 697.
    EXPECT_EQ(lock->Doors().TheDoor(0).geometry(), QRect(0, 0, 1000, 348));
    EXPECT_EQ(lock->Doors().TheDoor(1).geometry(), QRect(0, 348, 1000, 348));
    EXPECT_TRUE(lock->Doors_Closed());
    EXPECT_FALSE(host.menus);
    EXPECT_FALSE(host.pages);
    EXPECT_FALSE(host.view_buttons);
    EXPECT_EQ(host.title, QStringLiteral("Program is Locked"));
    EXPECT_EQ(lock->Panel_Lock1().geometry(), QRect(285, 310, 430, 74));
}

// Behind closed doors a control of the surface takes no key, click or
// focus; the panel's own controls keep Tab among themselves; open doors give
// everything back.
TEST_F(ProgramLockTest, ClosedDoorsKeepEveryKeyClickAndFocusFromTheControlsAround)
{
    // Encrypted, so the panel asks for the password and the script has to type it.
    Opened(QStringLiteral("Secret"));
    auto* field = new QLineEdit(surface);
    field->setGeometry(10, 10, 100, 20);
    field->show();
    // Without an active window setFocus would give no focus at all, and the checks after locking
    // would pass for the wrong reason.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());

    lock->Door_CLOSE();
    EXPECT_FALSE(field->hasFocus());
    field->setFocus();
    EXPECT_FALSE(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("typed"));
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(field->hasFocus());

    Script script(*lock, {[&](Panel_Lock& panel) {
                      EXPECT_TRUE(panel.inpPW()->hasFocus());
                      for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
                          QTest::keyClick(QApplication::focusWidget(), key);
                          EXPECT_TRUE(panel.isAncestorOf(QApplication::focusWidget()));
                      }
                      EXPECT_TRUE(panel.pbOk()->hasFocus());
                      // Type gives an answer function, called here with the panel to enter the
                      // right key and end the question.
                      Script::Type(QStringLiteral("Secret"))(panel);
                  }});
    // Returns once the script has answered, with the key as typed.
    ASSERT_EQ(lock->Get_DB_Password(), QStringLiteral("Secret"));
    // Keys and focus reach the field again only after Door_OPEN.
    lock->Door_OPEN();
    QTest::keyClicks(field, QStringLiteral("typed"));
    EXPECT_EQ(field->text(), QStringLiteral("typed"));
    field->setFocus();
    EXPECT_TRUE(field->hasFocus());
}

// Ten pixels a step, the upper door up and the lower one down, until the
// upper door has left the window after 35 steps.
TEST_F(ProgramLockTest, TheDoorsSlideApartTenPixelsAStep)
{
    // Each frame starts again from closed doors: after n steps the upper door is at -10n and the
    // lower at 348 + 10n, so at step 35 the upper one is at -350, past its 348 rows, and the
    // opening stops there.
    const struct
    {
        int steps;
        int upper, lower;
        bool opening;
    } frames[] = {{1, -10, 358, true}, {17, -170, 518, true}, {34, -340, 688, true}, {35, -350, 698, false}};
    for (const auto& frame : frames) {
        lock->Door_CLOSE();
        lock->Door_OPEN();
        EXPECT_TRUE(lock->Doors().Opening());
        Steps(frame.steps);
        EXPECT_EQ(Top(0), QPoint(0, frame.upper)) << frame.steps;
        EXPECT_EQ(Top(1), QPoint(0, frame.lower)) << frame.steps;
        EXPECT_EQ(lock->Doors().Opening(), frame.opening) << frame.steps;
        EXPECT_EQ(host.view_buttons, !frame.opening) << frame.steps;
    }
}

TEST_F(ProgramLockTest, OpeningShowsThePagesAtOnceAndTheViewButtonsAtTheEnd)
{
    lock->Door_CLOSE();
    lock->Door_OPEN();
    EXPECT_FALSE(lock->Doors_Closed());
    EXPECT_TRUE(host.menus);
    EXPECT_TRUE(host.title.isEmpty());
    EXPECT_FALSE(lock->Panel_Lock1().isVisible());
    // Pages wait for the first step, not for Door_OPEN itself.
    EXPECT_FALSE(host.pages);
    Steps(1);
    EXPECT_TRUE(host.pages);
    EXPECT_FALSE(host.view_buttons);
    Steps(34);
    EXPECT_TRUE(host.view_buttons);
    // Open doors stay shown, outside the window.
    EXPECT_TRUE(lock->Doors().TheDoor(0).isVisible());
    EXPECT_TRUE(lock->Doors().TheDoor(1).isVisible());
}

TEST_F(ProgramLockTest, OpeningOpenDoorsTakesOneStep)
{
    lock->Door_CLOSE();
    lock->Door_OPEN();
    Steps(35);
    // A second Door_OPEN on open doors starts a new opening; one step moves the upper door 10
    // further, from -350 to -360, and ends it.
    lock->Door_OPEN();
    Steps(1);
    EXPECT_FALSE(lock->Doors().Opening());
    EXPECT_EQ(Top(0), QPoint(0, -360));
}

TEST_F(ProgramLockTest, ALockWhileTheDoorsOpenPutsThemBackAtOnce)
{
    lock->Door_CLOSE();
    lock->Door_OPEN();
    Steps(5);
    // Closing mid-opening stops the opening and puts both doors back at 0 and 348 straight away.
    lock->Door_CLOSE();
    EXPECT_FALSE(lock->Doors().Opening());
    EXPECT_EQ(Top(0), QPoint(0, 0));
    EXPECT_EQ(Top(1), QPoint(0, 348));
}

TEST_F(ProgramLockTest, TheIdleCheckLocksOnceTheIdleTimeHasPassed)
{
    Opened(modCRYPTO::kPlainDatabaseAnswer);
    // Fifteen minutes, counted by Reset_Lockdown from the test clock's now.
    modOPTIONS::optionLockDown = 15;
    lock->Reset_Lockdown();
    bool locked_while_asking = false;
    Script script(*lock, {[&](Panel_Lock& panel) {
                      locked_while_asking = lock->Doors_Closed() && !lock->TimerLockdown().isActive()
                                            && host.title == QStringLiteral("Program is Locked") && !host.menus;
                      Script::Click()(panel);
                  }});

    // One second short of 15 minutes the check must not lock; the next second reaches the limit.
    clock.Advance((15 * 60 - 1) * 1000);
    lock->TimerLockdown_Action();
    EXPECT_TRUE(script.cues.isEmpty());
    EXPECT_FALSE(lock->Doors_Closed());

    clock.Advance(1000);
    lock->TimerLockdown_Action();
    // The plain database asks with Click Button to Open and the scripted click answers at once, so
    // the doors are already opening when the check returns.
    EXPECT_EQ(script.cues, QStringList{QStringLiteral("Click Button to Open")});
    EXPECT_TRUE(locked_while_asking);
    EXPECT_FALSE(lock->Doors_Closed());
    EXPECT_TRUE(lock->Doors().Opening());
    EXPECT_TRUE(lock->TimerLockdown().isActive());
    // After the unlock the next lockdown is set 15 minutes from the clock's now.
    EXPECT_EQ(lock->Lockdown_Time(), clock.Now().addSecs(15 * 60));
}

// The idle lock needs the option and a key in force; Lock Program needs
// only the key.
TEST_F(ProgramLockTest, WhatHoldsTheLockBack)
{
    // Zero minutes turn the idle lock off and an empty key means no key in force; force calls
    // lockdown_program as Lock Program does, otherwise the idle check runs.
    const struct
    {
        int minutes;
        QString key;
        bool force;
        bool locks;
    } cases[] = {
        {0, modCRYPTO::kPlainDatabaseAnswer, false, false},
        {0, modCRYPTO::kPlainDatabaseAnswer, true, true},
        {5, QString(), false, false},
        {5, QString(), true, false},
        {5, QStringLiteral("Secret"), false, true},
    };
    for (const auto& c : cases) {
        Opened(c.key);
        modOPTIONS::optionLockDown = c.minutes;
        // A whole day passes each time, far beyond any idle limit, so only the option and the key
        // decide.
        clock.Advance(24 * 3600 * 1000);
        // Two answers cover both prompts: the key for an encrypted database and a click for a
        // plain one.
        Script script(*lock, {Script::Type(QStringLiteral("Secret")), Script::Click()});
        if (c.force)
            lock->lockdown_program(true, true);
        else
            lock->TimerLockdown_Action();
        EXPECT_EQ(!script.cues.isEmpty(), c.locks) << c.minutes << " " << c.key.toStdString() << " " << c.force;
        // Whether or not it locked, the doors end open.
        EXPECT_FALSE(lock->Doors_Closed());
    }
}

TEST_F(ProgramLockTest, OnlyTheExactKeyOpensAnEncryptedDatabase)
{
    Opened(QStringLiteral("Secret"));
    // Wrong letter case twice: each is refused and the field emptied before the next question, so
    // three cues mean three questions.
    Script script(*lock, {Script::Type(QStringLiteral("secret")), Script::Type(QStringLiteral("SECRET")),
                          [&](Panel_Lock& panel) {
                              EXPECT_TRUE(lock->Doors_Closed());
                              EXPECT_TRUE(panel.inpPW()->text().isEmpty());
                              Script::Type(QStringLiteral("Secret"))(panel);
                          }});
    lock->lockdown_program(true, true);
    EXPECT_EQ(script.cues, QStringList(3, QStringLiteral("Enter Your Password")));
    EXPECT_FALSE(script.ran_out);
    EXPECT_FALSE(lock->Doors_Closed());
    // The accepted key is left in Temp_Cypher_Key.
    EXPECT_EQ(modCRYPTO::Temp_Cypher_Key, QStringLiteral("Secret"));
}

TEST_F(ProgramLockTest, KeysAndClicksAnywhereRestartTheIdleTime)
{
    Opened(modCRYPTO::kPlainDatabaseAnswer);
    modOPTIONS::optionLockDown = 1;
    // A separate dialog takes the activity, showing that keys and clicks count wherever they land
    // in the program.
    QDialog dialog;
    // Should the lock engage after all, nobody answers and the window closes.
    Script nobody(*lock, {});
    const std::function<void()> activities[] = {
        [&] { QTest::keyClick(&dialog, Qt::Key_A); },
        [&] { QTest::mouseClick(&dialog, Qt::LeftButton); },
        [] { Q_EMIT Module1::Events().User_Activity(); },
    };
    for (const auto& activity : activities) {
        lock->Reset_Lockdown();
        // Fifty seconds into the 60-second limit the activity sets the lock time 60 seconds from
        // now, so 30 seconds later, 80 after the reset, the check still finds the program in use.
        clock.Advance(50 * 1000);
        activity();
        EXPECT_EQ(lock->Lockdown_Time(), clock.Now().addSecs(60));
        clock.Advance(30 * 1000);
        lock->TimerLockdown_Action();
        EXPECT_FALSE(lock->Doors_Closed());
    }
    // ran_out stays false only if no pass asked a question.
    EXPECT_FALSE(nobody.ran_out);
}

// A question already waiting on the panel (the database's, at start) is not
// taken over by the idle check.
TEST_F(ProgramLockTest, TheIdleCheckLeavesAWaitingQuestionAlone)
{
    Opened(QStringLiteral("Secret"));
    modOPTIONS::optionLockDown = 1;
    lock->Reset_Lockdown();
    // Five minutes pass inside the question, well past the one-minute limit, yet the idle check
    // neither closes the doors nor stops its timer.
    Script script(*lock, {[&](Panel_Lock& panel) {
                      clock.Advance(5 * 60 * 1000);
                      lock->TimerLockdown_Action();
                      EXPECT_FALSE(lock->Doors_Closed());
                      EXPECT_TRUE(lock->TimerLockdown().isActive());
                      Script::Type(QStringLiteral("typed"))(panel);
                  }});
    // The answer goes back to Get_DB_Password, which asked the single question.
    EXPECT_EQ(lock->Get_DB_Password(), QStringLiteral("typed"));
    EXPECT_EQ(script.cues.size(), 1);
    // An empty title shows the waiting question was not turned into a lock.
    EXPECT_TRUE(host.title.isEmpty());
}

// The wait ends with the window and leaves no event loop behind; a quit
// already asked for asks nothing.
TEST_F(ProgramLockTest, TheWaitEndsWhenTheWindowClosesOrTheProgramQuits)
{
    Opened(QStringLiteral("Secret"));
    {
        // An empty script gives no answer, and ran_out records that the question went unanswered.
        Script script(*lock, {});
        lock->lockdown_program(true, true);
        EXPECT_TRUE(script.ran_out);
    }
    // No nested event loop remains after lockdown_program returns.
    EXPECT_EQ(QThread::currentThread()->loopLevel(), 0);
    EXPECT_FALSE(lock->Prompt_Waiting());
    EXPECT_TRUE(lock->Doors_Closed());
    EXPECT_FALSE(lock->TimerLockdown().isActive());

    window.show();
    // With a quit already asked for, Get_DB_Password returns an empty text and the script is never
    // asked.
    App::Quit(0);
    Script nobody(*lock, {});
    EXPECT_TRUE(lock->Get_DB_Password().isEmpty());
    EXPECT_FALSE(nobody.ran_out);
}

// While locked no other window of the program shows; a modal dialog comes
// back still waiting for its own answer.
TEST_F(ProgramLockTest, OtherWindowsHideWhileLockedAndComeBackAfter)
{
    Opened(modCRYPTO::kPlainDatabaseAnswer);
    modOPTIONS::optionLockDown = 1;
    lock->Reset_Lockdown();
    QWidget other;
    other.show();
    QDialog dialog(&window);
    bool hidden_while_locked = false;
    Script script(*lock, {[&](Panel_Lock& panel) {
                      // Checked while the panel asks: both windows hidden and no modal window
                      // active.
                      hidden_while_locked = !dialog.isVisible() && !other.isVisible()
                                            && QGuiApplication::modalWindow() == nullptr;
                      Script::Click()(panel);
                  }});
    bool shown_after = false;
    // The lock is set off from inside dialog.exec, so it runs while a modal loop waits; the second
    // single shot ends that loop afterwards with 7.
    QTimer::singleShot(0, &dialog, [&] {
        clock.Advance(2 * 60 * 1000);
        lock->TimerLockdown_Action();
        shown_after = dialog.isVisible() && other.isVisible();
        // Answered later, by a dialog still waiting for it.
        QTimer::singleShot(0, &dialog, [&] { dialog.done(7); });
    });
    // Seven coming back from exec proves the dialog's own loop outlived the lock.
    EXPECT_EQ(dialog.exec(), 7);
    EXPECT_EQ(script.cues.size(), 1);
    EXPECT_TRUE(hidden_while_locked);
    EXPECT_TRUE(shown_after);
}

TEST_F(ProgramLockTest, LooksLockedWithThePanelAsking)
{
    Opened(QStringLiteral("Secret"));
    QImage picture;
    Script script(*lock, {[&](Panel_Lock& panel) {
                      // Three letters typed so the snapshot shows the masked field mid-entry.
                      QTest::keyClicks(panel.inpPW(), QStringLiteral("abc"));
                      picture = Snapshot(window, QStringLiteral("program_locked_asking"));
                      Script::Type(QStringLiteral("Secret"))(panel);
                  }});
    lock->lockdown_program(true, true);
    ASSERT_FALSE(picture.isNull());
    // Away from the panel the doors show their picture, row for row.
    const QImage doors = Pictures::blast_doors();
    // Two points, near the top left and the lower right, away from the centred panel.
    for (const QPoint at : {QPoint(100, 100), QPoint(900, 600)})
        EXPECT_EQ(picture.pixel(at), doors.pixel(at)) << at.x() << "," << at.y();
}
