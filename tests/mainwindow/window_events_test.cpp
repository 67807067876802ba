#include "support/test_environment.h"

#include "fields/controls/classImageButton.h"
#include "fields/run_state.h"
#include "mainwindow/winMAIN.h"
#include "shell/core/modOPTIONS.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace {

struct Tool_Place
{
    QRect geometry;
    bool hidden;
    bool enabled;

    bool operator==(const Tool_Place&) const = default;
};

std::vector<Tool_Place> Tool_Places(const winMAIN& window)
{
    std::vector<Tool_Place> places;
    for (int index = 0; index < 15; ++index) {
        const auto* button = window.Controls().Get<classImageButton>(QStringLiteral("btn_tool"), index);
        // Where a hidden button was left does not matter.
        places.push_back({button->isHidden() ? QRect() : button->geometry(), button->isHidden(), button->isEnabled()});
    }
    return places;
}

// The window is made fresh by each test's first Instance(), so what a test
// sets before that call is what the opening finds.
class WindowEvents : public ::testing::Test
{
protected:
    Test_Clock clock;
};

} // namespace

TEST_F(WindowEvents, OpeningShowsTheCategoryPageOfTheViewOptionWithNoCurrentRecord)
{
    for (const bool icon_view : {false, true}) {
        SCOPED_TRACE(icon_view);
        winMAIN::Reset();
        modOPTIONS::optionICON_VIEW = icon_view;
        Module1::Record_ID = {7, 9};
        Module1::Record_Pointer = 4;
        winMAIN* window = winMAIN::Instance();
        EXPECT_EQ(window->Current_Page(), icon_view ? Page::Icon_Grid : Page::Category_List);
        EXPECT_EQ(Module1::Record_ID, (std::array<int, 2>{-1, -1}));
        EXPECT_EQ(Module1::Record_Pointer, -1);
        // The idle lock has a time before the first key or click.
        EXPECT_EQ(window->Lockdown_Time(), clock.Now());
        EXPECT_TRUE(window->acceptDrops());
    }
}

// The toolbar stands as a forced switch to the first page leaves it, not
// where the buttons were made.
TEST_F(WindowEvents, OpeningLaysOutTheToolbarForTheFirstPage)
{
    winMAIN* window = winMAIN::Instance();
    const std::vector<Tool_Place> opened = Tool_Places(*window);
    window->Switch_Panel(Page::Configuration, false);
    ASSERT_NE(Tool_Places(*window), opened);
    window->Switch_Panel(Page::Category_List, true);
    EXPECT_EQ(Tool_Places(*window), opened);
}

TEST_F(WindowEvents, ActivationKeepsTheTopBelowTwiceTheScreensAvailableTop)
{
    struct Case
    {
        int top;
        int available_top;
        int expected;
    };
    for (const Case& c : {Case{10, 22, 45}, Case{-30, 22, 45}, Case{44, 22, 45}, Case{45, 22, 45}, Case{46, 22, 46},
                          Case{300, 22, 300}, Case{0, 0, 1}, Case{1, 0, 1}}) {
        EXPECT_EQ(winMAIN::Top_After_Activation(c.top, c.available_top), c.expected) << c.top << " " << c.available_top;
    }
}

// Centred in the screen's free area, which need not start at the origin; a
// screen too small keeps the frame's top left corner on it.
TEST_F(WindowEvents, TheFirstPlaceIsTheMiddleOfTheScreen)
{
    struct Case
    {
        QRect available;
        QSize frame;
        QPoint expected;
    };
    for (const Case& c : {Case{{0, 0, 1600, 1000}, {1000, 740}, {300, 130}},
                          Case{{0, 25, 1440, 875}, {1000, 740}, {220, 92}},
                          Case{{1920, 0, 2560, 1440}, {1001, 741}, {2699, 349}},
                          Case{{0, 0, 800, 600}, {1000, 740}, {0, 0}},
                          Case{{0, 30, 1200, 600}, {1000, 740}, {100, 30}}}) {
        EXPECT_EQ(winMAIN::Centred_Place(c.available, c.frame), c.expected)
            << c.available.x() << "," << c.available.y() << " " << c.available.width() << "x" << c.available.height();
    }
}

// The window opens where the middle of its screen puts it; shown again, it
// stays where it was moved.
TEST_F(WindowEvents, TheWindowIsShownFirstInTheMiddleOfItsScreen)
{
    winMAIN::Reset();
    winMAIN* window = winMAIN::Instance();
    window->show();
    const QRect available = window->screen()->availableGeometry();
    EXPECT_EQ(window->frameGeometry().topLeft(), winMAIN::Centred_Place(available, window->frameGeometry().size()));
    window->hide();
    window->move(40, 50);
    const QPoint moved = window->pos();
    window->show();
    EXPECT_EQ(window->pos(), moved);
}

// The headless platform settles a moved frame by its own reckoning, a few
// pixels either way, so the move is checked against the line, not to the pixel.
TEST_F(WindowEvents, OnActivationAWindowAboveTheLineMovesDownAndOneBelowStays)
{
    const int line = 2 * QGuiApplication::primaryScreen()->availableGeometry().top() + 1;
    struct Case
    {
        int offset;   // of the frame from the line
        bool moves;
    };
    for (const Case& c : {Case{-40, true}, Case{60, false}}) {
        SCOPED_TRACE(c.offset);
        winMAIN::Reset();
        winMAIN* window = winMAIN::Instance();
        window->show();
        window->move(120, line + c.offset);
        const QRect before = window->geometry();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        if (c.moves)
            EXPECT_GE(window->geometry().top(), line);
        else
            EXPECT_EQ(window->geometry(), before);
        EXPECT_EQ(window->geometry().left(), before.left());
    }
}

TEST_F(WindowEvents, BelowTheTopStripTheWindowIsFilledWithTheGroundColour)
{
    winMAIN* window = winMAIN::Instance();
    // Without the pages and the banner over it, the content's own ground shows.
    window->Controls().Get<QWidget>(QStringLiteral("PagePanel1"))->hide();
    window->Controls().Get<QWidget>(QStringLiteral("canvas_page_top"))->hide();
    for (const QColor& ground : {QColor(12, 200, 90), QColor(250, 20, 140)}) {
        modOPTIONS::optionSKIN_BGCOLOR = ground;
        const QImage content = window->centralWidget()->grab().toImage();
        for (const QPoint& at : {QPoint(0, 56), QPoint(500, 400), QPoint(999, 696)})
            EXPECT_EQ(content.pixelColor(at), ground) << at.x() << "," << at.y();
        EXPECT_NE(content.pixelColor(999, 55), ground);
    }
}

TEST_F(WindowEvents, AClickOnTheWindowRestartsTheIdleTime)
{
    modOPTIONS::optionLockDown = 5;
    winMAIN* window = winMAIN::Instance();
    window->show();
    clock.Advance(90 * 1000);
    QTest::mouseClick(window->centralWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(998, 695));
    EXPECT_EQ(window->Lockdown_Time(), clock.Now().addSecs(300));
}
