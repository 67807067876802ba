#include "store_fixture.h"

#include "file_faults.h"

#include <QFile>

namespace {
bool opensWith(const QString& file, const QString& key)
{
    SQLiteDatabase probe;
    probe.DatabaseFile = file;
    probe.EncryptionKey = key;
    return probe.Connect();
}
} // namespace

TEST_F(StoreTest, EncryptReopenRekeyDecrypt)
{
    Create_Database();
    Run(QStringLiteral("INSERT INTO contacts (id, name) VALUES (1, 'Ada')"));

    // Blanks around the key are not part of it.
    ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QStringLiteral("  s3cret pass ")));
    EXPECT_EQ(modCRYPTO::Cypher_Key, QStringLiteral("s3cret pass"));
    EXPECT_TRUE(modDATABASE::Database_Is_Encrypted);
    EXPECT_EQ(Value(QStringLiteral("SELECT name FROM contacts")), QStringLiteral("Ada"));
    modDATABASE::DB->Close();
    EXPECT_FALSE(opensWith(Database_File(), QString()));
    EXPECT_TRUE(opensWith(Database_File(), QStringLiteral("s3cret pass")));

    // The next start: a wrong password brings the prompt back, the right one opens.
    passwords = {QStringLiteral("wrong"), QStringLiteral("s3cret pass")};
    prompts = 0;
    ASSERT_TRUE(modDATABASE::DB_Connect());
    EXPECT_EQ(prompts, 2);
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(modCRYPTO::Cypher_Key, QStringLiteral("s3cret pass"));
    EXPECT_EQ(Value(QStringLiteral("SELECT name FROM contacts")), QStringLiteral("Ada"));

    ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QStringLiteral("other")));
    EXPECT_EQ(Value(QStringLiteral("SELECT name FROM contacts")), QStringLiteral("Ada"));
    modDATABASE::DB->Close();
    EXPECT_FALSE(opensWith(Database_File(), QStringLiteral("s3cret pass")));
    EXPECT_TRUE(opensWith(Database_File(), QStringLiteral("other")));
    ASSERT_TRUE(modDATABASE::DB->Connect());

    // A key of blanks removes the encryption.
    ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QStringLiteral("   ")));
    EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
    EXPECT_TRUE(modCRYPTO::Cypher_Key.isEmpty());
    modDATABASE::DB->Close();
    EXPECT_TRUE(opensWith(Database_File(), QString()));
    const QStringList leftovers = QDir(Folder()).entryList(QDir::Files).filter(QStringLiteral(".db."));
    EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(QLatin1Char(' ')).toStdString();
}

TEST_F(StoreTest, FailedEncryptionKeepsTheFileAndTheKey)
{
    Create_Database();
    // The copy cannot be written where a folder of its name stands.
    ASSERT_TRUE(QDir(Folder()).mkdir(QStringLiteral("QM_Holdvex.db.rekey")));
    ASSERT_TRUE(QFile::exists(Folder() + QStringLiteral("/QM_Holdvex.db.rekey/")));
    QFile blocker(Folder() + QStringLiteral("/QM_Holdvex.db.rekey/keep"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(modDATABASE::DB_Set_Encrypt(QStringLiteral("pass")));
    EXPECT_TRUE(messages.Saw(QStringLiteral("Database Error")));
    EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
    EXPECT_TRUE(modCRYPTO::Cypher_Key.isEmpty());
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories")), QStringLiteral("33"));
    modDATABASE::DB->Close();
    EXPECT_TRUE(opensWith(Database_File(), QString()));
}

TEST_F(StoreTest, RebuiltFileKeepsThePasswordOfTheOldOne)
{
    Create_Database();
    ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QStringLiteral("pw")));
    Run(QStringLiteral("UPDATE zsys_db_version SET version=105"));
    modDATABASE::DB->Close();
    passwords = {QStringLiteral("pw")};
    messages.Answer({6});
    ASSERT_TRUE(modDATABASE::DB_Connect());
    modDATABASE::DB->Close();
    EXPECT_TRUE(opensWith(Database_File(), QStringLiteral("pw")));
    EXPECT_FALSE(opensWith(Database_File(), modCRYPTO::kPlainDatabaseAnswer));
}

TEST_F(StoreTest, RebuiltPlainFileStaysPlain)
{
    Create_Database();
    ASSERT_TRUE(Reconnect());   // the panel's plain answer is now the key in force
    Run(QStringLiteral("UPDATE zsys_db_version SET version=105"));
    messages.Answer({6});
    ASSERT_TRUE(Reconnect());
    modDATABASE::DB->Close();
    EXPECT_TRUE(opensWith(Database_File(), QString()));
}

// Files that a key change stopped half-way leaves in the database folder.
class InterruptedKeyChange : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        Run(QStringLiteral("INSERT INTO contacts (id, name) VALUES (1, 'Ada'), (2, 'Bob')"));
    }

    QString Beside(const char* suffix) const { return Database_File() + QLatin1String(suffix); }

    void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A whole copy of the open database under key, as the first step of a
    // key change writes it.
    void Copy_To(const QString& path, const QString& key)
    {
        ASSERT_TRUE(modDATABASE::DB->ExportCopy(path, key)) << modDATABASE::DB->ErrorMessage().toStdString();
    }

    // Files of the folder other than the database file and its journal.
    QStringList Others() const
    {
        return QDir(Folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).filter(QStringLiteral(".db."));
    }
};

