#pragma once

#include "navigation/core/all_words_match.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

// The store's side of the all-words search: the columns of a category with
// their input types, and the pass over its records, at once or away from
// the window.
namespace modDATABASE {

// A column of a category table and the input type of its layout row.
struct Table_Column
{
    QString name;
    bool has_layout_row = false;
    int inp_type = 0;
};

// The columns of table in table order. False when a query failed (the error
// has been shown).
bool Read_Table_Columns(const QString& table, QVector<Table_Column>& columns);

// A sort key of the record list: a field, compared as SQLite compares the
// lower() of its stored text (NULL first), and its direction.
struct Sort_Key
{
    QString field;
    bool descending = false;
};

// The sort keys of table's record list, first key first, read from the same
// display sort rows as the list's ORDER BY. False when the query failed
// (the error has been shown).
bool Read_Sort_Keys(const QString& table, QVector<Sort_Key>& keys);

// The ids of the records of table that hold every word, in the order of the
// keys, records of equal keys in table order, as the record list sorts them.
// Only the id, the searched columns and the keys are read, so a photo is
// never loaded. The words never reach the SQL. False when no database is
// connected or a query failed (the error has been shown); the hits are then
// empty.
bool Find_All_Words(const QString& table, const QStringList& words, const QVector<Sort_Key>& keys, QVector<int>& hits);

// Records read for the search, copied out of the engine so that another
// thread may match them: per row its id, its searched columns and its sort
// keys (lowered as the list's ORDER BY lowers them).
class Record_Slice
{
public:
    int Rows() const { return int(m_ids.size()); }
    int Columns() const { return m_columns; }
    int Id(int row) const { return m_ids.at(row); }
    // Column c of the row: the searched columns first, then the keys; a
    // null view for NULL.
    QByteArrayView Value(int row, int c) const;
    qsizetype Bytes() const { return m_bytes.size(); }

private:
    friend class Record_Scan;
    struct Span
    {
        qsizetype start;
        qsizetype size;   // -1: NULL
    };
    int m_columns = 0;
    QVector<int> m_ids;
    QByteArray m_bytes;
    QVector<Span> m_spans;
};

// The records of a table in table order, a slice at a time. Each slice is
// a statement of its own that starts after the last record read, so that
// nothing stays open on the connection between slices.
class Record_Scan
{
public:
    // Reads which columns are searched, and how. False when no database is
    // connected or a query failed (the error has been shown).
    bool Start(const QString& table, const QVector<Sort_Key>& keys);
    const QVector<modSEARCH::Column_Kind>& Kinds() const { return m_kinds; }
    int Key_Count() const { return m_key_count; }

    // The next records, until their values hold budget bytes or the table
    // ends. False when the connection is gone or the query failed (the
    // error has been shown).
    bool Read(Record_Slice& slice, qsizetype budget);
    bool At_End() const { return m_at_end; }

private:
    QString m_statement;
    QVector<modSEARCH::Column_Kind> m_kinds;
    int m_key_count = 0;
    qint64 m_next_rowid = 0;
    bool m_at_end = true;
};

// A hit of the search with its sort keys.
struct Search_Hit
{
    int id;
    QVector<QByteArray> keys;   // null for NULL
};

// Adds the slice's records that hold every word to hits; gives up once stop
// is set.
void Match_Slice(const Record_Slice& slice, modSEARCH::All_Words_Matcher& matcher, int key_count,
                 QVector<Search_Hit>& hits, const std::atomic<bool>* stop = nullptr);

// The ids of the hits in the order of the keys, records of equal keys in
// the order found.
QVector<int> Sorted_Ids(QVector<Search_Hit> hits, const QVector<Sort_Key>& keys);

// The all-words search away from the thread that starts it: the records are
// read a slice per turn of that thread's event loop, and each slice is
// matched on a thread of its own while the next is read. The hits arrive
// on the starting thread, as Find_All_Words answers them. One search at a
// time: a new one, or Stop(), drops the one under way, whose hits never
// arrive.
class Search_Pass : public QObject
{
public:
    // The hits; none when a query failed (the error has been shown) or the
    // connection went.
    using Done = std::function<void(const QVector<int>& hits)>;

    explicit Search_Pass(QObject* parent = nullptr);
    // A search under way stops; its threads end before the pass does.
    ~Search_Pass() override;

    // False, with nothing under way and done not called, when the table's
    // columns could not be read (the error has been shown).
    bool Start(const QString& table, const QStringList& words, const QVector<Sort_Key>& keys, Done done);
    void Stop();
    bool Running() const { return m_run != nullptr; }

private:
    struct Run;
    void Go_On();
    void Read_Slice();
    void Match_Ready();
    void Finish(bool read);

    std::shared_ptr<Run> m_run;
};

} // namespace modDATABASE
