#include "support/test_environment.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/run_state.h"
#include "shell/core/version.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "shell/winABOUT.h"
#include "store/modDATABASE.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One expected label: its name, its rectangle, its font pixel size and style, and an alignment
// flag it must include.
struct Placed
{
    const char* name;
    QRect place;   // in the window's coordinates
    int pixel_size;
    bool bold;
    bool italic;
    Qt::Alignment alignment;
};

// A connected database whose version row the test writes itself.
class About : public ::testing::Test
{
protected:
    // The folder name holds a space, so the location label is tried with blanks. The connected
    // flag and the hand-made version table are ready before any window is built.
    void SetUp() override
    {
        App::Derive_Program_Identity(QStringLiteral("Holdvex [v2.3.4]"));
        modOPTIONS::optionDATEFMT = 0;
        QDir(m_home.path()).mkpath(QStringLiteral("My Vault"));
        modOPTIONS::optionDatabasePath = m_home.path() + QStringLiteral("/My Vault");
        modDATABASE::DB = std::make_unique<SQLiteDatabase>();
        modDATABASE::DB->DatabaseFile = modOPTIONS::optionDatabasePath + QStringLiteral("/QM_Holdvex.db");
        ASSERT_TRUE(modDATABASE::DB->CreateDatabaseFile());
        modDATABASE::DB_IS_CONNECTED = true;
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(
            QStringLiteral("CREATE TABLE ZSYS_DB_VERSION (Version NUMBER,DT_CREATED TEXT,DT_UPDATED TEXT)")));
    }
    void TearDown() override
    {
        // Deletes every About window still open, so the next instance() call builds a new one;
        // Fresh() relies on this.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<winABOUT*>(window))
                delete window;
        }
    }

    void Version_Row(const QString& version, const QString& created, const QString& updated)
    {
        // Emptying the table first leaves exactly one row; the three values are bound as
        // parameters ?1 to ?3.
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(QStringLiteral("DELETE FROM zsys_db_version")));
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(QStringLiteral("INSERT INTO zsys_db_version VALUES (?1, ?2, ?3)"),
                                                {version, created, updated}));
    }

    // A fresh window reads the row anew.
    winABOUT* Fresh()
    {
        TearDown();
        return winABOUT::instance();
    }

    QTemporaryDir m_home{TestEnvironment::Home() + QStringLiteral("/about-XXXXXX")};
    // The rights line in the first test ends in 2026, the year of this clock.
    Test_Clock clock{QDateTime(QDate(2026, 3, 4), QTime(9, 30))};
    // Collects the messages the window raises; most tests expect none.
    MessageRecorder messages;
};

} // namespace

