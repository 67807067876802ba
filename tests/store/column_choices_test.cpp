/*
 * Tests the column and sort choosers over the two configuration tables, zsys_category_display and
 * zsys_report. They use a made-up PETS category whose layout rows go into zsys_screens and whose
 * positions are seeded in both tables. Each position row holds a field's sort_order and
 * column_order: a positive column_order makes it a column, a positive sort_order a sort key, and a
 * negative sort_order a descending-only sort. The tests read what is offered and chosen, the
 * labels, the accepted table names and the limits. They then rewrite positions with Write_Choices,
 * checking the stored rows, the rollback when any statement fails, and the empty results when not
 * connected.
 */
#include "store_fixture.h"

#include "store/column_choices.h"

using namespace modDATABASE;

namespace {

const QString kDisplay = QStringLiteral("zsys_category_display");
const QString kReport = QStringLiteral("zsys_report");

// A category of its own: plain fields, fields no list offers, and
// positions of both kinds in both configuration tables.
class ColumnChoices : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        // name, type, label, input type
        for (const char* row : {"'B_FIELD','TEXT','B label',0", "'A_FIELD','TEXT','A label',0",
                                "'C_FIELD','DATE','C label',2", "'NOTES','TEXT','Notes',7", "'MEMO','TEXT','Memo',16",
                                "'HIDDEN','TEXT','*',0", "'DT_CREATED','DATE','Created',2",
                                "'D_FIELD','TEXT','D label',0"}) {
            const QStringList v = QString::fromLatin1(row).split(QLatin1Char(','));
            Run(QStringLiteral("INSERT INTO zsys_screens VALUES('PETS',%1,%2,%3,10,10,100,%4,'True','False',-1)")
                    .arg(v[0], v[1], v[2], v[3]));
        }
        // Any PETS positions are cleared first, so only the four rows seeded below exist.
        Run(QStringLiteral("DELETE FROM zsys_category_display WHERE tablename='PETS'"));
        Run(QStringLiteral("DELETE FROM zsys_report WHERE tablename='PETS'"));
        // C is a column and sorts first; D sorts descending only.
        Run(QStringLiteral("INSERT INTO zsys_category_display VALUES('PETS','C_FIELD',1,1)"));
        Run(QStringLiteral("INSERT INTO zsys_category_display VALUES('PETS','B_FIELD',0,2)"));
        Run(QStringLiteral("INSERT INTO zsys_category_display VALUES('PETS','D_FIELD',-2,0)"));
        Run(QStringLiteral("INSERT INTO zsys_report VALUES('PETS','A_FIELD',0,1)"));
    }

    // Keeps only the field names, in the order the query returned them, so tests compare order as
    // well as content.
    static QStringList Names(const QVector<Choice_Row>& rows)
    {
        QStringList names;
        for (const Choice_Row& row : rows)
            names << row.field_name;
        return names;
    }

    // Gives one "name|sort|column" string per row of the given table, sorted by name and then the
    // two positions, e.g. "C_FIELD|1|1".
    QStringList Positions(const QString& source)
    {
        return Rows(QStringLiteral("SELECT field_name,sort_order,column_order FROM %1 WHERE tablename='PETS'"
                                   " ORDER BY field_name,sort_order,column_order")
                        .arg(source));
    }
};

// B and C are already columns, so only A and D are offered, sorted by name. D sorts but is not a
// column. NOTES, MEMO, HIDDEN (label "*") and DT_CREATED are never offered as columns.
TEST_F(ColumnChoices, ColumnsOfferPlainUnshownFieldsByName)
{
    EXPECT_EQ(Names(Available_Fields(Choice::Columns, kDisplay, QStringLiteral("PETS"))),
              (QStringList{QStringLiteral("A_FIELD"), QStringLiteral("D_FIELD")}));
    // The chosen columns come in column_order: C at 1, then B at 2.
    EXPECT_EQ(Names(Chosen_Fields(Choice::Columns, kDisplay, QStringLiteral("PETS"))),
              (QStringList{QStringLiteral("C_FIELD"), QStringLiteral("B_FIELD")}));
    // The report has its own columns.
    EXPECT_EQ(Names(Available_Fields(Choice::Columns, kReport, QStringLiteral("PETS"))),
              (QStringList{QStringLiteral("B_FIELD"), QStringLiteral("C_FIELD"), QStringLiteral("D_FIELD")}));
}

