#include "navigation/core/category_records.h"
#include "store/store_fixture.h"

#include "navigation/core/all_words_match.h"
#include "store/record_search.h"
#include "store/run_state_queries.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace {

class RecordSearch : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
    }

    QVector<int> Find(const QString& table, const QString& search, const QVector<modDATABASE::Sort_Key>& keys = {})
    {
        QVector<int> hits;
        EXPECT_TRUE(modDATABASE::Find_All_Words(table, modSEARCH::Search_Words(search), keys, hits));
        return hits;
    }

    QVector<int> Ids(const QString& sql)
    {
        QVector<int> ids;
        for (const QString& row : Rows(sql))
            ids.append(row.toInt());
        return ids;
    }

    QString Note(const QString& rtf) const { return QString::fromLatin1(rtf.toUtf8().toBase64()); }

    // Runs the pass away from the window and turns the event loop until it
    // answers.
    std::optional<QVector<int>> Search_Away(modDATABASE::Search_Pass& pass, const QString& search,
                                            const QVector<modDATABASE::Sort_Key>& keys = {})
    {
        std::optional<QVector<int>> answer;
        QEventLoop loop;
        EXPECT_TRUE(pass.Start(QStringLiteral("CONTACTS"), modSEARCH::Search_Words(search), keys,
                               [&](const std::optional<QVector<int>>& hits) {
                                   answer = hits;
                                   loop.quit();
                               }));
        EXPECT_TRUE(pass.Running());
        loop.exec();
        EXPECT_FALSE(pass.Running());
        return answer;
    }
};

TEST_F(RecordSearch, FindsTheRecordsHoldingEveryWordInTheOrderAsked)
{
    const int carol = Add_Record(QStringLiteral("CONTACTS"), {{QStringLiteral("NAME"), QStringLiteral("Carol Bank")},
                                                             {QStringLiteral("CITY"), QStringLiteral("Taxco")}});
    const int alice = Add_Record(QStringLiteral("CONTACTS"), {{QStringLiteral("NAME"), QStringLiteral("Alice")},
                                                             {QStringLiteral("COMPANY"), QStringLiteral("Tax & Bankers")}});
    Add_Record(QStringLiteral("CONTACTS"), {{QStringLiteral("NAME"), QStringLiteral("Bob Bank")}});
    EXPECT_EQ(Find(QStringLiteral("CONTACTS"), QStringLiteral("  tax   BANK ")), (QVector<int>{carol, alice}));
    EXPECT_EQ(Find(QStringLiteral("CONTACTS"), QStringLiteral("tax bank"), {{QStringLiteral("name"), false}}),
              (QVector<int>{alice, carol}));
    EXPECT_EQ(Find(QStringLiteral("contacts"), QStringLiteral("nobody")), QVector<int>());
}

// Dates as the chosen format shows them, notes by their words, and neither
// the record id nor the photo.
TEST_F(RecordSearch, ComparesWhatTheFieldsShow)
{
    modOPTIONS::optionDATEFMT = 2;
    const int id = Add_Record(
        QStringLiteral("INVENTORY"),
        {{QStringLiteral("ID"), QStringLiteral("987")},
         {QStringLiteral("DESCRIPTION"), QStringLiteral("Piano")},
         {QStringLiteral("PURCH_DATE"), QStringLiteral("20190704")},
         {QStringLiteral("PHOTO"), QStringLiteral("photoword")},
         {QStringLiteral("NOTES"), Note(QStringLiteral("{\\rtf1\\ansi Tuned by {\\i Steinway}\\par}"))},
         {QStringLiteral("DT_CREATED"), QStringLiteral("202601021530")}});
    struct Case
    {
        const char* search;
        bool found;
    };
    const Case cases[] = {
        {"piano 04-Jul-2019", true}, {"20190704", false},  {"steinway tuned", true}, {"rtf1", false},
        {"photoword", false},        {"02-Jan-2026", true}, {"1530", false},
    };
    for (const Case& c : cases) {
        const QVector<int> hits = Find(QStringLiteral("INVENTORY"), QString::fromUtf8(c.search));
        EXPECT_EQ(hits, c.found ? QVector<int>{id} : QVector<int>()) << c.search;
    }
    EXPECT_EQ(Find(QStringLiteral("INVENTORY"), QStringLiteral("987")), QVector<int>()) << "the id is never searched";
}

