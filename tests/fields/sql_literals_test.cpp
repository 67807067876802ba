#include "fields/every_field_type.h"
#include "fields/field_settings.h"

#include "fields/field_types.h"
#include "fields/sql_literals.h"
#include "fields/rtf_reader.h"
#include "store/SQLiteDatabase.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

using namespace Module1;

namespace {

// A real database with one record table and a table that must never change.
class LiteralDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.DatabaseFile = m_dir.filePath(QStringLiteral("literals.db"));
        ASSERT_TRUE(m_db.CreateDatabaseFile()) << m_db.ErrorMessage().toStdString();
        ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("CREATE TABLE RECORDS (ID INTEGER PRIMARY KEY, VALUE TEXT)")));
        ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("CREATE TABLE KEEP (NAME TEXT)")));
        ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("INSERT INTO KEEP VALUES ('kept')")));
    }

    // Runs the statement the way a careless runner would, every statement
    // of the text in turn, so a literal that ends early would show.
    bool ExecuteAll(const QString& sql)
    {
        return sqlite3_exec(m_db.Handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    QString Query(const QString& sql)
    {
        auto rs = m_db.SQLSelect(sql);
        return rs && !rs->EOF_() ? rs->IdxField(0).StringValue() : QStringLiteral("<none>");
    }

    // Display text -> literal -> stored value.
    QString Store(const QString& display, FieldType::Code code)
    {
        EXPECT_TRUE(ExecuteAll(QStringLiteral("DELETE FROM RECORDS")));
        const QString literal = OUTPUT_TEXT(display, code);
        EXPECT_TRUE(ExecuteAll(QStringLiteral("INSERT INTO RECORDS (ID, VALUE) VALUES (1, ") + literal + QStringLiteral(")")))
            << literal.toStdString();
        return Query(QStringLiteral("SELECT VALUE FROM RECORDS WHERE ID=1"));
    }

    QTemporaryDir m_dir;
    SQLiteDatabase m_db;
};

} // namespace