// Notes fields sort, so the sort chooser offers them, in layout order; a
// field sorted only descending is offered again.
TEST_F(ColumnChoices, SortOffersNotesAndDescendingFieldsInLayoutOrder)
{
    // C already sorts first, so it is left out. MEMO is offered while NOTES, HIDDEN and DT_CREATED
    // are not. D, which has only a negative sort position, is offered again.
    EXPECT_EQ(Names(Available_Fields(Choice::Sort, kDisplay, QStringLiteral("PETS"))),
              (QStringList{QStringLiteral("B_FIELD"), QStringLiteral("A_FIELD"), QStringLiteral("MEMO"),
                           QStringLiteral("D_FIELD")}));
    EXPECT_EQ(Names(Chosen_Fields(Choice::Sort, kDisplay, QStringLiteral("PETS"))), QStringList{QStringLiteral("C_FIELD")});
}

// One label case: chooser, table, field name, layout label, and the text expected back.
struct TextCase
{
    Choice choice;
    const char* table;
    const char* name;
    const char* label;
    const char* shown;
};

class ChoiceTexts : public ::testing::TestWithParam<TextCase>
{};

TEST_P(ChoiceTexts, FieldsReadAsWords)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(Choice_Text(c.choice, QString::fromLatin1(c.table), QString::fromLatin1(c.name),
                          QString::fromLatin1(c.label)),
              QString::fromLatin1(c.shown));
}

// A built-in table reads its field name as words and ignores the label ("Bank Name"). On a USER_n
// table the Columns chooser uses the label: backquotes become apostrophes, it is trimmed, and
// underscores become spaces in title case. A blank label falls back to the field name ("Field02"),
// lowercase "user_3" still counts, and "*" stays as is. The Sort chooser and the table USERS use
// the field name.
INSTANTIATE_TEST_SUITE_P(
    Rule, ChoiceTexts,
    ::testing::Values(TextCase{Choice::Columns, "BANK_ACCOUNTS", "BANK_NAME", "Bank", "Bank Name"},
                      TextCase{Choice::Sort, "BANK_ACCOUNTS", "BANK_NAME", "Bank", "Bank Name"},
                      TextCase{Choice::Columns, "USER_1", "FIELD01", "  pet`s FAVOURITE_toy ", "Pet's Favourite Toy"},
                      TextCase{Choice::Columns, "user_3", "FIELD02", "   ", "Field02"},
                      TextCase{Choice::Columns, "USER_8", "FIELD10", "*", "*"},
                      TextCase{Choice::Sort, "USER_1", "FIELD01", "Pet name", "Field01"},
                      TextCase{Choice::Columns, "USERS", "FIELD01", "Pet name", "Field01"}));

TEST_F(ColumnChoices, OnlyTheTwoConfigurationTablesPass)
{
    // The name matches regardless of case and comes back in lowercase. Any other table, including
    // another zsys table or a name with statement text, gives a false result.
    EXPECT_EQ(Choice_Table(QStringLiteral("ZSYS_Report")), kReport);
    EXPECT_EQ(Choice_Table(QStringLiteral("zsys_category_DISPLAY")), kDisplay);
    EXPECT_FALSE(Choice_Table(QStringLiteral("zsys_screens")));
    EXPECT_FALSE(Choice_Table(QStringLiteral("zsys_report b; DROP TABLE zsys_screens; --")));
    const QStringList before = Positions(kDisplay);
    // A table that is not a configuration table is refused before any write, and the display
    // positions stay as they were.
    EXPECT_FALSE(Write_Choices(Choice::Columns, QStringLiteral("zsys_screens"), QStringLiteral("PETS"),
                               {QStringLiteral("A_FIELD")}));
    EXPECT_TRUE(Available_Fields(Choice::Columns, QStringLiteral("zsys_screens"), QStringLiteral("PETS")).isEmpty());
    EXPECT_EQ(Positions(kDisplay), before);
}

TEST_F(ColumnChoices, LimitsByChooserAndList)
{
    // Up to 4 display columns and 999 report columns, with 3 sort positions in either table.
    EXPECT_EQ(Choice_Limit(Choice::Columns, kDisplay), 4);
    EXPECT_EQ(Choice_Limit(Choice::Columns, QStringLiteral("ZSYS_REPORT")), 999);
    EXPECT_EQ(Choice_Limit(Choice::Sort, kDisplay), 3);
    EXPECT_EQ(Choice_Limit(Choice::Sort, kReport), 3);
}