TEST_F(About, ShowsTheProgramTheSystemAndTheDatabase)
{
    Version_Row(QStringLiteral("112"), QStringLiteral("201301151405"), QStringLiteral("202603040917"));
    App::Show_About();
    winABOUT* about = winABOUT::instance();
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->size(), QSize(479, 328));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_TRUE(about->windowTitle().isEmpty());
    EXPECT_TRUE(about->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(about->txtProgramName()->text(), QStringLiteral("Holdvex"));
    EXPECT_EQ(about->txtVersion()->text(), QStringLiteral("Version 2.3.4 [build %1]").arg(NonReleaseVersion));
    EXPECT_EQ(about->txtOSX()->text(), QSysInfo::prettyProductName());
    EXPECT_EQ(about->txtRights()->text(), QStringLiteral("Copyright \u00A9 2012-2026 Quillmere"));
    EXPECT_EQ(about->StaticText2()->text(), QStringLiteral("All rights reserved."));
    EXPECT_EQ(about->Label5()->text(), QStringLiteral("Quillmere - Holdvex"));
    EXPECT_EQ(about->GroupBox1()->title(), QStringLiteral("Database Information"));
    EXPECT_EQ(about->GroupBox1()->geometry(), QRect(8, 224, 461, 84));
    EXPECT_EQ(about->Canvas1()->geometry(), QRect(8, 8, 128, 128));

    // Stored version 112 shows as 1.12. Times stored as YYYYMMDDhhmm show under date format 0 as
    // MM/DD/YYYY hh:mm with am or pm, so 201301151405 becomes 01/15/2013 02:05pm. Slot 1, the
    // folder, is checked separately.
    const QStringList facts = {QStringLiteral("1.12"), QString(), QStringLiteral("01/15/2013 02:05pm"),
                               QStringLiteral("03/04/2026 09:17am")};
    for (int i : {0, 2, 3})
        EXPECT_EQ(about->lblDB(i)->text(), facts.at(i)) << i;
    // The folder, blanks shown plainly; too long for its label, it gives up its middle.
    const QString folder = QDir::toNativeSeparators(QFileInfo(modOPTIONS::optionDatabasePath).canonicalFilePath());
    const QString location = about->lblDB(1)->text();
    // The folder must really be wider than the 225-pixel label, or the eliding checked below would
    // never happen.
    ASSERT_GT(about->lblDB(1)->fontMetrics().horizontalAdvance(folder), 225);
    EXPECT_TRUE(location.endsWith(QStringLiteral("My Vault")));
    // The text before the ellipsis must begin the full path, so only the middle is dropped.
    EXPECT_TRUE(folder.startsWith(location.section(QChar(0x2026), 0, 0)));
    EXPECT_LE(about->lblDB(1)->fontMetrics().horizontalAdvance(location), 225);
    EXPECT_FALSE(location.contains(QLatin1Char('\\')));

    const Qt::Alignment centre = Qt::AlignHCenter;
    const Placed controls[] = {
        {"txtProgramName", {154, 8, 315, 24}, 20, true, false, centre},
        {"txtVersion", {154, 34, 315, 16}, 12, true, false, centre},
        {"txtOSX", {154, 52, 315, 16}, 12, false, true, centre},
        {"txtRights", {154, 70, 315, 16}, 12, true, false, centre},
        {"StaticText2", {154, 88, 315, 16}, 12, false, false, centre},
        {"Label5", {154, 113, 315, 20}, 14, true, true, centre},
        {"Label1", {18, 244, 55, 16}, 12, false, false, Qt::AlignRight},
        {"Label2", {18, 259, 55, 16}, 12, false, false, Qt::AlignRight},
        {"Label3", {18, 274, 55, 16}, 12, false, false, Qt::AlignRight},
        {"Label4", {18, 289, 55, 16}, 12, false, false, Qt::AlignRight},
        {"lblDB0", {84, 244, 225, 16}, 12, false, false, Qt::AlignLeft},
        {"lblDB3", {84, 289, 225, 16}, 12, false, false, Qt::AlignLeft},
    };
    for (const Placed& c : controls) {
        SCOPED_TRACE(c.name);
        auto* shown = about->findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(shown, nullptr);
        // mapTo gives each label's origin in window coordinates, so labels inside the group box
        // use the same frame as those at the top.
        EXPECT_EQ(QRect(shown->mapTo(about, QPoint(0, 0)), shown->size()), c.place);
        EXPECT_EQ(shown->font().pixelSize(), c.pixel_size);
        EXPECT_EQ(shown->font().bold(), c.bold);
        EXPECT_EQ(shown->font().italic(), c.italic);
        // Bitwise and: the label's alignment must include this flag, and other flags may also be
        // set.
        EXPECT_TRUE(shown->alignment() & c.alignment);
    }
    const QStringList captions = {QStringLiteral("Version"), QStringLiteral("Location"), QStringLiteral("Created"),
                                  QStringLiteral("Updated")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1))->text(), captions.at(i));

    Snapshot(*about, QStringLiteral("about"));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(About, SchemaVersionAlwaysHasTwoDecimals)
{
    // The stored number is divided by 100 and always shown with two decimals and no grouping: 110
    // gives 1.10, and 100000 gives 1000,00.
    const struct
    {
        const char* stored;
        const char* decimal_sep;
        const char* shown;
    } cases[] = {
        {"112", ".", "1.12"},
        {"110", ".", "1.10"},
        {"112", ",", "1,12"},
        {"100000", ",", "1000,00"},
    };
    // decimal_sep is shared state, saved here and put back after the loop so later tests see the
    // locale's separator.
    const QString locale_sep = Module1::decimal_sep;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Module1::decimal_sep = QString::fromLatin1(c.decimal_sep);
        Version_Row(QString::fromLatin1(c.stored), QString(), QString());
        EXPECT_EQ(Fresh()->lblDB(0)->text(), QString::fromLatin1(c.shown));
    }
    Module1::decimal_sep = locale_sep;
}

