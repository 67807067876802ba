/*
 * Checks the record writer against a new database: updates and inserts of whole records,
 * sub-record rows and their next ids. Each call returns a Write_Result whose status, code, message
 * and statement the caller reads; failures open no box until the caller passes the result to
 * Show_Write_Error. A large loop compares what bound values store with what a SQL literal of the
 * same display text stores, under both separator settings, in a table and column whose names need
 * quoting.
 */
#include "store_fixture.h"

#include "fields/awkward_texts.h"
#include "fields/every_field_type.h"
#include "fields/field_settings.h"

#include "fields/sql_literals.h"
#include "store/record_writer.h"

using namespace modDATABASE;
using Status = Write_Result::Status;

class RecordWriter : public StoreTest
{
protected:
    // Each test starts from the tables Create_Database makes.
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
    }
};

// An update that finds no row fails, a refused statement comes back with
// the database's word on it, and neither opens a box: the caller shows it,
// in the box the store's own statements show.
TEST_F(RecordWriter, FailuresComeBackToTheCallerUnshown)
{
    // Record 3 exists, so updates of 3 find a row and updates of 4 do not.
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES(3, 'kept')"));
    const Column_Values description{{QStringLiteral("DESCRIPTION"), StoredValue::FromText(QStringLiteral("new"))}};

    // An update of a missing id reports No_Row rather than succeeding with nothing changed.
    EXPECT_EQ(Update_Record(QStringLiteral("BANK_ACCOUNTS"), 4, description).status, Status::No_Row);
    EXPECT_TRUE(Update_Record(QStringLiteral("BANK_ACCOUNTS"), 3, description).Ok());

    // Every insert into BANK_ACCOUNTS is refused from here on.
    Run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON BANK_ACCOUNTS BEGIN SELECT RAISE(ABORT,'no'); END"));
    const Write_Result refused = Insert_Record(QStringLiteral("BANK_ACCOUNTS"), 5, description);
    EXPECT_EQ(refused.status, Status::Failed);
    // The code and message are the database's own, the message being the text given to RAISE.
    EXPECT_EQ(refused.code, 19);
    EXPECT_EQ(refused.message, QStringLiteral("no"));
    // The statement uses placeholders; the table and the given column are double-quoted while ID
    // is not.
    EXPECT_EQ(refused.statement, QStringLiteral("INSERT INTO \"BANK_ACCOUNTS\" (ID,\"DESCRIPTION\") VALUES(?,?)"));
    EXPECT_TRUE(messages.Messages().isEmpty());
    // Only the update of record 3 took effect; record 5 was never inserted.
    EXPECT_EQ(Rows(QStringLiteral("SELECT id, description FROM BANK_ACCOUNTS")), QStringList{QStringLiteral("3|new")});

    // The same result shown later gives one box whose text DB_Error_Text builds from the code,
    // message and statement.
    Show_Write_Error(refused);
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages().first().flags, 16);
    EXPECT_EQ(messages.Messages().first().text, DB_Error_Text(19, QStringLiteral("no"), refused.statement));

    // With the connection flag cleared, a write reports Not_Connected.
    modDATABASE::DB_IS_CONNECTED = false;
    EXPECT_EQ(Delete_Sub_Row(QStringLiteral("ZREF_INFO_RX"), 1001, 3).status, Status::Not_Connected);
}

