#include "store_fixture.h"

#include "shell/core/PrivateSaveFile.h"
#include "shell/core/private_files.h"
#include "support/file_modes.h"
#include "support/read_only_place.h"

#include <QFile>
#include <functional>

// The database holds passwords, in plain text until it is encrypted, and the
// settings name where it lies: every file of the program's own that it
// writes is readable by its owner only, whatever the umask says (one that
// opens everything, one that would take the owner's own writing away), and
// also when it replaces a file that others could read.
TEST_F(StoreTest, TheProgramsFilesAreTheOwnersOnly)
{
    QTemporaryDir elsewhere;
    const QString moved = QDir(elsewhere.path()).filePath(QStringLiteral("QM_Holdvex.db"));
    struct Case
    {
        const char* what;
        std::function<void()> write;
        QStringList files;
    };
    const Case cases[] = {
        {"new database and its journals",
         [&] {
             if (modDATABASE::DB)
                 modDATABASE::DB->Close();
             SQLiteDatabase::Remove_Files(Database_File());
             ASSERT_TRUE(modDATABASE::DB_Connect());
             Run(QStringLiteral("INSERT INTO contacts (id, name) VALUES (1, 'Ada')"));
         },
         {Database_File(), Database_File() + QStringLiteral("-wal"), Database_File() + QStringLiteral("-shm")}},
        {"copy under a new password",
         [&] { ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QStringLiteral("pw"))); }, {Database_File()}},
        {"copy with the password removed",
         [&] { ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QString())); }, {Database_File()}},
        {"copy into another folder",
         [&] {
             QFile::remove(moved);
             ASSERT_TRUE(modDATABASE::Copy_Database(Folder(), elsewhere.path()));
             ASSERT_TRUE(modDATABASE::DB->Connect());
         },
         {moved}},
        {"settings", [] { ASSERT_TRUE(modOPTIONS::Config_Save()); }, {modOPTIONS::Config_File()}},
    };
    for (const mode_t mask : {mode_t(0), mode_t(0277)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", umask " << std::oct << mask);
            messages.Clear();
            // What is there already was made open to everyone.
            for (const QString& file : c.files)
                QFile::setPermissions(file, QFileDevice::Permissions(0x6644));
            {
                Scoped_Umask umask(mask);
                c.write();
            }
            for (const QString& file : c.files)
                EXPECT_EQ(Mode_Of(file), 0600) << file.toStdString();
        }
    }
    QFile::remove(modOPTIONS::Config_File());
}

TEST(PrivateFile, OnlyAnEmptyFileIsTaken)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("f"));
    const Scoped_Umask open(0);
    EXPECT_TRUE(App::Create_Private_File(path));
    EXPECT_EQ(Mode_Of(path), 0600);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x6644)));
    EXPECT_TRUE(App::Create_Private_File(path));
    EXPECT_EQ(Mode_Of(path), 0600);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x6644)));
    EXPECT_FALSE(App::Create_Private_File(path));
    EXPECT_EQ(Mode_Of(path), 0644);  // a file that holds anything is left alone
    EXPECT_FALSE(App::Create_Private_File(folder.path()));
}

// The program's own data folder (the settings, the user's icons) is made
// for its owner only, whatever the umask.
TEST_F(StoreTest, TheProgramsDataFolderIsTheOwnersOnly)
{
    const QString folder = modOPTIONS::Application_Path();
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        {
            const Scoped_Umask umask(mask);
            EXPECT_EQ(modOPTIONS::Application_Path(), folder);
        }
        EXPECT_EQ(Mode_Of(folder), 0700);
    }
}

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// The file being written is its owner's only from the moment it exists,
// whatever the umask, also when it replaces a file that others could read;
// it takes the older file's place only when committed.
TEST(PrivateSaveFile, IsTheOwnersOnlyFromTheStart)
{
    QTemporaryDir top;
    const QString folder = QDir(top.path()).filePath(QStringLiteral("made"));
    const QString path = QDir(folder).filePath(QStringLiteral("export"));
    for (const mode_t mask : {mode_t(0), mode_t(022)}) {
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask << (replacing ? ", replacing" : ""));
            QFile::remove(path);
            if (replacing) {
                Write(path, "older");
                ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x6644)));
            }
            const Scoped_Umask umask(mask);
            Private_Save_File file(path);
            ASSERT_TRUE(file.Open());
            EXPECT_EQ(Modes_Of_Open_Files(folder), QList<int>{0600});
            file.Device().write("new contents");
            EXPECT_EQ(Contents(path), replacing ? QByteArray("older") : QByteArray("<none>"));
            ASSERT_TRUE(file.Commit());
            EXPECT_EQ(Contents(path), "new contents");
            EXPECT_EQ(Mode_Of(path), 0600);
        }
    }
}

// What went wrong, from real failures of files: a full disk and a refused
// permission said plainly, any other cause in the system's words.
TEST(PrivateSaveFile, FailuresInWordsTheUserCanActOn)
{
    QTemporaryDir folder;
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    full.write("records");
    EXPECT_FALSE(full.flush());
    EXPECT_EQ(File_Failure_Words(full), QStringLiteral("The disk is full."));

    QFile refused(QDir(folder.path()).filePath(QStringLiteral("f")));
    {
        const ReadOnlyPlace read_only(folder.path());
        EXPECT_FALSE(refused.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(File_Failure_Words(refused),
              QStringLiteral("There is no permission to write in %1.").arg(QDir::toNativeSeparators(folder.path())));

    QFile nowhere(QDir(folder.path()).filePath(QStringLiteral("no/such/folder/f")));
    EXPECT_FALSE(nowhere.open(QIODevice::WriteOnly));
    EXPECT_EQ(File_Failure_Words(nowhere), QString::fromLocal8Bit(strerror(ENOENT)));

    // One write larger than the file keeps back, cut short: the system
    // names no cause, and the disk is not full.
    Private_Save_File cut(QDir(folder.path()).filePath(QStringLiteral("cut")));
    ASSERT_TRUE(cut.Open());
    {
        const Scoped_File_Size_Limit limit(4096);
        EXPECT_EQ(cut.Device().write(QByteArray(100000, 'x')), 4096);
        EXPECT_EQ(cut.Failure(), QStringLiteral("The file could not be written to its end."));
    }
}