TEST_F(RecordSearch, NeverReadsAPhoto)
{
    Find(QStringLiteral("INVENTORY"), QStringLiteral("x"));
    EXPECT_FALSE(modDATABASE::SQL.contains(QStringLiteral("PHOTO"), Qt::CaseInsensitive)) << modDATABASE::SQL.toStdString();
    EXPECT_TRUE(modDATABASE::SQL.contains(QStringLiteral("\"NOTES\""), Qt::CaseInsensitive));
}

// A table without layout rows: its columns are known by their names.
TEST_F(RecordSearch, ATableWithoutLayoutRowsIsSearchedByColumnName)
{
    Run(QStringLiteral("CREATE TABLE LOOSE (ID INTEGER PRIMARY KEY, PHOTO TEXT, WHAT TEXT, MY_DATE TEXT)"));
    const int id = Add_Record(QStringLiteral("LOOSE"), {{QStringLiteral("PHOTO"), QStringLiteral("hidden")},
                                                        {QStringLiteral("WHAT"), QStringLiteral("shown")},
                                                        {QStringLiteral("MY_DATE"), QStringLiteral("20200229")}});
    EXPECT_EQ(Find(QStringLiteral("LOOSE"), QStringLiteral("shown 02/29/2020")), QVector<int>{id});
    EXPECT_EQ(Find(QStringLiteral("LOOSE"), QStringLiteral("hidden")), QVector<int>());
}

// Stored values that a careless reader would split or cut still match.
TEST_F(RecordSearch, FindsValuesWithTabsLineBreaksNulAndRightToLeftText)
{
    const QString with_nul = QStringLiteral("before") + QChar(0) + QStringLiteral("afterNul");
    const int id = Add_Record(QStringLiteral("JUST_NOTES"),
                              {{QStringLiteral("DESCRIPTION"), QStringLiteral("col1\tcol2\r\nnext line")},
                               {QStringLiteral("NOTES"), Note(QStringLiteral("{\\rtf1 \\u1513?\\u1500?\\u1493?\\u1501?\\par}"))}});
    const int other = Add_Record(QStringLiteral("JUST_NOTES"), {{QStringLiteral("DESCRIPTION"), with_nul}});
    EXPECT_EQ(Find(QStringLiteral("JUST_NOTES"), QStringLiteral("col2 NEXT")), QVector<int>{id});
    EXPECT_EQ(Find(QStringLiteral("JUST_NOTES"), QStringLiteral("שלום")), QVector<int>{id});
    EXPECT_EQ(Find(QStringLiteral("JUST_NOTES"), QStringLiteral("afternul")), QVector<int>{other});
}