// Columns are renumbered; a field that also sorts keeps a separate sort
// row, the descending sort stays, and unused rows of every category go.
TEST_F(ColumnChoices, ColumnsRewriteKeepsEverySortPosition)
{
    // An unused row of another category, which the rewrite must remove.
    Run(QStringLiteral("INSERT INTO zsys_category_display VALUES('OTHER','X',0,0)"));
    ASSERT_TRUE(Write_Choices(Choice::Columns, kDisplay, QStringLiteral("PETS"),
                              {QStringLiteral("A_FIELD"), QStringLiteral("C_FIELD")}));
    // A becomes column 1 and C column 2. C's sort 1 survives as its own row C|1|0. B loses column
    // 2, so its row goes. D's descending row is kept.
    EXPECT_EQ(Positions(kDisplay), (QStringList{QStringLiteral("A_FIELD|0|1"), QStringLiteral("C_FIELD|0|2"),
                                                QStringLiteral("C_FIELD|1|0"), QStringLiteral("D_FIELD|-2|0")}));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_category_display WHERE tablename='OTHER'")),
              QStringLiteral("0"));
    // A rewrite of the display columns leaves the report's positions untouched.
    EXPECT_EQ(Positions(kReport), QStringList{QStringLiteral("A_FIELD|0|1")});
    // column_order is stored as an integer, not text.
    EXPECT_EQ(Value(QStringLiteral("SELECT typeof(column_order) FROM zsys_category_display WHERE field_name='A_FIELD'")),
              QStringLiteral("integer"));
}

// The sort chooser zeroes every sort position, descending ones too, and
// writes the chosen fields ascending.
TEST_F(ColumnChoices, SortRewriteDropsDescendingPositions)
{
    // MEMO gets sort 1 and B sort 2. C's sort is zeroed but its column 1 stays (C|0|1). B keeps
    // column 2 in a separate row, and D's descending row is dropped.
    ASSERT_TRUE(Write_Choices(Choice::Sort, kDisplay, QStringLiteral("PETS"),
                              {QStringLiteral("MEMO"), QStringLiteral("B_FIELD")}));
    EXPECT_EQ(Positions(kDisplay), (QStringList{QStringLiteral("B_FIELD|0|2"), QStringLiteral("B_FIELD|2|0"),
                                                QStringLiteral("C_FIELD|0|1"), QStringLiteral("MEMO|1|0")}));
    EXPECT_EQ(Names(Chosen_Fields(Choice::Sort, kDisplay, QStringLiteral("PETS"))),
              (QStringList{QStringLiteral("MEMO"), QStringLiteral("B_FIELD")}));
}

TEST_F(ColumnChoices, ReportColumnsCarryTheLandscapeFlag)
{
    // The flag is set false first, so a true read afterwards can only come from the write.
    Put_Landscape(QStringLiteral("CONTACTS"), false);
    // The trailing true is the landscape flag stored with the report columns.
    ASSERT_TRUE(Write_Choices(Choice::Columns, kReport, QStringLiteral("CONTACTS"), {QStringLiteral("NAME")}, true));
    EXPECT_TRUE(Get_Landscape(QStringLiteral("CONTACTS")));
    EXPECT_EQ(Rows(QStringLiteral("SELECT field_name FROM zsys_report WHERE tablename='CONTACTS' AND column_order>0")),
              QStringList{QStringLiteral("NAME")});
}