// The ids a new record and a new sub-record row get: one past the highest,
// a category from 1 and sub-record rows from 1001.
TEST_F(RecordWriter, NextIds)
{
    // Empty tables: a record starts at 1 and a sub-record row at 1001.
    EXPECT_EQ(Next_Record_ID(QStringLiteral("BANK_ACCOUNTS")).id, 1);
    EXPECT_EQ(Next_Sub_Row_ID(QStringLiteral("ZREF_INFO_RX")).id, 1001);
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(7),(41)"));
    Run(QStringLiteral("INSERT INTO ZREF_INFO_RX (ID, SUB_ID) VALUES(12, 7)"));
    // One past the highest id: 41 gives 42.
    EXPECT_EQ(Next_Record_ID(QStringLiteral("BANK_ACCOUNTS")).id, 42);
    // The sub-record table already holds id 12, yet the next id stays 1001, since 12 + 1 is below
    // the floor.
    EXPECT_EQ(Next_Sub_Row_ID(QStringLiteral("ZREF_INFO_RX")).id, 1001);

    const Column_Values aspirin{{QStringLiteral("DESCRIPTION"), StoredValue::FromText(QStringLiteral("Aspirin"))}};
    EXPECT_EQ(Insert_Sub_Row(QStringLiteral("ZREF_INFO_RX"), 41, aspirin).id, 1001);
    Run(QStringLiteral("INSERT INTO ZREF_INFO_RX (ID, SUB_ID) VALUES(5000000000, 7)"));
    // Ids beyond 32 bits keep counting: 5000000000 gives 5000000001.
    EXPECT_EQ(Insert_Sub_Row(QStringLiteral("ZREF_INFO_RX"), 41, aspirin).id, 5000000001);
    EXPECT_EQ(Rows(QStringLiteral("SELECT id, sub_id, description FROM ZREF_INFO_RX WHERE sub_id=41 ORDER BY id")),
              (QStringList{QStringLiteral("1001|41|Aspirin"), QStringLiteral("5000000001|41|Aspirin")}));
}

// A record inserted or updated from bound values holds what the literal of
// the same display text stores, in type and bytes. The table's and column's
// names are quoted whatever they hold.
TEST_F(RecordWriter, BoundValuesStoreWhatTheLiteralStores)
{
    // The table name holds a space and double quotes, and the column name a comma and quotes, so
    // both must be quoted with inner quotes doubled, as the CREATE below does.
    const QString table = QStringLiteral("Written \"rows\"");
    const QString loose = QStringLiteral("LOOSE, \"typeless\"");
    Run(QStringLiteral("CREATE TABLE \"Written \"\"rows\"\"\" (ID INTEGER PRIMARY KEY, VALUE TEXT, "
                       "\"LOOSE, \"\"typeless\"\"\")"));
    // Type and SQLite's quoted form of each column, e.g. "integer 5" against "text '5'", so type
    // and exact bytes are both compared.
    const QString held = QStringLiteral("SELECT typeof(VALUE)||' '||quote(VALUE)||' '||typeof(\"LOOSE, \"\"typeless\"\"\")"
                                        "||' '||quote(\"LOOSE, \"\"typeless\"\"\") FROM \"Written \"\"rows\"\"\" "
                                        "WHERE ID=%1");
    const QStringList texts = Awkward_Texts();
    Transaction group;
    // Comma for thousands with a dot for decimals, then the reverse.
    for (const auto& [thousand, decimal] : {std::pair{",", "."}, std::pair{".", ","}}) {
        FieldSettings settings{QLatin1String(thousand), QLatin1String(decimal)};
        for (FieldType::Code code : kEveryFieldType) {
            for (const QString& text : texts) {
                // Emptied each time so ids 1, 2 and 3 are free again.
                Run(QStringLiteral("DELETE FROM \"Written \"\"rows\"\"\""));
                // Row 1 is written from the literal text, and is the reference for rows 2 and 3.
                const QString literal = Module1::OUTPUT_TEXT(text, code);
                Run(QStringLiteral("INSERT INTO \"Written \"\"rows\"\"\" VALUES (1, %1, %1)").arg(literal));
                const StoredValue bound = Module1::OUTPUT_VALUE(text, code);
                const Column_Values values{{QStringLiteral("VALUE"), bound}, {loose, bound}};
                // Row 2 is inserted with the bound values, row 3 inserted empty and then updated,
                // so both write paths are compared.
                ASSERT_TRUE(Insert_Record(table, 2, values).Ok());
                ASSERT_TRUE(Insert_Record(table, 3, {}).Ok());
                ASSERT_TRUE(Update_Record(table, 3, values).Ok());
                // Rows 2 and 3 must read exactly as row 1 does.
                const QString expected = Value(held.arg(1));
                EXPECT_EQ(Value(held.arg(2)), expected) << code << " " << text.toStdString() << " with " << decimal;
                EXPECT_EQ(Value(held.arg(3)), expected) << code << " " << text.toStdString() << " with " << decimal;
            }
        }
    }
    // None of these writes opened a box.
    EXPECT_TRUE(messages.Messages().isEmpty());
}
