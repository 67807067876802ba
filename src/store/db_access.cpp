#include "store/modDATABASE.h"

#include "fields/messages.h"
#include "fields/module_state.h"
#include "store/category_queries.h"
#include "store/database_key.h"
#include "store/location_dialogs.h"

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

// Result codes: another program holds the lock (also when the re-keyed file
// cannot take the old one's place), and a file that cannot be replaced.
constexpr int kBusy = 5;
constexpr int kIoError = 10;

// The error box shows at most this much of a failed statement.
constexpr int kMaxStatementShown = 2000;

bool connected()
{
    return DB_IS_CONNECTED && DB && DB->IsOpen();
}

// While a group lives that could not take the write lock because another
// program held it past the wait, every statement fails at once with that
// error: it belongs to the group, and waiting for the lock again would only
// keep the user longer from being told.
struct Lock_Refusal
{
    int groups = 0;
    int code = 0;
    QString message;
};
Lock_Refusal g_lockRefusal;

bool refusedForTheLock()
{
    if (g_lockRefusal.groups == 0)
        return false;
    DB->SetError(g_lockRefusal.code, g_lockRefusal.message);
    return true;
}

bool beginsWithDrop(const QString& statement)
{
    return statement.left(5).compare(QLatin1String("DROP "), Qt::CaseInsensitive) == 0;
}

// Rolls the open transaction back, keeping the error that made it
// necessary; a rollback that fails is shown, as the failed work would
// otherwise be carried into later statements.
void rollBackKeepingError()
{
    const int code = DB->ErrorCode();
    const QString message = DB->ErrorMessage();
    if (!DB->Rollback())
        DB_Error(false, QStringLiteral("ROLLBACK"));
    DB->SetError(code, message);
}

// Runs one statement, in its own transaction unless one is open already.
// The error state afterwards is that of the first step that failed. A
// transaction of its own is never left open: a commit refused at its end
// (say by a deferred constraint) is rolled back, or later statements would
// silently join it.
bool runInTransaction(const QString& statement, const QVector<StoredValue>& values)
{
    if (refusedForTheLock())
        return false;
    if (DB->InTransaction())
        return DB->SQLExecute(statement, values);
    if (!DB->SQLExecute(QStringLiteral("BEGIN TRANSACTION")))
        return false;
    if (DB->SQLExecute(statement, values) && DB->SQLExecute(QStringLiteral("END TRANSACTION")))
        return true;
    rollBackKeepingError();
    return false;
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

bool DB_Connected()
{
    return connected();
}

bool DB_Execute_Unreported(const QString& statement, const QVector<StoredValue>& values)
{
    return connected() && runInTransaction(statement, values);
}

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
        rollBackKeepingError();
}

void Reset()
{
    if (DB)
        DB->Close();
    DB.reset();
    SQL.clear();
    DB_IS_CONNECTED = false;
    Database_Is_Encrypted = false;
    Db_Path_String.clear();
    User_Cancel = false;
    DB_fields.clear();
    table_name.clear();
    table_description.clear();
    SQLiteDatabase::Set_Busy_Timeout(SQLiteDatabase::kBusyTimeoutMs);
}

namespace {
const Module_State::Joined db_access_joined(&Reset);
} // namespace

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
    return Category_Title(rs->Field(QStringLiteral("user_desc")).StringValue(),
                          rs->Field(QStringLiteral("description")).StringValue());
}

// ------------------------------------------------------------------ Transaction

namespace {
int g_savepointCounter = 0;
} // namespace

