#include "store/record_search.h"

#include "navigation/core/all_words_match.h"
#include "shell/core/modOPTIONS.h"
#include "store/long_values.h"
#include "store/modDATABASE.h"
#include "store/sqlcipher.h"

#include <QHash>
#include <QThread>

#include <algorithm>

namespace modDATABASE {

// The statement of a search and how its values are compared. This and
// Scan_End stand outside the file's anonymous namespace, as a search's
// state (Search_Pass::Run) holds them.
struct Search_Columns
{
    QString statement;
    QVector<modSEARCH::Column_Kind> kinds;   // of the searched columns, in the statement's order
};

// How a scan ended: SQLITE_DONE when every row was read, SQLITE_INTERRUPT
// once stop was set, else the engine's failure.
struct Scan_End
{
    int code = SQLITE_DONE;
    QString message;
};

namespace {

bool connected()
{
    return DB_IS_CONNECTED && DB && DB->IsOpen();
}

// Input types of table's layout rows by upper-cased field name.
bool readInputTypes(const QString& table, QHash<QString, int>& types)
{
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select_Bound(QStringLiteral("SELECT field_name, inp_type FROM zsys_screens WHERE tablename=?1 COLLATE NOCASE"),
                         {table}, rs))
        return false;
    for (; !rs->EOF_(); rs->MoveNext())
        types.insert(rs->IdxField(0).StringValue().toUpper(), rs->IdxField(1).IntegerValue());
    return true;
}

// The rows come in table order, each with its sort keys: sorting every
// record whole, notes and all, would cost more than the search itself, so
// only the hits are sorted, afterwards.
QString selectStatement(const QString& table, const QStringList& columns, const QVector<Sort_Key>& keys)
{
    QString statement = QStringLiteral("SELECT a.ID");
    for (const QString& column : columns)
        statement += QStringLiteral(",a.") + SQLiteDatabase::Quoted_Name(column);
    for (const Sort_Key& key : keys)
        statement += QStringLiteral(",a.") + SQLiteDatabase::Quoted_Name(key.field);
    return statement + QStringLiteral(" FROM ") + SQLiteDatabase::Quoted_Name(table) + QStringLiteral(" a");
}

// Which columns of table are searched, and how. False when no database is
// connected or a query failed (the error has been shown).
bool readSearchColumns(const QString& table, const QVector<Sort_Key>& keys, Search_Columns& search)
{
    QVector<Table_Column> columns;
    if (!connected() || !Read_Table_Columns(table, columns))
        return false;
    QStringList searched;
    for (const Table_Column& column : columns) {
        const modSEARCH::Column_Kind kind = column.has_layout_row
            ? modSEARCH::Kind_By_Input_Type(column.name, column.inp_type)
            : modSEARCH::Kind_By_Name(column.name);
        if (kind == modSEARCH::Column_Kind::Skipped)
            continue;
        searched.append(column.name);
        search.kinds.append(kind);
    }
    search.statement = selectStatement(table, searched, keys);
    return true;
}

struct Search_Hit
{
    int id;
    QVector<QByteArray> keys;   // null for NULL
};

// SQLite's order of the keys: NULL first, then the bytes of the text.
bool sortsBefore(const Search_Hit& a, const Search_Hit& b, const QVector<Sort_Key>& keys)
{
    for (int k = 0; k < keys.size(); ++k) {
        const QByteArray& x = a.keys.at(k);
        const QByteArray& y = b.keys.at(k);
        const int order = x.isNull() || y.isNull() ? int(y.isNull()) - int(x.isNull()) : x.compare(y);
        if (order != 0)
            return keys.at(k).descending ? order > 0 : order < 0;
    }
    return false;
}

// The ids of the hits in the order of the keys, records of equal keys in
// the order found.
QVector<int> sortedIds(QVector<Search_Hit> hits, const QVector<Sort_Key>& keys)
{
    std::stable_sort(hits.begin(), hits.end(),
                     [&keys](const Search_Hit& a, const Search_Hit& b) { return sortsBefore(a, b, keys); });
    QVector<int> ids;
    ids.reserve(hits.size());
    for (const Search_Hit& hit : std::as_const(hits))
        ids.append(hit.id);
    return ids;
}

// A sort key as the record list's ORDER BY computes it: SQLite's lower(),
// which lowers the ASCII letters only, of the stored text; NULL stays null.
QByteArray sortKey(sqlite3_stmt* stmt, int column)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!bytes)
        return QByteArray();
    QByteArray key(bytes, sqlite3_column_bytes(stmt, column));
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z')
            c = char(c | 0x20);
    }
    return key;
}

// Steps through the rows one at a time and hands each to the matcher
// straight from the engine's buffers: a pass over a large category keeps
// no more than one record in memory besides the hits, and copies only the
// keys of the hits.
Scan_End scanRows(sqlite3* handle, const QString& statement, modSEARCH::All_Words_Matcher& matcher, int value_count,
                  int key_count, QVector<Search_Hit>& hits, const std::atomic<bool>* stop)
{
    const QByteArray text = statement.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        return {sqlite3_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle))};
    QVector<QByteArrayView> values(value_count);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (stop) {
            Pass_Row_Read()(*stop);
            if (stop->load(std::memory_order_relaxed)) {
                rc = SQLITE_INTERRUPT;
                break;
            }
        }
        for (int i = 0; i < value_count; ++i) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i + 1));
            values[i] = QByteArrayView(bytes, bytes ? sqlite3_column_bytes(stmt, i + 1) : 0);
        }
        if (!matcher.Matches(values))
            continue;
        Search_Hit hit{sqlite3_column_int(stmt, 0), {}};
        for (int k = 0; k < key_count; ++k)
            hit.keys.append(sortKey(stmt, 1 + value_count + k));
        hits.append(hit);
    }
    Scan_End end;
    if (rc != SQLITE_DONE && rc != SQLITE_INTERRUPT)
        end = {sqlite3_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle))};
    else
        end.code = rc;
    sqlite3_finalize(stmt);
    return end;
}

