// The all-words search over 100,000 contacts, beside the same scan done by
// the sqlcipher command-line tool: a SELECT of the ids whose searched
// columns, joined, are LIKE every word, in the record list's order. The
// search also turns dates into the chosen date format and notes into their
// plain text before comparing, which the tool's scan does not. The search
// as the window runs it (on a worker, on a connection of its own, the time
// until its hits arrive) stands beside its floor: the same pass at once on
// the window's connection, the search as the window ran it before it moved
// off the window.
//
// Then the search over 14 contacts with about 128 MB of notes in an
// encrypted database: the pass at once on the window's thread (the window
// waits for all of it), beside the pass on a worker. Each gives the time to
// the result and the longest wait between two turns of the event loop
// (what a click waits for).
//
// Last, the closing of the file while a pass is inside a note of about 45 MB
// (encrypted), beside its floor: the same closing with no pass under way.
#include "bench_main.h"

#include "fields/messages.h"
#include "fields/run_state.h"
#include "navigation/core/all_words_match.h"
#include "shell/core/App.h"
#include "shell/core/modOPTIONS.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"
#include "store/record_search.h"
#include "store/run_state_queries.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kContacts = 100000;

const char* const kFirst[] = {"Ann", "Bob", "Carla", "Dev", "Emma", "Farid", "Grace", "Hugo", "Ines", "Jon"};
const char* const kLast[] = {"Smith", "Banks", "Garcia", "Nguyen", "O`Brien", "Müller", "Kowalski", "Rossi", "Sato", "Haddad"};
const char* const kCities[] = {"Boston", "Denver", "Austin", "Portland", "Chicago", "Tucson", "Atlanta", "Omaha"};
const char* const kCompanies[] = {"First Bank", "Acme Tools", "City Hospital", "Blue Sky Travel", "", "Northwind"};

// One contact in ten has a note, as the notes area stores it.
QString noteOf(int n)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Met at the fair in %1. "
                                       "Call about the {\\b renovation} before the holidays.\\par}")
                            .arg(2000 + n % 25);
    return QString::fromLatin1(rtf.toUtf8().toBase64());
}

QVector<StoredValue> contact(int n)
{
    const auto text = [](const QString& value) { return value.isEmpty() ? StoredValue() : StoredValue::FromText(value); };
    const QString first = QString::fromUtf8(kFirst[n % 10]);
    const QString last = QString::fromUtf8(kLast[(n / 10) % 10]);
    return {
        text(last + QStringLiteral(", ") + first + QLatin1Char(' ') + QString::number(n)),
        text(QString::fromUtf8(kCompanies[n % 6])),
        text(QStringLiteral("%1 Main Street").arg(n % 997)),
        text(QString::fromUtf8(kCities[n % 8])),
        text(QStringLiteral("MA")),
        text(QStringLiteral("%1").arg(10000 + n % 89999)),
        text(QStringLiteral("555%1").arg(n % 10000000, 7, 10, QLatin1Char('0'))),
        text(QStringLiteral("%1.%2@example.com").arg(first.toLower()).arg(n)),
        text(QStringLiteral("19%1%2%3").arg(50 + n % 50).arg(1 + n % 12, 2, 10, QLatin1Char('0')).arg(1 + n % 28, 2, 10, QLatin1Char('0'))),
        text(n % 10 == 0 ? noteOf(n) : QString()),
        text(QStringLiteral("202601%1%2").arg(1 + n % 28, 2, 10, QLatin1Char('0')).arg(QStringLiteral("0930"))),
    };
}

// A new database of the contacts, made at the first call and kept open for
// the run; it is not encrypted, so that the tool reads it too.
void openContacts()
{
    static QTemporaryDir folder;
    if (modDATABASE::DB_IS_CONNECTED)
        return;
    Module1::Message_Presenter().Install([](const Module1::Message&, int) { return 1; });
    App::Quit_Handler().Install([](int) {});
    modCRYPTO::DB_Password_Prompt().Install([] { return modCRYPTO::kPlainDatabaseAnswer; });
    modOPTIONS::optionDatabasePath = folder.path();
    modDATABASE::DB_Connect();
    modDATABASE::Transaction group;
    const QString insert = QStringLiteral(
        "INSERT INTO CONTACTS (NAME,COMPANY,ADDRESS,CITY,STATE,ZIP,PHONE,EMAIL,BIRTHDAY,NOTES,DT_CREATED) "
        "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)");
    for (int n = 0; n < kContacts; ++n)
        modDATABASE::DB->SQLExecute(insert, contact(n));
    group.Commit();
}

// The searches: a word of a quarter of the contacts (name or company), two
// words of different columns, and two words of the notes, one of which may
// also be part of a date or phone number.
const char* const kSearches[] = {"bank", "boston first", "renovation 2003"};

// The record list's order, as the list builds it.
QString orderBy()
{
    Module1::src_table = QStringLiteral("zsys_category_display");
    return Module1::Get_Sort_Order(QStringLiteral("CONTACTS"));
}

