/*
 * Tests the network-free parts of the update check. format_version turns a dotted version into a
 * comparison key or a readable text. Read_Reply splits a trimmed reply into version, date and
 * format and compares it with the running key. Compose_Dialog turns that reading and the program's
 * facts into an optional dialog. The Alpha facts fix the name, server path, readable version and
 * mounted flag that the dialog texts are checked against. A seeded fuzz loop checks that replies
 * of any content read to one of the five outcomes.
 */
#include "support/test_environment.h"

#include "shell/UpdateReply.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace modUPDATE;

namespace {

// Key of the running version 2.5, as format_version(…, false) gives it; every reply here is
// compared against it.
const QString kAlphaKey = QStringLiteral("02.500.000");

Check_Facts alphaFacts(bool mounted = false)
{
    // In order: program name, address shown when the connection fails, readable current version,
    // and whether its image is mounted.
    return {QStringLiteral("Alpha"), QStringLiteral("updates.example/Alpha/Alpha.osx"), QStringLiteral("version 02.500"),
            mounted};
}

Update_Dialog shown(const QString& reply, bool mounted = false)
{
    // Passing true reports up-to-date results, so every outcome except no version gives a dialog.
    // A missing dialog fails the expectation and yields an empty one, so the caller's checks fail
    // instead of crashing.
    const std::optional<Update_Dialog> dialog = Compose_Dialog(Read_Reply(reply, kAlphaKey), alphaFacts(mounted), true);
    EXPECT_TRUE(dialog.has_value()) << reply.toStdString();
    return dialog.value_or(Update_Dialog{});
}

} // namespace

TEST(VersionKey, KeysAndReadableVersions)
{
    struct Case
    {
        const char* version;
        const char* key;
        const char* readable;
    };
    // The key is the major part padded to two digits, then the minor part read as a decimal
    // fraction rounded half up to three places, then a three-digit build kept only when major and
    // minor are both zero. So 2.10 gives 02.100.000, 2.5.17 gives 02.500.000 and 9.9999 carries
    // into 10.000.000. Readable texts are "version" with major.minor, or "PreRelease" with the
    // build.
    const Case cases[] = {
        {"2.5", "02.500.000", "version 02.500"},
        {"2.5.0", "02.500.000", "version 02.500"},
        {"2.5.17", "02.500.000", "version 02.500"},  // a released version's rebuild is no update
        {"5", "05.000.000", "version 05.000"},
        {"2.10", "02.100.000", "version 02.100"},     // the minor part is a decimal fraction
        {"2.5555", "02.556.000", "version 02.556"},   // rounded to three decimals
        {"0.0.9", "00.000.009", "PreRelease 9"},
        {"0.0.10", "00.000.010", "PreRelease 10"},
        {"0.0.1000", "00.000.1000", "PreRelease 1000"},
        {"0.1.99", "00.100.000", "version 00.100"},
        {"123.4", "123.400.000", "version 123.400"},
        {"2.5abc.x", "02.500.000", "version 02.500"},
        {"abc", "00.000.000", "PreRelease 0"},
        {"", "00.000.000", "PreRelease 0"},
        {"1.2.3.4.5", "01.200.000", "version 01.200"},
        {"2.0005", "02.001.000", "version 02.001"},  // half up, in decimal
        {"9.9999", "10.000.000", "version 10.000"},
        {"0.0.017", "00.000.017", "PreRelease 17"},
        {"123456789012345678901234567890.5", "123456789012345678901234567890.500.000",
         "version 123456789012345678901234567890.500"},
    };
    for (const Case& c : cases) {
        const QString version = QString::fromLatin1(c.version);
        EXPECT_EQ(format_version(version, false), QString::fromLatin1(c.key)) << c.version;
        EXPECT_EQ(format_version(version, true), QString::fromLatin1(c.readable)) << c.version;
        // Reading a key again gives the same readable text as the raw version, so either can be
        // passed in.
        EXPECT_EQ(format_version(format_version(version, false), true), QString::fromLatin1(c.readable)) << c.version;
    }
}

TEST(VersionKey, TrimOnlyRemovesSpacesTabsAndLineEnds)
{
    // Form feed and vertical tab are kept: only spaces, tabs, CR and LF are trimmed.
    EXPECT_EQ(Trim_Reply(QStringLiteral(" \t\r\n2.6 2013-05-01\r\n")), QStringLiteral("2.6 2013-05-01"));
    EXPECT_EQ(Trim_Reply(QStringLiteral(" \n\t ")), QString());
    EXPECT_EQ(Trim_Reply(QStringLiteral("\f2.6\v")), QStringLiteral("\f2.6\v"));
}

