#include "support/test_environment.h"
#include "support/widgets/widget_snapshots.h"

#include "shell/IdentityTexts.h"
#include "shell/core/version.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/winSPLASH.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// One expected label: its object name, rectangle in window coordinates, font pixel size and style,
// compared field by field in the layout loop.
struct Splash_Control
{
    const char* name;
    QRect place;
    int pixel_size;
    bool bold;
    bool italic;
};

// Finds a label by object name and yields null when there is none, so callers assert before using
// it.
QLabel* label(QWidget* window, const char* name)
{
    return window->findChild<QLabel*>(QString::fromLatin1(name));
}

class Splash : public ::testing::Test
{
protected:
    // Gives the name "Holdvex" and version "2.3.4", which the splash reads when it is built.
    void SetUp() override { App::Derive_Program_Identity(QStringLiteral("Holdvex [v2.3.4]")); }
    void TearDown() override
    {
        // Any splash a test left open is closed, and pending deleteLater requests are then run so
        // nothing from this test outlives it.
        App::Close_Splash();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Fixes today to 2026, so the rights read "2011-2026" unless a test resets the clock.
    Test_Clock clock{QDateTime(QDate(2026, 3, 4), QTime(9, 30))};
};

} // namespace

TEST_F(Splash, ShowsTheProgramItsVersionAndTheRights)
{
    winSPLASH* splash = winSPLASH::instance();
    splash->show();
    EXPECT_EQ(splash->size(), QSize(517, 184));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(splash->minimumSize(), splash->maximumSize());
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("Initializing"));
    EXPECT_FALSE(splash->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(splash->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(splash->windowFlags() & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(splash->txtProgramName()->text(), QStringLiteral("Holdvex"));
    EXPECT_EQ(splash->txtVersion()->text(),
              QStringLiteral("Version 2.3.4 [build %1]").arg(NonReleaseVersion));
    EXPECT_EQ(splash->txtRights()->text(), QStringLiteral("Copyright \u00A9 2011-2026 Quillmere"));
    EXPECT_EQ(splash->StaticText2()->text(), QStringLiteral("All rights reserved."));
    EXPECT_EQ(splash->Label9()->text(), QStringLiteral("Quillmere - Holdvex"));

    // Only the program name and Label9 use larger fonts; only StaticText2 is not bold and only
    // Label9 is italic.
    const Splash_Control controls[] = {
        {"txtProgramName", {174, 28, 315, 24}, 20, true, false},
        {"txtVersion", {174, 54, 315, 16}, 12, true, false},
        {"txtRights", {174, 90, 315, 16}, 12, true, false},
        {"StaticText2", {174, 108, 315, 16}, 12, false, false},
        {"Label9", {174, 133, 315, 23}, 14, true, true},
    };
    for (const Splash_Control& c : controls) {
        // Names the label in any failure inside this pass of the loop.
        SCOPED_TRACE(c.name);
        QLabel* shown = label(splash, c.name);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->geometry(), c.place);
        EXPECT_EQ(shown->font().pixelSize(), c.pixel_size);
        EXPECT_EQ(shown->font().bold(), c.bold);
        EXPECT_EQ(shown->font().italic(), c.italic);
        EXPECT_TRUE(shown->alignment() & Qt::AlignHCenter);
        // Every text fits its label on one line.
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), c.place.width());
    }
    EXPECT_EQ(splash->findChild<QWidget*>(QStringLiteral("Separator1"))->geometry(), QRect(174, 125, 315, 4));
    EXPECT_EQ(splash->Canvas1()->geometry(), QRect(28, 28, 128, 128));

    // The logo square is Canvas1's rectangle, 28 to 155 on both axes, in the rendered picture.
    const QImage picture = Snapshot(*splash, QStringLiteral("splash"));
    // The logo is drawn: its square is not all of one colour.
    const QColor corner = picture.pixelColor(28, 28);
    bool drawn = false;
    // Samples every fourth pixel, at most 32 by 32 points, and stops at the first one whose colour
    // differs from the corner's.
    for (int y = 28; y < 156 && !drawn; y += 4) {
        for (int x = 28; x < 156 && !drawn; x += 4)
            drawn = picture.pixelColor(x, y) != corner;
    }
    EXPECT_TRUE(drawn);
}

TEST_F(Splash, RightsCountTheYearsFrom2011)
{
    // The rights show one year up to 2011 and a range from 2011 after it; 2010 shows "2010" alone,
    // not "2011-2010".
    const struct
    {
        int year;
        const char* rights;
    } cases[] = {
        {2010, "Copyright \u00A9 2010 Quillmere"},
        {2011, "Copyright \u00A9 2011 Quillmere"},
        {2012, "Copyright \u00A9 2011-2012 Quillmere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // The last minute of the year checks that the year is read from the clock and not rounded
        // into the next one.
        clock.Set(QDateTime(QDate(c.year, 12, 31), QTime(23, 59)));
        winSPLASH* splash = winSPLASH::instance();
        EXPECT_EQ(splash->txtRights()->text(), QString::fromUtf8(c.rights));
        // Deleting it makes the next instance() build a new window that reads the changed clock.
        delete splash;
    }
}

TEST_F(Splash, TextsAreComposedWhenItIsBuilt)
{
    winSPLASH* first = winSPLASH::instance();
    // The identity changes after the window is built, but the window's texts do not, and
    // instance() keeps returning the same window until it is deleted.
    App::Derive_Program_Identity(QStringLiteral("NoBrackets 9.9"));
    EXPECT_EQ(first->txtProgramName()->text(), QStringLiteral("Holdvex"));
    EXPECT_EQ(winSPLASH::instance(), first);
    delete first;

    // Without "[" the name stays unknown and the whole text is the version.
    winSPLASH* again = winSPLASH::instance();
    EXPECT_EQ(again->txtProgramName()->text(), QStringLiteral("???"));
    EXPECT_EQ(again->txtVersion()->text(),
              QStringLiteral("Version NoBrackets 9.9 [build %1]").arg(NonReleaseVersion));
    delete again;
}

TEST_F(Splash, StartUpShowsItAndClosesItAtOnce)
{
    // Show_Splash leaves no splash among the top-level windows once deferred deletions have run.
    App::Show_Splash();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<winSPLASH*>(window), nullptr);

    // The main window's close finds none and builds none.
    App::Close_Splash();
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<winSPLASH*>(window), nullptr);
}

TEST_F(Splash, TheMainWindowClosesASplashLeftOpen)
{
    winSPLASH* splash = winSPLASH::instance();
    splash->show();
    // Closing a splash shown through instance() hides it.
    App::Close_Splash();
    EXPECT_FALSE(splash->isVisible());
}

TEST(ProductCaption, TheAcceleratorMarkIsNotShown)
{
    const struct
    {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"&Quillmere - Holdvex", "Quillmere - Holdvex"},
        {"Salt && Pepper", "Salt & Pepper"},
        {"&&&Both", "&Both"},
        {"Ends &", "Ends &"},
        {"", ""},
    };
    // A single "&" is dropped and "&&" becomes "&": "&&&Both" gives "&" for the pair, then drops
    // the mark before "B", giving "&Both"; a trailing "&" and an empty caption stay as they are.
    for (const auto& c : cases)
        EXPECT_EQ(App::Shown_Caption(QString::fromLatin1(c.caption)), QString::fromLatin1(c.shown)) << c.caption;
}
