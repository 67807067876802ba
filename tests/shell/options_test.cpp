/*
 * Tests how modOPTIONS keeps the program's option globals in its settings file. The Options
 * fixture removes the file, or a folder standing in its place, before and after each test. Helpers
 * take snapshots of the globals by their file keys so that expected and loaded values can be
 * compared. The cases cover the defaults of a first start, a save-and-load round trip, reading
 * damaged or hostile files, ranges and accepted values, whole-file replacement, folder options,
 * naming of the program folder, and writes that fail without harming the old file. Scoped helpers
 * change the program name or the process's file-size limit for one test.
 */
#include "support/read_only_place.h"
#include "support/test_environment.h"

#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QVariant>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Every stored option by its key in the settings file.
using Options_Snapshot = QMap<QString, QVariant>;

// Copies the current globals into QVariants, keyed by their file keys without section names. The
// title and input fonts are left out because they are never stored.
Options_Snapshot storedOptions()
{
    using namespace modOPTIONS;
    return {
        {QStringLiteral("printer"), optionPrinterRez},
        {QStringLiteral("report"), optionFONTReport},
        {QStringLiteral("confirm_delete"), optionCONFIRM_DELETE},
        {QStringLiteral("currency"), optionCURRENCY},
        {QStringLiteral("databasepath"), optionDatabasePath},
        {QStringLiteral("datefmt"), optionDATEFMT},
        {QStringLiteral("encryptexports"), option_encrypt_exports},
        {QStringLiteral("iconview"), optionICON_VIEW},
        {QStringLiteral("lastdirectory"), optionLastDirectory},
        {QStringLiteral("localhelp"), optionLOCAL_HELP},
        {QStringLiteral("lockdown"), optionLockDown},
        {QStringLiteral("maillabel"), optionAVERY},
        {QStringLiteral("password"), optionShowPassword},
        {QStringLiteral("selectall"), optionSELECTALL},
        {QStringLiteral("website"), optionWEBSITE},
        {QStringLiteral("by"), optionSTOCK_BY},
        {QStringLiteral("inc"), optionSTOCK_INC},
        {QStringLiteral("price"), optionSTOCK_PRICE},
        {QStringLiteral("shares"), optionSTOCK_SHARES},
        {QStringLiteral("lastname_first"), optionLASTNAME_FIRST},
    };
}

// Resets the globals as a side effect, so it must run before any changes a test makes to them.
Options_Snapshot defaults()
{
    modOPTIONS::Reset_Options();
    return storedOptions();
}

