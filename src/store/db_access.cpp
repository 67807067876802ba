#include "store/modDATABASE.h"

#include "fields/messages.h"
#include "security/modCRYPTO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace modDATABASE {

std::unique_ptr<SQLiteDatabase> DB;
QString SQL;
bool DB_IS_CONNECTED = false;
bool Database_Is_Encrypted = false;
QString Db_Path_String;
bool User_Cancel = false;

namespace {

// Result code reported when the re-keyed file cannot take the old one's place.
constexpr int kIoError = 10;

// The error box shows at most this much of a failed statement.
constexpr int kMaxStatementShown = 2000;

bool connected()
{
    return DB_IS_CONNECTED && DB && DB->IsOpen();
}

bool beginsWithDrop(const QString& statement)
{
    return statement.left(5).compare(QLatin1String("DROP "), Qt::CaseInsensitive) == 0;
}

// Runs one statement, in its own transaction unless one is open already.
// The error state afterwards is the statement's own.
bool runInTransaction(const QString& statement, const QVector<StoredValue>& values)
{
    const bool joined = DB->InTransaction();
    if (!joined)
        DB->SQLExecute(QStringLiteral("BEGIN TRANSACTION"));
    bool ok = DB->SQLExecute(statement, values);
    if (joined)
        return ok;
    if (ok) {
        ok = DB->SQLExecute(QStringLiteral("END TRANSACTION"));
    } else {
        const int code = DB->ErrorCode();
        const QString message = DB->ErrorMessage();
        DB->Rollback();
        DB->SetError(code, message);
    }
    return ok;
}

bool executeReported(const QString& statement, const QVector<StoredValue>& values, bool rollback)
{
    if (!connected())
        return false;
    if (runInTransaction(statement, values))
        return true;
    if (beginsWithDrop(statement))
        return true;
    DB_Error(rollback, statement);
    return false;
}

bool selectReported(const QString& statement, const QStringList& values, std::unique_ptr<RecordSet>& rs)
{
    if (!connected())
        return false;
    auto result = DB->SQLSelect(statement, values);
    if (!result) {
        rs.reset();
        DB_Error(false, statement);
        return false;
    }
    rs = std::move(result);
    return true;
}

QString preparedStatement(QString statement)
{
    if (statement.isEmpty())
        return statement;
    if (statement.size() > kMaxStatementShown)
        statement = statement.left(kMaxStatementShown) + QChar(0x2026);
    const QString lf = QStringLiteral("\n");
    statement.replace(QRegularExpression(QStringLiteral("\r\n|\r")), lf);
    statement.replace(QStringLiteral("  "), lf);
    statement.replace(QStringLiteral("\n\n"), lf);
    return lf + statement;
}

} // namespace

bool DB_Execute(const QString& statement, bool rollback)
{
    return executeReported(statement, {}, rollback);
}

bool DB_Execute_Bound(const QString& statement, const QStringList& values)
{
    return executeReported(statement, Text_Values(values), false);
}

bool DB_Execute_Bound(const QString& statement, const QVector<StoredValue>& values)
{
    return executeReported(statement, values, false);
}

bool DB_Select(const QString& statement, std::unique_ptr<RecordSet>& rs)
{
    return selectReported(statement, {}, rs);
}

bool DB_Select_Bound(const QString& statement, const QStringList& values, std::unique_ptr<RecordSet>& rs)
{
    return selectReported(statement, values, rs);
}

QString DB_Error_Text(int code, const QString& message, const QString& statement)
{
    return QStringLiteral("Database Error^Error Number : ") + QString::number(code) + QStringLiteral("^Message : ")
        + message + preparedStatement(statement);
}

void DB_Error(bool rollback, const QString& statement)
{
    const int code = DB ? DB->ErrorCode() : 0;
    const QString message = DB ? DB->ErrorMessage() : QString();
    Module1::myMsgBox(DB_Error_Text(code, message, statement), 16);
    if (rollback && DB)
        DB->Rollback();
}

bool DB_Table_Exists(const QString& name)
{
    if (!DB || !DB->IsOpen())
        return false;
    const auto rs = DB->SQLSelect(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"), {name});
    return rs && !rs->EOF_();
}

QString Get_Table_Description(const QString& table)
{
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select_Bound(QStringLiteral("Select description,user_desc from ZSYS_CATEGORIES where tablename=?1"), {table},
                         rs)
        || rs->EOF_())
        return QString();
    const QString user = rs->Field(QStringLiteral("user_desc")).StringValue();
    return user.isEmpty() ? rs->Field(QStringLiteral("description")).StringValue() : user;
}

