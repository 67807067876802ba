/*
 * Tests classINI_FILE, which holds sections of key/value text in memory, fills them from a file
 * with Load and writes them back with Save. The fixture gives each test a fresh temporary folder,
 * plus helpers to write raw bytes to the settings file, read them back and load a new object from
 * them. The tests cover line parsing, how section and key names match, how typed values are read
 * from and stored as text, and what Save leaves on disk when it fails.
 */
#include "support/test_environment.h"

#include "shell/core/classINI_FILE.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Get stores a missing entry's default, so asking with this default both marks an absent entry and
// leaves one holding this text behind.
const QString kMissing = QStringLiteral("<missing>");

class SettingsFile : public ::testing::Test
{
protected:
    QString Path() const { return m_folder.filePath(QStringLiteral("test.cfg")); }

    void Write(const QByteArray& content) const
    {
        QFile file(Path());
        // An assertion here only leaves this helper, so the calling test goes on with whatever was
        // written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray Read() const
    {
        QFile file(Path());
        // The marker keeps a failed open from matching the empty file that saving an empty object
        // writes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    classINI_FILE Loaded(const QByteArray& content) const
    {
        Write(content);
        classINI_FILE ini(Path());
        ini.Load();
        return ini;
    }

    QTemporaryDir m_folder;
};

QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

TEST_F(SettingsFile, LoadReadsEntriesAndSkipsMalformedLines)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        // Section, key and the value read back (kMissing: no entry).
        std::vector<std::pair<std::pair<const char*, const char*>, QString>> expected;
    };
    // Values and keys are stripped, and a line counts only with a key, an equals sign and a
    // non-blank value. Lines before any section are dropped, as are lines after an empty []
    // section until the next good one. Section and key names match regardless of letter case or
    // padding, also for non-ASCII letters. A byte-order mark or stray bytes on a line of their own
    // hide nothing.
    const Case cases[] = {
        {"spaces around the equals sign, equals sign in the value",
         "[S]\na = b\nk=v=w\n",
         {{{"S", "a"}, text("b")}, {{"S", "k"}, text("v=w")}}},
        {"no value, no key, no equals sign, before any section",
         "before=1\n[S]\nends=\nspaced=   \n=starts\nnoequals\n",
         {{{"S", "ends"}, kMissing}, {{"S", "spaced"}, kMissing}, {{"S", ""}, kMissing},
          {{"S", "noequals"}, kMissing}, {{"", "before"}, kMissing}}},
        {"padded section, empty section",
         "[ Option ]\nx=1\n[]\ny=2\n[Option]\nz=3\n",
         {{{"Option", "x"}, text("1")}, {{"Option", "y"}, kMissing}, {{"", "y"}, kMissing},
          {{"Option", "z"}, text("3")}}},
        {"the later of two equal keys wins, also across repeated sections",
         "[S]\nk=1\nk=2\n[T]\nk=9\n[S]\nK=3\nj=4\n",
         {{{"S", "k"}, text("3")}, {{"S", "j"}, text("4")}, {{"T", "k"}, text("9")}}},
        {"letter case and padding of section and key",
         "[option]\nLOCKDOWN=5\n",
         {{{"Option", "Lockdown"}, text("5")}, {{" OPTION ", "  lockdown "}, text("5")}}},
        {"a semicolon starts an ordinary key",
         "[S]\n;note=x\n",
         {{{"S", ";note"}, text("x")}}},
        {"carriage returns, blank padding and a lone bracket",
         "\r\n  [S]  \r\n[\r\n\tk = v \r\n",
         {{{"S", "k"}, text("v")}, {{"S", "["}, kMissing}}},
        {"a UTF-8 byte-order mark before the first section",
         "\xef\xbb\xbf[S]\nk=v\n",
         {{{"S", "k"}, text("v")}}},
        {"bytes that look like a UTF-16 byte-order mark",
         "\xff\xfe\n[S]\nk=v\n",
         {{{"S", "k"}, text("v")}}},
        {"UTF-8 in keys and values",
         "[S]\nnaïve=Größe €\n",
         {{{"S", "NAÏVE"}, QStringLiteral("Größe €")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        classINI_FILE ini = Loaded(c.content);
        for (const auto& [where, value] : c.expected)
            EXPECT_EQ(ini.Get(text(where.first), QString::fromUtf8(where.second), kMissing), value) << where.second;
    }
}

TEST_F(SettingsFile, MissingOrUnopenableFileLoadsEmpty)
{
    // A missing file, a folder and an empty path all load as empty. The entry put beforehand shows
    // that Load drops held entries even when it cannot read.
    for (const QString& path : {m_folder.filePath(QStringLiteral("none.cfg")), m_folder.path(), QString()}) {
        classINI_FILE ini(path);
        ini.Put(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("before"));
        ini.Load();
        EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("k"), kMissing), kMissing) << path.toStdString();
    }
}

TEST_F(SettingsFile, SecondLoadDiscardsTheFirst)
{
    classINI_FILE ini = Loaded("[S]\na=1\n");
    Write("[S]\nb=2\n");
    ini.Load();
    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("a"), kMissing), kMissing);
    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("b"), kMissing), QStringLiteral("2"));
}