// Values are compared as text, so an int 5 matches "5". Only the keys listed in expected are
// checked.
void expectStored(const Options_Snapshot& expected)
{
    const Options_Snapshot actual = storedOptions();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(actual.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
}

// Folder paths are kept in the file as base64 of their UTF-8 text, so expected file contents are
// built with this.
QByteArray base64(const QString& path)
{
    return path.toUtf8().toBase64();
}

// The program's name for one test: it names the program's folder and the
// settings file.
class Program_Name
{
public:
    // The previous name is restored on destruction even when an assertion ends the test early.
    // Copying is deleted so that no second restore can occur.
    explicit Program_Name(const QString& name)
        : m_previous(PGM_Name)
    {
        PGM_Name = name;
    }
    ~Program_Name() { PGM_Name = m_previous; }
    Program_Name(const Program_Name&) = delete;
    Program_Name& operator=(const Program_Name&) = delete;

private:
    QString m_previous;
};

// Files of this process may grow to a few bytes only, for one scope: a write
// fails part-way, as on a full disk.
class File_Size_Limit
{
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of killing
    // the test process. Only the soft limit is lowered; the hard limit is left as it was.
    explicit File_Size_Limit(rlim_t bytes)
        : m_previousSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~File_Size_Limit()
    {
        // Restores the limit before the old signal handler, undoing the constructor in reverse
        // order.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    File_Size_Limit(const File_Size_Limit&) = delete;
    File_Size_Limit& operator=(const File_Size_Limit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousSignal)(int);
};

class Options : public ::testing::Test
{
protected:
    void SetUp() override { Remove_Settings(); }
    void TearDown() override { Remove_Settings(); }

    // Handles both a plain file and a folder created in the file's place by the
    // unwritable-settings test.
    static void Remove_Settings()
    {
        const QString file = modOPTIONS::Config_File();
        if (QFileInfo(file).isDir())
            QDir(file).removeRecursively();
        else
            QFile::remove(file);
    }

    // An ASSERT failure here returns from this helper only. WriteOnly truncates any previous
    // content.
    static void Write(const QByteArray& content)
    {
        QFile file(modOPTIONS::Config_File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray Read()
    {
        QFile file(modOPTIONS::Config_File());
        // The marker text can never equal an expected file, so a missing file fails the
        // comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // The settings file of a first start, as the defaults write it.
    static QByteArray Defaults_File()
    {
        // Sections come in order FONT, OPTION, STOCKS, VCARD, each after a blank line, with keys
        // in alphabetical order and booleans written as True and False.
        return "\n[FONT]\nprinter=1\nreport=Arial\n"
               "\n[OPTION]\nconfirm_delete=True\ncurrency=1\ndatabasepath="
               + base64(modOPTIONS::Documents_Folder())
               + "\ndatefmt=0\nencryptexports=True\niconview=False\nlastdirectory="
               + base64(modOPTIONS::Pictures_Folder())
               + "\nlocalhelp=False\nlockdown=15\nmaillabel=5160\npassword=False\nselectall=True\n"
                 "website=www.holdvex.org\n"
                 "\n[STOCKS]\nby=2\ninc=False\nprice=False\nshares=True\n"
                 "\n[VCARD]\nlastname_first=False\n";
    }
};

} // namespace

TEST_F(Options, FirstStartWritesTheDefaults)
{
    modOPTIONS::Set_Defaults();
    EXPECT_TRUE(modOPTIONS::Brand_New);
    EXPECT_EQ(Read(), Defaults_File());
    expectStored(defaults());

    Write("[OPTION]\nlockdown=5\n");
    modOPTIONS::Set_Defaults();
    // A file that exists means this is not a first start, and lockdown=5 replaces the default of
    // 15.
    EXPECT_FALSE(modOPTIONS::Brand_New);
    EXPECT_EQ(modOPTIONS::optionLockDown, 5);
    // Loading does not write: the file is rewritten only at the end of the run.
    EXPECT_EQ(Read(), QByteArray("[OPTION]\nlockdown=5\n"));
}

TEST_F(Options, EveryStoredOptionSurvivesSaveAndLoad)
{
    using namespace modOPTIONS;
    // Each option below is given a non-default value, and the loop checks this, so the round trip
    // cannot pass merely by falling back to defaults.
    const Options_Snapshot standard = defaults();
    optionPrinterRez = 3;
    optionFONTReport = QStringLiteral("Times New Roman");
    optionCONFIRM_DELETE = false;
    optionCURRENCY = 4;
    // The apostrophe, the accented letter, '=' and the euro sign check that the base64 storage
    // keeps any path intact.
    optionDatabasePath = QDir(TestEnvironment::Home()).filePath(QStringLiteral("Jo's data ü = €"));
    optionDATEFMT = 4;
    option_encrypt_exports = false;
    optionICON_VIEW = true;
    optionLastDirectory = QStringLiteral("/media/offline disk/photos");
    optionLOCAL_HELP = true;
    optionLockDown = 24 * 60;
    optionAVERY = QStringLiteral("18162");
    optionShowPassword = true;
    optionSELECTALL = false;
    // Stored as plain text, so '=' and brackets in a value must survive parsing.
    optionWEBSITE = QStringLiteral("example.net=mirror [two]");
    optionSTOCK_BY = 0;
    optionSTOCK_INC = true;
    optionSTOCK_PRICE = true;
    optionSTOCK_SHARES = false;
    optionLASTNAME_FIRST = true;
    const Options_Snapshot changed = storedOptions();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        EXPECT_NE(it.value(), standard.value(it.key())) << "not changed: " << it.key().toStdString();

    ASSERT_TRUE(Config_Save());
    Reset_Options();
    Config_Load();
    expectStored(changed);
    EXPECT_EQ(Stored_Database_Path, optionDatabasePath);
}

TEST_F(Options, HostileFilesKeepTheValidValues)
{
    QByteArray binary;
    // A fixed seed makes the random bytes the same on every run.
    QRandomGenerator random(20261212);
    for (int i = 0; i < 64 * 1024; ++i)
        binary += char(random.bounded(256));
    QByteArray manyUnknown;
    for (int i = 0; manyUnknown.size() < 10 * 1024 * 1024; ++i)
        manyUnknown += "unknown" + QByteArray::number(i) + "=" + QByteArray(40, 'v') + "\n";
    // A relative folder is not accepted; the unreadable case expects lastdirectory to keep its
    // default.
    const QByteArray relative = QByteArray("relative/folder").toBase64();

    struct Case
    {
        const char* name;
        QByteArray content;
        Options_Snapshot changes;
    };
    // Each case lists only the options it should change; every other stored option must keep its
    // default.
    const std::vector<Case> cases = {
        {"empty", QByteArray(), {}},
        {"binary, then a valid entry", binary + "\n[OPTION]\nlockdown=5\n", {{QStringLiteral("lockdown"), 5}}},
        {"a line of 10 MB between two valid entries",
         "[OPTION]\ncurrency=3\n" + QByteArray(10 * 1024 * 1024, 'A') + "\nlockdown=5\n",
         {{QStringLiteral("currency"), 3}, {QStringLiteral("lockdown"), 5}}},
        {"10 MB of unknown keys around valid entries",
         "[OPTION]\ncurrency=3\n" + manyUnknown + "lockdown=5\n",
         {{QStringLiteral("currency"), 3}, {QStringLiteral("lockdown"), 5}}},
        {"duplicate keys and sections: the later wins",
         "[OPTION]\nlockdown=5\nlockdown=10\n[STOCKS]\nby=1\n[OPTION]\ncurrency=2\ncurrency=3\n",
         {{QStringLiteral("lockdown"), 10}, {QStringLiteral("by"), 1}, {QStringLiteral("currency"), 3}}},
        {"unknown keys and sections, options that are never stored",
         "[NOPE]\nlockdown=1\n[OPTION]\ncolour=red\nvcard/lastname_first=True\n"
         "[FONT]\ndata=Courier\ninput=Courier\ntitle=Courier\nreport=Courier\n[VCARD]\nlastname_first=TRUE\n",
         {{QStringLiteral("report"), QStringLiteral("Courier")}, {QStringLiteral("lastname_first"), true}}},
        {"out of range",
         "[OPTION]\ncurrency=9\ndatefmt=7\nlockdown=-5\nmaillabel=5163\n[STOCKS]\nby=5\n[FONT]\nprinter=4\n[OPTION]\n"
         "selectall=False\n",
         {{QStringLiteral("selectall"), false}}},
        {"unreadable",
         "[OPTION]\nlockdown=abc\ncurrency=2.7\nconfirm_delete=yes\nencryptexports=1\ndatabasepath=!!!\nmaillabel=abc\n"
         "lastdirectory=" + relative + "\n[STOCKS]\nshares=no\nby=0x2\n[OPTION]\ndatefmt=3\n",
         {{QStringLiteral("datefmt"), 3}}},
        {"sections and keys in other letter cases",
         "[option]\nLOCKDOWN=5\nIconView=tRuE\n",
         {{QStringLiteral("lockdown"), 5}, {QStringLiteral("iconview"), true}}},
        {"carriage returns and padding", "\r\n[ STOCKS ]\r\n  inc = True \r\n", {{QStringLiteral("inc"), true}}},
        {"empty values", "[OPTION]\nwebsite=\nmaillabel=   \n[FONT]\nreport= \n", {}},
        {"a lone lock-down of 0 (never)", "[OPTION]\nlockdown=0\n", {{QStringLiteral("lockdown"), 0}}},
    };
    // The defaults are taken once. Each case resets before loading, so no value from an earlier
    // case can carry over.
    const Options_Snapshot standard = defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.content);
        modOPTIONS::Reset_Options();
        modOPTIONS::Config_Load();
        Options_Snapshot expected = standard;
        for (auto it = c.changes.cbegin(); it != c.changes.cend(); ++it)
            expected.insert(it.key(), it.value());
        expectStored(expected);
        // The title and input fonts stay Arial whatever the file says.
        EXPECT_EQ(modOPTIONS::optionFONTTitle, QStringLiteral("Arial"));
        EXPECT_EQ(modOPTIONS::optionFONTInput, QStringLiteral("Arial"));
    }
}

TEST_F(Options, NumbersOutsideTheirRangeKeepTheDefault)
{
    struct Range
    {
        const char* section;
        const char* key;
        int lowest;
        int highest;
    };
    const Range ranges[] = {
        {"OPTION", "currency", 1, 4}, {"OPTION", "datefmt", 0, 4}, {"OPTION", "lockdown", 0, 24 * 60},
        {"STOCKS", "by", 0, 4},       {"FONT", "printer", 0, 3},
    };
    const Options_Snapshot standard = defaults();
    for (const Range& range : ranges) {
        const QString key = QString::fromLatin1(range.key);
        const QVariant fallback = standard.value(key);
        // The ends of each range are kept, and one step beyond either end keeps the default. For
        // currency (1 to 4), 1 and 4 are stored as given, while 0 and 5 give the default 1.
        const std::pair<int, QVariant> cases[] = {{range.lowest, range.lowest},
                                                  {range.highest, range.highest},
                                                  {range.lowest - 1, fallback},
                                                  {range.highest + 1, fallback}};
        for (const auto& [stored, expected] : cases) {
            Write(QByteArray("[") + range.section + "]\n" + range.key + "=" + QByteArray::number(stored) + "\n");
            modOPTIONS::Reset_Options();
            modOPTIONS::Config_Load();
            EXPECT_EQ(storedOptions().value(key), expected) << range.key << "=" << stored;
        }
    }
}

// The label sheet is one of the stock numbers the sheets are sold under;
// anything else is not kept, nor written back.
TEST_F(Options, MailLabelIsALabelSheetsNumber)
{
    // Only exact sheet numbers are kept: a leading zero, trailing letters or an unknown number
    // fall back to 5160, and that default is what the next save writes.
    const std::pair<const char*, const char*> cases[] = {
        {"5161", "5161"}, {"8162", "8162"}, {"18160", "18160"}, {"abc", "5160"},
        {"5163", "5160"}, {"05161", "5160"}, {"5161x", "5160"},
    };
    for (const auto& [stored, kept] : cases) {
        Write(QByteArray("[OPTION]\nmaillabel=") + stored + "\n");
        modOPTIONS::Reset_Options();
        modOPTIONS::Config_Load();
        EXPECT_EQ(modOPTIONS::optionAVERY, QString::fromLatin1(kept)) << stored;
        ASSERT_TRUE(modOPTIONS::Config_Save());
        EXPECT_TRUE(Read().contains(QByteArray("\nmaillabel=") + kept + "\n")) << stored;
    }
}

TEST_F(Options, SavingReplacesTheWholeFile)
{
    Write("[OPTION]\nlockdown=0\nunknown=gone\n[EXTRA]\nkey=gone\n");
    modOPTIONS::Reset_Options();
    modOPTIONS::Config_Load();
    ASSERT_TRUE(modOPTIONS::Config_Save());
    // Unknown keys and sections are dropped, so the saved file is the defaults file with only the
    // loaded lockdown changed.
    EXPECT_EQ(Read(), QByteArray(Defaults_File()).replace("lockdown=15", "lockdown=0"));
}

TEST_F(Options, AFolderOptionWithoutAFolderWritesNoEntry)
{
    modOPTIONS::Reset_Options();
    // An empty folder option leaves its key out of the saved file, and loading a file without the
    // key gives the default folder.
    modOPTIONS::optionDatabasePath.clear();
    modOPTIONS::optionLastDirectory.clear();
    ASSERT_TRUE(modOPTIONS::Config_Save());
    EXPECT_FALSE(Read().contains("databasepath"));
    EXPECT_FALSE(Read().contains("lastdirectory"));

    modOPTIONS::Reset_Options();
    modOPTIONS::Config_Load();
    EXPECT_EQ(modOPTIONS::optionDatabasePath, modOPTIONS::Documents_Folder());
    EXPECT_EQ(modOPTIONS::optionLastDirectory, modOPTIONS::Pictures_Folder());
}

// The folder is kept as a path for the question about a folder that cannot
// be reached, never as the text that stores it.
TEST_F(Options, StoredDatabasePathIsTheFoldersPath)
{
    const QString offline = QStringLiteral("/media/unplugged disk");
    Write("[OPTION]\ndatabasepath=" + base64(offline) + "\n");
    // No reset before this load: the earlier globals stay, but the stored path still comes from
    // the file.
    modOPTIONS::Config_Load();
    // A folder that cannot be reached now is kept: the database module asks
    // about it at start.
    EXPECT_EQ(modOPTIONS::optionDatabasePath, offline);
    EXPECT_EQ(modOPTIONS::Stored_Database_Path, offline);

    Write("[OPTION]\nlockdown=5\n");
    // Without a reset, an option missing from the file keeps its current value, and so does the
    // stored path.
    modOPTIONS::Config_Load();
    EXPECT_EQ(modOPTIONS::optionDatabasePath, offline);
    EXPECT_EQ(modOPTIONS::Stored_Database_Path, offline);

    // A text that names no folder leaves the default folder.
    Write("[OPTION]\ndatabasepath=!!!\n");
    modOPTIONS::Reset_Options();
    modOPTIONS::Config_Load();
    EXPECT_EQ(modOPTIONS::Stored_Database_Path, modOPTIONS::Documents_Folder());
}

TEST_F(Options, ProgramFolderDropsApostrophesTheFileKeepsThem)
{
    // An apostrophe in the program name is removed from the folder under .local/share but kept in
    // the name of the .cfg file.
    const Program_Name name(QStringLiteral("Jo's Vault"));
    const QString folder = QDir(TestEnvironment::Home()).filePath(QStringLiteral(".local/share/Jos Vault"));
    QDir(folder).removeRecursively();
    modOPTIONS::Set_Defaults();
    EXPECT_TRUE(modOPTIONS::Brand_New);
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("Jo's Vault.cfg"))).isFile());
    QDir(folder).removeRecursively();
}