// The words never become SQL: fragments of SQL are words like any other,
// and a search reads without writing.
TEST_F(RecordSearch, SqlInTheSearchTextFindsWhatItShouldAndChangesNothing)
{
    const QString hostile = QStringLiteral("x'); DROP TABLE CONTACTS; -- ' OR 1=1");
    // Typed apostrophes are stored as backquotes.
    const int id = Add_Record(QStringLiteral("CONTACTS"),
                              {{QStringLiteral("NAME"), QString(hostile).replace(QLatin1Char('\''), QLatin1Char('`'))}});
    Add_Record(QStringLiteral("CONTACTS"), {{QStringLiteral("NAME"), QStringLiteral("innocent")}});
    const int changes = Total_Changes();
    EXPECT_EQ(Find(QStringLiteral("CONTACTS"), hostile), QVector<int>{id});
    QString ten_kb;
    while (ten_kb.size() < 10240)
        ten_kb += QStringLiteral("'; DELETE FROM CONTACTS; -- \" ) OR 1=1 ");
    EXPECT_EQ(Find(QStringLiteral("CONTACTS"), ten_kb), QVector<int>());
    EXPECT_EQ(Find(QStringLiteral("CONTACTS"), QString(10240, QLatin1Char('z'))), QVector<int>());
    EXPECT_EQ(Total_Changes(), changes);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM CONTACTS")), QStringLiteral("2"));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The hits come in the record list's order: the order that SQLite gives
// the list's own ORDER BY, NULLs, ties and all.
TEST_F(RecordSearch, TheHitsComeInTheOrderOfTheRecordListsSortKeys)
{
    const char* const cities[] = {"boston", nullptr, "Boston", "", "Álvaro", "austin", "Zurich", nullptr, "boston", "b"};
    const char* const states[] = {"MA", "ny", nullptr, "CA", "ma", "TX", "", "NY", "ca", "MA"};
    for (int i = 0; i < 10; ++i)
        Add_Record(QStringLiteral("CONTACTS"), Values_Of({{"NAME", "x"}, {"CITY", cities[i]}, {"STATE", states[i]}}));
    struct Case
    {
        QVector<modDATABASE::Sort_Key> keys;
        const char* order_by;
    };
    const Case cases[] = {
        {{{QStringLiteral("CITY"), false}}, "ORDER BY lower(CITY)"},
        {{{QStringLiteral("CITY"), true}}, "ORDER BY lower(CITY) DESC"},
        {{{QStringLiteral("STATE"), false}, {QStringLiteral("CITY"), true}}, "ORDER BY lower(STATE),lower(CITY) DESC"},
        {{{QStringLiteral("state"), true}, {QStringLiteral("city"), false}}, "ORDER BY lower(state) DESC,lower(city)"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order_by);
        EXPECT_EQ(Find(QStringLiteral("CONTACTS"), QStringLiteral("x"), c.keys),
                  Ids(QStringLiteral("SELECT ID FROM CONTACTS a ") + QString::fromLatin1(c.order_by)));
    }
}

// The keys are those from which the record list builds its ORDER BY.
TEST_F(RecordSearch, TheSortKeysAreTheRecordListsDisplaySortRows)
{
    Run(QStringLiteral("DELETE FROM ZSYS_CATEGORY_DISPLAY WHERE tablename='CONTACTS'"));
    Run(QStringLiteral("INSERT INTO ZSYS_CATEGORY_DISPLAY VALUES ('CONTACTS','CITY',-2,1), ('CONTACTS','NAME',1,2), "
                       "('CONTACTS','STATE',0,3), ('OTHER','ZIP',1,1)"));
    QVector<modDATABASE::Sort_Key> keys;
    ASSERT_TRUE(modDATABASE::Read_Sort_Keys(QStringLiteral("CONTACTS"), keys));
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0].field, QStringLiteral("NAME"));
    EXPECT_FALSE(keys[0].descending);
    EXPECT_EQ(keys[1].field, QStringLiteral("CITY"));
    EXPECT_TRUE(keys[1].descending);

    Module1::src_table = QStringLiteral("zsys_category_display");
    EXPECT_EQ(Module1::Get_Sort_Order(QStringLiteral("CONTACTS")), QStringLiteral("ORDER BY lower(NAME),lower(CITY) DESC"));
}