TEST_F(InterruptedKeyChange, LeftoversBesideTheFileGoOnceItOpens)
{
    struct Case
    {
        const char* name;
        std::function<void()> leave;
        QString key;
    };
    const Case cases[] = {
        // Stopped while the copy was written: a partial copy and its journal.
        {"partial copy",
         [&] {
             Write(Beside(".rekey"), QByteArray(3000, '\x42'));
             Write(Beside(".rekey-journal"), QByteArray(512, '\x17'));
         },
         QString()},
        // Stopped after the copy was done, before it was renamed into place.
        {"finished copy", [&] { Copy_To(Beside(".rekey"), QStringLiteral("new key")); }, QString()},
        // An earlier way of swapping, stopped at its very end: the whole
        // plain original lies beside the encrypted file.
        {"plain original set aside",
         [&] {
             Copy_To(Beside(".prev"), QString());
             Write(Beside(".prev-wal"), QByteArray());
             Write(Beside(".prev-shm"), QByteArray(32768, '\0'));
             ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QStringLiteral("pw")));
         },
         QStringLiteral("pw")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        modDATABASE::DB->Close();
        passwords = {c.key};
        ASSERT_TRUE(modDATABASE::DB_Connect());
        EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM contacts ORDER BY id")),
                  (QStringList{QStringLiteral("Ada"), QStringLiteral("Bob")}));
        EXPECT_EQ(Others(), QStringList{}) << "left beside the file";
    }
}

// A removal of the password stopped before its copy was put in place
// leaves a plain copy of every record beside the encrypted file. It goes
// before the password is asked, whatever the user then answers.
TEST_F(InterruptedKeyChange, PlainCopyGoesBeforeThePasswordIsAsked)
{
    const QString password = QStringLiteral("pw");
    ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(password));
    struct Case
    {
        const char* name;
        QStringList answers;
        bool opens;
    };
    const Case cases[] = {
        {"the user gives up", {QString()}, false},
        {"a wrong password, then none", {QStringLiteral("wrong"), QString()}, false},
        {"the right password", {password}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!modDATABASE::DB->IsOpen()) {
            modCRYPTO::DB_Password_Prompt().Install([&] { return password; });
            ASSERT_TRUE(modDATABASE::DB_Connect());
        }
        Copy_To(Beside(".rekey"), QString());
        Write(Beside(".rekey-journal"), QByteArray(512, '\x17'));
        modDATABASE::DB->Close();

        QStringList answers = c.answers;
        QStringList besideAtPrompt;
        modCRYPTO::DB_Password_Prompt().Install([&] {
            besideAtPrompt += Others();
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        App::Reset_Quit();
        EXPECT_EQ(modDATABASE::DB_Connect(), c.opens);
        EXPECT_EQ(besideAtPrompt, QStringList{});
        EXPECT_EQ(Others(), QStringList{});
        EXPECT_TRUE(answers.isEmpty());
    }
}

TEST_F(InterruptedKeyChange, OriginalSetAsideComesBackInsteadOfANewFile)
{
    // An earlier way of swapping, stopped between its two renames: the
    // original set aside, the copy under the new key not yet in place.
    Copy_To(Beside(".rekey"), QStringLiteral("new key"));
    modDATABASE::DB->Close();
    ASSERT_TRUE(QFile::rename(Database_File(), Beside(".prev")));

    ASSERT_TRUE(modDATABASE::DB_Connect());
    EXPECT_FALSE(messages.Saw(QStringLiteral("New Database File")));
    EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM contacts")), QStringLiteral("2"));
    EXPECT_EQ(Others(), QStringList{});
}

TEST_F(InterruptedKeyChange, CopyWithoutTheFileIsNeitherDeletedNorReplaced)
{
    Copy_To(Beside(".rekey"), QStringLiteral("new key"));
    modDATABASE::DB->Close();
    ASSERT_TRUE(QFile::remove(Database_File()));

    EXPECT_FALSE(modDATABASE::DB_Connect());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_EQ(prompts, 0);
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_TRUE(messages.Messages().first().text.startsWith(QStringLiteral("Database Error^")));
    EXPECT_TRUE(messages.Saw(QDir::toNativeSeparators(Beside(".rekey"))));
    EXPECT_FALSE(QFile::exists(Database_File()));
    EXPECT_TRUE(opensWith(Beside(".rekey"), QStringLiteral("new key")));
}

TEST_F(StoreTest, KeyChangeWaitsUntilNoOtherProgramHoldsTheFile)
{
    Create_Database();
    Run(QStringLiteral("INSERT INTO contacts (id, name) VALUES (1, 'Ada')"));
    {
        OtherProgram other(Database_File());
        ASSERT_EQ(other.Value("SELECT name FROM contacts"), QStringLiteral("Ada"));
        EXPECT_FALSE(modDATABASE::DB_Set_Encrypt(QStringLiteral("pw")));
        EXPECT_TRUE(messages.Saw(QStringLiteral("Error Number : 5^Message : the database file is in use by another program")));
        EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
        // The other program still reads the same file.
        Run(QStringLiteral("INSERT INTO contacts (id, name) VALUES (2, 'Bob')"));
        EXPECT_EQ(other.Value("SELECT count(*) FROM contacts"), QStringLiteral("2"));
    }
    EXPECT_FALSE(QFile::exists(Database_File() + QStringLiteral(".rekey")));
    ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QStringLiteral("pw")));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM contacts")), QStringLiteral("2"));
}