TEST_F(SettingsFile, SaveWritesSortedSectionsAndLowerCaseKeys)
{
    Write("[OLD]\nstays=no\n");
    classINI_FILE ini(Path());
    ini.Put(QStringLiteral("Option"), QStringLiteral("Currency"), qint32(1));
    ini.Put(QStringLiteral("Font"), QStringLiteral("Report"), QStringLiteral("Arial"));
    // Save does not read the old file, so its [OLD] section is gone. Sections come out in upper
    // case and sorted, each behind a blank line; keys come out in lower case, and the integer 1 is
    // written as its digits.
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(Read(), QByteArray("\n[FONT]\nreport=Arial\n\n[OPTION]\ncurrency=1\n"));

    classINI_FILE empty(Path());
    // An empty object still writes, leaving an empty file rather than the previous text.
    ASSERT_TRUE(empty.Save());
    EXPECT_EQ(Read(), QByteArray());
}

TEST_F(SettingsFile, ValuesAreWrittenAsHeldAndReadBackStripped)
{
    classINI_FILE ini(Path());
    ini.Put(QStringLiteral("S"), QStringLiteral("padded"), QStringLiteral("  v  "));
    ini.Put(QStringLiteral("S"), QStringLiteral("empty"), QString());
    ini.Put(QStringLiteral("a/b"), QStringLiteral("c"), QStringLiteral("slash"));
    ASSERT_TRUE(ini.Save());
    // Keys within a section are sorted, so empty comes before padded. The padded value keeps its
    // spaces, the empty one is a bare equals sign, and section a/b with key c comes out as section
    // A with key b/c.
    EXPECT_EQ(Read(), QByteArray("\n[A]\nb/c=slash\n\n[S]\nempty=\npadded=  v  \n"));

    classINI_FILE reread(Path());
    reread.Load();
    EXPECT_EQ(reread.Get(QStringLiteral("S"), QStringLiteral("padded"), kMissing), QStringLiteral("v"));
    // A blank value read back counts as no entry, following Load's rules.
    EXPECT_EQ(reread.Get(QStringLiteral("S"), QStringLiteral("empty"), kMissing), kMissing);
    // A section name must not hold "/": the entry moved to another section.
    EXPECT_EQ(reread.Get(QStringLiteral("a/b"), QStringLiteral("c"), kMissing), kMissing);
    EXPECT_EQ(reread.Get(QStringLiteral("A"), QStringLiteral("b/c"), kMissing), QStringLiteral("slash"));
}

TEST_F(SettingsFile, GetOfAMissingEntryStoresTheStrippedDefault)
{
    classINI_FILE ini(Path());
    // The default comes back as given, but what is stored is its stripped text: " d " is read next
    // as "d", and an all-blank default stores nothing.
    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral(" d ")), QStringLiteral(" d "));
    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("k"), kMissing), QStringLiteral("d"));

    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("blank"), QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("blank"), kMissing), kMissing);

    // Typed defaults are stored as text: true as True, and -7 as its digits.
    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("flag"), true), true);
    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("flag"), kMissing), QStringLiteral("True"));
    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("n"), qint32(-7)), -7);
    EXPECT_EQ(ini.Get(QStringLiteral("S"), QStringLiteral("n"), kMissing), QStringLiteral("-7"));
}