// The pass away from the window finds what the pass at once finds, in the
// list's order, over records of a megabyte each: hits, ties of the sort
// key and NULL keys.
TEST_F(RecordSearch, ThePassAwayFromTheWindowFindsWhatThePassAtOnceFinds)
{
    const QString filler(1 << 20, QLatin1Char('q'));
    const auto contact = [&](const char* name, const char* city, const char* company, const char* note) {
        return Add_Record(QStringLiteral("CONTACTS"),
                          {{QStringLiteral("NAME"), QString::fromLatin1(name)},
                           {QStringLiteral("CITY"), city ? QString::fromLatin1(city) : QString()},
                           {QStringLiteral("COMPANY"), QString::fromLatin1(company)},
                           {QStringLiteral("ADDRESS"), filler},
                           {QStringLiteral("NOTES"), Note(QStringLiteral("{\\rtf1\\ansi Met {\\b ") + QString::fromLatin1(note)
                                                          + QStringLiteral("}\\par}"))}});
    };
    const int ann = contact("Ann Bank", "Boston", "", "at home");
    const int bob = contact("Bob", nullptr, "First Bank", "at work");
    const int cy = contact("Cy", "boston", "", "at the omega fair");
    const int di = contact("Di", "Austin", "", "Omega bank");
    const int ed = contact("Ed", "BOSTON", "", "the omega");
    const QVector<modDATABASE::Sort_Key> by_city{{QStringLiteral("CITY"), false}};
    struct Case
    {
        const char* search;
        QVector<int> hits;
    };
    const Case cases[] = {
        {"bank", {bob, di, ann}},          // a name, a field and a note
        {"omega", {di, cy, ed}},           // notes only; Boston ties keep table order
        {"omega bank", {di}},              // both in one note
        {"boston", {ann, cy, ed}},         // ties in table order
        {"nobody", {}},
        {"met", {bob, di, ann, cy, ed}},   // all, the NULL city first
    };
    modDATABASE::Search_Pass pass;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        const QStringList words = modSEARCH::Search_Words(QString::fromLatin1(c.search));
        QVector<int> at_once;
        ASSERT_TRUE(modDATABASE::Find_All_Words(QStringLiteral("CONTACTS"), words, by_city, at_once));
        EXPECT_EQ(Search_Away(pass, QString::fromLatin1(c.search), by_city), c.hits);
        EXPECT_EQ(at_once, c.hits);
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The pass reads the records on a connection of its own, under the key in
// force: a record that the window's connection holds in a transaction not
// yet committed is found by the search at once, which reads on that
// connection, and never by the pass.
TEST_F(RecordSearch, ThePassReadsOnAConnectionOfItsOwnUnderTheKeyInForce)
{
    const int kept = Add_Record(QStringLiteral("CONTACTS"), {{QStringLiteral("NAME"), QStringLiteral("Omega kept")}});
    modDATABASE::Search_Pass pass;
    for (const char* key : {"", "a first key", "the key in force"}) {
        SCOPED_TRACE(key);
        if (*key) {
            ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QString::fromLatin1(key)));
        }
        Run(QStringLiteral("BEGIN"));
        const int pending = Add_Record(QStringLiteral("CONTACTS"), {{QStringLiteral("NAME"), QStringLiteral("Omega pending")}});
        EXPECT_EQ(Find(QStringLiteral("CONTACTS"), QStringLiteral("omega")), (QVector<int>{kept, pending}));
        EXPECT_EQ(Search_Away(pass, QStringLiteral("omega")), QVector<int>{kept});
        Run(QStringLiteral("ROLLBACK"));
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

// Whatever closes the file while the pass reads it stops the pass's reading
// first and waits for it: once the file is closed, no connection of the
// program holds it (the last one takes the write-ahead journal away) and a
// copy under a new key can replace it. A pass cut off so ends without hits
// and without a word; one that ended before shows its hits.
TEST_F(RecordSearch, ClosingTheFileStopsThePassReadingItFirst)
{
    // Notes whose reading takes a good while; the last holds the word.
    const QString lines = QStringLiteral("{\\rtf1\\ansi ") + QStringLiteral("Lorem ipsum dolor sit amet\\par ").repeated(100'000);
    int omega = 0;
    for (int n = 0; n < 6; ++n)
        omega = Add_Record(QStringLiteral("CONTACTS"), {{QStringLiteral("NAME"), QStringLiteral("Lee %1").arg(n)},
                                                        {QStringLiteral("NOTES"), Note(lines + (n == 5 ? QStringLiteral("omega}") : QStringLiteral("}")))}});
    QTemporaryDir elsewhere;
    const QString journal = Database_File() + QStringLiteral("-wal");
    struct Case
    {
        const char* what;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"closed", [] { modDATABASE::DB->Close(); }},
        {"copied into another folder", [&] { ASSERT_TRUE(modDATABASE::Copy_Database(Folder(), elsewhere.path())); }},
        {"replaced by a copy under a new key",
         [] { ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QStringLiteral("new key"))); }},
    };
    modDATABASE::Search_Pass pass;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<QVector<int>> answer{QVector<int>{-1}};
        QEventLoop loop;
        ASSERT_TRUE(pass.Start(QStringLiteral("CONTACTS"), {QStringLiteral("omega")}, {},
                               [&](const std::optional<QVector<int>>& hits) {
                                   answer = hits;
                                   loop.quit();
                               }));
        c.close();
        if (!modDATABASE::DB->IsOpen()) {
            EXPECT_FALSE(QFileInfo::exists(journal)) << "a connection still holds the file";
            modDATABASE::DB_IS_CONNECTED = modDATABASE::DB->Connect();
        }
        loop.exec();
        EXPECT_TRUE(!answer || *answer == QVector<int>{omega}) << answer->size();
    }
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