TEST(UpdateReply, OutcomeDateAndFormat)
{
    struct Case
    {
        const char* reply;
        int outcome;
        const char* version;
        std::optional<const char*> date;
        const char* format;
    };
    // Fields are split on single spaces into version, date and format, and the format is DMG when
    // missing. Two spaces give an empty date and push the date into the format. 2.10 is older
    // because its key 02.100 is below 02.500.
    const Case cases[] = {
        {"2.6 2013-05-01", kNewerVersion, "version 02.600", "2013-05-01", "DMG"},
        {"2.9 2013-05-01 zip", kNewerVersion, "version 02.900", "2013-05-01", "zip"},
        {"2.10 2013-05-01", kOlderVersion, "version 02.100", "2013-05-01", "DMG"},
        {"2.5.17 2013-05-01", kUpToDate, "version 02.500", "2013-05-01", "DMG"},
        {"2.4 2012-01-01 zip extra", kOlderVersion, "version 02.400", "2012-01-01", "zip"},
        {"2.4  2013-05-01", kOlderVersion, "version 02.400", "", "2013-05-01"},  // two spaces: an empty date
        {"2.6", kNewerVersion, "version 02.600", std::nullopt, "DMG"},
        {"abc def", kUpToDate, "PreRelease 0", "def", "DMG"},
        {"0.0 2013-05-01", kUpToDate, "PreRelease 0", "2013-05-01", "DMG"},
        {"abc", kCannotConnect, "PreRelease 0", std::nullopt, "DMG"},
        {"<html> <body>Not Found</body></html>", kCannotConnect, "PreRelease 0", "<body>Not", "Found</body></html>"},
        {"0.0.0.9 a b", kCannotConnect, "PreRelease 0", "a", "b"},
    };
    for (const Case& c : cases) {
        const Reply_Reading r = Read_Reply(QString::fromLatin1(c.reply), kAlphaKey);
        EXPECT_EQ(r.outcome, c.outcome) << c.reply;
        EXPECT_EQ(r.version, QString::fromLatin1(c.version)) << c.reply;
        EXPECT_EQ(r.date.has_value(), c.date.has_value()) << c.reply;
        if (r.date && c.date) {
            EXPECT_EQ(*r.date, QString::fromLatin1(*c.date)) << c.reply;
        }
        EXPECT_EQ(r.format, QString::fromLatin1(c.format)) << c.reply;
    }
    // An empty reply also reads as a failure to connect.
    EXPECT_EQ(Read_Reply(QString(), kAlphaKey).outcome, kCannotConnect);
}

TEST(UpdateReply, PreReleasesCompareByBuild)
{
    // Pre-releases compare by build number, so 10 is newer than 9. Any non-zero minor beats every
    // build, so 0.1 is newer than 0.0.999.
    EXPECT_EQ(Read_Reply(QStringLiteral("0.0.10 d"), format_version(QStringLiteral("0.0.9"), false)).outcome, kNewerVersion);
    EXPECT_EQ(Read_Reply(QStringLiteral("0.0.9 d"), format_version(QStringLiteral("0.0.10"), false)).outcome, kOlderVersion);
    EXPECT_EQ(Read_Reply(QStringLiteral("0.1 d"), format_version(QStringLiteral("0.0.999"), false)).outcome, kNewerVersion);
}

TEST(UpdateDialog, NewerVersionOffersTheDownload)
{
    // A newer version gets the Note icon, Download as the alternate button and Not Now as the
    // action, and with no format given the text names DMG.
    const Update_Dialog d = shown(QStringLiteral("2.6 2013-05-01"));
    EXPECT_EQ(d.icon, Dialog_Icon::Note);
    EXPECT_EQ(d.message, QStringLiteral("An update to Alpha is available"));
    EXPECT_EQ(d.explanation, QStringLiteral("You currently have version 02.500 and \n"
                                            "version 02.600 was made available on 2013-05-01\n"
                                            "Download file is in DMG format."));
    EXPECT_TRUE(d.alternate_shown);
    EXPECT_EQ(d.alternate_caption, QStringLiteral("Download"));
    EXPECT_EQ(d.action_caption, QStringLiteral("Not Now"));
    EXPECT_TRUE(shown(QStringLiteral("2.6 2013-05-01 zip")).explanation.endsWith(QStringLiteral("\nDownload file is in zip format.")));
}