TEST_F(SettingsFile, TypedValuesFromStoredText)
{
    // A number is read from the leading part of the stored text whatever follows, and text with no
    // number reads as 0 rather than the default.
    classINI_FILE ini = Loaded("[B]\na=true\nb=TRUE\nc=True\nd=1\ne=yes\nf=T\n"
                               "[I]\na=12\nb=abc\nc=2.7\nd=-5 minutes\ne=99999999999\nf=-99999999999\n"
                               "[D]\na=3.5kg\nb=-.25\nc=1e3\nd=x1\n"
                               "[C]\na=&hFF8000\nb=&hZZ80\nc=#h0a0B0c\n");
    const QString b = QStringLiteral("B");
    // Keys a, b and c hold letter-case variants of true; d, e and f (1, yes, T) read as false even
    // with true as the default.
    for (const char* key : {"a", "b", "c"})
        EXPECT_TRUE(ini.Get(b, text(key), false)) << key;
    for (const char* key : {"d", "e", "f"})
        EXPECT_FALSE(ini.Get(b, text(key), true)) << key;

    const QString i = QStringLiteral("I");
    // Integers stop at the decimal point, so 2.7 gives 2. Values beyond qint32 are clamped to its
    // limits; for example, 99999999999 gives 2147483647.
    const std::pair<const char*, qint32> integers[] = {{"a", 12},
                                                       {"b", 0},
                                                       {"c", 2},
                                                       {"d", -5},
                                                       {"e", std::numeric_limits<qint32>::max()},
                                                       {"f", std::numeric_limits<qint32>::min()}};
    for (const auto& [key, value] : integers)
        EXPECT_EQ(ini.Get(i, text(key), qint32(1)), value) << key;

    const QString d = QStringLiteral("D");
    // Doubles accept a missing leading zero and an exponent: -.25 gives -0.25 and 1e3 gives 1000.
    EXPECT_DOUBLE_EQ(ini.Get(d, QStringLiteral("a"), 1.0), 3.5);
    EXPECT_DOUBLE_EQ(ini.Get(d, QStringLiteral("b"), 1.0), -0.25);
    EXPECT_FLOAT_EQ(ini.Get(d, QStringLiteral("c"), 1.0f), 1000.0f);
    EXPECT_DOUBLE_EQ(ini.Get(d, QStringLiteral("d"), 1.0), 0.0);

    const QString c = QStringLiteral("C");
    // Colours are hexadecimal after &h or #h, in either letter case; &hFF8000 gives red 255, green
    // 128, blue 0. The invalid digits in &hZZ80 still yield green 128.
    EXPECT_EQ(ini.Get(c, QStringLiteral("a"), QColor(Qt::white)), QColor(255, 128, 0));
    EXPECT_EQ(ini.Get(c, QStringLiteral("b"), QColor(Qt::white)), QColor(0, 128, 0));
    EXPECT_EQ(ini.Get(c, QStringLiteral("c"), QColor(Qt::white)), QColor(10, 11, 12));
}

TEST_F(SettingsFile, TypedValuesSurviveSaveAndLoad)
{
    // The folder name holds an apostrophe, non-ASCII letters, a slash and an equals sign, and the
    // folder need not exist.
    const FolderReference folder{QDir(m_folder.path()).filePath(QStringLiteral("Jo's files ü/€ = x"))};
    {
        classINI_FILE ini(Path());
        ini.Put(QStringLiteral("T"), QStringLiteral("bool"), true);
        ini.Put(QStringLiteral("T"), QStringLiteral("int"), std::numeric_limits<qint32>::min());
        ini.Put(QStringLiteral("T"), QStringLiteral("double"), 0.1 + 0.2);
        ini.Put(QStringLiteral("T"), QStringLiteral("single"), 1.0f / 3.0f);
        ini.Put(QStringLiteral("T"), QStringLiteral("colour"), QColor(1, 2, 254));
        ini.Put(QStringLiteral("T"), QStringLiteral("folder"), folder);
        ASSERT_TRUE(ini.Save());
    }
    classINI_FILE ini(Path());
    ini.Load();
    EXPECT_TRUE(ini.Get(QStringLiteral("T"), QStringLiteral("bool"), false));
    EXPECT_EQ(ini.Get(QStringLiteral("T"), QStringLiteral("int"), qint32(0)), std::numeric_limits<qint32>::min());
    // These are compared exactly, so the text Save writes must carry every bit of 0.1 + 0.2, and
    // of 1/3 as a float.
    EXPECT_EQ(ini.Get(QStringLiteral("T"), QStringLiteral("double"), 0.0), 0.1 + 0.2);
    EXPECT_EQ(ini.Get(QStringLiteral("T"), QStringLiteral("single"), 0.0f), 1.0f / 3.0f);
    EXPECT_EQ(ini.Get(QStringLiteral("T"), QStringLiteral("colour"), QColor()), QColor(1, 2, 254));
    EXPECT_EQ(ini.Get(QStringLiteral("T"), QStringLiteral("folder"), FolderReference{}), folder);
    EXPECT_TRUE(ini.Get(QStringLiteral("T"), QStringLiteral("colour"), QString()).startsWith(QStringLiteral("&h")));
}

