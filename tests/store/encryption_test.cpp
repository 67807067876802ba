#include "store_fixture.h"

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