TEST(DisplayToLiteral, EveryFieldType)
{
    FieldSettings settings;
    const struct
    {
        FieldType::Code code;
        const char* display;
        const char* literal;
    } cases[] = {
        {FieldType::Text, " it's ", "'it`s'"},
        {FieldType::Telephone, "(555) 123-4567", "'(555) 123-4567'"},
        {FieldType::Email, "o'brien@x.com", "'o`brien@x.com'"},
        {FieldType::PersonName, "mary jo o'neil", "'Mary Jo O`Neil'"},
        {FieldType::Date, "1/5/10", "'20100105'"},
        {FieldType::Date, "03/2024", "'20240300'"},
        {FieldType::Date, "someday", "'someday'"},
        {FieldType::DateTime, "Mar 05,2024 01:45pm", "'202403051345'"},
        {FieldType::DateTime, "Mar 2024 01:45pm", "'202403001345'"},
        {FieldType::DateTime, "03/05/2024", "'202403050000'"},
        {FieldType::DateTime, "03/05/2024 12:30am", "'202403050030'"},
        {FieldType::DateTime, "02:30pm", "'02:30pm'"},
        {FieldType::Time, "12:30am", "'0030'"},
        {FieldType::Time, "12:30pm", "'1230'"},
        {FieldType::Time, "01:05PM", "'1305'"},
        {FieldType::Time, "late", "'0000'"},
        {FieldType::Duration, "13:45", "'1345'"},
        {FieldType::Duration, "100:00", "'10000'"},
        {FieldType::Integer, "1,234", "1234"},
        {FieldType::Decimal, "1,234.50", "1234.50"},
        {FieldType::Currency, "-$1,234.50", "-1234.50"},
        {FieldType::Currency, "€12", "12"},
        {FieldType::ZipCode, "01234-5678", "'012345678'"},
        {FieldType::StarRating, "4", "4"},
        {kUnknownFieldType, "x", "'x'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OUTPUT_TEXT(QString::fromUtf8(c.display), c.code), QString::fromUtf8(c.literal)) << c.code << " " << c.display;
    for (FieldType::Code code : kEveryFieldType)
        EXPECT_EQ(OUTPUT_TEXT(QStringLiteral("   "), code), QStringLiteral("NULL")) << code;
}

TEST(DisplayToLiteral, PersonNamesFollowTheNameOrder)
{
    FieldSettings settings;
    modOPTIONS::optionLASTNAME_FIRST = true;
    EXPECT_EQ(OUTPUT_TEXT(QStringLiteral("ann lee"), FieldType::PersonName), QStringLiteral("'Lee, Ann'"));
}

TEST(DisplayToLiteral, CommaDecimalLocaleStoresThePeriod)
{
    FieldSettings settings(QStringLiteral("."), QStringLiteral(","));
    EXPECT_EQ(OUTPUT_TEXT(QStringLiteral("-€1.234,50"), FieldType::Currency), QStringLiteral("-1234.50"));
    EXPECT_EQ(OUTPUT_TEXT(QStringLiteral("12,5"), FieldType::Decimal), QStringLiteral("12.5"));
}

TEST(DisplayToLiteral, StoredDate)
{
    EXPECT_EQ(OUTPUT_DATE(QStringLiteral("1/5/10")), QStringLiteral("20100105"));
    EXPECT_EQ(OUTPUT_DATE(QStringLiteral("March 2010")), QStringLiteral("20100300"));
    EXPECT_EQ(OUTPUT_DATE(QStringLiteral("not yet")), QStringLiteral("not yet"));
}

// stored -> display -> literal -> stored -> display, in three date formats.
TEST_F(LiteralDatabase, DisplayStoredAndShownAgainForEveryCode)
{
    FieldSettings settings;
    using namespace FieldType;
    const struct
    {
        FieldType::Code code;
        const char* stored;
    } cases[] = {
        {Text, "it`s mine"},       {Telephone, "(555) 123-4567"}, {Date, "20240305"},
        {Date, "20240300"},        {Integer, "1234"},             {Decimal, "1234.5"},
        {Decimal, "-0.75"},        {Password, "pa`ss"},           {Popup, "Checking"},
        {WebLink, "www.x.com"},    {Email, "ann@x.com"},          {DateTime, "202403051345"},
        {DateTime, "202403050030"}, {DateTime, "202403051215"},   {DateTime, "202403001345"},
        {Currency, "-1234.5"},     {PersonName, "Ann O`Neil"},    {Time, "1230"},
        {Time, "0030"},            {Time, "1305"},                {ZipCode, "012345678"},
        {ZipCode, "01234"},        {StarRating, "4"},             {Duration, "1345"},
        {Duration, "10000"},
    };
    for (int format : {0, 1, 4}) {
        modOPTIONS::optionDATEFMT = format;
        for (const auto& c : cases) {
            const QString display = INPUT_TEXT(QLatin1String(c.stored), c.code);
            const QString stored = Store(display, c.code);
            EXPECT_EQ(stored, QLatin1String(c.stored)) << c.code << " " << display.toStdString();
            EXPECT_EQ(INPUT_TEXT(stored, c.code), display) << c.code << " " << display.toStdString();
        }
    }
}

TEST_F(LiteralDatabase, HostileTextChangesNoStatement)
{
    FieldSettings settings;
    const char* hostile[] = {
        "'",
        "x'); DROP TABLE KEEP; --",
        "') OR 1=1",
        "1; DELETE FROM KEEP",
        "1 -- comment",
        "-- 5",
        "5); INSERT INTO KEEP VALUES ('x'",
        "12:30'); DROP TABLE KEEP; --pm",
        "1/5/2010'); DROP TABLE KEEP; --",
        "ann' || (SELECT NAME FROM KEEP) || '",
        "\"; DELETE FROM KEEP; \"",
        "x\\'; DELETE FROM KEEP; --",
    };
    const QString schema = Query(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master"));
    for (FieldType::Code code : kEveryFieldType) {
        for (const char* text : hostile) {
            ASSERT_TRUE(ExecuteAll(QStringLiteral("DELETE FROM RECORDS")));
            const QString literal = OUTPUT_TEXT(QString::fromUtf8(text), code);
            const QString insert = QStringLiteral("INSERT INTO RECORDS (ID, VALUE) VALUES (1, ") + literal + QStringLiteral(")");
            EXPECT_TRUE(ExecuteAll(insert)) << insert.toStdString();
            const QString update = QStringLiteral("UPDATE RECORDS SET VALUE=") + literal + QStringLiteral(" WHERE ID=1");
            EXPECT_TRUE(ExecuteAll(update)) << update.toStdString();
            EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM RECORDS")), QStringLiteral("1")) << insert.toStdString();
            EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(NAME) FROM KEEP")), QStringLiteral("kept")) << insert.toStdString();
            EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")), schema);
        }
    }
}

TEST(StoredNote, StyledAndPlainTextBecomeBase64Rtf)
{
    QTextDocument styled;
    QTextCursor cursor(&styled);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Café"), bold);

    const QString stored = OUTPUT_NOTE(styled);
    EXPECT_FALSE(stored.contains(QLatin1Char('\n')));
    QTextDocument back;
    Rtf::Read(INPUT_NOTE(stored), back);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Café"));
    EXPECT_TRUE(back.begin().begin().fragment().charFormat().font().bold());

    const QString plain = OUTPUT_NOTE(QStringLiteral("first line\nsecond {line}"));
    EXPECT_TRUE(Rtf::Is_Rtf(INPUT_NOTE(plain)));
    EXPECT_EQ(Rtf::Plain_Text(INPUT_NOTE(plain)), QStringLiteral("first line\nsecond {line}"));
}