TEST(UpdateDialog, MountedImageLeavesOnlyOk)
{
    // While the image is mounted, the download is not offered, the only button reads Ok, and the
    // text asks for the image to be ejected.
    const Update_Dialog d = shown(QStringLiteral("2.6 2013-05-01"), true);
    EXPECT_FALSE(d.alternate_shown);
    EXPECT_EQ(d.action_caption, QStringLiteral("Ok"));
    EXPECT_EQ(d.explanation, QStringLiteral("You currently have version 02.500 and \n"
                                            "version 02.600 was made available on 2013-05-01\n\n"
                                            "'Alpha' is already mounted on your desktop, please\n"
                                            "eject this file and try again.\n"
                                            "Download file is in DMG format."));
    // A volume matches the program name without regard to case, and only as a whole name: "Alpha
    // 2" does not match.
    EXPECT_TRUE(Image_Is_Mounted(QStringLiteral("Alpha"), {QStringLiteral("Data"), QStringLiteral("ALPHA")}));
    EXPECT_FALSE(Image_Is_Mounted(QStringLiteral("Alpha"), {QStringLiteral("Alpha 2")}));
}

TEST(UpdateDialog, OtherOutcomes)
{
    // A null reply reads as a failure to connect, and the explanation names the address from the
    // facts.
    const Update_Dialog none = shown(QString());
    EXPECT_EQ(none.icon, Dialog_Icon::Caution);
    EXPECT_EQ(none.message, QStringLiteral("Unable to connect to remote server"));
    EXPECT_EQ(none.explanation, QStringLiteral("In order to obtain current version information\nupdates.example/Alpha/Alpha.osx"));
    EXPECT_FALSE(none.alternate_shown);

    const Update_Dialog same = shown(QStringLiteral("2.5 2013-05-01"));
    EXPECT_EQ(same.message, QStringLiteral("You are up to date..."));
    EXPECT_EQ(same.explanation, QStringLiteral("Alpha version 02.500 is currently the latest version available."));
    EXPECT_EQ(same.action_caption, QStringLiteral("Ok"));

    const Update_Dialog older = shown(QStringLiteral("2.4 2012-01-01"));
    EXPECT_EQ(older.message, QStringLiteral("Somebody screwed up...."));
    EXPECT_EQ(older.explanation, QStringLiteral("You currently have version 02.500, but the Server has version 02.400 created on 2012-01-01"));
    EXPECT_EQ(older.action_caption, QStringLiteral("Opps"));
    EXPECT_FALSE(older.alternate_shown);

    // With no date field, the text calls the date unknown.
    EXPECT_TRUE(shown(QStringLiteral("2.6")).explanation.contains(QStringLiteral("made available on an unknown date")));
}

TEST(UpdateDialog, QuietCheckShowsOnlyNewsAndFailures)
{
    struct Case
    {
        const char* reply;
        bool shown;
    };
    // In a quiet check, same, older and two-word unreadable replies give nothing. A newer version,
    // an empty reply and a single unreadable word still give a dialog, the last two as connection
    // failures.
    const Case cases[] = {{"2.5 d", false}, {"2.4 d", false}, {"abc def", false}, {"2.6 d", true}, {"", true}, {"abc", true}};
    for (const Case& c : cases)
        EXPECT_EQ(Compose_Dialog(Read_Reply(QString::fromLatin1(c.reply), kAlphaKey), alphaFacts(), false).has_value(), c.shown)
            << c.reply;
}