Transaction::Transaction()
{
    if (!DB || !DB->IsOpen())
        return;
    // A group inside a refused one is refused too, without a second wait.
    if (g_lockRefusal.groups > 0) {
        refuse();
        return;
    }
    m_outermost = !DB->InTransaction();
    // A group writes: it takes the write lock at its start, where another
    // program's lock is waited for. A read lock taken first and raised by
    // the first write would be refused at once instead. Where the write
    // lock cannot be had at all (a read-only file), the group still opens
    // and its first write reports why; a lock that another program still
    // holds after the wait refuses the group.
    if (m_outermost && DB->SQLExecute(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_open = true;
        return;
    }
    if (m_outermost && DB->ErrorCode() == kBusy) {
        g_lockRefusal.code = DB->ErrorCode();
        g_lockRefusal.message = DB->ErrorMessage();
        refuse();
        return;
    }
    m_name = QStringLiteral("holdvex_group_%1").arg(++g_savepointCounter);
    m_open = DB->SQLExecute(QStringLiteral("SAVEPOINT ") + m_name);
}

Transaction::~Transaction()
{
    Rollback();
}

bool Transaction::Commit()
{
    const bool reported = m_open || m_refused;
    if (Commit_Unreported())
        return true;
    if (reported && DB && DB->IsOpen())
        DB_Error(false, QString());
    return false;
}

bool Transaction::Commit_Unreported()
{
    if (m_refused) {
        endRefusal();
        DB->SetError(g_lockRefusal.code, g_lockRefusal.message);
        return false;
    }
    if (!m_open)
        return false;
    m_open = false;
    if (!DB || !DB->IsOpen())
        return false;
    if (DB->SQLExecute(m_name.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + m_name))
        return true;
    // The outermost release is the commit; refused, it leaves the group
    // open, and the next statements would join it unseen.
    const int code = DB->ErrorCode();
    const QString message = DB->ErrorMessage();
    undo();
    DB->SetError(code, message);
    return false;
}

void Transaction::Rollback()
{
    if (m_refused)
        endRefusal();
    if (!m_open)
        return;
    m_open = false;
    if (DB && DB->IsOpen())
        undo();
}

bool Transaction::Intact() const
{
    return m_open && DB && DB->IsOpen() && DB->InTransaction();
}

void Transaction::refuse()
{
    m_refused = true;
    ++g_lockRefusal.groups;
    DB->SetError(g_lockRefusal.code, g_lockRefusal.message);
}

void Transaction::endRefusal()
{
    m_refused = false;
    --g_lockRefusal.groups;
}

void Transaction::undo()
{
    // A commit the engine refused outright has already rolled everything back.
    if (!DB->InTransaction())
        return;
    bool undone;
    if (m_outermost)
        undone = DB->Rollback();
    else
        undone = DB->SQLExecute(QStringLiteral("ROLLBACK TO ") + m_name)
            && DB->SQLExecute(QStringLiteral("RELEASE ") + m_name);
    if (!undone)
        DB_Error(false, QStringLiteral("ROLLBACK"));
}

// ------------------------------------------------------------------ encryption

namespace {

// Another program still holds the file when closing the last connection of
// this one has not taken the write-ahead journal away with it.
bool heldElsewhere(const QString& file)
{
    return QFileInfo::exists(file + QStringLiteral("-wal"));
}

// Opens the untouched file again under the key it has, after a key change
// that did not happen, and shows why it did not.
bool keepOldFile(const QString& fresh, const QString& oldKey, int code, const QString& message)
{
    SQLiteDatabase::Remove_Files(fresh);
    DB->EncryptionKey = oldKey;
    DB->Connect();
    DB->SetError(code, message);
    DB_Error(false, QString());
    return false;
}

} // namespace

bool DB_Set_Encrypt(const QString& key)
{
    const QString newKey = key.trimmed();
    if (!DB || !DB->IsOpen())
        return false;

    const QString file = DB->DatabaseFile;
    const QString fresh = file + kRekeySuffix;

    // Work on a checked copy under the new key; the file itself is replaced
    // only by one rename of the finished copy over it.
    SQLiteDatabase source;
    source.DatabaseFile = file;
    source.EncryptionKey = DB->EncryptionKey;
    const QString doing = newKey.isEmpty()          ? QStringLiteral("Decrypting the database…")
                          : Database_Is_Encrypted ? QStringLiteral("Changing the password…")
                                                  : QStringLiteral("Encrypting the database…");
    if (!Export_Away(doing, source, fresh, newKey)) {
        DB->SetError(source.ErrorCode(), source.ErrorMessage());
        DB_Error(false, QString());
        return false;
    }

    // Every connection must let go of the file before the swap: a journal
    // left beside the old file would be read as part of the new one, and a
    // program still holding the old file would write into a file gone.
    const QString oldKey = DB->EncryptionKey;
    DB->Close();
    if (heldElsewhere(file))
        return keepOldFile(fresh, oldKey, kBusy, QStringLiteral("the database file is in use by another program"));
    if (!SQLiteDatabase::Replace_File(fresh, file))
        return keepOldFile(fresh, oldKey, kIoError, QStringLiteral("the database file could not be replaced"));

    // From here on the file has the new key, whether or not it opens again.
    modCRYPTO::Cypher_Key = newKey;
    Database_Is_Encrypted = !newKey.isEmpty();
    DB->EncryptionKey = newKey;
    if (!DB->Connect()) {
        DB_Error(false, QString());
        return false;
    }
    return true;
}

} // namespace modDATABASE