void BM_AllWordsSearch(benchmark::State& state)
{
    openContacts();
    const QString search = QString::fromLatin1(kSearches[state.range(0)]);
    QVector<modDATABASE::Sort_Key> keys;
    modDATABASE::Read_Sort_Keys(QStringLiteral("CONTACTS"), keys);
    QVector<int> hits;
    for (auto _ : state) {
        modDATABASE::Find_All_Words(QStringLiteral("CONTACTS"), modSEARCH::Search_Words(search), keys, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = double(hits.size());
}

// Runs the pass away from the window and turns the event loop until its
// hits arrive. With gaps, a timer ticks at every turn of the loop, and the
// longest wait between two turns is answered.
qint64 searchAway(modDATABASE::Search_Pass& pass, const QStringList& words, const QVector<modDATABASE::Sort_Key>& keys,
                  QVector<int>& hits, bool gaps)
{
    qint64 longest = 0;
    bool done = false;
    QElapsedTimer since_turn;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { longest = std::max(longest, since_turn.restart()); });
    since_turn.start();
    if (gaps)
        ticks.start(0);
    pass.Start(QStringLiteral("CONTACTS"), words, keys, [&](const std::optional<QVector<int>>& found) {
        hits = found.value_or(QVector<int>());
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return std::max(longest, since_turn.elapsed());
}

void BM_AllWordsSearchAway(benchmark::State& state)
{
    openContacts();
    const QString search = QString::fromLatin1(kSearches[state.range(0)]);
    QVector<modDATABASE::Sort_Key> keys;
    modDATABASE::Read_Sort_Keys(QStringLiteral("CONTACTS"), keys);
    QVector<int> hits;
    modDATABASE::Search_Pass pass;
    for (auto _ : state)
        searchAway(pass, modSEARCH::Search_Words(search), keys, hits, false);
    state.counters["hits"] = double(hits.size());
}

// The same columns joined by blanks, NULLs as empty text.
QString likeStatement(const QString& search, const QString& order_by)
{
    const QString joined = QStringLiteral(
        "(' '||ifnull(NAME,'')||' '||ifnull(COMPANY,'')||' '||ifnull(ADDRESS,'')||' '||ifnull(CITY,'')||' '"
        "||ifnull(STATE,'')||' '||ifnull(ZIP,'')||' '||ifnull(PHONE,'')||' '||ifnull(CELL,'')||' '||ifnull(EMAIL,'')"
        "||' '||ifnull(EMAIL2,'')||' '||ifnull(WEBSITE,'')||' '||ifnull(EMER_NAME,'')||' '||ifnull(EMER_PHONE,'')"
        "||' '||ifnull(BIRTHDAY,'')||' '||ifnull(ANNIVERSARY,'')||' '||ifnull(NOTES,'')||' '||ifnull(DT_CREATED,'')"
        "||' '||ifnull(DT_UPDATED,''))");
    QStringList conditions;
    for (const QString& word : modSEARCH::Search_Words(search))
        conditions << joined + QStringLiteral(" LIKE '%") + word + QStringLiteral("%'");
    return QStringLiteral("SELECT count(*) FROM (SELECT a.ID FROM CONTACTS a WHERE ") + conditions.join(QStringLiteral(" AND "))
        + QLatin1Char(' ') + order_by + QStringLiteral(");\n");
}

void BM_CommandLineToolLikeScan(benchmark::State& state)
{
    openContacts();
    const QString file = modDATABASE::DB->DatabaseFile;
    const QByteArray statement = likeStatement(QString::fromLatin1(kSearches[state.range(0)]), orderBy()).toUtf8();
    QByteArray answer;
    for (auto _ : state) {
        QProcess tool;
        tool.start(QStringLiteral("sqlcipher"), {file});
        tool.write(statement);
        tool.closeWriteChannel();
        tool.waitForFinished(-1);
        answer = tool.readAllStandardOutput();
    }
    state.counters["hits"] = answer.trimmed().toDouble();
}

// 14 contacts, each with a note of about 9 MB as stored; 9 of the notes
// end with the word searched for, so every note is read to its end.
constexpr int kNotedContacts = 14;
constexpr int kNoteLines = 155000;

// A new database in folder, made the first time and kept open for the run:
// false while it is the one connected.
bool connectNewIn(const QTemporaryDir& folder)
{
    if (modDATABASE::DB_IS_CONNECTED && modDATABASE::DB->DatabaseFile.startsWith(folder.path()))
        return false;
    modDATABASE::Reset();
    Module1::Message_Presenter().Install([](const Module1::Message&, int) { return 1; });
    App::Quit_Handler().Install([](int) {});
    modCRYPTO::DB_Password_Prompt().Install([] { return modCRYPTO::kPlainDatabaseAnswer; });
    modOPTIONS::optionDatabasePath = folder.path();
    modDATABASE::DB_Connect();
    return true;
}

// A note as stored, of so many lines and then the tail.
QString longNote(int lines, const QByteArray& tail)
{
    return QString::fromLatin1((QByteArray("{\\rtf1\\ansi ")
                                + QByteArray("Lorem ipsum dolor sit amet, consectetur\\par ").repeated(lines) + tail + "\\par}")
                                   .toBase64());
}

void openLongNotes()
{
    static QTemporaryDir folder;
    if (!connectNewIn(folder))
        return;
    const QString notes[] = {longNote(kNoteLines, ""), longNote(kNoteLines, "{\\b omega}")};
    for (int n = 0; n < kNotedContacts; ++n) {
        modDATABASE::DB->SQLExecute(QStringLiteral("INSERT INTO CONTACTS (NAME,CITY,NOTES) VALUES (?1,?2,?3)"),
                                    QVector<StoredValue>{StoredValue::FromText(QStringLiteral("Lee %1").arg(n)),
                                                         StoredValue::FromText(QString::fromUtf8(kCities[n % 8])),
                                                         StoredValue::FromText(notes[n % 3 != 2 && n < 13])});
    }
    modDATABASE::DB_Set_Encrypt(QStringLiteral("a key in force"));
}

const QStringList kOmega{QStringLiteral("omega")};

void longNotesCounters(benchmark::State& state, qint64 longest_gap, const QVector<int>& hits)
{
    state.counters["longest_gap_ms"] = double(longest_gap);
    state.counters["hits"] = double(hits.size());
    const auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT sum(length(NOTES)) FROM CONTACTS"));
    state.counters["notes_MB"] = rs ? rs->IdxField(0).DoubleValue() / 1e6 : 0;
}

// As the window searched before: the event loop does not turn until the
// hits are there.
void BM_LongNotesSearchAtOnce(benchmark::State& state)
{
    openLongNotes();
    QVector<modDATABASE::Sort_Key> keys;
    modDATABASE::Read_Sort_Keys(QStringLiteral("CONTACTS"), keys);
    QVector<int> hits;
    qint64 longest = 0;
    for (auto _ : state) {
        QElapsedTimer waited;
        waited.start();
        modDATABASE::Find_All_Words(QStringLiteral("CONTACTS"), kOmega, keys, hits);
        longest = std::max(longest, waited.elapsed());
    }
    longNotesCounters(state, longest, hits);
}

// As the window searches now: a timer ticks at every turn of the event loop
// while the pass runs.
void BM_LongNotesSearchAway(benchmark::State& state)
{
    openLongNotes();
    QVector<modDATABASE::Sort_Key> keys;
    modDATABASE::Read_Sort_Keys(QStringLiteral("CONTACTS"), keys);
    QVector<int> hits;
    qint64 longest = 0;
    modDATABASE::Search_Pass pass;
    for (auto _ : state)
        longest = std::max(longest, searchAway(pass, kOmega, keys, hits, true));
    longNotesCounters(state, longest, hits);
}

// One contact whose note is about 45 MB as stored, without the word searched for.
void openOneLongNote()
{
    static QTemporaryDir folder;
    if (!connectNewIn(folder))
        return;
    modDATABASE::DB->SQLExecute(QStringLiteral("INSERT INTO CONTACTS (NAME,NOTES) VALUES (?1,?2)"),
                                QVector<StoredValue>{StoredValue::FromText(QStringLiteral("Lee")),
                                                     StoredValue::FromText(longNote(750000, ""))});
    modDATABASE::DB_Set_Encrypt(QStringLiteral("a key in force"));
}

// The time the closing of the file takes after the pass has run for so many
// milliseconds (none: no pass, the floor): opening the file, reading the
// note's row, then decoding and matching the note, which takes over a
// second; the longest of them is what the window may wait.
void BM_CloseDuringLongNoteSearch(benchmark::State& state)
{
    openOneLongNote();
    const auto searched_ms = static_cast<unsigned long>(state.range(0));
    modDATABASE::Search_Pass pass;
    for (auto _ : state) {
        bool done = searched_ms == 0;
        if (!done) {
            pass.Start(QStringLiteral("CONTACTS"), kOmega, {}, [&](const std::optional<QVector<int>>&) { done = true; });
            QThread::msleep(searched_ms);
        }
        QElapsedTimer closing;
        closing.start();
        modDATABASE::DB->Close();
        state.SetIterationTime(double(closing.nsecsElapsed()) / 1e9);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        modDATABASE::DB_IS_CONNECTED = modDATABASE::DB->Connect();
    }
}

BENCHMARK(BM_AllWordsSearch)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllWordsSearchAway)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandLineToolLikeScan)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongNotesSearchAtOnce)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongNotesSearchAway)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseDuringLongNoteSearch)->ArgName("searched_ms")->Arg(0)->DenseRange(250, 2000, 250)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}