// A downloaded file is handed to the desktop to open: only archives and
// installer packages are offered, and a newer version in any other format
// reads as no version at all.
TEST(UpdateReply, OnlyArchivesAndPackagesAreOffered)
{
    struct Case
    {
        const char* format;
        bool offered;
    };
    // Formats are matched against a fixed list without regard to case. Anything else is refused,
    // including names with a path separator, query, trailing tab or extra dot, and partial names
    // such as tar or gz.
    const Case cases[] = {
        {"dmg", true},      {"PKG", true},       {"Zip", true},        {"tar.gz", true},    {"TGZ", true},
        {"tar.xz", true},   {"deb", true},       {"rpm", true},        {"desktop", false},  {"sh", false},
        {"exe", false},     {"AppImage", false}, {"", false},          {".", false},        {"..", false},
        {"tar", false},     {"gz", false},       {"zip.desktop", false}, {"../../x", false}, {"a/b", false},
        {"zip?x=1", false}, {"zip\t", false},     {"dmg.", false},      {".dmg", false},
    };
    for (const Case& c : cases) {
        const QString format = QString::fromLatin1(c.format);
        EXPECT_EQ(Format_Can_Be_Downloaded(format), c.offered) << c.format;
        // The format is the third field; an empty one stands between two spaces.
        const Reply_Reading newer = Read_Reply(QStringLiteral("2.6 d ") + format, kAlphaKey);
        // A refused format on a newer version turns the outcome into no version available, which
        // has no dialog at all.
        EXPECT_EQ(newer.outcome, c.offered ? kNewerVersion : kNoVersionAvailable) << c.format;
        const std::optional<Update_Dialog> dialog = Compose_Dialog(newer, alphaFacts(), true);
        EXPECT_EQ(dialog.has_value() && dialog->alternate_shown, c.offered) << c.format;
        EXPECT_EQ(dialog.has_value(), c.offered) << c.format;
        // Only a newer version is offered for download: the others read as before.
        EXPECT_EQ(Read_Reply(QStringLiteral("2.5 d ") + format, kAlphaKey).outcome, kUpToDate) << c.format;
    }
    // A lone * also reads as no version available.
    EXPECT_EQ(Read_Reply(QStringLiteral("*"), kAlphaKey).outcome, kNoVersionAvailable);
    EXPECT_EQ(Read_Reply(QStringLiteral("2.6 d"), kAlphaKey).outcome, kNewerVersion);  // "DMG" when missing
    // The file name is the program name and the format joined by a dot, both lowercased.
    EXPECT_EQ(Download_File_Name(QStringLiteral("Holdvex"), QStringLiteral("TAR.GZ")), QStringLiteral("holdvex.tar.gz"));
}

TEST(UpdateDialog, DownloadFailureTexts)
{
    // The error number is padded to three digits in the message, so 5 shows as #005, while 1234 is
    // kept whole.
    EXPECT_EQ(Download_Failure_Text(404), QStringLiteral("Error #404 during download"));
    EXPECT_EQ(Download_Error_Message(5), QStringLiteral("An Error occurred [#005]^Make sure any previous downloaded images "
                                                        "for this application have been ejected."));
    EXPECT_TRUE(Download_Error_Message(1234).startsWith(QStringLiteral("An Error occurred [#1234]^")));
}

// A reply of any content and length reads without failing, and a newer
// version is offered for download only in an offered format.
TEST(UpdateReply, FuzzedRepliesAlwaysRead)
{
    // The alphabet mixes digits, dots, spaces, tabs, signs, non-Latin letters and a NUL, so random
    // replies exercise every field split. The fixed seed makes every run the same.
    const QString alphabet = QStringLiteral("0123456789.. ..  abz*/\\\t\n-+eE%?#äЖ") + QChar(0);
    QRandomGenerator random(20261212);
    for (int round = 0; round < 3000; ++round) {
        QString reply;
        // Every hundredth round is up to 20000 characters long and the rest stay under 40. Every
        // seventh round gets 1 to 399 nines in front, so huge version numbers are read too.
        const int length = round % 100 == 0 ? random.bounded(20000) : random.bounded(40);
        for (int i = 0; i < length; ++i)
            reply += alphabet[random.bounded(alphabet.size())];
        if (round % 7 == 0)
            reply = QString(random.bounded(1, 400), QLatin1Char('9')) + QLatin1Char('.') + reply;
        const Reply_Reading r = Read_Reply(Trim_Reply(reply), kAlphaKey);
        ASSERT_TRUE(r.outcome == kCannotConnect || r.outcome == kUpToDate || r.outcome == kNewerVersion
                    || r.outcome == kOlderVersion || r.outcome == kNoVersionAvailable)
            << reply.toStdString();
        const std::optional<Update_Dialog> d = Compose_Dialog(r, alphaFacts(), true);
        // With up-to-date results reported, every outcome except no version available yields a
        // dialog, and only a newer version in an accepted format offers the download.
        ASSERT_EQ(d.has_value(), r.outcome != kNoVersionAvailable);
        if (d && d->alternate_shown) {
            EXPECT_EQ(r.outcome, kNewerVersion);
            EXPECT_TRUE(Format_Can_Be_Downloaded(r.format)) << r.format.toStdString();
        }
        const QString key = format_version(reply, false);
        // For any input, the readable text of the key equals the readable text of the raw reply,
        // as in the version table above.
        EXPECT_EQ(format_version(key, true), format_version(reply, true)) << reply.toStdString();
    }
}
