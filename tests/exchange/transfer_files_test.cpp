/*
 * Tests that records leave the program as transfer files and come back whole, and that damaged or
 * refused files are handled. The helpers fill every category table with a value typed for each
 * column's field type, and take a snapshot of each row and its sub-record rows. Each test exports
 * from one database, then imports into a fresh one and compares the snapshots. The fixture catches
 * completion notices and post-import refreshes through seams, so tests count them beside the
 * message boxes in `messages`. Switch_To_New_Database must run before each import whose result is
 * compared, since the snapshots show every row of a table.
 */
#include "store/file_faults.h"
#include "store/store_fixture.h"
#include "support/file_bytes.h"
#include "support/plain_texts.h"
#include "support/read_only_place.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/transfer_file.h"
#include "exchange/transfer_export.h"
#include "exchange/transfer_import.h"
#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "recordscreen/core/sub_record_views.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QColor>
#include "store/transfer_queries.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace modTOOLS;

namespace {

using Texts_Of = std::vector<const char*>;

// The default value for text columns. It mixes an apostrophe, ampersand, angle brackets, double
// quotes and a backtick with text that already looks escaped, a tab, three non-Latin scripts and
// two trailing spaces. A round trip must keep every one of these as given, including the
// whitespace at the end.
const QString kAwkward =
    QStringLiteral("O'Neil & <Sons> \"quoted\" `back` &lt;kept&gt;\tтекст 日本語 Ελληνικά  ");

// Builds a 4 by 3 picture of one colour and turns it into stored form with the program's own
// PictureToString. Photo columns therefore hold a value the program itself could have written, not
// arbitrary text.
QString Photo_Value()
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 90));
    return modDATABASE::PictureToString(picture);
}

// A value in stored form for a column of that field type; record n tells
// the records apart.
QString Value_For(int kind, int n)
{
    // Each field type gets a value of the shape its editor stores, and n makes the values of
    // different records differ. Types not listed, and a kind of 0 for columns without a screen
    // entry, fall back to the awkward text with n appended.
    switch (kind) {
    // The number is padded to two digits with zeros: n = 1 gives "(555) 123-4501" and n = 2 gives
    // "(555) 123-4502".
    case FieldType::Telephone: return QStringLiteral("(555) 123-45%1").arg(n, 2, 10, QLatin1Char('0'));
    // Odd n gives a full date. Even n gives "20140300", a value whose day part is 00, so both
    // shapes must survive the trip.
    case FieldType::Date: return n % 2 ? QStringLiteral("20140305") : QStringLiteral("20140300");
    case FieldType::Integer: return QString::number(40 + n);
    case FieldType::Decimal:
    case FieldType::Currency: return QStringLiteral("1234.5%1").arg(n);
    case FieldType::Notes:
    case FieldType::SecondNotes:
        // The note is stored as Base64 of an RTF-like text that holds an apostrophe, a tag and an
        // ampersand. For n = 1 that text is "{\rtf1 note 1 it's <b> & more}". Base64 is plain
        // ASCII, so reading the bytes back as Latin-1 loses nothing.
        return QString::fromLatin1(QStringLiteral("{\\rtf1 note %1 it's <b> & more}").arg(n).toUtf8().toBase64());
    case FieldType::Photo: return Photo_Value();
    // Adding 10 keeps the minutes two digits for small n: n = 1 gives "201403051711" and n = 2
    // gives "201403051712".
    case FieldType::DateTime: return QStringLiteral("2014030517%1").arg(n + 10);
    case FieldType::Time: return QStringLiteral("1730");
    case FieldType::ZipCode: return QStringLiteral("12345678%1").arg(n);
    // The remainder by 6 keeps a rating between 0 and 5. Records 1 and 2 get 1 and 2.
    case FieldType::StarRating: return QString::number(n % 6);
    case FieldType::Duration: return QStringLiteral("0130");
    default: return kAwkward + QString::number(n);
    }
}

QStringList Column_Names(const QString& table)
{
    QStringList names;
    auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    for (; rs && !rs->EOF_(); rs->MoveNext())
        names << rs->Field(QStringLiteral("name")).StringValue();
    return names;
}

// Maps each upper-cased field name of the table to its inp_type in zsys_screens. Upper-casing the
// keys lets callers look up a column's kind whatever case the schema spells it in. A column with
// no screen entry is missing from the map, and Insert_Row_Of then uses 0.
QMap<QString, int> Kinds(const QString& table)
{
    QMap<QString, int> kinds;
    auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT field_name, inp_type FROM zsys_screens WHERE tablename=?1"),
                                         {table});
    for (; rs && !rs->EOF_(); rs->MoveNext())
        kinds.insert(rs->IdxField(0).StringValue().toUpper(), rs->IdxField(1).IntegerValue());
    return kinds;
}

// Decides which columns a snapshot compares. The test is case-insensitive, so "id" and "Sub_Id"
// are left out as well. Every other column, the creation date included, must match after a round
// trip.
bool Travels(const QString& column)
{
    const QString key = column.toUpper();
    return key != QLatin1String("ID") && key != QLatin1String("SUB_ID") && key != QLatin1String("DT_UPDATED");
}

// Writes a row with the value for each column's field type in every column.
void Insert_Row_Of(const QString& table, int id, int parent, const std::function<StoredValue(int kind)>& value_for)
{
    // Builds one parameterised INSERT. It starts with ID, adds SUB_ID only for a sub-record row,
    // then lists every other column in declared order. Values are bound to ?1..?n in that same
    // order.
    const QMap<QString, int> kinds = Kinds(table);
    QStringList columns{QStringLiteral("ID")};
    QVector<StoredValue> values{StoredValue::FromInteger(id)};
    // Top-level rows pass 0 as parent, and then no SUB_ID is written at all.
    if (parent > 0) {
        columns << QStringLiteral("SUB_ID");
        values << StoredValue::FromInteger(parent);
    }
    // ID and SUB_ID are skipped here because they were placed first, so each is bound once with
    // the given id and parent rather than with a value_for result.
    for (const QString& column : Column_Names(table)) {
        if (column.toUpper() == QLatin1String("ID") || column.toUpper() == QLatin1String("SUB_ID"))
            continue;
        columns << column;
        // A yes/no column holds the program's own spelling, as its editor writes it.
        if (modDATABASE::Yes_No_Columns(table).contains(column, Qt::CaseInsensitive))
            values << StoredValue::FromText(id % 2 ? QStringLiteral("False") : QStringLiteral("True"));
        else
            values << value_for(kinds.value(column.toUpper(), 0));
    }
    // One placeholder per value, numbered from 1, so the nth column is bound to the nth value.
    QStringList marks;
    for (int i = 1; i <= values.size(); ++i)
        marks << QStringLiteral("?%1").arg(i);
    // ASSERT_TRUE in a void helper only returns from the helper. On failure it names the table and
    // the database's error, and the test goes on.
    ASSERT_TRUE(modDATABASE::DB->SQLExecute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))), values))
        << table.toStdString() << ": " << modDATABASE::DB->ErrorMessage().toStdString();
}

// Writes a row with a value in every column (none at all when n is 0).
void Insert_Row(const QString& table, int id, int parent, int n)
{
    // With n = 0 every column gets a default-constructed StoredValue. The yes/no columns still get
    // their "True" or "False", since Insert_Row_Of sets those before value_for is called.
    Insert_Row_Of(table, id, parent,
                  [n](int kind) { return n == 0 ? StoredValue() : StoredValue::FromText(Value_For(kind, n)); });
}

// The tables of a transfer file's top level, queried here on their own.
QStringList Top_Tables()
{
    // The prefixes leave out the system tables, the sub-record tables and SQLite's own tables. The
    // name order gives snapshots a stable table order.
    return Query_Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'ZSYS%' "
                                     "AND name NOT LIKE 'ZREF%' AND name NOT LIKE 'sqlite%' ORDER BY name"));
}

// The parent-to-list relation is written out by hand: MEDICATIONS keeps three lists, STOCK_401K
// keeps one, and every other table keeps none. A snapshot lists a record's rows in this order, so
// both the export side and the import side use the same sequence.
QStringList Sub_Tables(const QString& table)
{
    if (table == QLatin1String("MEDICATIONS"))
        return {QStringLiteral("ZREF_INFO_RX"), QStringLiteral("ZREF_INFO_CONTACTS"),
                QStringLiteral("ZREF_INFO_MED_CONDITIONS")};
    if (table == QLatin1String("STOCK_401K"))
        return {QStringLiteral("ZREF_INFO_401K")};
    return {};
}

// The travelling columns of a query's row, joined.
QString Values_Of(const RecordSet& row)
{
    // Produces "COLUMN=value" cells in the query's column order, joined by "|", skipping what
    // Travels rejects. A NULL and an empty text both turn into an empty cell through StringValue
    // as used here.
    QStringList cells;
    for (int c = 0; c < row.FieldCount(); ++c)
        if (Travels(row.ColumnName(c)))
            cells << row.ColumnName(c) + QLatin1Char('=') + row.IdxField(c).StringValue();
    return cells.join(QLatin1Char('|'));
}

// Every row that a transfer file of the table (id above 0: of that record;
// "ALL": of every table) carries, ids aside, each record followed by the
// rows of its sub-record tables.
QStringList Snapshot(const QString& only = QStringLiteral("ALL"), int id = -1)
{
    // A single table or every top table is read. Tables without an ID column are skipped, as
    // Fill_Every_Table skips them. Rows are ordered by ID while the ids themselves are left out. A
    // comparison therefore holds only if an import that gives new ids keeps the file's order of
    // records and rows.
    QStringList lines;
    const QStringList tables = only == QLatin1String("ALL") ? Top_Tables() : QStringList{only};
    for (const QString& table : tables) {
        if (!Column_Names(table).contains(QStringLiteral("ID")))
            continue;
        // An id of -1 (or any value of 0 or less) adds no WHERE clause, so the whole table is
        // read. A positive id reads only that record.
        auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT * FROM %1 %2 ORDER BY ID")
                                                 .arg(table, id > 0 ? QStringLiteral("WHERE ID=%1").arg(id) : QString()));
        // A failed SELECT is reported for its table, and the loop goes on to the next table
        // instead of stopping.
        EXPECT_TRUE(rs) << table.toStdString();
        for (; rs && !rs->EOF_(); rs->MoveNext()) {
            lines << table + QStringLiteral(": ") + Values_Of(*rs);
            for (const QString& sub : Sub_Tables(table)) {
                // Each sub-record table is searched by SUB_ID, bound to the parent's ID as text.
                // The rows are ordered by their own ID and prefixed with two spaces, so they read
                // as nested under their record.
                auto rows = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT * FROM %1 WHERE SUB_ID=?1 ORDER BY ID").arg(sub),
                                                       {rs->Field(QStringLiteral("ID")).StringValue()});
                for (; rows && !rows->EOF_(); rows->MoveNext())
                    lines << QStringLiteral("  ") + sub + QStringLiteral(": ") + Values_Of(*rows);
            }
        }
    }
    return lines;
}

