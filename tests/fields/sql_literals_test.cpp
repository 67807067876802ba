/*
 * Tests how display text becomes an SQL literal (OUTPUT_TEXT) or a bound value (OUTPUT_VALUE), and
 * how INPUT_TEXT shows stored text again, for each field type. The LiteralDatabase fixture creates
 * a real SQLite file in a temporary folder with a RECORDS table and a KEEP table that nothing may
 * change. Its helpers either splice a literal into the statement text or bind a value, then read
 * the row back, so both paths can be compared down to the stored type and bytes. Each test first
 * makes a FieldSettings, which sets the thousands and decimal separators the conversions use.
 */
#include "fields/awkward_texts.h"
#include "fields/every_field_type.h"
#include "fields/field_settings.h"

#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/sql_literals.h"
#include "fields/rtf_reader.h"
#include "fields/value_validators.h"
#include "store/SQLiteDatabase.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include "store/sqlcipher.h"

using namespace Module1;

namespace {

// A real database with one record table and a table that must never change.
// VALUE has the text type of every category column; LOOSE has no type, so
// it keeps integers, reals and text apart as they arrive.
class LiteralDatabase : public ::testing::Test
{
protected:
    // The database file is placed in m_dir, so it goes away together with the fixture. Each ASSERT
    // stops the test at once if the file or tables cannot be made.
    void SetUp() override
    {
        m_db.DatabaseFile = m_dir.filePath(QStringLiteral("literals.db"));
        ASSERT_TRUE(m_db.CreateDatabaseFile()) << m_db.ErrorMessage().toStdString();
        // Under SQLite's affinity rules, VALUE converts any number it is given to text, while
        // LOOSE, having no declared type, stores each value with the type it arrived as.
        ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("CREATE TABLE RECORDS (ID INTEGER PRIMARY KEY, VALUE TEXT, LOOSE)")));
        ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("CREATE TABLE KEEP (NAME TEXT)")));
        // This one row is what the hostile-text test checks stays "kept".
        ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("INSERT INTO KEEP VALUES ('kept')")));
    }

    // Runs the statement the way a careless runner would, every statement
    // of the text in turn, so a literal that ends early would show.
    bool ExecuteAll(const QString& sql)
    {
        // Unlike a single prepared statement, sqlite3_exec runs every statement in the string. A
        // literal that closed its quote early and appended another statement would therefore run
        // that statement too. No callback is passed, so any rows returned are ignored and only
        // success is reported.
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
        // Clearing the table first leaves row 1 as the only row. The literal is then pasted in and
        // run through ExecuteAll, and it is printed if the insert fails.
        EXPECT_TRUE(ExecuteAll(QStringLiteral("DELETE FROM RECORDS")));
        const QString literal = OUTPUT_TEXT(display, code);
        EXPECT_TRUE(ExecuteAll(QStringLiteral("INSERT INTO RECORDS (ID, VALUE) VALUES (1, ") + literal + QStringLiteral(")")))
            << literal.toStdString();
        return Query(QStringLiteral("SELECT VALUE FROM RECORDS WHERE ID=1"));
    }

    // Display text -> bound value -> stored value.
    QString StoreBound(const QString& display, FieldType::Code code)
    {
        EXPECT_TRUE(m_db.SQLExecute(QStringLiteral("DELETE FROM RECORDS")));
        // The same value goes in through the ?1 parameter, taken from OUTPUT_VALUE rather than
        // OUTPUT_TEXT.
        EXPECT_TRUE(m_db.SQLExecute(QStringLiteral("INSERT INTO RECORDS (ID, VALUE) VALUES (1, ?1)"),
                                    QVector<StoredValue>{OUTPUT_VALUE(display, code)}));
        return Query(QStringLiteral("SELECT VALUE FROM RECORDS WHERE ID=1"));
    }

    // Many rows written one after another: one transaction saves a sync each.
    void BeginBatch() { ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("BEGIN"))); }

    // Row 1 gets the display text through its literal, row 2 through its
    // bound value, each into both columns.
    void StoreBothWays(const QString& display, FieldType::Code code)
    {
        ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("DELETE FROM RECORDS")));
        const QString literal = OUTPUT_TEXT(display, code);
        // The literal fills both columns of row 1, so VALUE shows the text conversion and LOOSE
        // shows whatever type the literal itself produces.
        ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("INSERT INTO RECORDS VALUES (1, ") + literal + QStringLiteral(", ")
                                    + literal + QStringLiteral(")")))
            << literal.toStdString();
        // ?1 is bound once and used for both columns of row 2, which makes row 2 the bound
        // counterpart of row 1.
        ASSERT_TRUE(m_db.SQLExecute(QStringLiteral("INSERT INTO RECORDS VALUES (2, ?1, ?1)"),
                                    QVector<StoredValue>{OUTPUT_VALUE(display, code)}));
    }

    // The type and the exact value (reals to 20 digits) of both columns.
    QString Held(int id)
    {
        return Query(QStringLiteral("SELECT typeof(VALUE)||' '||quote(VALUE)||' '||typeof(LOOSE)||' '||quote(LOOSE) "
                                    "FROM RECORDS WHERE ID=%1")
                         .arg(id));
    }

    // m_dir is declared before m_db, so it is built first and destroyed last, after the database
    // has released its file.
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
        {FieldType::Integer, "1,234", "'1234'"},
        {FieldType::Integer, "012", "'012'"},
        {FieldType::Decimal, "1,234.50", "1234.50"},
        {FieldType::Currency, "-$1,234.50", "-1234.50"},
        {FieldType::Currency, "€12", "12"},
        {FieldType::ZipCode, "01234-5678", "'012345678'"},
        {FieldType::StarRating, "4", "4"},
        {kUnknownFieldType, "x", "'x'"},
        {FieldType::Integer, " , ", "NULL"},
        {FieldType::Decimal, ".", "NULL"},
        {FieldType::Currency, "$", "NULL"},
        {FieldType::Currency, "-€ ,", "NULL"},
        {FieldType::Currency, "$abc", "'abc'"},
    };
    // The cases show that quotes become backquotes and outer blanks are trimmed, and that person
    // names are title-cased. Integers stay quoted text and keep a leading zero, while decimals and
    // currency become bare numbers without grouping or currency sign. A time that cannot be read
    // becomes '0000', and a date-time with only a time is kept as text. Signs and separators alone
    // give NULL, whereas "$abc" loses its sign and becomes the text 'abc'.
    for (const auto& c : cases)
        EXPECT_EQ(OUTPUT_TEXT(QString::fromUtf8(c.display), c.code), QString::fromUtf8(c.literal)) << c.code << " " << c.display;
    // Text made only of blanks becomes NULL for every field type.
    for (FieldType::Code code : kEveryFieldType)
        EXPECT_EQ(OUTPUT_TEXT(QStringLiteral("   "), code), QStringLiteral("NULL")) << code;
}

