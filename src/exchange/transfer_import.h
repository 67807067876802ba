#pragma once

#include "exchange/core/left_out.h"
#include "exchange/core/transfer_file.h"
#include "fields/messages.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Bringing records into the database: from a transfer file, or from any
// reader that gives records (the vCard import). Only category tables at
// the top and their own sub-record tables under a parent are taken; only
// columns the table has; every value bound; new ids as the database gives
// them. The whole import is one transaction with each record (and its
// sub-rows) on its own: a record that fails is left out whole. A failure
// that ends the transaction itself (a full disk, say) stops the import at
// once, and nothing of the file stays.
namespace modTOOLS {

// Names, each once in the order first met, with how many things each
// stands for; found again in constant time however many it holds.
struct Tally
{
    QStringList names;
    QList<int> counts;
    QList<const char*> nouns;   // what each counts, in the singular
    QHash<QString, qsizetype> places;

    void Add(const QString& name, int count, const char* noun);
    bool isEmpty() const { return names.isEmpty(); }
    // "NAME (2 records), OTHER (1 row)"; ten names at most, each as
    // Caret_Shown shows it: the text goes in the body of a message.
    QString Text() const;
};

// What an import did and what it left out.
struct Import_Result
{
    int records = 0;            // top-level records written
    int sub_rows = 0;           // sub-record rows written under them
    int skipped = 0;            // records left out (with their sub-rows)
    int skipped_rows = 0;       // sub-record rows left out of records kept
    int skipped_values = 0;     // values left out of records and rows kept
    QString first_error;        // the first refused statement's message
    Tally unknown_tables;       // tables the database lacks, or not taken: records or rows of each
    Tally left_out_columns;     // columns the database lacks: values of each
    bool unreadable = false;    // the file could not be read to its end
    // How a file read to its end ended: with its final line, before it, or
    // inside a record.
    enum class Ending { Whole, Cut_Short, Inside_Record };
    Ending ending = Ending::Whole;
    // The file's last line ended with its line feed: an ending before the
    // final line lost lines, it was not cut short.
    bool last_line_whole = false;
    // Each table whose line counts other records than were read, as the
    // summary tells it.
    QStringList miscounts;
    int skipped_lines = 0;      // lines of the file that were not understood
    // Values, rows and records left out, each named with its record and
    // why (as Left_Out tells it).
    Module1::Message_Details left_out;
    // Why the import stopped with nothing of the file kept: the database
    // ended its transaction, or refused its commit. Empty when it did not.
    QString stopped_by;

    // A record of the file left out whole, as Left_Out tells it: named
    // and counted.
    void Record_Left_Out(const QString& told);
    // What a reader left out of the file whole: told and counted.
    void Left_Out_Of_File(const File_Left_Out& file);
    // Whether anything was left out or broke off.
    bool Clean() const;
    // The warning: what was imported and left out, counted, in a few
    // lines, with every left-out thing named in its details.
    Module1::Message Summary() const;
};

// A record to import as its reader gives it. What the reader left out of
// it is told and counted only once the record is written: a record left
// out whole is told once, whole.
struct Import_Item
{
    QString table;
    Transfer_Record record;
    QString name;                       // as a summary names it; empty: by its table's naming column
    Module1::Message_Details left_out;  // values left out of it, as Left_Out tells them
    // What the file's reader left out within it, in the order of the file:
    // its sub-rows, each told as a row left out of it once it is written,
    // and lines not understood; of a record left out whole only their lines
    // are told.
    QVector<Transfer_Reader::Unread_Lines> unread_within;
    // What the file's reader left out since the record before, told before
    // this one, so that a summary follows the order of the file: as the
    // vCard reader tells it, and as the transfer reader's runs of lines,
    // which are named by the tables of the database.
    File_Left_Out before;
    QVector<Transfer_Reader::Unread_Lines> unread_before = {};
};

// The next record to import; nothing at the end.
using Record_Source = std::function<std::optional<Import_Item>()>;

// Writes every record the source gives.
Import_Result Import_Records(const Record_Source& source);

// Tells the user what an import did (the completion notice, or the summary
// as a warning when anything was left out, as an error when nothing stayed)
// and has the category and record lists built again.
void Finish_Import(const Import_Result& result);

// The whole import of a transfer file: the header check, the records, the
// completion notice or the summary, the reload of the pages. An empty file
// name asks the user for one.
void Import_Transfer_File(const QString& file);

} // namespace modTOOLS
