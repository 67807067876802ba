#include "store_fixture.h"

// The schema of a new file against the default tables as they are listed
// for users: columns in order and how many layout, list and report rows
// each category gets.
namespace {

// One expected category; all counts are of rows stored in the new file.
struct CategoryExpectation
{
    // The category's table name, also its TableName in every descriptor table.
    const char* table;
    int rows;   // descriptors, head rows included
    // Every column in declared order, comma-joined, compared as one string with columnsOf.
    const char* columns;
    // Rows in zsys_screens for the table, section headings and sub-record blocks included.
    int screen_rows;
    // Rows in zsys_category_display for the table; 0 means the list shows none of its columns.
    int list_rows;
    // Rows in zsys_report for the table; MEDICATIONS and STOCK_401K have none.
    int report_rows;
};

// Thirty-three entries, the same count the category table must hold. DOCUMENTS has only
// PLACEHOLDER and a single screen row; USER_1 to USER_8 share one layout of FIELD01 to FIELD10.
const CategoryExpectation kCategories[] = {
    {"DOCUMENTS", 1, "PLACEHOLDER", 1, 0, 0},
    {"ZDOC_PASSPORT", 14, "ID,DT_CREATED,DT_UPDATED,NAME,DESCRIPTION,NUMBER,DATE_BIRTH,TYPE,ORIGIN,AUTHORITY,CODE,DATE_ISSUE,DATE_EXPIRE,NOTES", 13, 3, 6},
    {"ZDOC_DRIVER", 12, "ID,DT_CREATED,DT_UPDATED,NAME,DESCRIPTION,NUMBER,STATE,DATE_BIRTH,TYPE,DATE_ISSUE,DATE_EXPIRE,NOTES", 11, 3, 4},
    {"ZDOC_IDCARD", 13, "ID,DT_CREATED,DT_UPDATED,NAME,DESCRIPTION,AUTHORITY,NUMBER,DATE_BIRTH,NATIONALITY,DATE_ISSUE,PLACE_BIRTH,DATE_EXPIRE,NOTES", 12, 3, 3},
    {"ZDOC_DIPLOMA", 11, "ID,DT_CREATED,DT_UPDATED,NAME,DESCRIPTION,INSTITUTE,NUMBER,DEGREE,DATE_ISSUE,PLACE_ISSUE,NOTES", 10, 3, 3},
    {"ZDOC_BIRTH", 19, "ID,DT_CREATED,DT_UPDATED,NAME,DESCRIPTION,DATE_BIRTH,PLACE_BIRTH,REC_NUMBER,DATE_RECORD,GENDER,FATHER,F_AGE,MOTHER,M_AGE,DATE_ISSUE,PLACE_ISSUE,NUMBER,PLACE_REGISTER,NOTES", 18, 2, 2},
    {"ZDOC_MARRIAGE", 19, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,NAME1,PLACE_BIRTH1,DATE_BIRTH1,NAME2,PLACE_BIRTH2,DATE_BIRTH2,DATE_MARRIAGE,LOCATION,DATE_ISSUE,NUMBER,PLACE_ISSUE,DATE_RECORD,REC_NUMBER,PLACE_RECORD,NOTES", 18, 3, 6},
    {"ZDOC_SSN", 8, "ID,DT_CREATED,DT_UPDATED,NAME,DESCRIPTION,NUMBER,DATE_ISSUE,NOTES", 7, 2, 2},
    {"ZDOC_DOCUMENT", 9, "ID,DT_CREATED,DT_UPDATED,NAME,DESCRIPTION,NUMBER,AUTHORITY,DATE_ISSUE,NOTES", 8, 2, 2},
    {"ZDOC_PENSION", 9, "ID,DT_CREATED,DT_UPDATED,NAME,DESCRIPTION,STATE,NUMBER,DATE_ISSUE,NOTES", 8, 3, 3},
    {"BANK_ACCOUNTS", 20, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,BANK_NAME,CONTACT,EMAIL,ACCOUNT_NUM,ACCOUNT_TYPE,ADDRESS,CITY,STATE,ZIP,PHONE,DT_OPENED,WEBSITE,USERNAME,PASSWORD,NOTES", 19, 3, 8},
    {"RECIPES", 14, "ID,DT_CREATED,DT_UPDATED,TITLE,DESCRIPTION,CATEGORY,CUISINE,WHO_FROM,SERVINGS,PREP_TIME,RATING,INGREDIENTS,PHOTO,DIRECTIONS", 13, 2, 7},
    {"CREDIT_CARDS", 21, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,CARD_TYPE,CARD_NUM,VERIFY_CODE,DT_EXPIRE,COMPANY,ADDRESS,CITY,STATE,ZIP,INTEREST,PHONE,CREDIT,WEBSITE,USERNAME,PASSWORD,NOTES", 20, 2, 6},
    {"DOMAINS", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,COMPANY,CUST_NUMBER,ORDER_NUMBER,USERNAME,PASSWORD,PIN_ID,WEBSITE,DT_REGISTERED,DT_EXPIRE,NOTES", 15, 2, 10},
    {"INSURANCE", 24, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,POLICY_TYPE,POLICY_NUM,DT_PURCHASED,INSURED,VALUE,DT_EXPIRE,BENEFICIARY1,BENEFICIARY2,COMPANY,ADDRESS,CITY,STATE,ZIP,PHONE,WEBSITE,USERNAME,PASSWORD,NOTES", 23, 2, 6},
    {"NETWORKS", 11, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,NETWORK_TYPE,DT_SETUP,DT_EXPIRE,HOST_IP,USERNAME,PASSWORD,NOTES", 10, 2, 5},
    {"SOFTWARE", 13, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,DT_PURCHASED,OPER_SYSTEM,COST,PRODUCT_KEY,DT_EXPIRE,USERNAME,PASSWORD,NOTES", 12, 2, 4},
    {"WEBSITES", 10, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,WEBSITE,DT_SETUP,DT_EXPIRE,USERNAME,PASSWORD,NOTES", 9, 2, 6},
    {"HARDWARE", 19, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,COMPANY,DEVICE_TYPE,DT_PURCHASED,PURCH_FROM,COST,REPL_COST,MODEL,DT_EXPIRE,SERIAL,USERNAME,PASSWORD,MAIN_USER,LOCATION,PHOTO,NOTES", 18, 4, 9},
    {"VEHICLES", 14, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,YEAR,DT_PURCHASED,COST,MAKE,DT_EXPIRE,MODEL,DT_PAID_OFF,VIN_NUM,LICENSE,NOTES", 13, 1, 10},
    {"USER_1", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,USER_DATE,FIELD01,FIELD02,FIELD03,FIELD04,FIELD05,FIELD06,FIELD07,FIELD08,FIELD09,FIELD10,NOTES", 15, 1, 12},
    {"USER_2", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,USER_DATE,FIELD01,FIELD02,FIELD03,FIELD04,FIELD05,FIELD06,FIELD07,FIELD08,FIELD09,FIELD10,NOTES", 15, 1, 12},
    {"USER_3", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,USER_DATE,FIELD01,FIELD02,FIELD03,FIELD04,FIELD05,FIELD06,FIELD07,FIELD08,FIELD09,FIELD10,NOTES", 15, 1, 12},
    {"USER_4", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,USER_DATE,FIELD01,FIELD02,FIELD03,FIELD04,FIELD05,FIELD06,FIELD07,FIELD08,FIELD09,FIELD10,NOTES", 15, 1, 12},
    {"USER_5", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,USER_DATE,FIELD01,FIELD02,FIELD03,FIELD04,FIELD05,FIELD06,FIELD07,FIELD08,FIELD09,FIELD10,NOTES", 15, 1, 12},
    {"USER_6", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,USER_DATE,FIELD01,FIELD02,FIELD03,FIELD04,FIELD05,FIELD06,FIELD07,FIELD08,FIELD09,FIELD10,NOTES", 15, 1, 12},
    {"USER_7", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,USER_DATE,FIELD01,FIELD02,FIELD03,FIELD04,FIELD05,FIELD06,FIELD07,FIELD08,FIELD09,FIELD10,NOTES", 15, 1, 12},
    {"USER_8", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,USER_DATE,FIELD01,FIELD02,FIELD03,FIELD04,FIELD05,FIELD06,FIELD07,FIELD08,FIELD09,FIELD10,NOTES", 15, 1, 12},
    {"MEDICATIONS", 17, "ID,DT_CREATED,DT_UPDATED,NAME,ADDRESS,CITY,STATE,ZIP,GENDER,BIRTHDAY,BLOOD_TYPE,PHONE,HEIGHT,WEIGHT,INSURANCE,POLICY", 16, 1, 0},
    {"STOCK_401K", 7, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,TYPE,CURRENT_VALUE", 5, 1, 0},
    {"CONTACTS", 20, "ID,DT_CREATED,DT_UPDATED,NAME,COMPANY,BIRTHDAY,ANNIVERSARY,ADDRESS,CITY,STATE,ZIP,PHONE,CELL,EMAIL,EMAIL2,WEBSITE,EMER_NAME,EMER_PHONE,NOTES", 19, 2, 11},
    {"INVENTORY", 16, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,LOCATION,PHOTO,CATEGORY,INIT_COST,REPL_COST,PURCH_DATE,PURCH_FROM,QTY,SERIAL,MAKE,MODEL,NOTES", 15, 2, 10},
    {"JUST_NOTES", 5, "ID,DT_CREATED,DT_UPDATED,DESCRIPTION,NOTES", 4, 3, 3},
};

// Column names in declared order, comma-joined, e.g. "ID,SUB_ID,DT_TRANS,SHARES,PRICE" for
// ZREF_INFO_401K.
QString columnsOf(const QString& table)
{
    QStringList names;
    auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    // A null result set skips the loop, so a failed query gives an empty string and the comparison
    // fails.
    for (; rs && !rs->EOF_(); rs->MoveNext())
        names << rs->Field(QStringLiteral("name")).StringValue();
    return names.join(QLatin1Char(','));
}

} // namespace

// Every test reads a database just made by Create_Database.
class NewDatabase : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
    }
};

// Each entry is traced separately, so a mismatch names its table.
TEST_F(NewDatabase, CategoryTablesMatchTheirDefaults)
{
    for (const CategoryExpectation& e : kCategories) {
        const QString t = QString::fromLatin1(e.table);
        SCOPED_TRACE(e.table);
        EXPECT_EQ(columnsOf(t), QString::fromLatin1(e.columns));
        // Screen rows counted by table name, e.g. 13 for ZDOC_PASSPORT.
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_screens WHERE tablename='%1'").arg(t)),
                  QString::number(e.screen_rows));
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_category_display WHERE tablename='%1'").arg(t)),
                  QString::number(e.list_rows));
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_report WHERE tablename='%1'").arg(t)),
                  QString::number(e.report_rows));
        // The index is named after its table with "01", e.g. CONTACTS01, and must belong to that
        // table.
        const QString index = t + QStringLiteral("01");
        EXPECT_EQ(Value(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type='index' AND name='%1'").arg(index)), t);
    }
    // One registered category per entry, with no extras.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories")), QStringLiteral("33"));
}

// CONTACTS stands for the category tables: ID first and every other column stored as TEXT.
TEST_F(NewDatabase, KeyColumnsAndTypes)
{
    const QStringList contacts = Rows(QStringLiteral("PRAGMA table_info(CONTACTS)"));
    EXPECT_EQ(contacts.first(), QStringLiteral("0|ID|INTEGER|0||1"));
    for (const QString& column : contacts.mid(1))
        EXPECT_EQ(column.section(QLatin1Char('|'), 2, 2), QStringLiteral("TEXT")) << column.toStdString();
    // DOCUMENTS holds only PLACEHOLDER, a TEXT primary key.
    EXPECT_EQ(Rows(QStringLiteral("PRAGMA table_info(DOCUMENTS)")), QStringList{QStringLiteral("0|PLACEHOLDER|TEXT|0||1")});
    // Its index is stored with the column named in lower case.
    EXPECT_EQ(Value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='DOCUMENTS01'")),
              QStringLiteral("CREATE INDEX DOCUMENTS01 ON DOCUMENTS (placeholder)"));
}

// Tables that are no category: version, favourites, the category and descriptor tables, the two
// list tables and the four sub-record tables.
TEST_F(NewDatabase, SystemAndSubRecordTables)
{
    // Each line is "table|columns|indexes", indexes sorted by name; an empty third part means the
    // table has none of its own.
    const QStringList expected = {
        QStringLiteral("ZSYS_DB_VERSION|Version,DT_CREATED,DT_UPDATED|"),
        QStringLiteral("ZSYS_FAVORITES|Table_Name,Record_ID,DISPLAY_ORDER|"),
        QStringLiteral("ZSYS_CATEGORIES|TableName,Description,User_Desc,Active,DISPLAY_ORDER,RPT_LANDSCAPE|USERS01"),
        QStringLiteral("ZSYS_SCREENS|TableName,Field_Name,Field_Type,Field_Label,xpos,ypos,width,inp_type,tab_stop,read_only,list_id|SCREEN01"),
        QStringLiteral("ZSYS_CATEGORY_DISPLAY|TableName,Field_Name,SORT_ORDER,COLUMN_ORDER|CATDISP01"),
        QStringLiteral("ZSYS_REPORT|TableName,Field_Name,SORT_ORDER,COLUMN_ORDER|REPORT01"),
        QStringLiteral("ZSYS_MAILING_LIST|ListName,PC_ID|list01"),
        QStringLiteral("ZSYS_COOKBOOK|ListName,PC_ID|Cook01"),
        QStringLiteral("ZREF_INFO_RX|ID,SUB_ID,DT_STARTED,DT_STOPPED,DESCRIPTION,DOSE,FREQUENCY|RX01,ZREF_INFO_RX01"),
        QStringLiteral("ZREF_INFO_CONTACTS|ID,SUB_ID,NAME,PHONE_1,PHONE_2,RELATION,REC_ORDER,IS_DOCTOR|RX02,ZREF_INFO_CONTACTS01"),
        QStringLiteral("ZREF_INFO_MED_CONDITIONS|ID,SUB_ID,DESCRIPTION,EVENT_DATE,IS_ALLERGY|RX03,ZREF_INFO_MED_CONDITIONS01"),
        QStringLiteral("ZREF_INFO_401K|ID,SUB_ID,DT_TRANS,SHARES,PRICE|STOCK01,STOCK02,ZREF_INFO_401K01"),
    };
    // Indexes do not all follow table+"01": ZREF_INFO_RX has RX01 and ZREF_INFO_RX01,
    // ZREF_INFO_401K three.
    for (const QString& line : expected) {
        const QStringList parts = line.split(QLatin1Char('|'));
        SCOPED_TRACE(parts.at(0).toStdString());
        EXPECT_EQ(columnsOf(parts.at(0)), parts.at(1));
        // SQLite's automatic indexes start with "sqlite_" and are left out.
        const QStringList indexes = Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='%1' "
                                                  "AND name NOT LIKE 'sqlite_%' ORDER BY name").arg(parts.at(0)));
        EXPECT_EQ(indexes.join(QLatin1Char(',')), parts.at(2));
    }
    // A new file has exactly one version row.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM zsys_db_version")), QStringList{QStringLiteral("112|202603041705|202603041705")});
    // A new file has no favourites.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_favorites")), QStringLiteral("0"));
    // Sub-record tables are not registered as categories.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories WHERE tablename LIKE 'ZREF%'")), QStringLiteral("0"));
    // Sub-record columns still have screen rows, in rowid order, each stored as TEXT with its own
    // input type.
    EXPECT_EQ(Rows(QStringLiteral("SELECT field_name||' '||field_type||' '||inp_type FROM zsys_screens "
                                  "WHERE tablename='ZREF_INFO_401K' ORDER BY rowid")),
              (QStringList{QStringLiteral("DT_TRANS TEXT %1").arg(FieldType::Date),
                           QStringLiteral("SHARES TEXT %1").arg(FieldType::Integer),
                           QStringLiteral("PRICE TEXT %1").arg(FieldType::Currency)}));
}

// Layout rows that do not map one to one onto columns: headings, sub-record blocks, columns with
// no screen row, and sort keys that reach only some views.
TEST_F(NewDatabase, LayoutRowsCarryTheirSpecialCases)
{
    // Section headings: a screen row with name and type "*", width 0, no column.
    EXPECT_EQ(Rows(QStringLiteral("SELECT tablename, count(*) FROM zsys_screens WHERE field_name='*' "
                                  "AND field_type='*' AND width=0 AND inp_type=%1 AND read_only='True' "
                                  "GROUP BY tablename ORDER BY tablename")
                       .arg(FieldType::SectionHeading)),
              (QStringList{QStringLiteral("BANK_ACCOUNTS|1"), QStringLiteral("CONTACTS|1"), QStringLiteral("CREDIT_CARDS|1"),
                           QStringLiteral("DOMAINS|2"), QStringLiteral("INSURANCE|2"), QStringLiteral("SOFTWARE|1")}));
    // Sub-record blocks: a screen row but no column.
    EXPECT_EQ(Rows(QStringLiteral("SELECT tablename||' '||field_name FROM zsys_screens WHERE inp_type=%1 ORDER BY 1")
                       .arg(FieldType::SubRecordBlock)),
              (QStringList{QStringLiteral("MEDICATIONS INFO_RX"), QStringLiteral("STOCK_401K INFO_STOCK")}));
    // A column without a screen row.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_screens WHERE tablename='STOCK_401K' AND field_name='CURRENT_VALUE'")),
              QStringLiteral("0"));
    // A sort key without a list column reaches the report only; one with neither reaches nothing.
    EXPECT_EQ(Rows(QStringLiteral("SELECT sort_order||' '||column_order FROM zsys_report WHERE tablename='RECIPES' AND field_name='TITLE'")),
              QStringList{QStringLiteral("1 2")});
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM zsys_category_display WHERE tablename='RECIPES' AND field_name='TITLE'")).isEmpty());
    // One query over both tables: SOFTWARE's DT_EXPIRE has a row in neither.
    EXPECT_TRUE(Rows(QStringLiteral("SELECT * FROM zsys_category_display WHERE tablename='SOFTWARE' AND field_name='DT_EXPIRE' "
                                    "UNION ALL SELECT * FROM zsys_report WHERE tablename='SOFTWARE' AND field_name='DT_EXPIRE'")).isEmpty());
    // A screen row as the builder writes it.
    EXPECT_EQ(Value(QStringLiteral("SELECT * FROM zsys_screens WHERE tablename='MEDICATIONS' AND field_name='BLOOD_TYPE'")),
              QStringLiteral("MEDICATIONS|BLOOD_TYPE|TEXT|Blood Type|846|3|75|6|True|False|8"));
    // A label is built from the column's number, so FIELD10 shows as "Field 10".
    EXPECT_EQ(Value(QStringLiteral("SELECT field_label FROM zsys_screens WHERE tablename='USER_4' AND field_name='FIELD10'")),
              QStringLiteral("Field 10"));
}

// Registration of the categories: orientation, activity, titles and order.
TEST_F(NewDatabase, CategoriesAreRegisteredAndNumberedByTitle)
{
    // Only four categories have their report in portrait; every other has 'TRUE' there.
    EXPECT_EQ(Rows(QStringLiteral("SELECT tablename FROM zsys_categories WHERE rpt_landscape='FALSE' ORDER BY 1")),
              (QStringList{QStringLiteral("JUST_NOTES"), QStringLiteral("MEDICATIONS"), QStringLiteral("RECIPES"),
                           QStringLiteral("STOCK_401K")}));
    // All 33 are active, with the user's title equal to the default.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories WHERE active='TRUE' AND description=user_desc")),
              QStringLiteral("33"));
    const QStringList byOrder = Rows(QStringLiteral("SELECT tablename FROM zsys_categories ORDER BY display_order"));
    // Ties in title are broken by table name, so both lists must match entry for entry.
    const QStringList byTitle = Rows(QStringLiteral("SELECT tablename FROM zsys_categories ORDER BY user_desc, tablename"));
    EXPECT_EQ(byOrder, byTitle);
    // Orders run from 0 to 32, one for each of the 33 categories.
    EXPECT_EQ(Value(QStringLiteral("SELECT min(display_order)||'-'||max(display_order) FROM zsys_categories")),
              QStringLiteral("0-32"));
    // A user category's default title carries its number, e.g. "User Defined #5" for USER_5.
    EXPECT_EQ(Value(QStringLiteral("SELECT description FROM zsys_categories WHERE tablename='USER_5'")),
              QStringLiteral("User Defined #5"));
}