TEST(DisplayToLiteral, PersonNamesFollowTheNameOrder)
{
    FieldSettings settings;
    // With the last-name-first option set, "ann lee" is title-cased and reordered to 'Lee, Ann'.
    modOPTIONS::optionLASTNAME_FIRST = true;
    EXPECT_EQ(OUTPUT_TEXT(QStringLiteral("ann lee"), FieldType::PersonName), QStringLiteral("'Lee, Ann'"));
}

TEST(DisplayToLiteral, CommaDecimalLocaleStoresThePeriod)
{
    // Here the period groups digits and the comma marks decimals, yet the literal always uses a
    // period. For example, "12,5" gives 12.5.
    FieldSettings settings(QStringLiteral("."), QStringLiteral(","));
    EXPECT_EQ(OUTPUT_TEXT(QStringLiteral("-€1.234,50"), FieldType::Currency), QStringLiteral("-1234.50"));
    EXPECT_EQ(OUTPUT_TEXT(QStringLiteral("12,5"), FieldType::Decimal), QStringLiteral("12.5"));
}

TEST(DisplayToLiteral, StoredDate)
{
    EXPECT_EQ(OUTPUT_DATE(QStringLiteral("1/5/10")), QStringLiteral("20100105"));
    // A month with no day is stored with day 00, and text that is not a date is stored as typed.
    EXPECT_EQ(OUTPUT_DATE(QStringLiteral("March 2010")), QStringLiteral("20100300"));
    EXPECT_EQ(OUTPUT_DATE(QStringLiteral("not yet")), QStringLiteral("not yet"));
}