// The number of rows of every table, the system tables included.
QMap<QString, int> Row_Counts()
{
    // Counts the rows of every table SQLite lists, the ZSYS and ZREF tables included. A comparison
    // of these maps therefore catches any stray write, not only writes to the categories. The
    // names are double-quoted so each is taken as written.
    QMap<QString, int> counts;
    for (const QString& table : Query_Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")))
        counts.insert(table, Query_Rows(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).value(0).toInt());
    return counts;
}

// A plain transfer file of this program around the lines.
QByteArray Plain_File(const QStringList& lines)
{
    return (QStringList{XML_Header()} + lines + QStringList{QStringLiteral("</XML>")}).join(QLatin1Char('\n')).toUtf8()
        + '\n';
}

// The path of a file of that name in the program's Desktop folder, where exports are written.
QString Desktop_File(const QString& name)
{
    return QDir(modOPTIONS::Desktop_Folder()).filePath(name);
}

// A fresh store for each test, with the Desktop folder removed. An export file left by an earlier
// test therefore cannot make a later check pass.
class TransferFiles : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        // Tests that need the folder make it themselves. The export failure test relies on its
        // absence to check that an export creates a missing Desktop folder.
        QDir(modOPTIONS::Desktop_Folder()).removeRecursively();
    }

    // A new, empty database in a folder of its own.
    void Switch_To_New_Database()
    {
        // The current connection is reset before the old temporary folder is replaced. Reassigning
        // m_other destroys the previous QTemporaryDir, which by default removes its folder
        // together with the database that was in it.
        modDATABASE::Reset();
        m_other = std::make_unique<QTemporaryDir>();
        // The path must point at the new folder before connecting, so the new, empty database is
        // made there and not beside the one just exported from.
        modOPTIONS::optionDatabasePath = m_other->path();
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
        // Messages raised while connecting are cleared, so only the import's own messages are
        // checked afterwards.
        messages.Clear();
    }

    // Every table with records that fill every column, one record of
    // nothing but empty columns, sub-record rows under some parents.
    void Fill_Every_Table()
    {
        // Every table with an ID gets the same three records: id 7 with the values of record 1, id
        // 14 with those of record 2, and id 21 with no values. Sub-rows are then placed under the
        // ids that Sub_Tables pairs with their parents.
        for (const QString& table : Top_Tables()) {
            if (!Column_Names(table).contains(QStringLiteral("ID")))
                continue;
            Insert_Row(table, 7, 0, 1);
            Insert_Row(table, 14, 0, 2);
            Insert_Row(table, 21, 0, 0);
        }
        // Record 7 gets two medication rows and one contact row. Record 21, the empty one, gets a
        // condition row, so a record with no values must still carry its list. Record 14 gets
        // three 401K transactions.
        Insert_Row(QStringLiteral("ZREF_INFO_RX"), 1001, 7, 1);
        Insert_Row(QStringLiteral("ZREF_INFO_RX"), 1002, 7, 2);
        Insert_Row(QStringLiteral("ZREF_INFO_CONTACTS"), 1001, 7, 3);
        Insert_Row(QStringLiteral("ZREF_INFO_MED_CONDITIONS"), 1001, 21, 4);
        for (int n = 1; n <= 3; ++n)
            Insert_Row(QStringLiteral("ZREF_INFO_401K"), 1000 + n, 14, n);
        // The accounts' current values follow their transactions, as the
        // program keeps them and an import works them out.
        modDATABASE::Update_STOCK_Values();
    }

    // An empty path leaves the choice to the Choose_Import_File seam, as the refused-file and
    // chosen-file tests show.
    void Import(const QString& file)
    {
        Import_Transfer_File(file);
    }

    // The text of each completion notice, in the order the program sent it.
    QStringList notices;
    // How many times the program asked for the screens to be refreshed after an import. Tests
    // reset it to 0 before importing.
    int refreshes = 0;
    // These seams send the program's completion notice and post-import refresh to the two members
    // above. Tests check them without any dialog being shown.
    Scoped_Seam<void(const QString&)> notice{Completion_Notice(), [this](const QString& text) { notices << text; }};
    Scoped_Seam<void()> refresh{Refresh_After_Import(), [this] { ++refreshes; }};

private:
    // Owns the folder of the database switched to. It is kept alive so that folder exists for as
    // long as that database is in use.
    std::unique_ptr<QTemporaryDir> m_other;
};

} // namespace

// Every category with a value in every column, empty records and
// sub-records: the export read back into an empty database gives the same
// rows, ids aside, from a plain file and from an enciphered one alike.
TEST_F(TransferFiles, ExportThenImportIntoAnEmptyDatabaseGivesTheSameRows)
{
    // Covers the whole database as a plain and as an enciphered file, one whole category with
    // lists (enciphered), and two single records. One is STOCK_401K record 14 with its three
    // transactions; the other is the empty CONTACTS record 21, enciphered.
    const struct
    {
        const char* table;
        int id;
        bool encipher;
    } cases[] = {
        {"ALL", -1, false},
        {"ALL", -1, true},
        {"MEDICATIONS", -1, true},
        {"STOCK_401K", 14, false},
        {"CONTACTS", 21, true},
    };
    // The fill happens once, and every case exports from the same rows.
    Fill_Every_Table();
    QStringList files;
    QVector<QStringList> expected;
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        modOPTIONS::option_encrypt_exports = c.encipher;
        // "ALL" exports the database, any other name exports that table. An id of -1 means every
        // record and a positive id means that one record.
        ASSERT_TRUE(table == QLatin1String("ALL") ? Export_Database() : Export_Table(table, c.id));
        const QByteArray written = Read_File(Export_File_Path(table, c.id));
        // An enciphered file starts with "SALT:" and has no indented tag lines. A plain file has
        // them, so these two checks together show the contents are not in clear when enciphering
        // is on.
        EXPECT_EQ(written.startsWith("SALT:"), c.encipher) << c.table;
        EXPECT_EQ(written.contains("\n   <"), !c.encipher) << c.table;
        // The first two cases both export "ALL" to the same Desktop path, so each file is copied
        // to its own name in Home before the next export overwrites it.
        files << QDir(TestEnvironment::Home()).filePath(QStringLiteral("case%1.qmholdvex").arg(files.size()));
        QFile::remove(files.last());
        ASSERT_TRUE(Write_File(files.last(), written));
        // Taken from the source database with the same table and id as the export, so it holds
        // exactly what that file should carry.
        expected << Snapshot(table, c.id);
        EXPECT_FALSE(expected.last().isEmpty());
    }
    // Each of the five exports must send one "Export Complete", and nothing else may be noticed.
    EXPECT_EQ(notices, QStringList(std::size(cases), QStringLiteral("Export Complete")));
    // Confirms the full snapshot holds 401K transactions, so the nesting of sub-rows is really
    // part of what the round trip compares.
    EXPECT_TRUE(expected[0].join(QLatin1Char('\n')).contains(QStringLiteral("  ZREF_INFO_401K: ")));

    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(cases[i].table);
        Switch_To_New_Database();
        notices.clear();
        Import(files[i]);
        EXPECT_EQ(notices, QStringList{QStringLiteral("Data Import Complete")});
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        // The snapshot is taken with id -1 because the fresh database gives new ids. Filtering by
        // the source id would miss the imported record. The fresh database holds only what the
        // file carried, so the whole table must equal the expected rows.
        EXPECT_EQ(Snapshot(QString::fromLatin1(cases[i].table), -1), expected[i]);
    }
}

// Line breaks, tabs and control characters in every column of every
// category and sub-record table, so under every field type, come back byte
// for byte from a plain and from an enciphered file.
TEST_F(TransferFiles, LineBreaksInValuesComeBackByteForByte)
{
    // Mixes CR, LF and CRLF line ends, a tab, a control character and the literal text "&#10;".
    // The literal text must come back as those five characters, not turned into a line feed.
    const QString broken = QStringLiteral("Acme\rWest\n1 Main St\r\nApt 4\tend\x01 &#10;\r\n");
    // Every column of every kind gets this same text. The yes/no columns are the exception,
    // because Insert_Row_Of always gives them "True" or "False".
    const auto value = [&broken](int) { return StoredValue::FromText(broken); };
    for (const QString& table : Top_Tables()) {
        if (!Column_Names(table).contains(QStringLiteral("ID")))
            continue;
        Insert_Row_Of(table, 7, 0, value);
        for (const QString& sub : Sub_Tables(table))
            Insert_Row_Of(sub, 1001, 7, value);
    }
    // The accounts' current values are brought in line with their transactions. An import works
    // them out again, and without this step the snapshots would differ in those columns.
    modDATABASE::Update_STOCK_Values();
    const QStringList expected = Snapshot();
    // Confirms the snapshot holds 401K transactions, so sub-rows are part of what is compared.
    EXPECT_TRUE(expected.join(QLatin1Char('\n')).contains(QStringLiteral("  ZREF_INFO_401K: ")));

    QStringList files;
    // Both exports write the same Desktop path, so each is copied away before the next one
    // replaces it.
    for (const bool encipher : {false, true}) {
        modOPTIONS::option_encrypt_exports = encipher;
        ASSERT_TRUE(Export_Database());
        files << QDir(TestEnvironment::Home()).filePath(QStringLiteral("broken%1.qmholdvex").arg(files.size()));
        QFile::remove(files.last());
        // QFile::copy does not overwrite an existing file, which is why the target is removed
        // first.
        ASSERT_TRUE(QFile::copy(Export_File_Path(QStringLiteral("ALL"), -1), files.last()));
    }
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        Switch_To_New_Database();
        notices.clear();
        Import(file);
        EXPECT_EQ(notices, QStringList{QStringLiteral("Data Import Complete")});
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Snapshot(), expected);
    }
}