// Shows a failure of the search's statement.
void showFailure(const Scan_End& end, const QString& statement)
{
    if (!DB)
        return;
    DB->SetError(end.code, end.message);
    DB_Error(false, statement);
}

} // namespace

bool Read_Table_Columns(const QString& table, QVector<Table_Column>& columns)
{
    columns.clear();
    QHash<QString, int> types;
    if (!readInputTypes(table, types))
        return false;
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select(QStringLiteral("PRAGMA table_info(") + SQLiteDatabase::Quoted_Name(table) + QLatin1Char(')'), rs))
        return false;
    for (; !rs->EOF_(); rs->MoveNext()) {
        Table_Column column;
        column.name = rs->Field(QStringLiteral("name")).StringValue();
        const auto type = types.constFind(column.name.toUpper());
        column.has_layout_row = type != types.constEnd();
        column.inp_type = column.has_layout_row ? *type : 0;
        columns.append(column);
    }
    return true;
}

bool Read_Sort_Keys(const QString& table, QVector<Sort_Key>& keys)
{
    keys.clear();
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select_Bound(QStringLiteral("SELECT DISTINCT field_name, sort_order FROM zsys_category_display "
                                        "WHERE tablename=?1 AND sort_order<>0 ORDER BY abs(sort_order)"),
                         {table}, rs))
        return false;
    for (; !rs->EOF_(); rs->MoveNext())
        keys.append({rs->IdxField(0).StringValue(), rs->IdxField(1).IntegerValue() < 0});
    return true;
}

bool Find_All_Words(const QString& table, const QStringList& words, const QVector<Sort_Key>& keys, QVector<int>& hits)
{
    hits.clear();
    Search_Columns search;
    if (!readSearchColumns(table, keys, search))
        return false;
    SQL = search.statement;
    modSEARCH::All_Words_Matcher matcher(words, search.kinds, modOPTIONS::optionDATEFMT);
    QVector<Search_Hit> found;
    const Scan_End end = scanRows(DB->Handle(), search.statement, matcher, int(search.kinds.size()), int(keys.size()), found, nullptr);
    if (end.code != SQLITE_DONE) {
        showFailure(end, search.statement);
        return false;
    }
    hits = sortedIds(std::move(found), keys);
    return true;
}

// ------------------------------------------------------------------ the pass away from the window

// A search's own state: made on the starting thread, then used by the
// worker alone until it has finished. Stop() and the closing of the file
// set stop.
struct Search_Pass::Run
{
    Run(const QStringList& words, const Search_Columns& columns, const QVector<Sort_Key>& sort_keys)
        : search(columns)
        , keys(sort_keys)
        , matcher(words, columns.kinds, modOPTIONS::optionDATEFMT, &stop)
    {
    }

    // On the worker.
    void Read()
    {
        if (!connection.Open(stop)) {
            end = {connection.Database().ErrorCode(), connection.Database().ErrorMessage()};
            return;
        }
        QVector<Search_Hit> found;
        end = scanRows(connection.Database().Handle(), search.statement, matcher, int(search.kinds.size()),
                       int(keys.size()), found, &stop);
        connection.Close();
        if (end.code == SQLITE_DONE)
            hits = sortedIds(std::move(found), keys);
    }

    std::atomic<bool> stop{false};
    const Search_Columns search;
    const QVector<Sort_Key> keys;
    modSEARCH::All_Words_Matcher matcher;
    Own_Connection connection;
    Done done;
    // What the worker leaves.
    Scan_End end;
    QVector<int> hits;
};

Search_Pass::Search_Pass(QObject* parent)
    : QObject(parent)
{
}

Search_Pass::~Search_Pass()
{
    Stop();
    for (QThread* thread : findChildren<QThread*>(Qt::FindDirectChildrenOnly))
        thread->wait();
}

bool Search_Pass::Start(const QString& table, const QStringList& words, const QVector<Sort_Key>& keys, Done done)
{
    Stop();
    Search_Columns search;
    if (!readSearchColumns(table, keys, search))
        return false;
    auto run = std::make_shared<Run>(words, search, keys);
    run->done = std::move(done);
    m_run = run;
    QThread* worker = QThread::create([run] { run->Read(); });
    worker->setParent(this);
    connect(worker, &QThread::finished, this, [this, run] {
        if (run == m_run)
            Finish();
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    return true;
}

void Search_Pass::Stop()
{
    if (!m_run)
        return;
    m_run->connection.Stop(m_run->stop);
    m_run.reset();
}

Seam<void(const std::atomic<bool>& stop)>& Pass_Row_Read()
{
    static Seam<void(const std::atomic<bool>&)> seam([](const std::atomic<bool>&) {});
    return seam;
}

// The search is over before its hits are handed on: done may start the
// next one.
void Search_Pass::Finish()
{
    const std::shared_ptr<Run> run = std::exchange(m_run, nullptr);
    if (run->end.code == SQLITE_DONE) {
        run->done(run->hits);
    } else if (run->stop.load()) {
        run->done(std::nullopt);
    } else {
        showFailure(run->end, run->search.statement);
        run->done(QVector<int>());
    }
}

} // namespace modDATABASE
