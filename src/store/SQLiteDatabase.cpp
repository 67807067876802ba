#include "store/SQLiteDatabase.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

// Result code of a statement the connection refuses to run as given.
constexpr int kMisuse = SQLITE_MISUSE;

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
    const QString t = m_text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d != 0.0;
}

qint64 DatabaseField::CurrencyValue() const
{
    return qint64(std::llround(DoubleValue() * 10000.0));
}

// -------------------------------------------------------------------- RecordSet

RecordSet::RecordSet(QStringList columns, QVector<QVector<DatabaseField>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

DatabaseField RecordSet::Field(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return IdxField(i);
    }
    return {};
}

DatabaseField RecordSet::IdxField(int index) const
{
    if (EOF_() || index < 0 || index >= m_rows.at(m_row).size())
        return {};
    return m_rows.at(m_row).at(index);
}

// --------------------------------------------------------------- SQLiteDatabase

SQLiteDatabase::~SQLiteDatabase()
{
    Close();
}

void SQLiteDatabase::SetError(int code, const QString& message)
{
    m_errorCode = code;
    m_errorMessage = message;
}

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
    const QByteArray path = DatabaseFile.toUtf8();
    if (sqlite3_open_v2(path.constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        takeError();
        Close();
        return false;
    }
    sqlite3_extended_result_codes(m_db, 0);
    if (!EncryptionKey.isEmpty()) {
        const QByteArray key = EncryptionKey.toUtf8();
        if (sqlite3_key(m_db, key.constData(), int(key.size())) != SQLITE_OK) {
            takeError();
            Close();
            return false;
        }
    }
    // The first read proves the key: a wrong or missing one answers 26 here.
    if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        takeError();
        Close();
        return false;
    }
    if (MultiUser
        && sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        takeError();
        Close();
        return false;
    }
    return true;
}

bool SQLiteDatabase::Connect()
{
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
    if (QFileInfo::exists(DatabaseFile)) {
        SetError(SQLITE_CANTOPEN, QStringLiteral("the database file exists already"));
        return false;
    }
    if (!open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        return false;
    // Write the first page now so that the file exists on disk.
    if (sqlite3_exec(m_db, "PRAGMA user_version=0", nullptr, nullptr, nullptr) != SQLITE_OK) {
        takeError();
        Close();
        return false;
    }
    return true;
}

void SQLiteDatabase::Close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool SQLiteDatabase::SQLExecute(const QString& sql, const QStringList& values)
{
    return SQLExecute(sql, Text_Values(values));
}

bool SQLiteDatabase::SQLExecute(const QString& sql, const QVector<StoredValue>& values)
{
    run(sql, values, false);
    return !Error();
}

std::unique_ptr<RecordSet> SQLiteDatabase::SQLSelect(const QString& sql, const QStringList& values)
{
    return run(sql, Text_Values(values), true);
}

std::unique_ptr<RecordSet> SQLiteDatabase::run(const QString& sql, const QVector<StoredValue>& values, bool wantRows)
{
    ClearError();
    if (!m_db) {
        SetError(kMisuse, QStringLiteral("the database is not open"));
        return nullptr;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, &tail) != SQLITE_OK) {
        takeError();
        return nullptr;
    }
    if (!stmt) {
        SetError(kMisuse, QStringLiteral("no statement to run"));
        return nullptr;
    }
    if (tail && !onlyBlanksOrComments(tail)) {
        sqlite3_finalize(stmt);
        SetError(kMisuse, QStringLiteral("only one statement may be run at a time"));
        return nullptr;
    }
    for (int i = 0; i < values.size(); ++i)
        bind(stmt, i + 1, values.at(i));

    QStringList columns;
    const int columnCount = sqlite3_column_count(stmt);
    for (int c = 0; c < columnCount; ++c)
        columns << QString::fromUtf8(sqlite3_column_name(stmt, c));

    QVector<QVector<DatabaseField>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!wantRows)
            continue;
        QVector<DatabaseField> row;
        row.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                row.append(DatabaseField(QString(), true));
            } else {
                const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.append(DatabaseField(QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, c)), false));
            }
        }
        rows.append(std::move(row));
    }
    // Read the error right away: a later statement would reset it.
    if (rc != SQLITE_DONE)
        takeError();
    sqlite3_finalize(stmt);
    if (Error())
        return nullptr;
    return std::make_unique<RecordSet>(std::move(columns), std::move(rows));
}

void SQLiteDatabase::Commit()
{
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

void SQLiteDatabase::Rollback()
{
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SQLiteDatabase::InTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

void SQLiteDatabase::Remove_Files(const QString& file)
{
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
}
