#include "store_fixture.h"

#include "shell/core/private_files.h"

#include <QFile>
#include <functional>
#include <sys/stat.h>

namespace {

int modeOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// A umask for one scope.
class Scoped_Umask
{
public:
    explicit Scoped_Umask(mode_t mask) : m_previous(::umask(mask)) {}
    ~Scoped_Umask() { ::umask(m_previous); }
    Scoped_Umask(const Scoped_Umask&) = delete;
    Scoped_Umask& operator=(const Scoped_Umask&) = delete;

private:
    mode_t m_previous;
};

} // namespace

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
                EXPECT_EQ(modeOf(file), 0600) << file.toStdString();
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
    EXPECT_EQ(modeOf(path), 0600);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x6644)));
    EXPECT_TRUE(App::Create_Private_File(path));
    EXPECT_EQ(modeOf(path), 0600);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x6644)));
    EXPECT_FALSE(App::Create_Private_File(path));
    EXPECT_EQ(modeOf(path), 0644);  // a file that holds anything is left alone
    EXPECT_FALSE(App::Create_Private_File(folder.path()));
}