// The closing of the file while the pass is inside a long row: the pass is
// stopped there, its connection closes first, and the closing is over only
// once it has (the window's connection, the last, takes the write-ahead
// journal away). The pass ends without hits and without a word.
TEST_F(RecordSearch, ClosingTheFileWhileThePassIsInsideALongRowWaitsForItToLeave)
{
    const QString lines = QStringLiteral("Lorem ipsum dolor sit amet\\par ").repeated(100'000);
    Add_Record(QStringLiteral("CONTACTS"), {{QStringLiteral("NAME"), QStringLiteral("Lee")},
                                            {QStringLiteral("NOTES"), Note(QStringLiteral("{\\rtf1\\ansi ") + lines + QStringLiteral("omega}"))}});
    const QString journal = Database_File() + QStringLiteral("-wal");
    ASSERT_TRUE(QFileInfo::exists(journal));
    // The worker waits with the row in hand until it is told to stop, then
    // stays a while, looking whether the closing on the window's thread is
    // over before it has left; the window's thread says so once it is.
    QSemaphore inside;
    std::atomic<bool> window_closed{false};
    std::atomic<bool> window_open_while_inside{true};
    modDATABASE::Pass_Row_Read().Install([&](const std::atomic<bool>& stop) {
        inside.release();
        while (!stop.load())
            std::this_thread::yield();
        for (int look = 0; look < 10000 && window_open_while_inside; ++look) {
            window_open_while_inside = !window_closed.load();
            std::this_thread::yield();
        }
    });
    modDATABASE::Search_Pass pass;
    std::optional<QVector<int>> answer{QVector<int>{-1}};
    QEventLoop loop;
    ASSERT_TRUE(pass.Start(QStringLiteral("CONTACTS"), {QStringLiteral("omega")}, {}, [&](const std::optional<QVector<int>>& hits) {
        answer = hits;
        loop.quit();
    }));
    inside.acquire();
    modDATABASE::DB->Close();
    window_closed = true;
    EXPECT_FALSE(QFileInfo::exists(journal)) << "the pass's connection was open when the file closed";
    EXPECT_TRUE(window_open_while_inside) << "the window's connection closed before the pass had left";
    modDATABASE::DB_IS_CONNECTED = modDATABASE::DB->Connect();
    loop.exec();
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

// The search's own stop ends its statement inside a step: the second row
// of the view below comes only at the end of a count far longer than any
// search, and once the pass is stopped after the first row it is never
// read.
TEST_F(RecordSearch, StoppingThePassEndsTheStepUnderWay)
{
    Run(QStringLiteral("CREATE VIEW SLOW_ROWS AS SELECT 1 AS ID, 'first' AS NAME UNION ALL "
                       "SELECT 2, (WITH RECURSIVE c(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM c WHERE k < 10000000) "
                       "SELECT 'second ' || max(k) FROM c)"));
    QSemaphore first_read;
    std::atomic<int> rows_read{0};
    Scoped_Seam<void(const std::atomic<bool>&)> reading(modDATABASE::Pass_Row_Read(), [&](const std::atomic<bool>&) {
        if (++rows_read == 1)
            first_read.release();
    });
    {
        modDATABASE::Search_Pass pass;
        ASSERT_TRUE(pass.Start(QStringLiteral("SLOW_ROWS"), {QStringLiteral("second")}, {},
                               [](const std::optional<QVector<int>>&) { ADD_FAILURE() << "a stopped pass answered"; }));
        first_read.acquire();
        pass.Stop();
        // The pass ends once its worker has.
    }
    EXPECT_EQ(rows_read.load(), 1) << "the row after the stop was read to its end";
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

TEST_F(RecordSearch, AQueryThatFailsIsShownAndFindsNothing)
{
    QVector<int> hits{7};
    EXPECT_FALSE(modDATABASE::Find_All_Words(QStringLiteral("NO_SUCH_TABLE"), {QStringLiteral("x")}, {}, hits));
    EXPECT_TRUE(hits.isEmpty());
    EXPECT_TRUE(messages.Saw(QStringLiteral("no such table")));

    modDATABASE::Reset();
    messages.Clear();
    EXPECT_FALSE(modDATABASE::Find_All_Words(QStringLiteral("CONTACTS"), {QStringLiteral("x")}, {}, hits));
    EXPECT_TRUE(messages.Messages().isEmpty()) << "without a database nothing is asked";
}

} // namespace
