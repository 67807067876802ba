/*
 * Takes pictures of the main window for a person to look at and checks what each one shows. The
 * fixture holds the shared window and its page stack, PagePanel1, and removes the config file
 * after each test. One test connects a new database and opens the doors on the category page; one
 * switches through every page and checks that only that page is visible; one checks the colours of
 * the completion notice over a page.
 */
#include "support/test_environment.h"
#include "support/widgets/widget_snapshots.h"

#include "mainwindow/winMAIN.h"
#include "security/ProgramLock.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Pictures of the window for a person to look at (tools/look-at-main-window.sh
// takes them under a real X server); each test also checks what it shows.
namespace {

class MainWindowLook : public ::testing::Test
{
protected:
    void TearDown() override { QFile::remove(modOPTIONS::Config_File()); }

    winMAIN* window = winMAIN::Instance();
    // Looked up once per test through the window's control registry.
    QStackedWidget* pages = window->Controls().Get<QStackedWidget>(QStringLiteral("PagePanel1"));
};

} // namespace

TEST_F(MainWindowLook, OpensOnTheCategoryPageOnceTheDatabaseIsConnected)
{
    QTemporaryDir folder;
    MessageRecorder messages;
    modOPTIONS::optionDatabasePath = folder.path();
    // Connects to a new file in the empty folder; it is expected to be unencrypted below.
    ASSERT_TRUE(modDATABASE::DB_Connect());
    window->show();
    window->Door_CLOSE();
    window->Switch_Panel(Page::Category_List, true);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Select a Category [List View]"));
    // Calling timer_door_Action 35 times drives the doors fully open without waiting for their
    // timer.
    window->Door_OPEN();
    // The doors slide apart in 35 steps of their timer.
    for (int step = 0; step < 35; ++step)
        window->Lock().timer_door_Action();

    Snapshot(*window, QStringLiteral("main_window_connected"));
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
    EXPECT_TRUE(window->Controls().Get<QWidget>(QStringLiteral("lb_CATEGORY"))->isVisible());
    EXPECT_TRUE(window->Controls().Get<QWidget>(QStringLiteral("canvasLogo"))->isVisible());
    EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
    // The top strip is hidden on the category page.
    EXPECT_FALSE(window->Controls().Get<QWidget>(QStringLiteral("canvas_page_top"))->isVisible());
    EXPECT_FALSE(window->Doors_Closed());
}

TEST_F(MainWindowLook, ShowsOnePageAtATime)
{
    window->show();
    // As at every start: locked, then opened.
    window->Door_CLOSE();
    window->Door_OPEN();
    for (int step = 0; step < 35; ++step)
        window->Lock().timer_door_Action();
    for (int page = 0; page < pages->count(); ++page) {
        // Each stack index is cast to a Page; after switching to page 2, only widget 2 may be
        // visible.
        window->Switch_Panel(static_cast<Page>(page), true);
        Snapshot(*window, QStringLiteral("main_window_page_%1").arg(page));
        for (int other = 0; other < pages->count(); ++other)
            EXPECT_EQ(pages->widget(other)->isVisible(), other == page) << page << " " << other;
    }
}

// The notice's ground is dark grey in its middle, the window's around it.
TEST_F(MainWindowLook, TheCompletionNoticeStandsOverThePage)
{
    window->show();
    // Sets page 3 directly on the stack, without Switch_Panel.
    pages->setCurrentIndex(3);
    window->Task_Complete(QStringLiteral("Export Complete"));
    const QImage picture = Snapshot(*window->centralWidget(), QStringLiteral("main_window_notice"));
    const QRect notice = window->Controls().Get<QWidget>(QStringLiteral("msg_complete"))->geometry();
    // Sampled half the notice's height in from its left edge and 3 pixels down: for a notice 40
    // high at left 100 that is x 120, inside the dark grey; the point one pixel in from the corner
    // must show the window's colour instead.
    EXPECT_EQ(picture.pixelColor(notice.left() + notice.height() / 2, notice.top() + 3), QColor(0x3B, 0x3B, 0x3B));
    EXPECT_NE(picture.pixelColor(notice.left() + 1, notice.top() + 1), QColor(0x3B, 0x3B, 0x3B));
}