TEST_F(SettingsFile, FolderReferences)
{
    const FolderReference home{m_folder.path()};
    const QString relative = QString::fromLatin1(QByteArray("relative/folder").toBase64());
    const QString badUtf8 = QString::fromLatin1(QByteArray("/\xff\xfe").toBase64());
    const QString withNul = QString::fromLatin1(QByteArray("/a\0b", 4).toBase64());
    // Each stored text is base64. Garbage, a relative path, invalid UTF-8 and an embedded NUL each
    // decode to no folder, not to the default.
    classINI_FILE ini = Loaded("[F]\ngarbage=not base64!\nrelative=" + relative.toLatin1() + "\nbadutf8="
                               + badUtf8.toLatin1() + "\nnul=" + withNul.toLatin1() + "\n");
    for (const char* key : {"garbage", "relative", "badutf8", "nul"})
        EXPECT_EQ(ini.Get(QStringLiteral("F"), text(key), home), FolderReference{}) << key;

    // A missing entry gives the default and stores its text.
    EXPECT_EQ(ini.Get(QStringLiteral("F"), QStringLiteral("missing"), home), home);
    // The stored text is the base64 of the path's UTF-8 bytes.
    EXPECT_EQ(ini.Get(QStringLiteral("F"), QStringLiteral("missing"), kMissing),
              QString::fromLatin1(m_folder.path().toUtf8().toBase64()));

    // No folder stores no entry, and takes away one that was there.
    ini.Put(QStringLiteral("F"), QStringLiteral("missing"), FolderReference{});
    ini.Put(QStringLiteral("F"), QStringLiteral("never"), FolderReference{});
    EXPECT_EQ(ini.Get(QStringLiteral("F"), QStringLiteral("missing"), kMissing), kMissing);
    EXPECT_EQ(ini.Get(QStringLiteral("F"), QStringLiteral("never"), kMissing), kMissing);
}

TEST_F(SettingsFile, RemoveTakesOneEntry)
{
    classINI_FILE ini = Loaded("[S]\na=1\nb=2\n");
    // Removing a missing key does nothing. Section and key names match as in Load, so " s " and
    // "A" remove a=1.
    ini.Remove(QStringLiteral("S"), QStringLiteral("missing"));
    ini.Remove(QStringLiteral(" s "), QStringLiteral("A"));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(Read(), QByteArray("\n[S]\nb=2\n"));
}

TEST_F(SettingsFile, FailedSaveLeavesNoFileBehind)
{
    // The file's place is taken by a folder: the new text is written beside
    // it and cannot be put in its place.
    QDir(m_folder.path()).mkpath(QStringLiteral("test.cfg/inside"));
    classINI_FILE ini(Path());
    ini.Put(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    // Save reports the failure and leaves only the folder in place, with no file left beside it.
    EXPECT_FALSE(ini.Save());
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("test.cfg")});

    classINI_FILE unreachable(m_folder.filePath(QStringLiteral("no such folder/test.cfg")));
    unreachable.Put(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    // A missing parent folder makes Save fail without creating that folder.
    EXPECT_FALSE(unreachable.Save());
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath(QStringLiteral("no such folder"))));
}

// Random bytes between the entries (line ends, brackets, equals signs, NULs,
// broken UTF-8) never hide an entry that follows its own section line.
TEST_F(SettingsFile, GarbageBetweenEntriesHidesNone)
{
    // sizeof counts the terminating NUL, so the bound below leaves it out, while the NUL written
    // inside the literal can still be drawn.
    const char alphabet[] = "[]=\n\r\t ;/\0\xc3\xa9\xff\xfe\xe2\x82xyzK";
    // Fixed seeds make each generated file, and so each failure, repeatable.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        QRandomGenerator random(seed);
        QByteArray content;
        for (int entry = 0; entry < 30; ++entry) {
            const int length = random.bounded(200);
            for (int i = 0; i < length; ++i) {
                // About one byte in three is any byte at all; the rest come from the alphabet.
                content += random.bounded(3) == 0 ? char(random.bounded(256))
                                                  : alphabet[random.bounded(int(sizeof alphabet) - 1)];
            }
            // The newline ends whatever line the garbage left open, so the section line starts on
            // a line of its own.
            content += "\n[SECTION]\nentry" + QByteArray::number(entry) + "=value " + QByteArray::number(entry) + "\n";
        }
        classINI_FILE ini = Loaded(content);
        for (int entry = 0; entry < 30; ++entry) {
            EXPECT_EQ(ini.Get(QStringLiteral("Section"), QStringLiteral("entry%1").arg(entry), kMissing),
                      QStringLiteral("value %1").arg(entry))
                << "seed " << seed;
        }
    }
}