// The record's lines as the format lays them out, indentation and all.
TEST_F(TransferFiles, TheFileOfOneRecordHoldsExactlyItsLines)
{
    // Two records with their exact expected files. Empty columns appear as value='' while the id,
    // DT_UPDATED and the SUB_ID of a row do not appear. Each nesting level indents three spaces
    // more. A list the record has no rows in still appears with records=0.
    const struct
    {
        const char* table;
        int id;
        Texts_Of setup;
        Texts_Of lines;
    } cases[] = {
        {"JUST_NOTES",
         12,
         {"INSERT INTO JUST_NOTES (ID, DT_CREATED, DT_UPDATED, DESCRIPTION) "
          "VALUES (12, '201403051730', '201403061200', 'Garage <left> & shed')"},
         {"HEADER", "   <TABLE name='JUST_NOTES' records=1>", "      <RECORD>",
          "         <FIELD name='DT_CREATED' kind=11 value='201403051730' />",
          "         <FIELD name='DESCRIPTION' kind=0 value='Garage &lt;left&gt; &amp; shed' />",
          "         <FIELD name='NOTES' kind=7 value='' />", "      </RECORD>", "   </TABLE>", "</XML>"}},
        {"MEDICATIONS",
         3,
         {"INSERT INTO MEDICATIONS (ID, NAME) VALUES (3, 'Ann O''Neil')",
          "INSERT INTO ZREF_INFO_RX (ID, SUB_ID, DESCRIPTION, DOSE) VALUES (1001, 3, 'Aspirin', '1 \"tab\"')",
          "INSERT INTO ZREF_INFO_RX (ID, SUB_ID, DESCRIPTION) VALUES (1002, 4, 'Not this one')"},
         {"HEADER", "   <TABLE name='MEDICATIONS' records=1>", "      <RECORD>",
          "         <FIELD name='DT_CREATED' kind=11 value='' />",
          "         <FIELD name='NAME' kind=13 value='Ann O&apos;Neil' />",
          "         <FIELD name='ADDRESS' kind=0 value='' />", "         <FIELD name='CITY' kind=0 value='' />",
          "         <FIELD name='STATE' kind=0 value='' />", "         <FIELD name='ZIP' kind=15 value='' />",
          "         <FIELD name='GENDER' kind=6 value='' />", "         <FIELD name='BIRTHDAY' kind=2 value='' />",
          "         <FIELD name='BLOOD_TYPE' kind=6 value='' />", "         <FIELD name='PHONE' kind=1 value='' />",
          "         <FIELD name='HEIGHT' kind=0 value='' />", "         <FIELD name='WEIGHT' kind=0 value='' />",
          "         <FIELD name='INSURANCE' kind=0 value='' />", "         <FIELD name='POLICY' kind=0 value='' />",
          "            <SUBTABLE name='ZREF_INFO_RX' records=1>", "               <RECORD>",
          "                  <FIELD name='DT_STARTED' kind=2 value='' />",
          "                  <FIELD name='DT_STOPPED' kind=2 value='' />",
          "                  <FIELD name='DESCRIPTION' kind=0 value='Aspirin' />",
          "                  <FIELD name='DOSE' kind=0 value='1 &quot;tab&quot;' />",
          "                  <FIELD name='FREQUENCY' kind=0 value='' />", "               </RECORD>",
          "            </SUBTABLE>", "            <SUBTABLE name='ZREF_INFO_CONTACTS' records=0>",
          "            </SUBTABLE>", "            <SUBTABLE name='ZREF_INFO_MED_CONDITIONS' records=0>",
          "            </SUBTABLE>", "      </RECORD>", "   </TABLE>", "</XML>"}},
    };
    // The file is compared byte for byte, so enciphering must be off.
    modOPTIONS::option_encrypt_exports = false;
    for (const auto& c : cases) {
        // Both cases run in the same database. The second case also adds a medication row under
        // parent 4, which must not appear in the file of record 3.
        for (const QString& statement : Texts(c.setup))
            Run(statement);
        ASSERT_TRUE(Export_Table(QString::fromLatin1(c.table), c.id));
        // The path is built by hand from the program name, the table and "_R" with the id, so the
        // file name an export of one record uses is checked as well.
        const QString file =
            Desktop_File(PGM_Name + QStringLiteral("_export_%1_R%2.qmholdvex").arg(QString::fromLatin1(c.table)).arg(c.id));
        QStringList lines = Texts(c.lines);
        // The header is computed by the program, so the "HEADER" placeholder in each list is
        // replaced by it before comparing.
        lines.first() = XML_Header();
        // The whole file must match, ending with exactly one line feed after "</XML>".
        EXPECT_EQ(QString::fromUtf8(Read_File(file)), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
}

// From an encrypted database the user is asked first; No writes nothing
// and leaves a file of the same name as it was.
TEST_F(TransferFiles, ExportFromAnEncryptedDatabaseAsksFirst)
{
    // An unencrypted database exports without asking. An encrypted one asks first: the answer No
    // must leave the old file, and Yes must replace it.
    const struct
    {
        bool encrypted;
        int answer;
        bool written;
    } cases[] = {{false, 0, true}, {true, Module1::kNo, false}, {true, Module1::kYes, true}};
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (5, 'Ann')"));
    const QString file = Export_File_Path(QStringLiteral("CONTACTS"), -1);
    for (const auto& c : cases) {
        QDir().mkpath(modOPTIONS::Desktop_Folder());
        // The old file is written again for each case, so a case that writes nothing can be told
        // apart from one that writes.
        ASSERT_TRUE(Write_File(file, "old file\n"));
        // The encrypted state is set directly rather than by encrypting the database, so only the
        // question is under test.
        modDATABASE::Database_Is_Encrypted = c.encrypted;
        messages.Clear();
        notices.clear();
        // An answer is queued only for the cases that expect the question. The unencrypted case
        // has 0 and must raise no message at all.
        if (c.answer)
            messages.Answer({c.answer});
        EXPECT_EQ(Export_Table(QStringLiteral("CONTACTS"), -1), c.written);
        if (c.encrypted) {
            // Exactly one message, the question itself, with its text and its flags compared to
            // fixed values.
            ASSERT_EQ(messages.Messages().size(), 1);
            EXPECT_EQ(messages.Messages()[0].text,
                      QStringLiteral("Database is Encrypted^Any exported data will NOT be encrypted.\nAre you sure?"));
            EXPECT_EQ(messages.Messages()[0].flags, 36);
        } else {
            EXPECT_TRUE(messages.Texts().isEmpty());
        }
        // The file still holds "old file" exactly when the export was declined.
        EXPECT_EQ(Read_File(file) == "old file\n", !c.written);
        // One completion notice only when the file was written.
        EXPECT_EQ(notices.size(), c.written ? 1 : 0);
    }
}

// Whatever stops an export, the user is told, no success is claimed and a
// file of that name stays as it was; a missing Desktop folder is made.
TEST_F(TransferFiles, AnExportThatFailsKeepsTheOldFile)
{
    // A null `told` means the export must succeed. Any other text must appear in the single error
    // message, while the old file stays unchanged.
    const struct
    {
        const char* name;
        const char* table;
        const char* told;   // nothing: the export goes through
    } cases[] = {
        {"no Desktop folder yet", "CONTACTS", nullptr},
        {"read-only Desktop", "CONTACTS", "ERROR^The export could not be written"},
        {"no such table", "NO_SUCH", "Database Error"},
        {"a sub-record table gone", "MEDICATIONS", "no such table: ZREF_INFO_RX"},
        {"a photo longer than the file carries", "INVENTORY",
         "/Holdvex_export_INVENTORY.qmholdvex\nHome Inventory record \"Music 'Room\": Photo is longer than a transfer file "
         "can carry (48 MB)."},
        {"a value of a sub-record row longer than the file carries", "STOCK_401K",
         "/Holdvex_export_STOCK_401K.qmholdvex\nStocks and 401K record \"Pension\u02c6Plan\": Share Price of transaction "
         "\"01/31/2020\" is longer than a transfer file can carry (48 MB)."},
    };
    // Plain files, so the success case can find value='Ann' in clear.
    modOPTIONS::option_encrypt_exports = false;
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (5, 'Ann')"));
    Run(QStringLiteral("INSERT INTO MEDICATIONS (ID, NAME) VALUES (1, 'Ann')"));
    Run(QStringLiteral("INSERT INTO INVENTORY (ID, DESCRIPTION) VALUES (3, 'Chair')"));
    // A value one byte longer than a transfer file carries, in a record that
    // the record list names by its first column, the location.
    Run(QStringLiteral("INSERT INTO INVENTORY (ID, DESCRIPTION, LOCATION, PHOTO) VALUES (9, 'Piano', 'Music `Room', "
                       "substr(hex(zeroblob(%1)), 1, %2))")
            .arg(kLongestTransferValue / 2 + 1)
            .arg(kLongestTransferValue + 1));
    Run(QStringLiteral("INSERT INTO MEDICATIONS (ID, NAME) VALUES (2, 'Bob')"));
    // The caret in the description is shown in the expected message as a modifier-letter caret, so
    // it cannot split the message box's text.
    Run(QStringLiteral("INSERT INTO STOCK_401K (ID, DESCRIPTION) VALUES (4, 'Pension^Plan')"));
    // The same over-long text, this time in a transaction row of record 4. The message must name
    // the row by its date as the user sees it, "01/31/2020".
    Run(QStringLiteral("INSERT INTO ZREF_INFO_401K (ID, SUB_ID, DT_TRANS, PRICE) VALUES (1001, 4, '20200131', "
                       "substr(hex(zeroblob(%1)), 1, %2))")
            .arg(kLongestTransferValue / 2 + 1)
            .arg(kLongestTransferValue + 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = QString::fromLatin1(c.table);
        const QString file = Export_File_Path(table, -1);
        // The folder is removed in every case. Only the cases that expect a failure make it again
        // with an old file, so the first case exports with no Desktop folder at all.
        QDir(modOPTIONS::Desktop_Folder()).removeRecursively();
        if (c.told) {
            QDir().mkpath(modOPTIONS::Desktop_Folder());
            ASSERT_TRUE(Write_File(file, "old file\n"));
        }
        // Renaming the medications list makes its table disappear for the MEDICATIONS case. The
        // rename stays, but only that case exports MEDICATIONS.
        if (table == QLatin1String("MEDICATIONS"))
            Run(QStringLiteral("ALTER TABLE ZREF_INFO_RX RENAME TO ZREF_INFO_RX_GONE"));
        messages.Clear();
        notices.clear();
        {
            // The folder is made read-only only for the case named "read-only", and only inside
            // this block around the export.
            std::unique_ptr<ReadOnlyPlace> read_only;
            if (QByteArray(c.name).startsWith("read-only"))
                read_only = std::make_unique<ReadOnlyPlace>(modOPTIONS::Desktop_Folder());
            // The export must return false exactly when a message is expected.
            EXPECT_EQ(Export_Table(table, -1), !c.told);
        }
        if (c.told) {
            ASSERT_EQ(messages.Messages().size(), 1);
            EXPECT_TRUE(messages.Saw(QString::fromUtf8(c.told))) << messages.Texts().join(QLatin1Char('\n')).toStdString();
            // The one message carries the same fixed flags value in every failure case.
            EXPECT_EQ(messages.Messages()[0].flags, 16);
            EXPECT_TRUE(notices.isEmpty());
            EXPECT_EQ(Read_File(file), "old file\n");
            // The old file must be the only file left in the folder, so no partly written file may
            // remain beside it.
            EXPECT_EQ(QDir(modOPTIONS::Desktop_Folder()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
        } else {
            EXPECT_TRUE(messages.Texts().isEmpty());
            EXPECT_EQ(notices, QStringList{QStringLiteral("Export Complete")});
            // The success case must have written the contact in clear, in a folder the export made
            // itself.
            EXPECT_TRUE(Read_File(file).contains("value='Ann'"));
        }
    }
}

// A file that names what the database lacks, or what the import must not
// take, brings in whole records only and says what it left out; the rest of
// the database is untouched.
TEST_F(TransferFiles, ImportTakesWholeRecordsOnlyAndSaysWhatItLeftOut)
{
    // Each case writes a plain file from its lines into a fresh database after running its setup,
    // then checks row counts, landed rows and the warning.
    const struct
    {
        const char* name;
        Texts_Of setup;
        Texts_Of lines;
        // How many rows each table must gain. Every table not listed, system tables included, must
        // keep its count exactly.
        std::vector<std::pair<const char*, int>> added;   // rows per table
        // The text before the first "|" is run as a query. The rest is compared with its result
        // rows joined by ",", so "1|Ann,2|Bob" stands for two rows of two columns.
        Texts_Of landed;    // a query and its rows, joined: "query|row,row"
        // Each part must appear somewhere in the rebuilt text of the warning. A part that starts
        // with the group separator matches only at the start of the details.
        Texts_Of summary;   // parts of the warning; none: a clean import
    } cases[] = {
        {"an unknown table",
         {},
         {"<TABLE name='NO_SUCH' records=1>", "<RECORD>", "<FIELD name='NAME' kind=0 value='x' />", "</RECORD>",
          "</TABLE>", "<TABLE name='CONTACTS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
          "</RECORD>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Bob' />", "</RECORD>", "</TABLE>"},
         {{"CONTACTS", 2}},
         {"SELECT ID, NAME FROM CONTACTS ORDER BY ID|1|Ann,2|Bob"},
         {"2 records imported, 1 record left out.", "Tables left out: NO_SUCH (1 record)",
          "\x1dNO_SUCH record \"x\": the whole record left out, the database has no category NO_SUCH"}},
        {"system and sub-record tables at the top",
         {},
         {"<TABLE name='ZSYS_CATEGORIES' records=1>", "<RECORD>", "<FIELD name='TableName' kind=0 value='X' />",
          "</RECORD>", "</TABLE>", "<TABLE name='zref_info_rx' records=1>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value='x' />", "</RECORD>", "</TABLE>",
          "<TABLE name='sqlite_master' records=1>", "<RECORD>", "<FIELD name='name' kind=0 value='x' />",
          "</RECORD>", "</TABLE>"},
         {},
         {},
         {"0 records imported, 3 records left out.",
          "Tables left out: ZSYS_CATEGORIES (1 record), zref_info_rx (1 record), sqlite_master (1 record)"}},
        {"an unknown column, ids of the file",
         {"INSERT INTO CONTACTS (ID, NAME) VALUES (40, 'Kept')"},
         {"<TABLE name='CONTACTS' records=1>", "<RECORD>", "<FIELD name='ID' kind=-1 value='3' />",
          "<FIELD name='SUB_ID' kind=-1 value='9' />", "<FIELD name='NAME' kind=13 value='Ann' />",
          "<FIELD name='BOGUS' kind=0 value='x' />", "<FIELD name='CITY' kind=0 value='Oslo' />", "</RECORD>",
          "</TABLE>"},
         {{"CONTACTS", 1}},
         {"SELECT ID, NAME, CITY FROM CONTACTS WHERE ID>40|41|Ann|Oslo"},
         {"1 record imported, 0 records and 1 value left out.",
          "Columns this database does not have: BOGUS of Personal Contacts (1 value)",
          "\x1dPersonal Contacts record \"Ann\": BOGUS left out, \"x\" has no column to hold it"}},
        {"a sub-table under the wrong parent",
         {},
         {"<TABLE name='CONTACTS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
          "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='x' />",
          "</RECORD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"},
         {{"CONTACTS", 1}},
         {"SELECT NAME FROM CONTACTS|Ann"},
         {"1 record imported, 0 records and 1 row left out.",
          "Tables left out: medications under Personal Contacts (1 row)",
          "\x1dPersonal Contacts record \"Ann\": medication \"x\" left out, Personal Contacts keep no medications"}},
        {"a record whose insert fails",
         {"CREATE TRIGGER refuse BEFORE INSERT ON CONTACTS WHEN NEW.NAME='refuse me' "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         {"<TABLE name='CONTACTS' records=3>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />", "</RECORD>",
          "<RECORD>", "<FIELD name='NAME' kind=13 value='refuse me' />", "</RECORD>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Bob' />", "</RECORD>", "</TABLE>"},
         {{"CONTACTS", 2}},
         {"SELECT ID, NAME FROM CONTACTS ORDER BY ID|1|Ann,2|Bob"},
         {"2 records imported, 1 record left out.", "First error: Personal Contacts: refused"}},
        {"a sub-row whose insert fails",
         {"CREATE TRIGGER refuse BEFORE INSERT ON ZREF_INFO_CONTACTS WHEN NEW.NAME='refuse me' "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         {"<TABLE name='MEDICATIONS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
          "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='A' />",
          "</RECORD>", "</SUBTABLE>", "<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='refuse me' />", "</RECORD>", "</SUBTABLE>", "</RECORD>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Bob' />", "<SUBTABLE name='zref_info_rx' records=1>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value='B' />", "<FIELD name='ID' kind=0 value='77' />", "</RECORD>",
          "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='C' />", "</RECORD>", "</SUBTABLE>", "</RECORD>",
          "</TABLE>"},
         {{"MEDICATIONS", 1}, {"ZREF_INFO_RX", 2}},
         {"SELECT m.ID, m.NAME, r.DESCRIPTION FROM MEDICATIONS m JOIN ZREF_INFO_RX r ON r.SUB_ID=m.ID ORDER BY r.ID"
          "|1|Bob|B,1|Bob|C"},
         {"1 record with 2 rows of its lists imported, 1 record left out.", "First error: emergency contacts and healthcare providers: refused"}},
        {"lines that are no tags, a record cut off",
         {},
         {"<TABLE name='CONTACTS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
          "\x01garbage\xff", "<FIELD name='CITY' kind=0 value='Oslo' />", "</RECORD>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Left open' />", "</TABLE>"},
         {{"CONTACTS", 1}},
         {"SELECT NAME, CITY FROM CONTACTS|Ann|Oslo"},
         {"1 record imported, 1 record left out.", "Lines of the file not understood: 3",
          "\x1dPersonal Contacts record \"Ann\": line 5 of the file left out, not understood^Personal Contacts record "
          "\"Left open\": the whole record left out, lines 8 to 9 of the file not understood"}},
        {"a record outside any table, a row cut off",
         {},
         {"<RECORD>", "<FIELD name='NAME' kind=13 value='Stray' />", "</RECORD>", "<TABLE name='MEDICATIONS' records=1>",
          "<RECORD>", "<FIELD name='NAME' kind=13 value='Cy' />", "<SUBTABLE name='ZREF_INFO_RX' records=2>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value='Cut' />", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Kept' />",
          "</RECORD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}, {"ZREF_INFO_RX", 1}},
         {"SELECT DESCRIPTION FROM ZREF_INFO_RX|Kept"},
         {"1 record with 1 row of its lists imported, 1 record and 1 row left out.", "Lines of the file not understood: 5",
          "\x1d" "A record outside any table: the whole record left out, lines 2 to 4 of the file not understood^"
          "Medical Records record \"Cy\": medication \"Cut\" left out, lines 9 to 10 of the file not understood"}},
        {"a file cut off",
         {},
         {"<TABLE name='CONTACTS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />", "</RECORD>",
          "<RECORD>", "<FIELD name='NAME' kind=13 value='Cut off' />", "CUT"},
         {{"CONTACTS", 1}},
         {"SELECT NAME FROM CONTACTS|Ann"},
         {"1 record imported, 1 record left out.", "The file ends inside a record.^",
          "\x1dPersonal Contacts record \"Cut off\": the whole record left out, the file ends inside it, begun on "
          "line 6"}},
        {"a record's end line and the next one's begin line lost",
         {},
         {"<TABLE name='MEDICATIONS' records=3>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann Able' />",
          "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />",
          "</RECORD>", "</SUBTABLE>", "<FIELD name='NAME' kind=13 value='Ben Okafor' />",
          "<SUBTABLE name='ZREF_INFO_RX' records=0>", "</SUBTABLE>", "</RECORD>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Cy' />", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}},
         {"SELECT NAME FROM MEDICATIONS|Cy", "SELECT COUNT(*) FROM ZREF_INFO_RX|0"},
         {"1 record imported, 2 records left out.", "Lines of the file not understood: 11",
          "Medical Records (line 2): the file counts 3 records, 2 read.",
          "\x1dMedical Records record \"Ann Able\": the whole record left out, lines 3 to 13 of the file not "
          "understood, two records ran together^Medical Records record \"Ben Okafor\": the whole record left out, "
          "lines 3 to 13 of the file not understood, two records ran together"}},
        {"a record's begin line lost",
         {},
         {"<TABLE name='MEDICATIONS' records=3>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />", "</RECORD>",
          "<FIELD name='NAME' kind=13 value='Dee Medic' />", "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />", "</RECORD>", "</SUBTABLE>", "</RECORD>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Cy' />", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 2}},
         {"SELECT NAME FROM MEDICATIONS ORDER BY ID|Ann,Cy", "SELECT COUNT(*) FROM ZREF_INFO_RX|0"},
         {"2 records imported, 1 record left out.", "Lines of the file not understood: 7",
          "\x1dMedical Records record \"Dee Medic\": the whole record left out, lines 6 to 12 of the file not "
          "understood"}},
        {"two rows with their end and begin lines swapped",
         {},
         {"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cy' />",
          "<SUBTABLE name='ZREF_INFO_RX' records=2>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />",
          "<RECORD>", "</RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Aspirin' />", "</RECORD>", "</SUBTABLE>",
          "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}},
         {"SELECT COUNT(*) FROM ZREF_INFO_RX|0"},
         {"1 record imported, 0 records and 2 rows left out.", "Lines of the file not understood: 6",
          "\x1dMedical Records record \"Cy\": medication \"Insulin\" left out, lines 6 to 9 of the file not "
          "understood^Medical Records record \"Cy\": medication \"Aspirin\" left out, lines 10 to 11 of the file not "
          "understood"}},
        {"a count of records that disagrees",
         {},
         {"<TABLE name='CONTACTS' records=3>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />", "</RECORD>",
          "<RECORD>", "<FIELD name='NAME' kind=13 value='Bob' />", "</RECORD>", "</TABLE>"},
         {{"CONTACTS", 2}},
         {"SELECT NAME FROM CONTACTS ORDER BY ID|Ann,Bob"},
         {"^2 records imported, 0 records left out.^Personal Contacts (line 2): the file counts 3 records, 2 read.\x1d"}},
        {"two records run together through an open list: a row's end and its list's end lost",
         {},
         {"<TABLE name='MEDICATIONS' records=3>", "<RECORD>", "<FIELD name='DT_CREATED' kind=11 value='' />",
          "<FIELD name='NAME' kind=13 value='Ann Able' />", "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />", "</RECORD>", "<RECORD>",
          "<FIELD name='DT_CREATED' kind=11 value='' />", "<FIELD name='NAME' kind=13 value='Ben Okafor' />",
          "<SUBTABLE name='ZREF_INFO_RX' records=2>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Aspirin' />",
          "</RECORD>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Statin' />", "</RECORD>", "</SUBTABLE>",
          "</RECORD>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cy' />", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 2}, {"ZREF_INFO_RX", 2}},
         {"SELECT m.NAME, r.DESCRIPTION FROM MEDICATIONS m JOIN ZREF_INFO_RX r ON r.SUB_ID=m.ID ORDER BY r.ID"
          "|Ben Okafor|Aspirin,Ben Okafor|Statin",
          "SELECT NAME FROM MEDICATIONS ORDER BY ID|Ben Okafor,Cy"},
         {"2 records with 2 rows of their lists imported, 1 record left out.", "Lines of the file not understood: 7",
          "\x1dMedical Records record \"Ann Able\": the whole record left out, lines 3 to 9 of the file not "
          "understood"}},
        {"two records run together through an open list, the second without lists",
         {},
         {"<TABLE name='MEDICATIONS' records=3>", "<RECORD>", "<FIELD name='DT_CREATED' kind=11 value='' />",
          "<FIELD name='NAME' kind=13 value='Ann Able' />", "<SUBTABLE name='ZREF_INFO_RX'>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />", "</RECORD>", "<RECORD>",
          "<FIELD name='DT_CREATED' kind=11 value='' />", "<FIELD name='NAME' kind=13 value='Ben Okafor' />",
          "</RECORD>", "</TABLE>", "<TABLE name='CONTACTS' records=1>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Cy' />", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}, {"CONTACTS", 1}},
         {"SELECT NAME FROM MEDICATIONS|Ben Okafor", "SELECT COUNT(*) FROM ZREF_INFO_RX|0",
          "SELECT NAME FROM CONTACTS|Cy"},
         {"2 records imported, 1 record left out.", "Lines of the file not understood: 7",
          "\x1dMedical Records record \"Ann Able\": the whole record left out, lines 3 to 9 of the file not "
          "understood"}},
        {"a list's line lost",
         {},
         {"<TABLE name='MEDICATIONS' records=2>", "<RECORD>", "<FIELD name='DT_CREATED' kind=11 value='' />",
          "<FIELD name='NAME' kind=13 value='Ann' />", "<RECORD>", "<FIELD name='DT_STARTED' kind=2 value='' />",
          "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />", "</RECORD>", "</SUBTABLE>", "</RECORD>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Cy' />", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}},
         {"SELECT NAME FROM MEDICATIONS|Cy", "SELECT COUNT(*) FROM ZREF_INFO_RX|0"},
         {"1 record imported, 1 record left out.",
          "\x1dMedical Records record \"Ann\": the whole record left out, lines 3 to 11 of the file not understood"}},
        {"a row's end line given twice",
         {},
         {"<TABLE name='MEDICATIONS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
          "<SUBTABLE name='ZREF_INFO_RX' records=2>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />",
          "</RECORD>", "</RECORD>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Aspirin' />", "</RECORD>",
          "</SUBTABLE>", "</RECORD>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cy' />", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}},
         {"SELECT NAME FROM MEDICATIONS|Cy", "SELECT COUNT(*) FROM ZREF_INFO_RX|0"},
         {"1 record imported, 1 record left out.",
          "\x1dMedical Records record \"Ann\": the whole record left out, lines 3 to 14 of the file not understood"}},
        {"a list's line and its first row's begin line swapped",
         {},
         {"<TABLE name='STOCK_401K' records=1>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Pension' />",
          "<RECORD>", "<SUBTABLE name='ZREF_INFO_401K' records=2>", "<FIELD name='DT_TRANS' kind=2 value='20200131' />",
          "</RECORD>", "<RECORD>", "<FIELD name='DT_TRANS' kind=2 value='20200229' />", "</RECORD>", "</SUBTABLE>",
          "</RECORD>", "</TABLE>"},
         {},
         {"SELECT COUNT(*) FROM ZREF_INFO_401K|0"},
         {"0 records imported, 1 record left out.",
          "\x1dStocks and 401K record \"Pension\": the whole record left out, lines 3 to 13 of the file not "
          "understood"}},
        {"field lines that lost their ends",
         {},
         {"<TABLE name='CONTACTS' records=3>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann Lee' ", "</RECORD>",
          "<RECORD>", "<FIELD name='NAME' kind=13 value='Bo' />", "<FIELD name='CITY' kind=0 value='Portl", "</RECORD>",
          "<RECORD>", "<FIELD name='NAME' kind=13 value='Cy' />", "</RECORD>", "</TABLE>"},
         {{"CONTACTS", 1}},
         {"SELECT NAME FROM CONTACTS|Cy"},
         {"1 record imported, 2 records left out.", "Lines of the file not understood: 7",
          "\x1dPersonal Contacts record \"Ann Lee\": the whole record left out, lines 3 to 5 of the file not "
          "understood, the field on line 4 lost its end^Personal Contacts record \"Bo\": the whole record left out, "
          "lines 6 to 9 of the file not understood, the field on line 8 lost its end"}},
        {"a field line cut inside its tag, in a record kept",
         {},
         {"<TABLE name='CONTACTS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />", "<FI",
          "</RECORD>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Bo' />",
          "<FIELD name='CITY' kind=0 value='Oslo' />", "</RECORD>", "</TABLE>"},
         {{"CONTACTS", 2}},
         {"SELECT NAME, CITY FROM CONTACTS ORDER BY ID|Ann|,Bo|Oslo"},
         {"2 records imported, 0 records left out.", "Lines of the file not understood: 1",
          "\x1dPersonal Contacts record \"Ann\": line 5 of the file left out, not understood"}},
        {"a quoted value without its closing quote",
         {},
         {"<TABLE name='CONTACTS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
          "<FIELD name='CITY' kind=0 value='Portland />", "</RECORD>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Bo' />", "</RECORD>", "</TABLE>"},
         {{"CONTACTS", 1}},
         {"SELECT NAME, CITY FROM CONTACTS|Bo|"},
         {"1 record imported, 1 record left out.", "Lines of the file not understood: 4",
          "\x1dPersonal Contacts record \"Ann\": the whole record left out, lines 3 to 6 of the file not understood, "
          "the quotes of the value on line 5 are damaged"}},
        {"a row's value that lost its opening quote, and one that holds the next line, its line feed changed",
         {},
         {"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cy' />",
          "<SUBTABLE name='ZREF_INFO_MED_CONDITIONS' records=3>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value=;Ann pollen' />", "</RECORD>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value='Bo pollen' />/ <FIELD name='EVENT_DATE' kind=2 value='20200101' />",
          "</RECORD>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Dust' />",
          "<FIELD name='EVENT_DATE' kind=2 value='20200202' />", "</RECORD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}, {"ZREF_INFO_MED_CONDITIONS", 1}},
         {"SELECT DESCRIPTION, EVENT_DATE FROM ZREF_INFO_MED_CONDITIONS|Dust|20200202"},
         {"1 record with 1 row of its lists imported, 0 records and 2 rows left out.",
          "Lines of the file not understood: 6",
          "\x1dMedical Records record \"Cy\": medical condition \";Ann pollen\" left out, lines 6 to 8 of the file "
          "not understood, the quotes of the value on line 7 are damaged^Medical Records record \"Cy\": medical "
          "condition \"Bo pollen' />/ <FIELD name='EVENT_DATE' kind=2 value='20200\u2026\" left out, lines 9 to 11 "
          "of the file not understood, the quotes of the value on line 10 are damaged"}},
        {"values given without quotes",
         {},
         {"<TABLE name='CONTACTS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value=O'Neil />",
          "<FIELD name='CITY' kind=0 value=Oslo/>", "</RECORD>", "</TABLE>"},
         {{"CONTACTS", 1}},
         {"SELECT NAME, CITY FROM CONTACTS|O'Neil|Oslo"},
         {}},
        {"field lines given twice with the same value",
         {},
         {"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
          "<FIELD name='NAME' kind=13 value='Ann' />", "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />", "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />",
          "</RECORD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}, {"ZREF_INFO_RX", 1}},
         {"SELECT m.NAME, r.DESCRIPTION FROM MEDICATIONS m JOIN ZREF_INFO_RX r ON r.SUB_ID=m.ID|Ann|Insulin"},
         {}},
        {"records that begin with a field their rows give after another",
         {},
         {"<TABLE name='MEDICATIONS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann Able' />",
          "<FIELD name='CITY' kind=0 value='Oslo' />", "<SUBTABLE name='ZREF_INFO_CONTACTS' records=2>", "<RECORD>",
          "<FIELD name='RELATION' kind=0 value='Son' />", "<FIELD name='NAME' kind=13 value='Bo Able' />",
          "<FIELD name='PHONE_1' kind=6 value='5550100' />", "</RECORD>", "<RECORD>",
          "<FIELD name='RELATION' kind=0 value='Doctor' />", "<FIELD name='NAME' kind=13 value='Cy Medic' />",
          "<FIELD name='PHONE_1' kind=6 value='5550101' />", "</RECORD>", "</SUBTABLE>", "</RECORD>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Dee' />", "<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>", "<RECORD>",
          "<FIELD name='RELATION' kind=0 value='Wife' />", "<FIELD name='NAME' kind=13 value='Eve' />",
          "<FIELD name='PHONE_1' kind=6 value='5550102' />", "</RECORD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 2}, {"ZREF_INFO_CONTACTS", 3}},
         {"SELECT m.NAME, c.RELATION, c.NAME, c.PHONE_1 FROM MEDICATIONS m JOIN ZREF_INFO_CONTACTS c ON c.SUB_ID=m.ID "
          "ORDER BY c.ID|Ann Able|Son|Bo Able|5550100,Ann Able|Doctor|Cy Medic|5550101,Dee|Wife|Eve|5550102"},
         {}},
        {"a row giving the date records begin with after its first field",
         {},
         {"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='DT_CREATED' kind=11 value='201403051730' />",
          "<FIELD name='NAME' kind=13 value='Ann' />", "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>",
          "<FIELD name='DESCRIPTION' kind=0 value='Insulin' />",
          "<FIELD name='DT_CREATED' kind=11 value='201501010000' />", "</RECORD>", "</SUBTABLE>", "</RECORD>",
          "</TABLE>"},
         {{"MEDICATIONS", 1}, {"ZREF_INFO_RX", 1}},
         {"SELECT m.NAME, r.DESCRIPTION FROM MEDICATIONS m JOIN ZREF_INFO_RX r ON r.SUB_ID=m.ID|Ann|Insulin"},
         {"1 record with 1 row of its lists imported, 0 records and 1 value left out.",
          "Medical Records record \"Ann\": DT_CREATED of medication \"Insulin\" left out"}},
        {"a list that gives more rows than it counts: its columns tell they are rows",
         {},
         {"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann Able' />",
          "<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>", "<RECORD>", "<FIELD name='RELATION' kind=0 value='Son' />",
          "<FIELD name='NAME' kind=13 value='Bo Able' />", "</RECORD>", "<RECORD>",
          "<FIELD name='RELATION' kind=0 value='Doctor' />", "<FIELD name='NAME' kind=13 value='Cy Medic' />",
          "<FIELD name='PHONE_1' kind=6 value='5550101' />", "</RECORD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}, {"ZREF_INFO_CONTACTS", 2}},
         {"SELECT m.NAME, c.NAME FROM MEDICATIONS m JOIN ZREF_INFO_CONTACTS c ON c.SUB_ID=m.ID ORDER BY c.ID"
          "|Ann Able|Bo Able,Ann Able|Cy Medic"},
         {}},
        {"a list's end and its record's end lost: the columns of the next record tell it from a row",
         {},
         {"<TABLE name='MEDICATIONS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann Able' />",
          "<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>", "<RECORD>", "<FIELD name='RELATION' kind=0 value='Son' />",
          "<FIELD name='NAME' kind=13 value='Bo Able' />", "</RECORD>", "<RECORD>",
          "<FIELD name='NAME' kind=13 value='Cy Okafor' />", "<FIELD name='PHONE' kind=6 value='5550101' />",
          "<FIELD name='BLOOD_TYPE' kind=0 value='A' />", "</RECORD>", "</TABLE>"},
         {{"MEDICATIONS", 1}},
         {"SELECT NAME, PHONE, BLOOD_TYPE FROM MEDICATIONS|Cy Okafor|5550101|A",
          "SELECT COUNT(*) FROM ZREF_INFO_CONTACTS|0"},
         {"1 record imported, 1 record left out.",
          "\x1dMedical Records record \"Ann Able\": the whole record left out, lines 3 to 9 of the file not "
          "understood"}},
        {"a record of another table read under this one: none of its values but the creation time has a column here",
         {},
         {"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />", "</RECORD>",
          "<RECORD>", "<FIELD name='DT_CREATED' kind=11 value='201403051730' />",
          "<FIELD name='DESCRIPTION' kind=0 value='Office Suite' />",
          "<FIELD name='PRODUCT_KEY' kind=0 value='ABCD-1234' />", "<FIELD name='USERNAME' kind=0 value='user1' />",
          "<FIELD name='PASSWORD' kind=7 value='secret' />", "<FIELD name='COMPANY' kind=0 value='' />", "</RECORD>",
          "</TABLE>"},
         {{"MEDICATIONS", 1}},
         {"SELECT NAME FROM MEDICATIONS|Ann"},
         {"1 record imported, 1 record left out.", "Medical Records (line 2): the file counts 1 record, 2 read.",
          "\x1dMedical Records record \"Office Suite\": the whole record left out, none of its text has a column in "
          "Medical Records"}},
        {"a count line of a table whose name holds a place marker",
         {},
         {"<TABLE name='NO%2SUCH' records=2>", "<RECORD>", "<FIELD name='NAME' kind=0 value='x' />", "</RECORD>",
          "</TABLE>"},
         {},
         {},
         {"NO%2SUCH (line 2): the file counts 2 records, 1 read."}},
        {"older expiry column, stored forms as they stand",
         {},
         {"<TABLE name='CREDIT_CARDS' records=1>", "<RECORD>", "<FIELD name='DT_EXPIRES' kind=2 value='20301200' />",
          "<FIELD name='DESCRIPTION' kind=0 value='O&apos;Neil `s &amp;lt; card' />",
          "<FIELD name='COMPANY' kind=0 value='' />", "</RECORD>", "</TABLE>"},
         {{"CREDIT_CARDS", 1}},
         {"SELECT DT_EXPIRE, DESCRIPTION, typeof(COMPANY) FROM CREDIT_CARDS|20301200|O'Neil `s &lt; card|text"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database for each case, so counts and ids start from empty and earlier cases
        // leave nothing behind.
        Switch_To_New_Database();
        for (const QString& statement : Texts(c.setup))
            Run(statement);
        // Taken after the setup, so a trigger made there does not change the counts compared.
        const QMap<QString, int> before = Row_Counts();
        const QString file = QDir(TestEnvironment::Home()).filePath(QStringLiteral("hostile.qmholdvex"));
        QFile::remove(file);
        QByteArray bytes = Plain_File(Texts(c.lines));
        // A "CUT" marker ends the file where it stands. Plain_File ends each line with a line
        // feed, so "CUT" alone as a line becomes "CUT\n" and the file stops after the line before
        // it, without the closing tags.
        if (const qsizetype cut = bytes.indexOf("CUT\n"); cut >= 0)
            bytes.truncate(cut);
        ASSERT_TRUE(Write_File(file, bytes));
        notices.clear();
        refreshes = 0;
        Import(file);

        // What the database must hold after the import: the counts from before plus the rows each
        // case says it adds.
        QMap<QString, int> after = before;
        for (const auto& [table, rows] : c.added)
            after[QString::fromLatin1(table)] += rows;
        EXPECT_EQ(Row_Counts(), after);
        for (const QString& check : Texts(c.landed)) {
            const QString query = check.section(QLatin1Char('|'), 0, 0);
            EXPECT_EQ(Query_Rows(query).join(QLatin1Char(',')), check.section(QLatin1Char('|'), 1)) << query.toStdString();
        }
        // An empty summary means a clean import: one "Data Import Complete" notice and no message
        // box.
        if (c.summary.empty()) {
            EXPECT_EQ(notices, QStringList{QStringLiteral("Data Import Complete")});
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_TRUE(notices.isEmpty());
            // Anything left out must be reported in one message, and no success notice may be sent
            // with it.
            ASSERT_EQ(messages.Messages().size(), 1) << messages.Texts().join(QLatin1Char('\n')).toStdString();
            // The body, then its details after a "\x1d", one line after each "^".
            const QString text = messages.Messages()[0].text;
            // The details are separated from the body by the group separator and joined by "^", so
            // a summary part can name text on either side.
            const QString shown = Module1::Without_Details(text) + QChar(0x1d) + Module1::Details_Of(text).join(QLatin1Char('^'));
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Warning!^Not everything was imported^"))) << shown.toStdString();
            for (const QString& part : Texts(c.summary))
                EXPECT_TRUE(shown.contains(part)) << shown.toStdString() << "\nlacks " << part.toStdString();
        }
        // The screens are refreshed once, and both reload flags are set, after every import in
        // this test, whether or not anything was left out.
        EXPECT_EQ(refreshes, 1);
        EXPECT_TRUE(Module1::reload_category_screen);
        EXPECT_TRUE(Module1::reload_record_screen);
    }
}

// A file written by hand can hold a value longer than the writer writes:
// its record is left out and named, since kept it could never be exported
// again, and the records around it are imported.
TEST_F(TransferFiles, AValueTooLongToExportAgainLeavesItsRecordOut)
{
    // Letters of three bytes keep the file short in characters.
    const QString longest(kLongestTransferValue / 3, QChar(0x20AC));
    // The file is written by hand, since the program's own export would refuse such a value.
    const QString file = QDir(TestEnvironment::Home()).filePath(QStringLiteral("long.qmholdvex"));
    // Worked numbers, with the limit of 50,331,648 bytes: 16,777,216 euro signs of three bytes
    // each fill it exactly, and the "x" makes 50,331,649. The sub-row has one euro sign fewer,
    // 50,331,645 bytes, plus "&amp;". Read as one ampersand it would be 50,331,646 bytes and fit.
    // The expected detail reports 50,331,650, which counts all five characters of "&amp;".
    ASSERT_TRUE(Write_File(
        file, Plain_File({QStringLiteral("<TABLE name='CONTACTS' records=3>"),
                          QStringLiteral("<RECORD>\n<FIELD name='NAME' kind=13 value='Ann' />\n</RECORD>"),
                          QStringLiteral("<RECORD>\n<FIELD name='NOTES' kind=0 value='%1x' />\n</RECORD>").arg(longest),
                          QStringLiteral("<RECORD>\n<FIELD name='NAME' kind=13 value='Bob' />\n</RECORD>"),
                          QStringLiteral("</TABLE>"),
                          // The sub-row's value passes the limit only once escaped.
                          QStringLiteral("<TABLE name='MEDICATIONS' records=1>\n<RECORD>\n"
                                         "<FIELD name='NAME' kind=13 value='Cy' />\n"
                                         "<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>\n<RECORD>\n"
                                         "<FIELD name='RELATION' kind=0 value='%1&amp;' />\n</RECORD>\n</SUBTABLE>\n"
                                         "</RECORD>\n</TABLE>")
                              .arg(longest.first(longest.size() - 1))})));
    // Both over-long values must be caught before anything of their records is stored.
    Import(file);

    // The records around the left-out one come in, in the file's order.
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT NAME FROM CONTACTS ORDER BY ID")),
              (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
    // The medical record is left out whole because of its row's value, not only the row.
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT COUNT(*) FROM MEDICATIONS")), QStringList{QStringLiteral("0")});
    ASSERT_EQ(messages.Messages().size(), 1);
    const QString shown = messages.Messages()[0].text;
    EXPECT_TRUE(shown.contains(QStringLiteral("2 records imported, 2 records left out."))) << shown.toStdString();
    EXPECT_EQ(Module1::Details_Of(shown),
              QStringList({QStringLiteral("A Personal Contacts record without a name: the whole record left out, Notes: "
                                          "50,331,649 bytes once stored, over the limit of 50,331,648"),
                           QStringLiteral("Medical Records record \"Cy\": the whole record left out, Relation of an "
                                          "emergency contact without a name: 50,331,650 bytes once stored, over the "
                                          "limit of 50,331,648")}));
}

// A yes/no column of a file is stored in the program's own spelling, so
// that its row shows under its tab; a row whose value is neither yes nor
// no is left out and named with its record.
TEST_F(TransferFiles, YesNoColumnsAreStoredInTheProgramsSpelling)
{
    QStringList lines{QStringLiteral("<TABLE name='MEDICATIONS' records=1>"), QStringLiteral("<RECORD>"),
                      QStringLiteral("<FIELD name='NAME' kind=13 value='Cy' />"),
                      QStringLiteral("<SUBTABLE name='ZREF_INFO_CONTACTS' records=6>")};
    // Each spelling is used as both the row's name and its yes/no value. The stored "name=value"
    // pairs then show how each spelling was read: "1", "true" and "YES" become "True", "0" and
    // "False" become "False", and "maybe" is left out.
    for (const char* given : {"1", "true", "YES", "0", "False", "maybe"})
        lines << QStringLiteral("<RECORD>\n<FIELD name='NAME' kind=13 value='%1' />\n"
                                "<FIELD name='IS_DOCTOR' kind=0 value='%1' />\n</RECORD>")
                     .arg(QLatin1String(given));
    lines << QStringLiteral("</SUBTABLE>\n</RECORD>\n</TABLE>");
    const QString file = QDir(TestEnvironment::Home()).filePath(QStringLiteral("doctors.qmholdvex"));
    ASSERT_TRUE(Write_File(file, Plain_File(lines)));
    Import(file);

    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT NAME || '=' || IS_DOCTOR FROM ZREF_INFO_CONTACTS ORDER BY ID")),
              Texts({"1=True", "true=True", "YES=True", "0=False", "False=False"}));
    // The whole message is compared, title, counts and the single detail line together.
    EXPECT_EQ(messages.Texts(),
              QStringList{Module1::With_Details(
                  QStringLiteral("Warning!^Not everything was imported^1 record with 5 rows of its lists imported, 0 "
                                 "records and 1 row left out.^Each thing left out is named below."),
                  {QStringLiteral("Medical Records record \"Cy\": emergency contact or healthcare provider \"maybe\" left out, Doctor: "
                                  "\"maybe\" is not yes or no")})});
}

// What an import leaves out of the records it keeps is counted and named
// by record, every one of them, in the summary's details: values of a
// column the database lacks, rows of a list it does not keep, records of a
// table it lacks; a row by its own name. The box itself keeps to a few lines.
TEST_F(TransferFiles, TheSummaryCountsAndNamesEverythingLeftOut)
{
    // Twelve contacts, each with an unknown column that has a value and another that is empty.
    // Only the first is expected in the details and counts, so an empty value of a column the
    // database lacks is not reported.
    QStringList lines{QStringLiteral("<TABLE name='CONTACTS' records=12>")};
    QStringList expected;
    for (int n = 1; n <= 12; ++n) {
        lines << QStringLiteral("<RECORD>\n<FIELD name='NAME' kind=13 value='Person %1' />\n"
                                "<FIELD name='NICKNAME' kind=0 value='P%1' />\n<FIELD name='MOOD' kind=0 value='' />\n"
                                "</RECORD>")
                     .arg(n);
        expected << QStringLiteral("Personal Contacts record \"Person %1\": NICKNAME left out, \"P%1\" has no column to "
                                   "hold it")
                        .arg(n);
    }
    // An unknown category of two records: one named by its label although it gives an ID first,
    // and one that is empty. Then a medical record whose contact row has an unknown column and
    // which carries a transactions list, which medical records do not keep.
    lines << QStringLiteral("</TABLE>\n<TABLE name='GADGETS' records=2>")
          << QStringLiteral("<RECORD>\n<FIELD name='ID' kind=0 value='4' />\n<FIELD name='LABEL' kind=0 value='Radio' />\n"
                            "</RECORD>\n<RECORD>\n</RECORD>\n</TABLE>")
          << QStringLiteral("<TABLE name='MEDICATIONS' records=1>\n<RECORD>\n<FIELD name='NAME' kind=13 value='Cy' />\n"
                            "<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>\n<RECORD>\n"
                            "<FIELD name='NAME' kind=13 value='Carl Maybe' />\n<FIELD name='IS_DOCTOR' kind=0 value='1' />\n"
                            "<FIELD name='PAGER' kind=0 value='555 0101' />\n</RECORD>\n</SUBTABLE>\n"
                            "<SUBTABLE name='ZREF_INFO_401K' records=1>\n<RECORD>\n"
                            "<FIELD name='DT_TRANS' kind=2 value='20200131' />\n</RECORD>\n</SUBTABLE>\n</RECORD>\n</TABLE>");
    expected << QStringLiteral("GADGETS record \"Radio\": the whole record left out, the database has no category GADGETS")
             << QStringLiteral("A GADGETS record without a name: the whole record left out, the database has no category "
                               "GADGETS")
             << QStringLiteral("Medical Records record \"Cy\": transaction \"01/31/2020\" left out, Medical Records keep "
                               "no transactions")
             << QStringLiteral("Medical Records record \"Cy\": PAGER of healthcare provider \"Carl Maybe\" left out, "
                               "\"555 0101\" has no column to hold it");
    const QString file = QDir(TestEnvironment::Home()).filePath(QStringLiteral("leftout.qmholdvex"));
    ASSERT_TRUE(Write_File(file, Plain_File(lines)));
    Import(file);

    ASSERT_EQ(messages.Messages().size(), 1);
    const QString shown = messages.Messages()[0].text;
    // The counts work out as follows. Thirteen records are imported: twelve contacts and the
    // medical record. The one row imported is the contact row. Left out are the two
    // unknown-category records, the transaction row, and 13 values: 12 nicknames and 1 pager.
    EXPECT_EQ(Module1::Without_Details(shown).split(QLatin1Char('^')),
              QStringList({QStringLiteral("Warning!"), QStringLiteral("Not everything was imported"),
                           QStringLiteral("13 records with 1 row of their lists imported, 2 records, 1 row and 13 values "
                                          "left out."),
                           QStringLiteral("Tables left out: GADGETS (2 records), transactions under Medical Records (1 row)"),
                           QStringLiteral("Columns this database does not have: NICKNAME of Personal Contacts (12 values), "
                                          "PAGER of emergency contacts and healthcare providers (1 value)"),
                           QStringLiteral("Each thing left out is named below.")}));
    // Both lists are sorted, so only their content is compared here. The order of the file is
    // checked by a case of the next test.
    QStringList details = Module1::Details_Of(shown);
    details.sort();
    expected.sort();
    EXPECT_EQ(details, expected);
}

// A summary names things as the user sees them: a column by its caption, a
// row whose yes/no is neither by no guess of its tab, the end of a file cut
// short as such, a refused record once, with what of it was refused. Every
// name and value of the file shows on one line, cut as a long value is, so
// that no mark of the box inside it parts the box; what a record left out
// whole holds is not counted again on its own. Every line counted as not
// understood is named, and a row whose lines were not understood is named
// as a row left out of its record.
TEST_F(TransferFiles, TheSummaryNamesWhatTheUserSeesEachOnOneLine)
{
    // A name with an encoded line feed and 200 letters. Its expected detail shows the line feed as
    // a space and the name cut, ending in an ellipsis.
    const QString long_name = QStringLiteral("Carl&#10;Maybe ") + QString(200, QLatin1Char('x'));
    const struct
    {
        const char* name;
        Texts_Of setup;
        QStringList lines;
        // Compared exactly and in order with the lines that follow the title, so any extra or
        // missing line fails.
        Texts_Of body;      // the lines under the title
        // Compared exactly and in order, so this also checks that details follow the order of the
        // file.
        Texts_Of details;
    } cases[] = {
        {"yes/no values that are neither",
         {},
         Texts({"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cy' />",
                "<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Carl' />",
                "<FIELD name='IS_DOCTOR' kind=0 value='maybe' />", "</RECORD>", "</SUBTABLE>",
                "<SUBTABLE name='ZREF_INFO_MED_CONDITIONS' records=1>", "<RECORD>",
                "<FIELD name='DESCRIPTION' kind=0 value='Dust' />", "<FIELD name='IS_ALLERGY' kind=0 value='often' />",
                "</RECORD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"}),
         {"1 record imported, 0 records and 2 rows left out.", "Each thing left out is named below."},
         {"Medical Records record \"Cy\": emergency contact or healthcare provider \"Carl\" left out, Doctor: \"maybe\" "
          "is not yes or no",
          "Medical Records record \"Cy\": medical condition or allergy \"Dust\" left out, Allergy: \"often\" is not yes "
          "or no"}},
        {"a file that ends inside a record",
         {},
         Texts({"<TABLE name='CONTACTS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
                "</RECORD>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cut off' />", "CUT"}),
         {"1 record imported, 1 record left out.", "The file ends inside a record.",
          "Each thing left out is named below."},
         {"Personal Contacts record \"Cut off\": the whole record left out, the file ends inside it, begun on line 6"}},
        {"a file that ends inside a record with a list, after a line not understood",
         {},
         Texts({"<TABLE name='MEDICATIONS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
                "</RECORD>", "no tag", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cut off' />",
                "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='x' />",
                "CUT"}),
         {"1 record imported, 1 record left out.", "Lines of the file not understood: 1",
          "The file ends inside a record.", "Each thing left out is named below."},
         {"Line 6 of the file not understood",
          "Medical Records record \"Cut off\": the whole record left out, the file ends inside it, begun on line 7"}},
        {"a row whose end line is damaged",
         {},
         Texts({"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cy' />",
                "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Aspirin' />",
                "</RECO RD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"}),
         {"1 record imported, 0 records and 1 row left out.", "Lines of the file not understood: 3",
          "Each thing left out is named below."},
         {"Medical Records record \"Cy\": medication \"Aspirin\" left out, lines 6 to 8 of the file not understood"}},
        {"a row whose end line is damaged, in a record the database refuses",
         {"CREATE TRIGGER refuse BEFORE INSERT ON MEDICATIONS WHEN NEW.NAME='refuse me' "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         Texts({"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='refuse me' />",
                "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Aspirin' />",
                "</RECO RD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"}),
         {"0 records imported, 1 record left out.", "First error: Medical Records: refused",
          "Lines of the file not understood: 3", "Each thing left out is named below."},
         {"Medical Records record \"refuse me\": the whole record left out, the database refused it: refused",
          "Medical Records record \"refuse me\": lines 6 to 8 of the file not understood"}},
        {"a record outside any table with a row",
         {},
         Texts({"<RECORD>", "<FIELD name='NAME' kind=13 value='Stray' />", "<SUBTABLE name='ZREF_INFO_RX' records=1>",
                "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Aspirin' />", "</RECORD>", "</SUBTABLE>", "</RECORD>",
                "<TABLE name='CONTACTS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />", "</RECORD>",
                "</TABLE>"}),
         {"1 record imported, 1 record left out.", "Lines of the file not understood: 8",
          "Each thing left out is named below."},
         {"A record outside any table: the whole record left out, lines 2 to 9 of the file not understood"}},
        {"a file cut in the middle of a line inside a record",
         {},
         Texts({"<TABLE name='CONTACTS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
                "</RECORD>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cut off' />", "<FIELD name='CICUT"}),
         {"1 record imported, 1 record left out.", "The file ends inside a record: it was cut short.",
          "Each thing left out is named below."},
         {"Personal Contacts record \"Cut off\": the whole record left out, the file ends inside it, begun on line 6"}},
        {"a file that ends between records",
         {},
         Texts({"<TABLE name='CONTACTS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
                "</RECORD>", "CUT"}),
         {"1 record imported, 0 records left out.", "Personal Contacts (line 2): the file counts 2 records, 1 read.",
          "The file ends before its last line."},
         {}},
        {"a file cut in the middle of a line between records",
         {},
         Texts({"<TABLE name='CONTACTS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
                "</RECORD>", "</TABLCUT"}),
         {"1 record imported, 0 records left out.", "Lines of the file not understood: 1",
          "The file ends before its last line: it was cut short.", "Each thing left out is named below."},
         {"Line 6 of the file not understood"}},
        {"a record after its table's end line",
         {},
         Texts({"<TABLE name='MEDICATIONS' records=2>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
                "</RECORD>", "</TABLE>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Bob' />", "</RECORD>", "</TABLE>"}),
         {"1 record imported, 1 record left out.", "Lines of the file not understood: 3",
          "Medical Records (line 2): the file counts 2 records, 1 read.", "Each thing left out is named below."},
         {"Medical Records record \"Bob\": the whole record left out, lines 7 to 9 of the file not understood"}},
        {"what was left out, in the order of the file",
         {},
         Texts({"<TABLE name='MEDICATIONS' records=3>", "no tag", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
                "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='Aspirin' />",
                "</RECO RD>", "</SUBTABLE>", "</RECORD>", "<FIELD name='NAME' kind=13 value='Dee Medic' />", "</RECORD>",
                "<RECORD>", "<FIELD name='NAME' kind=13 value='Bob' />", "<FIELD name='BADGE' kind=0 value='7' />",
                "</RECORD>", "</TABLE>", "trailing"}),
         {"2 records imported, 1 record, 1 row and 1 value left out.",
          "Columns this database does not have: BADGE of Medical Records (1 value)", "Lines of the file not understood: 7",
          "Each thing left out is named below."},
         {"Line 3 of the file not understood",
          "Medical Records record \"Ann\": medication \"Aspirin\" left out, lines 7 to 9 of the file not understood",
          "Medical Records record \"Dee Medic\": the whole record left out, lines 12 to 13 of the file not understood",
          "Medical Records record \"Bob\": BADGE left out, \"7\" has no column to hold it",
          "Line 19 of the file not understood"}},
        {"a line not understood within a record kept, before its row left out",
         {},
         Texts({"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Cy' />",
                "no tag", "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>",
                "<FIELD name='DESCRIPTION' kind=0 value='Aspirin' />", "</RECO RD>", "</SUBTABLE>", "</RECORD>",
                "</TABLE>"}),
         {"1 record imported, 0 records and 1 row left out.", "Lines of the file not understood: 4",
          "Each thing left out is named below."},
         {"Medical Records record \"Cy\": line 5 of the file left out, not understood",
          "Medical Records record \"Cy\": medication \"Aspirin\" left out, lines 7 to 9 of the file not understood"}},
        {"a refused record with a list and a column the database lacks",
         {"CREATE TRIGGER refuse BEFORE INSERT ON CONTACTS WHEN NEW.NAME='refuse me' "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         Texts({"<TABLE name='CONTACTS' records=3>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
                "</RECORD>", "<RECORD>", "<FIELD name='NAME' kind=13 value='refuse me' />",
                "<FIELD name='NICKNAME' kind=0 value='Ref' />", "<SUBTABLE name='ZREF_INFO_RX' records=1>", "<RECORD>",
                "<FIELD name='DESCRIPTION' kind=0 value='Aspirin' />", "</RECORD>", "</SUBTABLE>", "</RECORD>",
                "<RECORD>", "<FIELD name='NAME' kind=13 value='Bob' />", "</RECORD>", "</TABLE>"}),
         {"2 records imported, 1 record left out.", "First error: Personal Contacts: refused",
          "Each thing left out is named below."},
         {"Personal Contacts record \"refuse me\": the whole record left out, the database refused it: refused"}},
        {"a refused row",
         {"CREATE TRIGGER refuse BEFORE INSERT ON ZREF_INFO_CONTACTS WHEN NEW.NAME='refuse me' "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         Texts({"<TABLE name='MEDICATIONS' records=1>", "<RECORD>", "<FIELD name='NAME' kind=13 value='Ann' />",
                "<FIELD name='BADGE' kind=0 value='7' />", "<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>",
                "<RECORD>", "<FIELD name='NAME' kind=13 value='refuse me' />",
                "<FIELD name='IS_DOCTOR' kind=0 value='yes' />", "</RECORD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"}),
         {"0 records imported, 1 record left out.",
          "First error: emergency contacts and healthcare providers: refused", "Each thing left out is named below."},
         {"Medical Records record \"Ann\": the whole record left out, the database refused its healthcare provider "
          "\"refuse me\": refused"}},
        {"names and values with the box's own marks",
         {},
         Texts({"<TABLE name='GAD\x1d" "GETS' records=1>", "<RECORD>", "<FIELD name='LABEL' kind=0 value='Ra\x1e" "dio' />",
                "</RECORD>", "</TABLE>", "<TABLE name='CONTACTS' records=1>", "<RECORD>",
                "<FIELD name='NAME' kind=13 value='Ann\x1c" "Lee' />", "<FIELD name='NICK\x1f" "NAME' kind=0 value='P&#30;1' />",
                "<FIELD name='MO^OD' kind=0 value='up' />",
                "<SUBTABLE name='ZREF\x1e" "RX' records=1>", "<RECORD>", "<FIELD name='DESCRIPTION' kind=0 value='x' />",
                "</RECORD>", "</SUBTABLE>", "</RECORD>", "</TABLE>"}),
         {"1 record imported, 1 record, 1 row and 2 values left out.",
          "Tables left out: GAD GETS (1 record), ZREF RX under Personal Contacts (1 row)",
          "Columns this database does not have: NICK NAME of Personal Contacts (1 value), MO\u02c6OD of Personal "
          "Contacts (1 value)",
          "Each thing left out is named below."},
         {"GAD GETS record \"Ra dio\": the whole record left out, the database has no category GAD GETS",
          "Personal Contacts record \"Ann Lee\": a row of ZREF RX left out, Personal Contacts keep no ZREF RX",
          "Personal Contacts record \"Ann Lee\": NICK NAME left out, \"P 1\" has no column to hold it",
          "Personal Contacts record \"Ann Lee\": MO^OD left out, \"up\" has no column to hold it"}},
        {"a row named on many lines and at length",
         {},
         QStringList{QStringLiteral("<TABLE name='MEDICATIONS' records=1>"), QStringLiteral("<RECORD>"),
                     QStringLiteral("<FIELD name='NAME' kind=13 value='Cy' />"),
                     QStringLiteral("<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>"), QStringLiteral("<RECORD>"),
                     QStringLiteral("<FIELD name='NAME' kind=13 value='%1' />").arg(long_name),
                     QStringLiteral("<FIELD name='PAGER' kind=0 value='555 0101' />"), QStringLiteral("</RECORD>"),
                     QStringLiteral("</SUBTABLE>"), QStringLiteral("</RECORD>"), QStringLiteral("</TABLE>")},
         {"1 record with 1 row of its lists imported, 0 records and 1 value left out.",
          "Columns this database does not have: PAGER of emergency contacts and healthcare providers (1 value)",
          "Each thing left out is named below."},
         {"Medical Records record \"Cy\": PAGER of emergency contact \"Carl Maybe "
          "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026\" left out, \"555 0101\" has no column to hold it"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Switch_To_New_Database();
        for (const QString& statement : Texts(c.setup))
            Run(statement);
        const QString file = QDir(TestEnvironment::Home()).filePath(QStringLiteral("named.qmholdvex"));
        QFile::remove(file);
        QByteArray bytes = Plain_File(c.lines);
        // When the marker is inside a line, the line itself is cut: "<FIELD name='CICUT" becomes
        // "<FIELD name='CI" with no line feed after it. That is how the cases of a file cut
        // mid-line are made.
        if (const qsizetype cut = bytes.indexOf("CUT\n"); cut >= 0)
            bytes.truncate(cut);
        ASSERT_TRUE(Write_File(file, bytes));
        Import(file);

        ASSERT_EQ(messages.Messages().size(), 1) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        const QString shown = messages.Messages()[0].text;
        // The body must be exactly the title lines plus the case's lines.
        EXPECT_EQ(Module1::Without_Details(shown).split(QLatin1Char('^')),
                  QStringList({QStringLiteral("Warning!"), QStringLiteral("Not everything was imported")}) + Texts(c.body));
        EXPECT_EQ(Module1::Details_Of(shown), Texts(c.details));
    }
}

// A yes/no that a row leaves empty, or that it never had, reads as "no",
// as a new row in its editor starts: the row is listed under that tab, and
// the export it leaves by comes back whole, as does a file without the
// column.
TEST_F(TransferFiles, AMissingOrEmptyYesNoIsNoOnScreenAndOnTheWayBack)
{
    // IS_DOCTOR and IS_ALLERGY are stored as SQL NULL, as empty text, as "False" and as "True".
    // Tab 1 lists the contacts that are no doctor and tab 2 the doctors. Conditions appear two
    // tabs further on: tab 3 for no, tab 4 for yes.
    const struct
    {
        const char* name;
        const char* stored;
        int contact_view;
    } rows[] = {{"Null", "NULL", 1}, {"Empty", "''", 1}, {"No", "'False'", 1}, {"Yes", "'True'", 2}};
    Run(QStringLiteral("INSERT INTO MEDICATIONS (ID, NAME) VALUES (7, 'Cy')"));
    QStringList expected;
    int id = 0;
    for (const auto& row : rows) {
        ++id;
        // The stored form is spliced into the SQL as written, so "NULL" is a real NULL and "''" an
        // empty text.
        Run(QStringLiteral("INSERT INTO ZREF_INFO_CONTACTS (ID, SUB_ID, NAME, IS_DOCTOR) VALUES (%1, 7, '%2', %3)")
                .arg(id)
                .arg(QLatin1String(row.name), QLatin1String(row.stored)));
        Run(QStringLiteral("INSERT INTO ZREF_INFO_MED_CONDITIONS (ID, SUB_ID, DESCRIPTION, IS_ALLERGY) "
                           "VALUES (%1, 7, '%2', %3)")
                .arg(id)
                .arg(QLatin1String(row.name), QLatin1String(row.stored)));
        // The Null row, for example, must show as "1 Null" among the contacts and "3 Null" among
        // the conditions. The Yes row must show as "2 Yes" and "4 Yes".
        expected << QStringLiteral("%1 %2").arg(row.contact_view).arg(QLatin1String(row.name))
                 << QStringLiteral("%1 %2").arg(row.contact_view + 2).arg(QLatin1String(row.name));
    }
    expected.sort();
    // Each row under the tabs of the medical record, as "<view> <name>".
    const auto listed = [] {
        // The parent is looked up each time, because the medical record has a new id after the
        // import into a fresh database.
        const QString parent = Query_Rows(QStringLiteral("SELECT ID FROM MEDICATIONS")).value(0);
        QStringList shown;
        // Runs the program's own queries for each of the four tabs with their bound values. Rows
        // under tabs 1 and 2 are named by NAME, and rows under 3 and 4 by DESCRIPTION.
        for (int view = 1; view <= 4; ++view)
            for (const SubRecordViews::Query& query : SubRecordViews::Queries(view, parent.toInt())) {
                std::unique_ptr<RecordSet> found;
                EXPECT_TRUE(modDATABASE::DB_Select_Bound(query.statement, query.values, found));
                for (; found && !found->EOF_(); found->MoveNext())
                    shown << QStringLiteral("%1 %2").arg(view).arg(
                        found->Field(view <= 2 ? QStringLiteral("NAME") : QStringLiteral("DESCRIPTION")).StringValue());
            }
        shown.sort();
        return shown;
    };
    EXPECT_EQ(listed(), expected);

    // The export must carry the NULL and empty values so that they come back as "no".
    ASSERT_TRUE(Export_Table(QStringLiteral("MEDICATIONS"), -1));
    const QString file = QDir(TestEnvironment::Home()).filePath(QStringLiteral("round.qmholdvex"));
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(Export_File_Path(QStringLiteral("MEDICATIONS"), -1), file));
    Switch_To_New_Database();
    Import(file);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(listed(), expected);
    // After the round trip only "False" and "True" remain stored, so the NULL and empty values
    // came back as the program's own "no".
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT DISTINCT IS_DOCTOR FROM ZREF_INFO_CONTACTS ORDER BY 1")),
              Texts({"False", "True"}));

    Switch_To_New_Database();
    // A file whose contact row has no IS_DOCTOR line at all. That row must be listed as no doctor,
    // under tab 1.
    ASSERT_TRUE(Write_File(file, Plain_File({QStringLiteral("<TABLE name='MEDICATIONS' records=1>"),
                                            QStringLiteral("<RECORD>"), QStringLiteral("<FIELD name='NAME' kind=13 value='Cy' />"),
                                            QStringLiteral("<SUBTABLE name='ZREF_INFO_CONTACTS' records=1>"),
                                            QStringLiteral("<RECORD>"), QStringLiteral("<FIELD name='NAME' kind=13 value='Dee' />"),
                                            QStringLiteral("</RECORD>"), QStringLiteral("</SUBTABLE>"),
                                            QStringLiteral("</RECORD>"), QStringLiteral("</TABLE>")})));
    Import(file);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("1 Dee")});
}

// A failure that ends the import's transaction (a trigger's
// RAISE(ROLLBACK), a full disk, a refused commit, or another program that
// holds the write lock) stops the import at once: nothing of the file stays
// in the database, and one message says so and why.
TEST_F(TransferFiles, AnImportThatTheDatabaseEndsKeepsNothingAndSaysWhy)
{
    // Medications with a sub-row each and a long note: a few fill a page.
    QStringList medications{QStringLiteral("<TABLE name='MEDICATIONS' records=60>")};
    // Sixty medical records, each with a 3000-letter insurance value and one medication row. The
    // second record's row is named "stop", so the row trigger fires early, and the notes are long
    // enough to fill pages for the disk-full case.
    for (int n = 1; n <= 60; ++n)
        medications << QStringLiteral("<RECORD>") << QStringLiteral("<FIELD name='NAME' kind=13 value='Patient %1' />").arg(n)
                    << QStringLiteral("<FIELD name='INSURANCE' kind=0 value='%1' />").arg(QString(3000, QLatin1Char('n')))
                    << QStringLiteral("<SUBTABLE name='ZREF_INFO_RX' records=1>") << QStringLiteral("<RECORD>")
                    << QStringLiteral("<FIELD name='DESCRIPTION' kind=0 value='%1' />").arg(QLatin1String(n == 2 ? "stop" : "Aspirin"))
                    << QStringLiteral("</RECORD>") << QStringLiteral("</SUBTABLE>") << QStringLiteral("</RECORD>");
    medications << QStringLiteral("</TABLE>");
    // The third of four contacts is named "stop", so two records have already been inserted when
    // the record trigger fires.
    const QStringList contacts = Texts({"<TABLE name='CONTACTS' records=4>", "<RECORD>",
                                        "<FIELD name='NAME' kind=13 value='Ann' />", "</RECORD>", "<RECORD>",
                                        "<FIELD name='NAME' kind=13 value='Bob' />", "</RECORD>", "<RECORD>",
                                        "<FIELD name='NAME' kind=13 value='stop' />", "</RECORD>", "<RECORD>",
                                        "<FIELD name='NAME' kind=13 value='Carl' />", "</RECORD>", "</TABLE>"});
    // Declared outside the cases so the lock case's lambda can fill it by reference. It is reset
    // after every case, which releases the other connection.
    std::unique_ptr<OtherProgram> other;
    const struct
    {
        const char* name;
        std::function<void()> fault;
        QStringList lines;
        const char* reason;
    } cases[] = {
        {"a trigger that rolls back, on a record",
         [this] {
             // RAISE(ROLLBACK) ends the whole transaction in SQLite, unlike the RAISE(ABORT) of
             // other tests, which only undoes the one statement.
             Run(QStringLiteral("CREATE TRIGGER stop BEFORE INSERT ON CONTACTS WHEN NEW.NAME='stop' "
                                "BEGIN SELECT RAISE(ROLLBACK, 'stopped here'); END"));
         },
         contacts, "Personal Contacts: stopped here"},
        {"a trigger that rolls back, on a sub-row",
         [this] {
             Run(QStringLiteral("CREATE TRIGGER stop BEFORE INSERT ON ZREF_INFO_RX WHEN NEW.DESCRIPTION='stop' "
                                "BEGIN SELECT RAISE(ROLLBACK, 'stopped here'); END"));
         },
         medications, "medications: stopped here"},
        {"a full disk",
         [this] {
             // Limits the database to its current size plus 8 pages, so inserting the long medical
             // records runs out of room partway through the file.
             const int pages = Query_Rows(QStringLiteral("PRAGMA page_count")).value(0).toInt();
             Run(QStringLiteral("PRAGMA max_page_count=%1").arg(pages + 8));
         },
         medications + contacts, "database or disk is full"},
        {"a refused commit",
         [] { sqlite3_commit_hook(modDATABASE::DB->Handle(), [](void*) { return 1; }, nullptr); },
         contacts, "the records could not be stored"},
        {"another program holding the write lock",
         [&] {
             // With no busy timeout a locked write fails at once instead of waiting. The
             // connection is made again after the change.
             SQLiteDatabase::Set_Busy_Timeout(0);
             ASSERT_TRUE(Reconnect());
             other = std::make_unique<OtherProgram>(modDATABASE::DB->DatabaseFile);
             // In SQLite, BEGIN IMMEDIATE takes the write lock in the other connection and keeps
             // it until that connection is reset.
             ASSERT_TRUE(other->Run("BEGIN IMMEDIATE"));
         },
         contacts, "Personal Contacts: database is locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Switch_To_New_Database();
        // A row present before the fault, so the counts show that it stays.
        Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (5, 'Kept')"));
        c.fault();
        // Counted after the fault is set up, so only the import can change these counts.
        const QMap<QString, int> before = Row_Counts();
        const QString file = QDir(TestEnvironment::Home()).filePath(QStringLiteral("ended.qmholdvex"));
        QFile::remove(file);
        ASSERT_TRUE(Write_File(file, Plain_File(c.lines)));
        notices.clear();
        refreshes = 0;
        Import(file);

        EXPECT_EQ(Row_Counts(), before);
        // The failed import must not leave a transaction open on the connection.
        EXPECT_FALSE(modDATABASE::DB->InTransaction());
        EXPECT_TRUE(notices.isEmpty());
        ASSERT_EQ(messages.Messages().size(), 1) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        const QString shown = messages.Messages()[0].text;
        EXPECT_TRUE(shown.startsWith(QStringLiteral("ERROR^Nothing was imported^"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("^Reason: ")) && shown.contains(QString::fromLatin1(c.reason)))
            << shown.toStdString();
        // Unlike a refused file, an import the database ended still asks for one refresh.
        EXPECT_EQ(refreshes, 1);
        other.reset();
        // Puts back the program's busy timeout for the next case and later tests, whether or not
        // this case changed it.
        SQLiteDatabase::Set_Busy_Timeout(SQLiteDatabase::kBusyTimeoutMs);
    }
}

// A file that is not a transfer file of this program is refused by name and
// changes nothing; one that cannot be read says so; a cancelled chooser
// does nothing at all.
TEST_F(TransferFiles, ARefusedFileChangesNothing)
{
    const QByteArray good = Plain_File(Texts({"<TABLE name='CONTACTS' records=1>", "<RECORD>",
                                        "<FIELD name='NAME' kind=13 value='Ann' />", "</RECORD>", "</TABLE>"}));
    // Files refused by content or name: a wrong extension, an empty file, another program's XML,
    // binary bytes, a salt line in front of a plain file, and a file that cannot be read. The
    // empty name stands for a chooser that was cancelled.
    const struct
    {
        const char* file;
        QByteArray bytes;
        const char* told;
    } cases[] = {
        {"contacts.txt", good, "Warning!^contacts.txt is not a valid import file."},
        {"empty.qmholdvex", QByteArray(), "Warning!^empty.qmholdvex is not a valid import file."},
        {"other.qmholdvex", "<XML name='Another Program'>\n</XML>\n", "Warning!^other.qmholdvex is not a valid import file."},
        {"binary.qmholdvex", QByteArray("\x00\xff\x13\n\x01", 5), "Warning!^binary.qmholdvex is not a valid import file."},
        {"salted.qmholdvex", "SALT:AAAAAAAAAAA=\n" + good, "Warning!^salted.qmholdvex is not a valid import file."},
        {"locked.qmholdvex", good, "ERROR^locked.qmholdvex could not be read."},
        {"", good, nullptr},
    };
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (5, 'Kept')"));
    const QMap<QString, int> before = Row_Counts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QDir(TestEnvironment::Home()).filePath(QString::fromLatin1(c.file));
        QStringList asked;
        // Records each type and extension the chooser was asked for, and returns an empty path as
        // a cancelled chooser would.
        Scoped_Seam<QString(const QString&, const QString&)> chooser(
            Choose_Import_File(), [&](const QString& type, const QString& extension) {
                asked << type + QLatin1Char(' ') + extension;
                return QString();
            });
        // Only cases with a path write a file. The cancelled case writes none and imports an empty
        // path.
        if (c.told) {
            QFile::remove(path);
            ASSERT_TRUE(Write_File(path, c.bytes));
        }
        messages.Clear();
        notices.clear();
        refreshes = 0;
        {
            std::unique_ptr<ReadOnlyPlace> locked;
            // Only the "locked" file refuses reading, and only inside this block.
            if (QByteArray(c.file).startsWith("locked"))
                locked = std::make_unique<ReadOnlyPlace>(path, ReadOnlyPlace::Refused::Reading);
            Import(c.told ? path : QString());
        }
        EXPECT_EQ(Row_Counts(), before);
        EXPECT_TRUE(notices.isEmpty());
        // A refused or cancelled import asks for no refresh at all.
        EXPECT_EQ(refreshes, 0);
        if (c.told) {
            ASSERT_EQ(messages.Messages().size(), 1);
            EXPECT_TRUE(messages.Messages()[0].text.startsWith(QString::fromLatin1(c.told)))
                << messages.Messages()[0].text.toStdString();
            // When a path is given the chooser is never asked.
            EXPECT_TRUE(asked.isEmpty());
        } else {
            EXPECT_TRUE(messages.Texts().isEmpty());
            // A cancelled chooser must have been asked once, with the "Export" type and the
            // ".qmholdvex" extension, and nothing else may happen.
            EXPECT_EQ(asked, QStringList{QStringLiteral("Export .qmholdvex")});
        }
    }
}

// The file chosen in the chooser is imported; its extension may be in
// capitals.
TEST_F(TransferFiles, TheChosenFileIsImported)
{
    // The name and extension are in capitals, so the program must accept the extension whatever
    // its case.
    const QString path = QDir(TestEnvironment::Home()).filePath(QStringLiteral("CHOSEN.QMHOLDVEX"));
    QFile::remove(path);
    ASSERT_TRUE(Write_File(path, Plain_File(Texts({"<TABLE name='CONTACTS' records=1>", "<RECORD>",
                                             "<FIELD name='NAME' kind=13 value='Ann' />", "</RECORD>", "</TABLE>"}))));
    Scoped_Seam<QString(const QString&, const QString&)> chooser(Choose_Import_File(),
                                                                 [&](const QString&, const QString&) { return path; });
    // The empty path makes the import ask the chooser, which returns the file written above.
    Import(QString());
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT NAME FROM CONTACTS")), QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(notices, QStringList{QStringLiteral("Data Import Complete")});
}

// A database rebuilt from an old schema offers the import of the file
// exported before, and the records come back into the new file.
TEST_F(TransferFiles, ARebuiltDatabaseTakesBackWhatWasExported)
{
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (5, 'Kept')"));
    Run(QStringLiteral("INSERT INTO MEDICATIONS (ID, NAME) VALUES (3, 'Ann')"));
    Run(QStringLiteral("INSERT INTO ZREF_INFO_RX (ID, SUB_ID, DESCRIPTION) VALUES (1001, 3, 'Aspirin')"));
    // The file the rebuild will offer is the full export at its Desktop path.
    ASSERT_TRUE(Export_Database());
    const QStringList exported = Snapshot();
    // Marks the database with an older schema version, so reconnecting rebuilds it.
    Run(QStringLiteral("UPDATE zsys_db_version SET version=109"));

    // Gives the rebuild the import to offer, here the transfer file import under test.
    Importer().Install(Import_Transfer_File);
    Scoped_Seam<QString(const QString&, const QString&)> chooser(
        Choose_Import_File(), [](const QString&, const QString&) { return Export_File_Path(QStringLiteral("ALL"), -1); });
    // The Yes answer is queued for the rebuild's offer to import the file.
    messages.Answer({Module1::kYes});
    notices.clear();
    // Reconnecting triggers the rebuild and the import. The snapshot must then equal what was
    // exported, and the import must send one completion notice.
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(Snapshot(), exported);
    EXPECT_EQ(notices, QStringList{QStringLiteral("Data Import Complete")});
}