// Names reach the table as values: quotes and statement text are stored
// as they are and harm nothing.
TEST_F(ColumnChoices, HostileNamesAreStoredVerbatim)
{
    const QString hostile = QStringLiteral("X'); DROP TABLE zsys_screens; --");
    // The quote in the table name must also be stored as a value. The check query doubles it to
    // match.
    const QString table = QStringLiteral("PE'TS");
    ASSERT_TRUE(Write_Choices(Choice::Columns, kDisplay, table, {hostile}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT field_name FROM zsys_category_display WHERE tablename='PE''TS'")),
              QStringList{hostile});
    // zsys_screens still exists, so the statement text in the field name never ran.
    EXPECT_TRUE(DB_Table_Exists(QStringLiteral("zsys_screens")));
}

struct FailureCase
{
    const char* name;
    const char* trigger;   // makes one statement of the rewrite fail
};

// Combines the PETS fixture with one failure case per run.
class ChoicesFailure : public ColumnChoices, public ::testing::WithParamInterface<FailureCase>
{};

// A statement refused part-way shows its error, and the category keeps
// every position it had, the landscape flag included.
TEST_P(ChoicesFailure, LeavesTheOldChoices)
{
    // Gives PETS a category row with landscape FALSE, so the landscape step has a row to update
    // and its rollback can be seen.
    Run(QStringLiteral("INSERT INTO zsys_categories (TableName,RPT_LANDSCAPE) VALUES('PETS','FALSE')"));
    // An unused report row, so the clean-up step has something to delete.
    Run(QStringLiteral("INSERT INTO zsys_report VALUES('PETS','D_FIELD',0,0)"));
    // The trigger is installed after the seeding, so only the rewrite meets it.
    Run(QString::fromLatin1(GetParam().trigger));
    const QStringList display = Positions(kDisplay);
    const QStringList report = Positions(kReport);

    // Three columns are written. C is the second insert and D, at column_order 3, the last,
    // matching the trigger cases.
    EXPECT_FALSE(Write_Choices(Choice::Columns, kReport, QStringLiteral("PETS"),
                               {QStringLiteral("B_FIELD"), QStringLiteral("C_FIELD"), QStringLiteral("D_FIELD")}, true));
    EXPECT_TRUE(messages.Saw(QStringLiteral("Database Error"))) << GetParam().name;
    EXPECT_EQ(Positions(kReport), report);
    EXPECT_EQ(Positions(kDisplay), display);
    EXPECT_FALSE(Get_Landscape(QStringLiteral("PETS")));
    // No transaction is left open after the failure, so the rollback has ended it.
    EXPECT_FALSE(DB->InTransaction());
}

// Each case adds a temporary trigger that aborts one step of the rewrite: the zeroing update, the
// C_FIELD insert, the insert at column 3, the delete of unused rows, or the landscape update on
// zsys_categories.
INSTANTIATE_TEST_SUITE_P(
    AtEachStep, ChoicesFailure,
    ::testing::Values(
        FailureCase{"zeroing", "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON zsys_report"
                               " BEGIN SELECT RAISE(ABORT,'refused'); END"},
        FailureCase{"second insert", "CREATE TEMP TRIGGER refuse BEFORE INSERT ON zsys_report"
                                     " WHEN NEW.field_name='C_FIELD' BEGIN SELECT RAISE(ABORT,'refused'); END"},
        FailureCase{"last insert", "CREATE TEMP TRIGGER refuse BEFORE INSERT ON zsys_report"
                                   " WHEN NEW.column_order=3 BEGIN SELECT RAISE(ABORT,'refused'); END"},
        FailureCase{"clean-up", "CREATE TEMP TRIGGER refuse BEFORE DELETE ON zsys_report"
                                " BEGIN SELECT RAISE(ABORT,'refused'); END"},
        FailureCase{"landscape", "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON zsys_categories"
                                 " BEGIN SELECT RAISE(ABORT,'refused'); END"}),
    [](const ::testing::TestParamInfo<FailureCase>& param) {
        // Spaces and hyphens become underscores, since a parameter name in a test name may hold
        // only letters, digits and underscores.
        std::string name = param.param.name;
        for (char& c : name)
            if (c == ' ' || c == '-')
                c = '_';
        return name;
    });

TEST_F(ColumnChoices, NothingWithoutAConnection)
{
    // With the flag cleared, the reads return empty lists and the write returns false.
    modDATABASE::DB_IS_CONNECTED = false;
    EXPECT_TRUE(Available_Fields(Choice::Columns, kDisplay, QStringLiteral("PETS")).isEmpty());
    EXPECT_TRUE(Chosen_Fields(Choice::Sort, kDisplay, QStringLiteral("PETS")).isEmpty());
    EXPECT_FALSE(Write_Choices(Choice::Sort, kDisplay, QStringLiteral("PETS"), {QStringLiteral("A_FIELD")}));
    // The flag is restored before the check so Positions can read the table; the 3 seeded display
    // rows are unchanged.
    modDATABASE::DB_IS_CONNECTED = true;
    EXPECT_EQ(Positions(kDisplay).size(), 3);
}

} // namespace
