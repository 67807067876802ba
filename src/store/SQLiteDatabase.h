#pragma once

#include "fields/number_text.h"
#include "fields/stored_value.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// One value of a record set row. NULL reads as empty text and as 0.
class DatabaseField
{
public:
    DatabaseField() = default;
    DatabaseField(const QString& text, bool isNull) : m_text(text), m_null(isNull) {}

    QString StringValue() const { return m_text; }
    int IntegerValue() const;
    qint64 Int64Value() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    // The value as a currency amount, read whole as totals add it up
    // (NumberText::Read_Amount): fixed point with four decimal places, out
    // of range, or not whole.
    NumberText::Stored_Amount CurrencyValue() const;
    bool IsNull() const { return m_null; }

private:
    QString m_text;
    bool m_null = true;
};

// The rows a query answered, read into memory so that the caller may run
// further statements on the connection while it walks them.
class RecordSet
{
public:
    RecordSet() = default;
    RecordSet(QStringList columns, QVector<QVector<DatabaseField>> rows);

    bool EOF_() const { return m_row >= m_rows.size(); }
    void MoveNext() { if (m_row < m_rows.size()) ++m_row; }
    int RecordCount() const { return int(m_rows.size()); }
    int FieldCount() const { return int(m_columns.size()); }
    QString ColumnName(int index) const { return m_columns.value(index); }

    // A column of the current row by name, ignoring case; an unknown name or
    // a read past the last row gives an empty field.
    DatabaseField Field(const QString& name) const;
    // A column of the current row by 0-based position.
    DatabaseField IdxField(int index) const;

private:
    QStringList m_columns;
    QVector<QVector<DatabaseField>> m_rows;
    int m_row = 0;
};

namespace modDATABASE {
class Reader_Gate;
}

// The connection to one database file, optionally keyed by a passphrase.
// Errors are kept as status (code and message of the last failure) so that
// callers report them in one place.
class SQLiteDatabase
{
public:
    SQLiteDatabase() = default;
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    QString DatabaseFile;     // full path of the file
    QString EncryptionKey;    // empty: a plain file
    bool MultiUser = false;   // write-ahead journal

    // Opens the file (it must exist) and proves the key by reading the
    // schema. False with ErrorCode() 26 when the key is missing or wrong.
    bool Connect();
    // Creates a new, empty file (keyed with EncryptionKey) and opens it. An
    // existing file of no bytes holds no database yet and is taken as new.
    bool CreateDatabaseFile();
    void Close();
    // Closes the connection as the process ends, from a place that never
    // returns to the calls under way (the engine calls no code of the
    // program, so none of them is inside the engine): their statements are
    // finalized first, an open transaction is rolled back, and the engine
    // folds its journal back into the file and removes it.
    void Close_For_Exit();
    // Closes a connection that opened but will not be used (the file could
    // be opened for reading only): the journal files that its opening made
    // are removed with it, so that none is left with the file's mode of
    // the moment to stop the next start. Nothing was written into them.
    // An opening that fails does this by itself.
    void Abandon();
    bool IsOpen() const { return m_db != nullptr; }
    // The engine could open the file for reading only.
    bool IsReadOnly() const;

    // Runs exactly one statement, with optional values bound to ?1, ?2, ...
    // Text after the statement (other than blanks and comments) is refused.
    bool SQLExecute(const QString& sql, const QStringList& values = {});
    // The same with values of any type: a number binds as a number and NULL
    // as NULL, storing what the values' literals would store.
    bool SQLExecute(const QString& sql, const QVector<StoredValue>& values);
    // Runs one query; null on failure.
    std::unique_ptr<RecordSet> SQLSelect(const QString& sql, const QStringList& values = {});

    // Both leave the error state of their failure; a commit that fails
    // leaves the transaction open for the caller to roll back.
    bool Commit();
    bool Rollback();
    bool InTransaction() const;

    // Writes a complete copy of the open database into target, keyed with
    // key (empty: plain), through the engine, so that every committed row
    // is in it, also rows still in the journal while another program
    // reads. The copy is checked (the engine's quick check and the row
    // count of every table) and flushed to the disk; a copy that fails any
    // of this is deleted and the error state tells why.
    bool ExportCopy(const QString& target, const QString& key);

    // The size in bytes of the text or bytes in one column of the row whose
    // ID is id, from the row's header alone; -1 when it holds neither.
    qint64 Stored_Size(const QString& table, const QString& column, qint64 id);
    // The text of one column of the row whose ID is id, read a piece at a
    // time, so that a value of tens of megabytes stops soon once stop is
    // set. False, with the error state, when the row is gone, the value is
    // neither text nor bytes, the read failed or stop was set.
    bool Read_Text(const QString& table, const QString& column, qint64 id, QString& text, const std::atomic<bool>& stop);

    // The rows that the last INSERT, UPDATE or DELETE changed.
    int Changes() const;

    bool Error() const { return m_errorCode != 0; }
    int ErrorCode() const { return m_errorCode; }
    QString ErrorMessage() const { return m_errorMessage; }
    void SetError(int code, const QString& message);
    void ClearError() { SetError(0, QString()); }

    sqlite3* Handle() const { return m_db; }
    // The gate of the workers that read this file on connections of their
    // own; Close() closes it first. Null while the file is not open.
    std::shared_ptr<modDATABASE::Reader_Gate> Readers();

    // A table or column name as one quoted identifier, whatever it holds.
    static QString Quoted_Name(const QString& name);

    // The journal files that the engine keeps beside a database file.
    static QStringList Journal_Files(const QString& file);
    // Deletes a database file with its journal files.
    static void Remove_Files(const QString& file);
    // Puts the complete file from in the place of to in one step: there is
    // never a moment without a whole file under the name to. Both must lie
    // in one folder, which is flushed to the disk afterwards.
    static bool Replace_File(const QString& from, const QString& to);
    // Flushes a file's contents to the disk.
    static bool Sync_File(const QString& file);

    // How long a connection waits for another program's lock before it
    // gives up. Tests shorten it to see a held lock at once.
    static constexpr int kBusyTimeoutMs = 5000;
    static void Set_Busy_Timeout(int milliseconds);

private:
    bool open(int flags);
    void takeError();
    bool exportInto(const QString& schema, QMap<QString, qint64>& counts);
    bool verifyCopy(const QString& file, const QString& key, const QMap<QString, qint64>& counts);
    bool rowCounts(const QString& schema, QMap<QString, qint64>& counts);
    std::unique_ptr<RecordSet> run(const QString& sql, const QVector<StoredValue>& values, bool wantRows);

    // Drops the statement kept from the last run.
    void dropKept();

    sqlite3* m_db = nullptr;
    // The last statement run, reset and kept for a run of the same text
    // right after it (an import inserts row after row with one statement);
    // any other statement, and the closing of the file, finalizes it.
    sqlite3_stmt* m_kept = nullptr;
    QByteArray m_keptText;
    // The journal files that were not there before this connection opened.
    QStringList m_madeByOpening;
    int m_errorCode = 0;
    QString m_errorMessage;
    std::shared_ptr<modDATABASE::Reader_Gate> m_readers;
};