TEST_F(Options, SettingsThatCannotBeWrittenChangeNothing)
{
    // The file's place is taken by a folder: no message, the folder stays,
    // and nothing is left beside it.
    QDir().mkpath(modOPTIONS::Config_File());
    modOPTIONS::Set_Defaults();
    EXPECT_FALSE(modOPTIONS::Brand_New);
    expectStored(defaults());
    EXPECT_FALSE(modOPTIONS::Config_Save());
    EXPECT_TRUE(QFileInfo(modOPTIONS::Config_File()).isDir());
    // No file, hidden or not, is in the program folder, so no temporary file was left beside the
    // folder.
    EXPECT_EQ(QDir(modOPTIONS::Application_Path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Options, NoProgramFolderStartsWithTheDefaults)
{
    // A plain file stands where the program folder would be created. Loading still gives the
    // defaults and counts as a first start, saving fails, and the blocking file is untouched.
    const Program_Name name(QStringLiteral("Blocked"));
    const QString blocker = QDir(TestEnvironment::Home()).filePath(QStringLiteral(".local/share/Blocked"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    modOPTIONS::Set_Defaults();
    EXPECT_TRUE(modOPTIONS::Brand_New);
    expectStored(defaults());
    EXPECT_FALSE(modOPTIONS::Config_Save());
    QFile blocked(blocker);
    ASSERT_TRUE(blocked.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocked.readAll(), QByteArray("not a folder"));
    blocked.remove();
}

TEST_F(Options, AWriteThatFailsPartWayLeavesTheOldFileWhole)
{
    // A small file fails when it is flushed, a large one by a short write.
    for (const qsizetype length : {qsizetype(10), qsizetype(100000)}) {
        SCOPED_TRACE(length);
        Write("[OPTION]\nlockdown=5\n");
        modOPTIONS::optionWEBSITE = QString(length, QLatin1Char('w'));
        bool saved = true;
        {
            // Sixty-four bytes is less than any saved settings file. The old 21-byte file was
            // written before the limit began, so it stays readable.
            const File_Size_Limit limit(64);
            saved = modOPTIONS::Config_Save();
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(Read(), QByteArray("[OPTION]\nlockdown=5\n"));
        const QString name = QFileInfo(modOPTIONS::Config_File()).fileName();
        // Only the settings file remains, so whatever the failed save wrote beside it was removed.
        EXPECT_EQ(QDir(modOPTIONS::Application_Path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

TEST_F(Options, ReadOnlyFolderKeepsTheOldFile)
{
    Write("[OPTION]\nlockdown=5\n");
    bool saved = true;
    {
        // The save is attempted while a ReadOnlyPlace covers the program folder. It must report
        // failure and leave the old contents as written.
        ReadOnlyPlace folder(modOPTIONS::Application_Path());
        modOPTIONS::optionLockDown = 10;
        saved = modOPTIONS::Config_Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(Read(), QByteArray("[OPTION]\nlockdown=5\n"));
}
