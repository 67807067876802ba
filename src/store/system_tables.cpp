/*
 * Creates the system tables and the four sub-record tables from fixed definition tables, and reads
 * the stored schema version. A system table is created from a literal column list, with an index
 * when one is given. A sub-record table goes through DB_fields and DB_CREATE_TABLE, with ID and
 * SUB_ID key rows ahead of its own rows and an index on (sub_id,id). The shared table_name,
 * table_description, DB_fields and SQL are set before each step that uses them.
 */
#include "store/modDATABASE.h"
#include "store/schema_creation.h"
#include "store/transfer_queries.h"

#include "fields/messages.h"

namespace modDATABASE {

namespace {

struct SystemTable
{
    const char* name;
    const char* columns;   // the column list, parentheses included
    const char* index;     // index name and its columns, or nullptr
};

const SystemTable kSystemTables[] = {
    {"ZSYS_DB_VERSION", " (Version NUMBER,DT_CREATED TEXT,DT_UPDATED TEXT)", nullptr},
    {"ZSYS_FAVORITES",
     " (Table_Name      TEXT,Record_ID       INTEGER,DISPLAY_ORDER  INTEGER)", nullptr},
    {"ZSYS_CATEGORIES",
     " (TableName      TEXT PRIMARY KEY,Description    TEXT,User_Desc      TEXT,Active         BOOLEAN,"
     "DISPLAY_ORDER  INTEGER,RPT_LANDSCAPE  BOOLEAN)",
     "USERS01|TableName"},
    {"ZSYS_SCREENS",
     " (TableName      TEXT,Field_Name     TEXT,Field_Type     TEXT,Field_Label    TEXT,xpos           Integer,"
     "ypos           Integer,width          Integer,inp_type       Integer,tab_stop       boolean,"
     "read_only      boolean,list_id        Integer)",
     "SCREEN01|TableName"},
    {"ZSYS_CATEGORY_DISPLAY",
     " (TableName      TEXT,Field_Name     TEXT,SORT_ORDER     Integer,COLUMN_ORDER   Integer)",
     "CATDISP01|TableName"},
    {"ZSYS_REPORT",
     " (TableName      TEXT,Field_Name     TEXT,SORT_ORDER     Integer,COLUMN_ORDER   Integer)",
     "REPORT01|TableName"},
    {"ZSYS_MAILING_LIST", " (ListName      TEXT,PC_ID        Integer)", "list01|ListName,PC_ID"},
    {"ZSYS_COOKBOOK", " (ListName      TEXT,PC_ID        Integer)", "Cook01|ListName,PC_ID"},
};

// One layout row, in Add_Field's argument order: name, SQL type, label, position and width, tab
// stop, input type, sort, column and report orders, read-only flag, list id.
struct SubRecordRow
{
    const char* name;
    const char* type;
    const char* label;
    int xpos, ypos, width;
    bool tab;
    FieldType::Code inp;
    int sort, col, rpt;
    bool ro;
    int list;
};

struct SubRecordTable
{
    const char* name;
    const char* description;
    // Name of the (sub_id,id) index made for the table.
    const char* extra_index;
    std::initializer_list<SubRecordRow> rows;
};

// The key rows every sub-record table starts with. Their width of -1 lies below the WIDTH>=0 that
// Read_Screen_Rows selects.
const SubRecordRow kIdRow = {"ID", "INTEGER", "", -1, -1, -1, false, FieldType::KeyColumn, 0, 0, 0, true, -1};
const SubRecordRow kSubIdRow = {"SUB_ID", "INTEGER", "", -1, -1, -1, false, FieldType::KeyColumn, 0, 0, 0, false, -1};

const SubRecordTable kSubRecordTables[] = {
    {"ZREF_INFO_RX", "-Medication_INFO", "RX01",
     {{"DT_STARTED", "DATE", "Date Started", 150, 99, 115, false, FieldType::Date, 2, 4, 4, false, -1},
      {"DT_STOPPED", "DATE", "Date Stopped", 846, 99, 115, false, FieldType::Date, 1, 5, 5, false, -1},
      {"DESCRIPTION", "TEXT", "Description", 150, 1, 810, true, FieldType::Text, 3, 1, 1, false, -1},
      {"DOSE", "TEXT", "Dose", 150, 1, 810, true, FieldType::Text, 0, 2, 2, false, -1},
      {"FREQUENCY", "TEXT", "Frequency", 150, 1, 810, true, FieldType::Text, 0, 3, 3, false, -1}}},
    {"ZREF_INFO_CONTACTS", "-Contact_INFO", "RX02",
     {{"NAME", "TEXT", "Name", 150, 1, 810, true, FieldType::PersonName, 0, 0, 0, false, -1},
      {"PHONE_1", "TEXT", "Phone #1", 150, 1, 160, true, FieldType::Telephone, 0, 0, 0, false, -1},
      {"PHONE_2", "TEXT", "Phone #2", 150, 1, 160, true, FieldType::Telephone, 0, 0, 0, false, -1},
      {"RELATION", "TEXT", "Relation", 150, 1, 810, true, FieldType::Text, 0, 0, 0, false, -1},
      {"REC_ORDER", "INTEGER", "ORDER", 150, 1, 810, true, FieldType::Integer, 0, 1, 1, false, -1},
      {"IS_DOCTOR", "BOOLEAN", "IS_DOC", 150, 1, 810, true, FieldType::Integer, 0, 1, 1, false, -1}}},
    {"ZREF_INFO_MED_CONDITIONS", "-Contact_INFO", "RX03",
     {{"DESCRIPTION", "TEXT", "Description", 150, 1, 810, true, FieldType::Text, 0, 0, 0, false, -1},
      {"EVENT_DATE", "TEXT", "Date", 150, 1, 160, true, FieldType::Date, 0, 0, 0, false, -1},
      {"IS_ALLERGY", "BOOLEAN", "IS_ALLERGY", 150, 1, 810, true, FieldType::Integer, 0, 1, 1, false, -1}}},
    {"ZREF_INFO_401K", "-STOCK_INFO", "STOCK01",
     {{"DT_TRANS", "DATE", "Date", 150, 99, 115, false, FieldType::Date, 1, 1, 1, false, -1},
      {"SHARES", "NUMBER", "Shares", 846, 99, 115, false, FieldType::Integer, 0, 2, 2, false, -1},
      {"PRICE", "NUMBER", "Price", 150, 1, 115, true, FieldType::Currency, 0, 3, 3, false, -1}}},
};

void addRow(const SubRecordRow& r)
{
    Add_Field(QString::fromLatin1(r.name), QString::fromLatin1(r.type), QString::fromLatin1(r.label), r.xpos, r.ypos,
              r.width, r.tab, r.inp, r.sort, r.col, r.rpt, r.ro, r.list);
}

bool createSystemTable(const SystemTable& t)
{
    const QString name = QString::fromLatin1(t.name);
    SQL = QStringLiteral("Create Table ") + name + QString::fromLatin1(t.columns);
    bool ok = DB_Execute(SQL);
    if (ok && t.index) {
        // The index text is split at the bar, so "USERS01|TableName" makes CREATE INDEX USERS01 ON
        // ZSYS_CATEGORIES (TableName).
        const QStringList index = QString::fromLatin1(t.index).split(QLatin1Char('|'));
        SQL = QStringLiteral("CREATE INDEX ") + index.at(0) + QStringLiteral(" ON ") + name + QStringLiteral(" (")
            + index.at(1) + QLatin1Char(')');
        ok = DB_Execute(SQL);
    }
    return ok;
}

bool createSubRecordTable(const SubRecordTable& t)
{
    // Sets the shared description and field list before DB_CREATE_TABLE, which is given only the
    // key column; table_name has already been set by Create_System_Tables.
    table_description = QString::fromLatin1(t.description);
    DB_fields.clear();
    addRow(kIdRow);
    addRow(kSubIdRow);
    for (const SubRecordRow& row : t.rows)
        addRow(row);
    bool ok = DB_CREATE_TABLE(QStringLiteral("ID"));
    if (ok) {
        SQL = QStringLiteral("CREATE INDEX ") + QString::fromLatin1(t.extra_index) + QStringLiteral(" ON ")
            + table_name + QStringLiteral(" (sub_id,id)");
        ok = DB_Execute(SQL);
    }
    return ok;
}

// The latest transaction of an account is found through this index, so the
// account values are computed without comparing every pair of rows.
void ensureStockDateIndex()
{
    // IF NOT EXISTS lets this run on every connection, and its result is not checked, so it never
    // changes ok.
    if (DB_Table_Exists(QStringLiteral("ZREF_INFO_401K")))
        DB->SQLExecute(QStringLiteral("CREATE INDEX IF NOT EXISTS STOCK02 ON ZREF_INFO_401K (sub_id,dt_trans,id)"));
}

} // namespace

QStringList Yes_No_Columns(const QString& table)
{
    QStringList columns;
    // Table names match without regard to case. ZREF_INFO_CONTACTS gives IS_DOCTOR, and a table
    // not listed gives an empty list.
    for (const SubRecordTable& sub : kSubRecordTables)
        if (table.compare(QLatin1String(sub.name), Qt::CaseInsensitive) == 0)
            for (const SubRecordRow& row : sub.rows)
                if (qstrcmp(row.type, "BOOLEAN") == 0)
                    columns << QString::fromLatin1(row.name);
    return columns;
}

bool Read_Schema_Version(int& version)
{
    SQL = QStringLiteral("SELECT version from ZSYS_DB_VERSION");
    std::unique_ptr<RecordSet> rs;
    if (!DB_Select(SQL, rs))
        return false;
    bool numeric = false;
    // With no row, numeric stays false, so an empty version table is refused like unreadable text.
    // "112" reads as 112, and int() drops any fraction.
    const double value = rs->EOF_() ? 0.0 : rs->Field(QStringLiteral("version")).StringValue().trimmed().toDouble(&numeric);
    if (!numeric) {
        // Deciding refusal, rebuild or upgrade on a guess could destroy data.
        Module1::myMsgBox(QStringLiteral("!Database Error^The version of the database cannot be read."));
        return false;
    }
    version = int(value);
    return true;
}

void Create_System_Tables(bool& ok, int& version, const QString& stamp)
{
    for (const SystemTable& t : kSystemTables) {
        table_name = QString::fromLatin1(t.name);
        // Existing tables are skipped, and after the first failure every later table is skipped
        // too, leaving ok false.
        if (DB_Table_Exists(table_name) || !ok)
            continue;
        ok = createSystemTable(t);
        if (ok && table_name == QLatin1String("ZSYS_DB_VERSION")) {
            // stamp goes in as both creation and update time, spliced into the text, so it must
            // already be an SQL literal.
            SQL = QStringLiteral("INSERT INTO ZSYS_DB_VERSION VALUES(112,") + stamp + QLatin1Char(',') + stamp
                + QLatin1Char(')');
            ok = DB_Execute(SQL);
            // version changes only when the version table is created here; an existing file keeps
            // the version passed in.
            version = kCurrentVersion;
        }
    }
    for (const SubRecordTable& t : kSubRecordTables) {
        table_name = QString::fromLatin1(t.name);
        if (DB_Table_Exists(table_name) || !ok)
            continue;
        ok = createSubRecordTable(t);
    }
    // The stock index is added only after every creation has succeeded.
    if (ok)
        ensureStockDateIndex();
}

} // namespace modDATABASE
