/*
 * Wraps one encrypted SQLite connection in SQLiteDatabase and reads every result into a RecordSet
 * of DatabaseFields that keep text and convert it on demand. open() is the common path for Connect
 * and CreateDatabaseFile: it keys the connection, proves the key with a first read, and on failure
 * removes the journal files that opening itself created. run() serves both SQLExecute and
 * SQLSelect: it prepares exactly one statement, binds values by position and keeps the last
 * prepared statement for an immediate repeat, which the blob readers and Close drop first.
 * ExportCopy attaches an empty private file, exports into it in one transaction, then reopens it
 * to check its integrity and row counts before flushing it to disk.
 */
#include "store/SQLiteDatabase.h"

#include "fields/number_text.h"
#include "shell/core/private_files.h"
#include "store/long_values.h"
#include "store/sqlcipher.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

// Result code of a statement the connection refuses to run as given.
constexpr int kMisuse = SQLITE_MISUSE;

// The name a copy is attached under while it is written.
const QString kCopySchema = QStringLiteral("holdvex_copy");

// The busy wait that open() gives each new connection. Set_Busy_Timeout changes it only for
// connections opened afterwards.
int g_busyTimeoutMs = SQLiteDatabase::kBusyTimeoutMs;

// True when the text after the first statement holds only blanks, semicolons and comments, so that
// statement may run alone. A line comment runs to the end of its line, and an unclosed block
// comment swallows the rest. For example "; -- done" gives true, while "; DROP t" gives false.
bool onlyBlanksOrComments(const char* tail)
{
    const QByteArray rest(tail);
    int i = 0;
    while (i < rest.size()) {
        const char c = rest.at(i);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';') {
            ++i;
        } else if (rest.mid(i, 2) == "--") {
            const int end = rest.indexOf('\n', i);
            i = end < 0 ? int(rest.size()) : end + 1;
        } else if (rest.mid(i, 2) == "/*") {
            const int end = rest.indexOf("*/", i + 2);
            i = end < 0 ? int(rest.size()) : end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// Binds one value; text is copied, so the value need not outlive the call.
void bind(sqlite3_stmt* stmt, int position, const StoredValue& value)
{
    switch (value.ValueType()) {
    case StoredValue::Type::Null:
        sqlite3_bind_null(stmt, position);
        break;
    case StoredValue::Type::Integer:
        sqlite3_bind_int64(stmt, position, value.Int64Value());
        break;
    case StoredValue::Type::Real:
        sqlite3_bind_double(stmt, position, value.DoubleValue());
        break;
    // The byte length is passed, so a NUL character inside the text does not cut it short.
    case StoredValue::Type::Text: {
        const QByteArray text = value.StringValue().toUtf8();
        sqlite3_bind_text(stmt, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace

// ---------------------------------------------------------------- DatabaseField

qint64 DatabaseField::Int64Value() const
{
    // Whole-number text is returned as it is. Otherwise a decimal is truncated toward zero, so
    // "3.9" gives 3 and "-3.9" gives -3. Unreadable text, including the empty text of a NULL,
    // gives 0.
    const QString t = m_text.trimmed();
    bool ok = false;
    const qint64 whole = t.toLongLong(&ok);
    if (ok)
        return whole;
    const double d = t.toDouble(&ok);
    return ok ? qint64(d) : 0;
}

int DatabaseField::IntegerValue() const
{
    return int(Int64Value());
}

double DatabaseField::DoubleValue() const
{
    bool ok = false;
    const double d = m_text.trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

bool DatabaseField::BooleanValue() const
{
    // "true" in any letter case counts as true, and so does any number other than zero: "1" and
    // "0.5" are true, while "false", "0", "yes" and empty text are false.
    const QString t = m_text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d != 0.0;
}

NumberText::Stored_Amount DatabaseField::CurrencyValue() const
{
    return NumberText::Read_Amount(m_text);
}

// -------------------------------------------------------------------- RecordSet

RecordSet::RecordSet(QStringList columns, QVector<QVector<DatabaseField>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

DatabaseField RecordSet::Field(const QString& name) const
{
    // Column names match without regard to case. With two columns of the same name the first one
    // wins, and an unknown name gives a default field.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return IdxField(i);
    }
    return {};
}

DatabaseField RecordSet::IdxField(int index) const
{
    // A set past its last row, or an index outside the row, gives a default field rather than an
    // error.
    if (EOF_() || index < 0 || index >= m_rows.at(m_row).size())
        return {};
    return m_rows.at(m_row).at(index);
}

// --------------------------------------------------------------- SQLiteDatabase

SQLiteDatabase::~SQLiteDatabase()
{
    // Close also shuts the reader gate, so the workers let go before the connection does.
    Close();
}

void SQLiteDatabase::SetError(int code, const QString& message)
{
    m_errorCode = code;
    m_errorMessage = message;
}

// With no connection the engine has no message to give, so a cannot-open error is recorded
// instead.
void SQLiteDatabase::takeError()
{
    if (m_db)
        SetError(sqlite3_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
    else
        SetError(SQLITE_CANTOPEN, QStringLiteral("unable to open database file"));
}

bool SQLiteDatabase::open(int flags)
{
    Close();
    ClearError();
    // Journals already present may belong to another connection. Only those absent now are noted,
    // so Abandon removes nothing this call did not make.
    m_madeByOpening.clear();
    for (const QString& journal : Journal_Files(DatabaseFile)) {
        if (!QFileInfo::exists(journal))
            m_madeByOpening << journal;
    }
    const QByteArray path = DatabaseFile.toUtf8();
    // One thread uses a connection, so the engine need not lock it around
    // every call (reading a column of a row is one call).
    if (sqlite3_open_v2(path.constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        takeError();
        Abandon();
        return false;
    }
    // Plain result codes, so the codes that callers see are the primary ones.
    sqlite3_extended_result_codes(m_db, 0);
    // Another program's short lock is waited for rather than taken as a failure.
    sqlite3_busy_timeout(m_db, g_busyTimeoutMs);
    // The key has to reach the engine before anything reads the file. When no key is set, none is
    // given.
    if (!EncryptionKey.isEmpty()) {
        const QByteArray key = EncryptionKey.toUtf8();
        if (sqlite3_key(m_db, key.constData(), int(key.size())) != SQLITE_OK) {
            takeError();
            Abandon();
            return false;
        }
    }
    // The first read proves the key: a wrong or missing one answers 26 here.
    if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        takeError();
        Abandon();
        return false;
    }
    // With MultiUser set, the connection switches to write-ahead logging; if the switch fails, the
    // whole open fails.
    if (MultiUser
        && sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        takeError();
        Abandon();
        return false;
    }
    return true;
}

bool SQLiteDatabase::Connect()
{
    // This check comes first because open() is given the create flag: without it, a missing path
    // would become a new empty database.
    if (!QFileInfo::exists(DatabaseFile)) {
        SetError(SQLITE_CANTOPEN, QStringLiteral("unable to open database file"));
        return false;
    }
    // The create flag lets attached databases (a re-keyed copy) be created;
    // the file itself is known to exist.
    return open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool SQLiteDatabase::CreateDatabaseFile()
{
    // A file with any content is never taken over. A zero-length one, such as Create_Private_File
    // leaves behind, may be.
    if (QFileInfo(DatabaseFile).size() > 0) {
        SetError(SQLITE_CANTOPEN, QStringLiteral("the database file exists already"));
        return false;
    }
    // Made private before the engine opens it; its journals take its mode.
    if (!App::Create_Private_File(DatabaseFile)) {
        SetError(SQLITE_CANTOPEN, QStringLiteral("unable to open database file"));
        return false;
    }
    if (!open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        return false;
    // Write the first page now so that the file exists on disk.
    if (sqlite3_exec(m_db, "PRAGMA user_version=0", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // On failure the connection is closed, but the empty private file made above is not
        // removed.
        takeError();
        Close();
        return false;
    }
    return true;
}

// Finalizing ends any read the kept statement still holds. Clearing the text stops run() from
// matching a statement that is gone.
void SQLiteDatabase::dropKept()
{
    if (m_kept)
        sqlite3_finalize(std::exchange(m_kept, nullptr));
    m_keptText.clear();
}

// The gate is made on first request, and only while a connection is open, so with no connection
// this returns null. Close shuts it and drops it, so the next call after reopening makes a fresh
// one.
std::shared_ptr<modDATABASE::Reader_Gate> SQLiteDatabase::Readers()
{
    if (m_db && !m_readers)
        m_readers = std::make_shared<modDATABASE::Reader_Gate>();
    return m_readers;
}

void SQLiteDatabase::Close()
{
    // The workers let go of the file before this connection does.
    if (m_readers)
        std::exchange(m_readers, nullptr)->Close();
    dropKept();
    if (m_db) {
        // sqlite3_close_v2 does not fail while statements are still open; the connection is freed
        // once the last of them is finalized.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void SQLiteDatabase::Abandon()
{
    Close();
    for (const QString& journal : std::as_const(m_madeByOpening))
        QFile::remove(journal);
    m_madeByOpening.clear();
}

void SQLiteDatabase::Close_For_Exit()
{
    if (!m_db)
        return;
    // m_kept is cleared rather than finalized because the loop below finalizes every statement,
    // the kept one included. With none left, the plain sqlite3_close can succeed.
    m_kept = nullptr;
    m_keptText.clear();
    while (sqlite3_stmt* stmt = sqlite3_next_stmt(m_db, nullptr))
        sqlite3_finalize(stmt);
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool SQLiteDatabase::SQLExecute(const QString& sql, const QStringList& values)
{
    return SQLExecute(sql, Text_Values(values));
}

bool SQLiteDatabase::SQLExecute(const QString& sql, const QVector<StoredValue>& values)
{
    // Rows are stepped past but not collected, and the result is read from the error state that
    // run() leaves behind.
    run(sql, values, false);
    return !Error();
}

std::unique_ptr<RecordSet> SQLiteDatabase::SQLSelect(const QString& sql, const QStringList& values)
{
    return run(sql, Text_Values(values), true);
}

std::unique_ptr<RecordSet> SQLiteDatabase::run(const QString& sql, const QVector<StoredValue>& values, bool wantRows)
{
    // Clearing first means that Error() after any run describes only this run.
    ClearError();
    if (!m_db) {
        SetError(kMisuse, QStringLiteral("the database is not open"));
        return nullptr;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    // When the text is the same as the kept statement, the prepared statement is reused (already
    // reset) with its old bindings cleared. Any other text replaces it.
    if (m_kept && text == m_keptText) {
        stmt = std::exchange(m_kept, nullptr);
        sqlite3_clear_bindings(stmt);
    } else {
        dropKept();
        const char* tail = nullptr;
        // The byte length is passed, so the text needs no closing NUL; tail is set just past the
        // first statement.
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, &tail) != SQLITE_OK) {
            takeError();
            return nullptr;
        }
        // Text holding only blanks or comments prepares without error to no statement.
        if (!stmt) {
            SetError(kMisuse, QStringLiteral("no statement to run"));
            return nullptr;
        }
        if (tail && !onlyBlanksOrComments(tail)) {
            sqlite3_finalize(stmt);
            SetError(kMisuse, QStringLiteral("only one statement may be run at a time"));
            return nullptr;
        }
    }
    // Positions start at 1, so values[0] fills ?1. Parameters that get no value stay NULL.
    for (int i = 0; i < values.size(); ++i)
        bind(stmt, i + 1, values.at(i));

    QStringList columns;
    // Column names are read before stepping, so a query that returns no rows still reports its
    // columns.
    const int columnCount = sqlite3_column_count(stmt);
    for (int c = 0; c < columnCount; ++c)
        columns << QString::fromUtf8(sqlite3_column_name(stmt, c));

    QVector<QVector<DatabaseField>> rows;
    int rc;
    // For SQLExecute every row is still stepped through, so the whole statement runs. A statement
    // without rows ends at once with SQLITE_DONE.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!wantRows)
            continue;
        QVector<DatabaseField> row;
        row.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            // Every value comes back as text. A NULL is marked apart so that it differs from empty
            // text.
            if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                row.append(DatabaseField(QString(), true));
            } else {
                // The byte count is read after the text call, so it gives the length of that same
                // UTF-8 text.
                const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.append(DatabaseField(QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, c)), false));
            }
        }
        rows.append(std::move(row));
    }
    // Read the error right away: a later statement would reset it.
    if (rc != SQLITE_DONE)
        takeError();
    // A failing statement is finalized rather than kept, so its next run prepares it afresh.
    if (Error()) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // Kept for a run of the same statement right after this one.
    sqlite3_reset(stmt);
    // The connection now holds one prepared statement outside any call, which blob reads and Close
    // have to drop first.
    m_kept = stmt;
    m_keptText = text;
    return std::make_unique<RecordSet>(std::move(columns), std::move(rows));
}

// The size in bytes of one value, with the row found by its ID. It is -1 when the row is gone or
// the value cannot be opened as a blob.
qint64 SQLiteDatabase::Stored_Size(const QString& table, const QString& column, qint64 id)
{
    const auto row = SQLSelect(QStringLiteral("SELECT rowid FROM ") + Quoted_Name(table) + QStringLiteral(" WHERE ID=?1"),
                               {QString::number(id)});
    if (!row || row->EOF_())
        return -1;
    // The kept statement is dropped before the blob is opened, for the same reason as in
    // Read_Text.
    dropKept();
    sqlite3_blob* blob = nullptr;
    const bool opened = sqlite3_blob_open(m_db, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                          row->IdxField(0).Int64Value(), 0, &blob)
                        == SQLITE_OK;
    const qint64 size = opened ? sqlite3_blob_bytes(blob) : -1;
    // When the open failed, blob is null, and closing a null handle does nothing.
    sqlite3_blob_close(blob);
    // A value of no text is no failure here.
    ClearError();
    return size;
}

// Reads the value in 1 MiB pieces through one streaming UTF-8 decoder, so a character split
// between two pieces is still decoded whole. stop is checked before every piece, and on any
// failure the text is left empty.
bool SQLiteDatabase::Read_Text(const QString& table, const QString& column, qint64 id, QString& text,
                               const std::atomic<bool>& stop)
{
    text.clear();
    const auto row = SQLSelect(QStringLiteral("SELECT rowid FROM ") + Quoted_Name(table) + QStringLiteral(" WHERE ID=?1"),
                               {QString::number(id)});
    if (!row)
        return false;
    if (row->EOF_()) {
        SetError(SQLITE_NOTFOUND, QStringLiteral("the record is no longer in the database"));
        return false;
    }
    // The statement kept from the query would hold its read open.
    dropKept();
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(m_db, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                          row->IdxField(0).Int64Value(), 0, &blob)
        != SQLITE_OK) {
        takeError();
        sqlite3_blob_close(blob);
        return false;
    }
    constexpr int kPiece = 1 << 20;
    const int size = sqlite3_blob_bytes(blob);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // One buffer, never larger than the value, is reused for every piece. For example, a 2.5 MiB
    // value is read as 1, 1 and 0.5 MiB.
    QByteArray piece(std::min(size, kPiece), Qt::Uninitialized);
    text.reserve(size);
    for (int at = 0; at < size; at += kPiece) {
        const int length = std::min(kPiece, size - at);
        // Both failures fall through to close the blob and empty the text; a successful read goes
        // on to the next piece.
        if (stop.load()) {
            SetError(SQLITE_INTERRUPT, QStringLiteral("interrupted"));
        } else if (sqlite3_blob_read(blob, piece.data(), length, at) != SQLITE_OK) {
            takeError();
        } else {
            text += utf8(QByteArrayView(piece.constData(), length));
            continue;
        }
        sqlite3_blob_close(blob);
        text.clear();
        return false;
    }
    sqlite3_blob_close(blob);
    return true;
}

// Wraps the name in double quotes and doubles every double quote inside it, so my"t becomes
// "my""t" and cannot end the identifier early.
QString SQLiteDatabase::Quoted_Name(const QString& name)
{
    // Most names hold no quote: no copy to search and replace through.
    if (!name.contains(QLatin1Char('"'))) {
        QString quoted;
        quoted.reserve(name.size() + 2);
        return quoted.append(QLatin1Char('"')).append(name).append(QLatin1Char('"'));
    }
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

int SQLiteDatabase::Changes() const
{
    // The number of rows changed by the last finished INSERT, UPDATE or DELETE on this connection;
    // 0 when there is no connection.
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool SQLiteDatabase::IsReadOnly() const
{
    // False when there is no connection. It is also false when the engine does not answer 1 for
    // main.
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

bool SQLiteDatabase::Commit()
{
    // With no transaction open there is nothing to end, and that counts as success.
    return !InTransaction() || SQLExecute(QStringLiteral("COMMIT"));
}

bool SQLiteDatabase::Rollback()
{
    return !InTransaction() || SQLExecute(QStringLiteral("ROLLBACK"));
}

bool SQLiteDatabase::InTransaction() const
{
    // Autocommit is off only between BEGIN and the end of that transaction.
    return m_db && !sqlite3_get_autocommit(m_db);
}

// ------------------------------------------------------------------ copies

bool SQLiteDatabase::rowCounts(const QString& schema, QMap<QString, qint64>& counts)
{
    // Counts the rows of every table in the schema, keyed by table name. The first count that
    // fails stops the loop and leaves that query's error.
    counts.clear();
    const auto tables = SQLSelect(QStringLiteral("SELECT name FROM ") + Quoted_Name(schema)
                                  + QStringLiteral(".sqlite_master WHERE type='table'"));
    if (!tables)
        return false;
    // The table list is held in memory, so running the count queries in between does not move its
    // cursor.
    for (; !tables->EOF_(); tables->MoveNext()) {
        const QString name = tables->IdxField(0).StringValue();
        const auto count = SQLSelect(QStringLiteral("SELECT count(*) FROM ") + Quoted_Name(schema)
                                     + QLatin1Char('.') + Quoted_Name(name));
        if (!count)
            return false;
        counts.insert(name, count->IdxField(0).Int64Value());
    }
    return true;
}

bool SQLiteDatabase::exportInto(const QString& schema, QMap<QString, qint64>& counts)
{
    // One transaction: the rows counted are exactly the rows copied, even
    // while another program writes.
    if (!SQLExecute(QStringLiteral("BEGIN")))
        return false;
    // The version is read inside the transaction, so it matches the data that is exported.
    const auto version = SQLSelect(QStringLiteral("PRAGMA main.user_version"));
    const bool ok = version
        && SQLExecute(QStringLiteral("SELECT sqlcipher_export('") + schema + QStringLiteral("')"))
        // The export leaves the header's own number behind.
        && SQLExecute(QStringLiteral("PRAGMA ") + Quoted_Name(schema) + QStringLiteral(".user_version=")
                      + QString::number(version->IdxField(0).Int64Value()))
        && rowCounts(QStringLiteral("main"), counts) && Commit();
    // Rollback would overwrite the error, so the failure that stopped the export is saved and put
    // back afterwards.
    if (!ok) {
        const int code = ErrorCode();
        const QString message = ErrorMessage();
        Rollback();
        SetError(code, message);
    }
    return ok;
}

// A separate connection opens the finished copy with its own key, so a copy the key cannot read
// fails here. The first row of quick_check must read ok, and the table-to-count map must equal the
// one taken during the export, so an extra or missing table also fails.
bool SQLiteDatabase::verifyCopy(const QString& file, const QString& key, const QMap<QString, qint64>& counts)
{
    // The copy's connection closes through its destructor on every return.
    SQLiteDatabase copy;
    copy.DatabaseFile = file;
    copy.EncryptionKey = key;
    QMap<QString, qint64> copied;
    const bool readable = copy.Connect();
    const auto check = readable ? copy.SQLSelect(QStringLiteral("PRAGMA quick_check")) : nullptr;
    if (!check || !copy.rowCounts(QStringLiteral("main"), copied)) {
        SetError(copy.ErrorCode(), copy.ErrorMessage());
        return false;
    }
    // Only the first row of the check is read; any text other than ok is put into the message.
    const QString verdict = check->IdxField(0).StringValue();
    if (verdict != QLatin1String("ok")) {
        SetError(SQLITE_CORRUPT, QStringLiteral("the copy is damaged: ") + verdict);
        return false;
    }
    if (copied != counts) {
        SetError(SQLITE_CORRUPT, QStringLiteral("the copy does not hold every row of the database"));
        return false;
    }
    return true;
}

bool SQLiteDatabase::ExportCopy(const QString& target, const QString& key)
{
    ClearError();
    if (!m_db) {
        SetError(kMisuse, QStringLiteral("the database is not open"));
        return false;
    }
    // Any earlier file at target, and its journals, are removed first so that Create_Private_File
    // finds no content there.
    Remove_Files(target);
    // The engine fills the empty private file rather than making one of its own.
    if (!App::Create_Private_File(target)) {
        SetError(SQLITE_CANTOPEN, QStringLiteral("unable to open database file"));
        return false;
    }
    // The path and the key are bound as values and never placed in the SQL text.
    if (!SQLExecute(QStringLiteral("ATTACH DATABASE ?1 AS ") + kCopySchema + QStringLiteral(" KEY ?2"), {target, key})) {
        Remove_Files(target);
        return false;
    }
    QMap<QString, qint64> counts;
    const bool exported = exportInto(kCopySchema, counts);
    // Saved because DETACH clears the error. It is put back only when the export itself failed.
    const int code = ErrorCode();
    const QString message = ErrorMessage();
    const bool detached = SQLExecute(QStringLiteral("DETACH DATABASE ") + kCopySchema);
    if (!exported)
        SetError(code, message);
    // Each step runs only when the one before it succeeded, and a failed check leaves its own
    // error.
    bool ok = exported && detached && verifyCopy(target, key, counts);
    if (ok && !Sync_File(target)) {
        SetError(SQLITE_IOERR, QStringLiteral("the copy could not be written to the disk"));
        ok = false;
    }
    // Whatever failed, no partial or unchecked copy is left at target.
    if (!ok)
        Remove_Files(target);
    return ok;
}

// ------------------------------------------------------------------- files

QStringList SQLiteDatabase::Journal_Files(const QString& file)
{
    // The three side files the engine may make beside a database: the rollback journal, the
    // write-ahead log and the shared-memory index.
    return {file + QStringLiteral("-journal"), file + QStringLiteral("-wal"), file + QStringLiteral("-shm")};
}

void SQLiteDatabase::Remove_Files(const QString& file)
{
    // Removal failures are ignored, so a file that was never there is no failure.
    QFile::remove(file);
    for (const QString& journal : Journal_Files(file))
        QFile::remove(journal);
}

// The file is opened read-only, which also works for a folder, so Replace_File can flush a
// folder's entries the same way.
bool SQLiteDatabase::Sync_File(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// False when the rename fails, which leaves both files as they were. Both paths must be on one
// file system for the rename to succeed.
bool SQLiteDatabase::Replace_File(const QString& from, const QString& to)
{
    // rename(2) replaces the old file in one step, unlike a copy or two renames.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    // The new name is in place either way; flushing the folder makes it
    // survive a power cut, and its failure cannot undo the swap.
    Sync_File(QFileInfo(to).absolutePath());
    return true;
}

void SQLiteDatabase::Set_Busy_Timeout(int milliseconds)
{
    g_busyTimeoutMs = milliseconds;
}
