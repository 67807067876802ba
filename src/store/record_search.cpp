#include "store/record_search.h"

#include "navigation/core/all_words_match.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/sqlcipher.h"

#include <QHash>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>

namespace modDATABASE {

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

// The rows come in table order, from the given row on, each with its sort
// keys: sorting every record whole, notes and all, would cost more than the
// search itself, so only the hits are sorted, afterwards.
QString selectStatement(const QString& table, const QStringList& columns, const QVector<Sort_Key>& keys)
{
    QString statement = QStringLiteral("SELECT a.rowid,a.ID");
    for (const QString& column : columns)
        statement += QStringLiteral(",a.") + SQLiteDatabase::Quoted_Name(column);
    for (const Sort_Key& key : keys)
        statement += QStringLiteral(",a.") + SQLiteDatabase::Quoted_Name(key.field);
    return statement + QStringLiteral(" FROM ") + SQLiteDatabase::Quoted_Name(table)
        + QStringLiteral(" a WHERE a.rowid>=?1 ORDER BY a.rowid");
}

// Shows the connection's last failure for the statement.
bool failed(const QString& statement)
{
    sqlite3* handle = DB->Handle();
    DB->SetError(sqlite3_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)));
    DB_Error(false, statement);
    return false;
}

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

// A slice as big as this is read in a few milliseconds; a single record may
// make it bigger.
constexpr qsizetype kSliceBytes = 1024 * 1024;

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
    Record_Scan scan;
    if (!scan.Start(table, keys))
        return false;
    modSEARCH::All_Words_Matcher matcher(words, scan.Kinds(), modOPTIONS::optionDATEFMT);
    QVector<Search_Hit> found;
    Record_Slice slice;
    while (!scan.At_End()) {
        if (!scan.Read(slice, kSliceBytes))
            return false;
        Match_Slice(slice, matcher, scan.Key_Count(), found);
    }
    hits = Sorted_Ids(std::move(found), keys);
    return true;
}

// ------------------------------------------------------------------ slices

QByteArrayView Record_Slice::Value(int row, int c) const
{
    const Span& span = m_spans.at(qsizetype(row) * m_columns + c);
    return span.size < 0 ? QByteArrayView() : QByteArrayView(m_bytes.constData() + span.start, span.size);
}

bool Record_Scan::Start(const QString& table, const QVector<Sort_Key>& keys)
{
    m_at_end = true;
    m_kinds.clear();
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
        m_kinds.append(kind);
    }
    m_key_count = int(keys.size());
    m_statement = selectStatement(table, searched, keys);
    SQL = m_statement;
    m_next_rowid = std::numeric_limits<qint64>::min();
    m_at_end = false;
    return true;
}

// Steps through the rows one at a time, copying each out of the engine's
// buffers, and ends the statement once the slice is full.
bool Record_Scan::Read(Record_Slice& slice, qsizetype budget)
{
    slice.m_columns = int(m_kinds.size()) + m_key_count;
    slice.m_ids.clear();
    slice.m_bytes.clear();
    slice.m_spans.clear();
    if (!connected())
        return false;
    const QByteArray text = m_statement.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(DB->Handle(), text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        return failed(m_statement);
    sqlite3_bind_int64(stmt, 1, m_next_rowid);
    const int keys_from = 2 + int(m_kinds.size());
    int rc = SQLITE_ROW;
    while (slice.Bytes() < budget && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const qint64 rowid = sqlite3_column_int64(stmt, 0);
        slice.m_ids.append(sqlite3_column_int(stmt, 1));
        for (int c = 2; c < 2 + slice.m_columns; ++c) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            if (!bytes) {
                slice.m_spans.append({0, -1});
                continue;
            }
            const qsizetype start = slice.m_bytes.size();
            slice.m_bytes.append(bytes, sqlite3_column_bytes(stmt, c));
            // A key as the record list's ORDER BY computes it: SQLite's
            // lower(), which lowers the ASCII letters only.
            if (c >= keys_from) {
                for (char* k = slice.m_bytes.data() + start; k != slice.m_bytes.data() + slice.m_bytes.size(); ++k) {
                    if (*k >= 'A' && *k <= 'Z')
                        *k = char(*k | 0x20);
                }
            }
            slice.m_spans.append({start, slice.m_bytes.size() - start});
        }
        if (rowid == std::numeric_limits<qint64>::max()) {
            rc = SQLITE_DONE;
            break;
        }
        m_next_rowid = rowid + 1;
    }
    const bool full = slice.Bytes() >= budget && rc == SQLITE_ROW;
    const bool read = full || rc == SQLITE_DONE;
    if (!read)
        failed(m_statement);
    sqlite3_finalize(stmt);
    m_at_end = !full;
    return read;
}