// ------------------------------------------------------------------ Transaction

namespace {
int g_savepointCounter = 0;
} // namespace

Transaction::Transaction()
{
    if (!DB || !DB->IsOpen())
        return;
    m_name = QStringLiteral("holdvex_group_%1").arg(++g_savepointCounter);
    m_open = DB->SQLExecute(QStringLiteral("SAVEPOINT ") + m_name);
}

Transaction::~Transaction()
{
    Rollback();
}

bool Transaction::Commit()
{
    if (!m_open)
        return false;
    m_open = false;
    return DB && DB->SQLExecute(QStringLiteral("RELEASE ") + m_name);
}

void Transaction::Rollback()
{
    if (!m_open)
        return;
    m_open = false;
    if (DB && DB->IsOpen()) {
        DB->SQLExecute(QStringLiteral("ROLLBACK TO ") + m_name);
        DB->SQLExecute(QStringLiteral("RELEASE ") + m_name);
    }
}

// ------------------------------------------------------------------ encryption

namespace {

// Writes a copy of the open database under a new key (empty: plain) into
// target. The open file itself is not touched.
bool exportCopy(const QString& target, const QString& key)
{
    SQLiteDatabase::Remove_Files(target);
    if (!DB->SQLExecute(QStringLiteral("ATTACH DATABASE ?1 AS holdvex_rekey KEY ?2"), {target, key}))
        return false;
    bool ok = DB->SQLExecute(QStringLiteral("SELECT sqlcipher_export('holdvex_rekey')"));
    const int code = DB->ErrorCode();
    const QString message = DB->ErrorMessage();
    DB->SQLExecute(QStringLiteral("DETACH DATABASE holdvex_rekey"));
    if (!ok) {
        DB->SetError(code, message);
        SQLiteDatabase::Remove_Files(target);
    }
    return ok;
}

} // namespace

bool DB_Set_Encrypt(const QString& key)
{
    const QString newKey = key.trimmed();
    if (!DB || !DB->IsOpen())
        return false;

    const QString file = DB->DatabaseFile;
    const QString fresh = file + QStringLiteral(".rekey");
    const QString previous = file + QStringLiteral(".prev");

    // Work on a copy: the file is replaced only once the copy is complete and
    // opens with the new key.
    DB->SQLExecute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    if (!exportCopy(fresh, newKey)) {
        DB_Error(false, QString());
        return false;
    }
    {
        SQLiteDatabase probe;
        probe.DatabaseFile = fresh;
        probe.EncryptionKey = newKey;
        if (!probe.Connect()) {
            DB->SetError(probe.ErrorCode(), probe.ErrorMessage());
            SQLiteDatabase::Remove_Files(fresh);
            DB_Error(false, QString());
            return false;
        }
    }

    const QString oldKey = DB->EncryptionKey;
    DB->Close();
    SQLiteDatabase::Remove_Files(previous);
    bool replaced = QFile::rename(file, previous);
    if (replaced && !QFile::rename(fresh, file)) {
        QFile::rename(previous, file);
        replaced = false;
    }
    if (!replaced) {
        SQLiteDatabase::Remove_Files(fresh);
        DB->EncryptionKey = oldKey;
        DB->Connect();
        DB->SetError(kIoError, QStringLiteral("the database file could not be replaced"));
        DB_Error(false, QString());
        return false;
    }
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));

    DB->EncryptionKey = newKey;
    if (!DB->Connect()) {
        // Put the untouched original back rather than leave the program without its data.
        const int code = DB->ErrorCode();
        const QString message = DB->ErrorMessage();
        QFile::remove(file);
        QFile::rename(previous, file);
        DB->EncryptionKey = oldKey;
        DB->Connect();
        DB->SetError(code, message);
        DB_Error(false, QString());
        return false;
    }
    SQLiteDatabase::Remove_Files(previous);
    modCRYPTO::Cypher_Key = newKey;
    Database_Is_Encrypted = !newKey.isEmpty();
    return true;
}

} // namespace modDATABASE
