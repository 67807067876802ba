#pragma once

#include "fields/seam.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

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

// The all-words search away from the thread that starts it: a worker reads
// the records on a connection of its own (the file and key in force when
// it starts) and matches them as Find_All_Words does, while the starting
// thread's event loop turns. The hits arrive on the starting thread. One
// search at a time: a new one, or Stop(), drops the one under way, whose
// hits never arrive.
class Search_Pass : public QObject
{
public:
    // The hits, none when a query failed (the error has been shown); no
    // answer when the file closed under the search, which ends without a
    // word (the closing stops the worker's reading and waits for it).
    using Done = std::function<void(const std::optional<QVector<int>>& hits)>;

    explicit Search_Pass(QObject* parent = nullptr);
    // A search under way stops; its worker ends before the pass does.
    ~Search_Pass() override;

    // False, with nothing under way and done not called, when no database
    // is connected or the table's columns could not be read (the error has
    // been shown).
    bool Start(const QString& table, const QStringList& words, const QVector<Sort_Key>& keys, Done done);
    void Stop();
    bool Running() const { return m_run != nullptr; }

private:
    struct Run;
    void Finish();

    std::shared_ptr<Run> m_run;
};

// Called on a pass's worker with each row it has read, before the row is
// matched; stop is the pass's (for tests that hold the worker there).
Seam<void(const std::atomic<bool>& stop)>& Pass_Row_Read();

} // namespace modDATABASE