void Match_Slice(const Record_Slice& slice, modSEARCH::All_Words_Matcher& matcher, int key_count,
                 QVector<Search_Hit>& hits, const std::atomic<bool>* stop)
{
    const int searched = slice.Columns() - key_count;
    QVector<QByteArrayView> values(searched);
    for (int row = 0; row < slice.Rows(); ++row) {
        if (stop && stop->load(std::memory_order_relaxed))
            return;
        for (int c = 0; c < searched; ++c)
            values[c] = slice.Value(row, c);
        if (!matcher.Matches(values))
            continue;
        Search_Hit hit{slice.Id(row), {}};
        for (int k = 0; k < key_count; ++k)
            hit.keys.append(slice.Value(row, searched + k).toByteArray());
        hits.append(hit);
    }
}

QVector<int> Sorted_Ids(QVector<Search_Hit> hits, const QVector<Sort_Key>& keys)
{
    std::stable_sort(hits.begin(), hits.end(),
                     [&keys](const Search_Hit& a, const Search_Hit& b) { return sortsBefore(a, b, keys); });
    QVector<int> ids;
    ids.reserve(hits.size());
    for (const Search_Hit& hit : std::as_const(hits))
        ids.append(hit.id);
    return ids;
}

// ------------------------------------------------------------------ the pass away from the window

// What the matching threads share: the matcher goes from one to the next,
// never used by two at once. Not in an anonymous namespace: the pass's own
// state holds it.
struct Matching
{
    Matching(const QStringList& words, const QVector<modSEARCH::Column_Kind>& kinds)
        : matcher(words, kinds, modOPTIONS::optionDATEFMT, &stop)
    {
    }
    std::atomic<bool> stop{false};
    modSEARCH::All_Words_Matcher matcher;
};

struct Search_Pass::Run
{
    Record_Scan scan;
    QVector<Sort_Key> keys;
    Done done;
    std::shared_ptr<Matching> matching;
    std::optional<Record_Slice> ready;   // read, waiting for the matching thread
    bool matching_slice = false;
    bool read_due = false;
    QVector<Search_Hit> hits;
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
    auto run = std::make_shared<Run>();
    if (!run->scan.Start(table, keys))
        return false;
    run->keys = keys;
    run->done = std::move(done);
    run->matching = std::make_shared<Matching>(words, run->scan.Kinds());
    m_run = run;
    Go_On();
    return true;
}

void Search_Pass::Stop()
{
    if (!m_run)
        return;
    m_run->matching->stop.store(true);
    m_run.reset();
}

// At most one slice waits while another is matched, so a search over large
// records holds no more than two slices at a time.
void Search_Pass::Go_On()
{
    Run& run = *m_run;
    if (run.ready && !run.matching_slice)
        Match_Ready();
    if (!run.ready && !run.scan.At_End()) {
        if (!run.read_due) {
            run.read_due = true;
            // One slice per turn: the window answers in between.
            QTimer::singleShot(0, this, [this, running = m_run] {
                if (running == m_run)
                    Read_Slice();
            });
        }
    } else if (!run.ready && !run.matching_slice) {
        Finish(true);
    }
}

void Search_Pass::Read_Slice()
{
    Run& run = *m_run;
    run.read_due = false;
    Record_Slice slice;
    if (!run.scan.Read(slice, kSliceBytes)) {
        Finish(false);
        return;
    }
    if (slice.Rows() > 0)
        run.ready = std::move(slice);
    Go_On();
}

void Search_Pass::Match_Ready()
{
    Run& run = *m_run;
    auto slice = std::make_shared<Record_Slice>(std::move(*run.ready));
    run.ready.reset();
    run.matching_slice = true;
    auto found = std::make_shared<QVector<Search_Hit>>();
    QThread* thread = QThread::create([matching = run.matching, slice, found, key_count = run.scan.Key_Count()] {
        Match_Slice(*slice, matching->matcher, key_count, *found, &matching->stop);
    });
    thread->setParent(this);
    connect(thread, &QThread::finished, this, [this, running = m_run, found] {
        if (running != m_run)
            return;
        m_run->matching_slice = false;
        m_run->hits.append(std::move(*found));
        Go_On();
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

// The search is over before its hits are handed on: done may start the
// next one.
void Search_Pass::Finish(bool read)
{
    const std::shared_ptr<Run> run = std::exchange(m_run, nullptr);
    const QVector<int> hits = read ? Sorted_Ids(std::move(run->hits), run->keys) : QVector<int>();
    run->done(hits);
}

} // namespace modDATABASE