TEST_F(About, MissingTimesAndAMissingRowShowNothing)
{
    // An empty created time and an updated time of only blanks both count as missing.
    Version_Row(QStringLiteral("112"), QString(), QStringLiteral("   "));
    winABOUT* about = Fresh();
    EXPECT_EQ(about->lblDB(2)->text(), QString());
    EXPECT_EQ(about->lblDB(3)->text(), QString());

    // With no row, version and times go blank while the location still shows, and no message is
    // raised.
    ASSERT_TRUE(modDATABASE::DB->SQLExecute(QStringLiteral("DELETE FROM zsys_db_version")));
    about = Fresh();
    for (int i : {0, 2, 3})
        EXPECT_EQ(about->lblDB(i)->text(), QString()) << i;
    EXPECT_FALSE(about->lblDB(1)->text().isEmpty());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(About, AFolderReachedThroughALinkShowsWhereItReallyIs)
{
    Version_Row(QStringLiteral("112"), QString(), QString());
    const QString real = modOPTIONS::optionDatabasePath;
    const QString link = m_home.path() + QStringLiteral("/v");
    // The link v points at the real folder; the label must show the resolved folder, not the link
    // name.
    ASSERT_TRUE(QFile::link(real, link));
    modOPTIONS::optionDatabasePath = link;
    const QString shown = Fresh()->lblDB(1)->text();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("My Vault"))) << shown.toStdString();
    EXPECT_FALSE(shown.endsWith(QStringLiteral("/v")));
}

TEST_F(About, AFailingQueryIsReportedOnceForEachFact)
{
    // Dropping the table makes every query fail: four messages are expected, one of them naming
    // the SELECT statement.
    ASSERT_TRUE(modDATABASE::DB->SQLExecute(QStringLiteral("DROP TABLE zsys_db_version")));
    winABOUT* about = Fresh();
    EXPECT_EQ(messages.Messages().size(), 4);
    EXPECT_TRUE(messages.Saw(QStringLiteral("SELECT * FROM zsys_db_version")));
    EXPECT_EQ(about->lblDB(0)->text(), QString());
}

TEST_F(About, RightsCountTheYearsFrom2012)
{
    Version_Row(QStringLiteral("112"), QString(), QString());
    const struct
    {
        int year;
        const char* rights;
    } cases[] = {
        {2010, "Copyright \u00A9 2010 Quillmere"},
        {2012, "Copyright \u00A9 2012 Quillmere"},
        {2013, "Copyright \u00A9 2012-2013 Quillmere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // Any year up to 2012 shows alone, even 2010; a later year gives the range starting at
        // 2012.
        clock.Set(QDateTime(QDate(c.year, 1, 1), QTime(0, 0)));
        EXPECT_EQ(Fresh()->txtRights()->text(), QString::fromUtf8(c.rights));
    }
}

TEST_F(About, ReturnAndEnterCloseItOtherKeysDoNot)
{
    Version_Row(QStringLiteral("112"), QString(), QString());
    const struct
    {
        Qt::Key key;
        const char* text;
        bool closes;
    } cases[] = {
        {Qt::Key_Return, "\r", true}, {Qt::Key_Enter, "\r", true}, {Qt::Key_Enter, "\x03", true},
        {Qt::Key_Escape, "\x1b", false}, {Qt::Key_Tab, "\t", false}, {Qt::Key_A, "a", false},
        {Qt::Key_Space, " ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        // A new window for each case, since a closing key hides the previous one.
        winABOUT* about = Fresh();
        about->show();
        // Enter is tried with two different texts, so closing depends on the key and not on its
        // text.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
        QCoreApplication::sendEvent(about, &press);
        EXPECT_EQ(about->isVisible(), !c.closes);
        // Whether the window closes or not, it leaves the press unaccepted.
        EXPECT_FALSE(press.isAccepted());
    }
}

TEST_F(About, ChosenAgainItShowsTheSameWindowUnchanged)
{
    Version_Row(QStringLiteral("112"), QString(), QStringLiteral("202603040917"));
    App::Show_About();
    winABOUT* first = winABOUT::instance();
    // Changing the row before the second Show_About checks that the open window keeps what it read
    // when built, still 09:17am.
    Version_Row(QStringLiteral("112"), QString(), QStringLiteral("202603041000"));
    App::Show_About();
    EXPECT_EQ(winABOUT::instance(), first);
    EXPECT_EQ(first->lblDB(3)->text(), QStringLiteral("03/04/2026 09:17am"));
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        open += qobject_cast<winABOUT*>(window) ? 1 : 0;
    EXPECT_EQ(open, 1);

    // Closed, it goes; the next one reads the row again.
    first->close();
    // Closing leads to deferred deletion; flushing DeferredDelete events removes the window, so
    // instance() builds one that reads 10:00am.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(winABOUT::instance()->lblDB(3)->text(), QStringLiteral("03/04/2026 10:00am"));
}