// stored -> display -> literal -> stored -> display, in three date formats.
TEST_F(LiteralDatabase, DisplayStoredAndShownAgainForEveryCode)
{
    FieldSettings settings;
    // Puts every write of the test in one transaction, so the many small inserts do not each wait
    // for a sync.
    BeginBatch();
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
    // The same cases are run under date formats 0, 1 and 4. The stored form must not depend on the
    // format, while the display may.
    for (int format : {0, 1, 4}) {
        modOPTIONS::optionDATEFMT = format;
        for (const auto& c : cases) {
            // Each stored value is shown, stored again through its literal, and shown a second
            // time. Both the stored text and the display must come back unchanged.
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
    BeginBatch();
    // The schema is captured once so that every pass can check that no table was created, dropped
    // or altered.
    const QString schema = Query(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master"));
    for (FieldType::Code code : kEveryFieldType) {
        for (const char* text : kHostile) {
            ASSERT_TRUE(ExecuteAll(QStringLiteral("DELETE FROM RECORDS")));
            const QString literal = OUTPUT_TEXT(QString::fromUtf8(text), code);
            const QString insert = QStringLiteral("INSERT INTO RECORDS (ID, VALUE) VALUES (1, ") + literal + QStringLiteral(")");
            // The literal is placed both in an INSERT and in an UPDATE and run through ExecuteAll.
            // Every text must still leave exactly one row in RECORDS, leave KEEP holding "kept",
            // and leave the schema as it was.
            EXPECT_TRUE(ExecuteAll(insert)) << insert.toStdString();
            const QString update = QStringLiteral("UPDATE RECORDS SET VALUE=") + literal + QStringLiteral(" WHERE ID=1");
            EXPECT_TRUE(ExecuteAll(update)) << update.toStdString();
            EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM RECORDS")), QStringLiteral("1")) << insert.toStdString();
            EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(NAME) FROM KEEP")), QStringLiteral("kept")) << insert.toStdString();
            EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")), schema);
        }
    }
}

// Record save, import and the editors bind values instead of pasting
// literals: the stored bytes and types must not depend on the way.
TEST_F(LiteralDatabase, BoundValueStoresWhatTheLiteralStores)
{
    const QStringList texts = Awkward_Texts();
    BeginBatch();
    // Each awkward text is run under both separator orders, first comma grouping with a period
    // decimal and then the reverse.
    for (const auto& [thousand, decimal] : {std::pair{",", "."}, std::pair{".", ","}}) {
        FieldSettings settings{QLatin1String(thousand), QLatin1String(decimal)};
        for (FieldType::Code code : kEveryFieldType) {
            for (const QString& text : texts) {
                StoreBothWays(text, code);
                // Row 2 (bound) must match row 1 (literal) in both type and value, in both
                // columns.
                EXPECT_EQ(Held(2), Held(1)) << code << " " << text.toStdString() << " with " << decimal;
            }
        }
    }
}

// Random decimals of every length, the short ones as SQLite reads their
// literals and the long ones as text, must come out the same bound.
TEST_F(LiteralDatabase, BoundNumbersMatchTheirLiteralsDigitForDigit)
{
    FieldSettings settings;
    BeginBatch();
    // A fixed seed makes the 3000 numbers the same on every run, so a failure can be reproduced.
    QRandomGenerator random(20240305);
    auto digits = [&random](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + random.bounded(10));
        return text;
    };
    for (int i = 0; i < 3000; ++i) {
        // About one number in four is negative. bounded(19) gives 0 to 18 integer digits, and two
        // numbers in three also get a fraction of 0 to 18 digits.
        QString number = random.bounded(4) == 0 ? QStringLiteral("-") : QString();
        number += digits(random.bounded(19));
        if (random.bounded(3) != 0)
            number += QLatin1Char('.') + digits(random.bounded(19));
        // Candidates that NumberText::Is_Numeric refuses are skipped, so only real numbers are
        // compared.
        if (!NumberText::Is_Numeric(number))
            continue;
        StoreBothWays(number, FieldType::Decimal);
        // ASSERT stops at the first mismatch, which prints the number that caused it.
        ASSERT_EQ(Held(2), Held(1)) << number.toStdString();
    }
}

// The stored form of an integer is its digits as typed; an amount is the
// number, stored in the very bytes its bare literal always gave.
TEST_F(LiteralDatabase, NumbersComeBackAsTheyWereTyped)
{
    FieldSettings settings;
    BeginBatch();
    // An integer of 400 digits, far more than any integer type holds, must still keep every digit.
    const QString longDigits(400, QLatin1Char('7'));
    const struct
    {
        FieldType::Code code;
        QString typed;
        QString stored;
        QString shown;
    } cases[] = {
        {FieldType::Integer, QStringLiteral("012"), QStringLiteral("012"), QStringLiteral("012")},
        {FieldType::Integer, QStringLiteral("+7"), QStringLiteral("7"), QStringLiteral("7")},
        {FieldType::Integer, QStringLiteral("1,234"), QStringLiteral("1234"), QStringLiteral("1234")},
        {FieldType::Integer, QStringLiteral("12345678901234567890"), QStringLiteral("12345678901234567890"),
         QStringLiteral("12345678901234567890")},
        {FieldType::Integer, longDigits, longDigits, longDigits},
        {FieldType::Decimal, QStringLiteral("1,234.50"), QStringLiteral("1234.5"), QStringLiteral("1,234.50")},
        {FieldType::Decimal, QStringLiteral("0.1"), QStringLiteral("0.1"), QStringLiteral("0.10")},
        {FieldType::Decimal, QStringLiteral("-42"), QStringLiteral("-42"), QStringLiteral("-42.00")},
        {FieldType::Decimal, QStringLiteral("123456789012345"), QStringLiteral("123456789012345"),
         QStringLiteral("123,456,789,012,345.00")},
        {FieldType::Currency, QStringLiteral("€12"), QStringLiteral("12.0"), QStringLiteral("$12.00")},
        {FieldType::Currency, QStringLiteral("$1,234,567,890,123.45"), QStringLiteral("1234567890123.45"),
         QStringLiteral("$1,234,567,890,123.45")},
    };
    for (const auto& c : cases) {
        QString display = c.typed;
        // The validator runs first and rewrites the display text in place. The stored and shown
        // forms below therefore start from what the validator leaves, for example "1,234.50"
        // becoming 1234.50.
        const bool valid = c.code == FieldType::Integer ? IsValidInteger(display)
            : c.code == FieldType::Decimal             ? IsValidFloat(display)
                                                        : isValidCurrency(display);
        ASSERT_TRUE(valid) << c.typed.left(40).toStdString();
        // The literal path and the bound path must store the same text. An integer keeps its
        // digits (012 stays 012, +7 becomes 7), a decimal is stored as a number (1234.5), and
        // "€12" is stored as 12.0.
        EXPECT_EQ(Store(display, c.code), c.stored) << c.typed.left(40).toStdString();
        const QString stored = StoreBound(display, c.code);
        EXPECT_EQ(stored, c.stored) << c.typed.left(40).toStdString();
        // Showing the stored value again applies the field's format: 1234.5 shows as "1,234.50"
        // and 12.0 as "$12.00".
        EXPECT_EQ(INPUT_TEXT(stored, c.code), c.shown) << c.typed.left(40).toStdString();
    }
}

// A number field left with a sign or separators alone is empty: NULL.
TEST_F(LiteralDatabase, SignsAndSeparatorsAloneStoreNull)
{
    FieldSettings settings;
    BeginBatch();
    for (FieldType::Code code : {FieldType::Integer, FieldType::Decimal, FieldType::Currency}) {
        for (const char* text : {"$", "€", ",", ".", "-", "+", "-$ ,"}) {
            StoreBothWays(QString::fromUtf8(text), code);
            // "null NULL null NULL" means both columns are NULL, checked by type and by quote
            // alike.
            EXPECT_EQ(Held(1), QStringLiteral("null NULL null NULL")) << code << " " << text;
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

    // The stored note must be a single line of text, as the check on the next line requires.
    const QString stored = OUTPUT_NOTE(styled);
    EXPECT_FALSE(stored.contains(QLatin1Char('\n')));
    QTextDocument back;
    // INPUT_NOTE turns the stored text back into RTF for Rtf::Read. The text survives, and so does
    // the bold of its first fragment.
    Rtf::Read(INPUT_NOTE(stored), back);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Café"));
    EXPECT_TRUE(back.begin().begin().fragment().charFormat().font().bold());

    // Plain text is stored as RTF as well, and its newline and braces come back unchanged as plain
    // text.
    const QString plain = OUTPUT_NOTE(QStringLiteral("first line\nsecond {line}"));
    EXPECT_TRUE(Rtf::Is_Rtf(INPUT_NOTE(plain)));
    EXPECT_EQ(Rtf::Plain_Text(INPUT_NOTE(plain)), QStringLiteral("first line\nsecond {line}"));
}
