#include "store/record_list_rows.h"
#include "store/user_fields.h"
#include "support/plain_texts.h"
#include "store_fixture.h"

using namespace modDATABASE;

namespace {

class UserFields : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
    }

    // Each custom field as "name|label|ypos|inp_type|width", then the notes row's ypos.
    QStringList Layout(const QString& table = QStringLiteral("USER_1"))
    {
        QStringList rows = Rows(QStringLiteral("SELECT field_name, field_label, ypos, inp_type, width FROM zsys_screens"
                                               " WHERE field_name LIKE 'FIELD%' AND tablename='")
                                + table + QStringLiteral("' ORDER BY field_name"));
        rows << Value(QStringLiteral("SELECT ypos FROM zsys_screens WHERE field_name='NOTES' AND tablename='") + table
                      + QStringLiteral("'"));
        return rows;
    }

    static QStringList Defaults()
    {
        QStringList rows;
        for (int n = 1; n <= 10; ++n)
            rows << QStringLiteral("FIELD%1|Field %2|%3|0|810").arg(n, 2, 10, QLatin1Char('0')).arg(n).arg(n + 2);
        rows << QStringLiteral("13");
        return rows;
    }
};

// Used fields take consecutive rows from 3; a field out of use stands on
// the row of the next used field, the notes row right after the last.
TEST_F(UserFields, DoneNumbersTheRowsOfTheUsedFields)
{
    struct Case
    {
        const char* name;
        QStringList labels;
        QVector<int> rows;
        int notes;
    };
    const QStringList all = Texts({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    const QVector<Case> cases{
        {"no labels", QStringList(10, QString()), QVector<int>(10, 3), 3},
        {"rows 2 and 5", Texts({"", "Two", "  ", "*", "Five", "", "", "", "", ""}), {3, 3, 4, 4, 4, 5, 5, 5, 5, 5}, 5},
        {"all ten", all, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User_Fields fields;
        for (int i = 0; i < 10; ++i)
            fields[i] = {c.labels[i], 0};
        ASSERT_TRUE(Write_User_Fields(QStringLiteral("USER_1"), fields));
        QStringList expected;
        for (int i = 0; i < 10; ++i) {
            const QString label = c.labels[i].trimmed();
            expected << QStringLiteral("FIELD%1|%2|%3|0|810")
                            .arg(i + 1, 2, 10, QLatin1Char('0'))
                            .arg(label.isEmpty() ? QStringLiteral("*") : label)
                            .arg(c.rows[i]);
        }
        expected << QString::number(c.notes);
        EXPECT_EQ(Layout(), expected);
    }
    EXPECT_EQ(Layout(QStringLiteral("USER_2")), Defaults());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Every type is stored with its width and read back as the same row; a
// field without a chosen type keeps the stored one; labels keep their
// apostrophes through the stored backquotes, "*" reads back as empty.
TEST_F(UserFields, TypesAndLabelsRoundTrip)
{
    for (int type = 0; type < int(kUserFieldTypes.size()); ++type) {
        SCOPED_TRACE(kUserFieldTypes[type].text);
        User_Fields fields;
        fields[0] = {QStringLiteral(" Owner's name "), type};
        fields[1] = {QStringLiteral("Kept"), -1};
        fields[2] = {QStringLiteral("*"), type};
        ASSERT_TRUE(Write_User_Fields(QStringLiteral("USER_3"), fields));
        const QStringList rows = Layout(QStringLiteral("USER_3"));
        EXPECT_EQ(rows[0], QStringLiteral("FIELD01|Owner`s name|3|%1|%2")
                               .arg(kUserFieldTypes[type].inp_type)
                               .arg(kUserFieldTypes[type].width));
        EXPECT_EQ(rows[1], QStringLiteral("FIELD02|Kept|4|0|810"));

        User_Fields read;
        ASSERT_TRUE(Read_User_Fields(QStringLiteral("USER_3"), read));
        EXPECT_EQ(read[0].label, QStringLiteral("Owner's name"));
        EXPECT_EQ(read[0].type_row, type);
        EXPECT_EQ(read[1].type_row, 0);
        EXPECT_EQ(read[2].label, QString());
        EXPECT_EQ(read[2].type_row, type);
    }
    Run(QStringLiteral("UPDATE zsys_screens SET inp_type=6 WHERE field_name='FIELD04' AND tablename='USER_3'"));
    Run(QStringLiteral("DELETE FROM zsys_screens WHERE field_name='FIELD05' AND tablename='USER_3'"));
    User_Fields read;
    ASSERT_TRUE(Read_User_Fields(QStringLiteral("USER_3"), read));
    EXPECT_EQ(read[3].type_row, -1);
    EXPECT_EQ(read[4].label, QString());
    EXPECT_EQ(read[4].type_row, -1);
}

// A custom field out of use has no column in the record list nor in the
// printed list and sheet; the fields in use keep theirs.
TEST_F(UserFields, FieldsOutOfUseHaveNoListColumns)
{
    User_Fields fields;
    fields[0] = {QStringLiteral("Colour"), 0};
    fields[1] = {QStringLiteral("*"), 0};
    fields[2] = {QStringLiteral("Size"), 0};
    ASSERT_TRUE(Write_User_Fields(QStringLiteral("USER_1"), fields));
    Run(QStringLiteral("INSERT INTO zsys_category_display VALUES('USER_1','FIELD02',0,2),('USER_1','FIELD03',0,3)"));
    const auto headings = [](const QVector<List_Column>& columns) {
        QStringList found;
        for (const List_Column& column : columns)
            found << column.field_name + QLatin1Char('|') + column.heading;
        return found;
    };

    QVector<List_Column> columns;
    ASSERT_TRUE(Read_List_Columns(QStringLiteral("USER_1"), columns));
    EXPECT_EQ(headings(columns), Texts({"DESCRIPTION|Description", "FIELD03|Size"}));
    ASSERT_TRUE(Read_Report_Columns(QStringLiteral("USER_1"), columns));
    EXPECT_EQ(headings(columns), Texts({"DESCRIPTION|Description", "USER_DATE|Date", "FIELD01|Colour", "FIELD03|Size"}));
}

// A refused statement shows the error and leaves every row as it was, for
// Done and Reset alike; Reset otherwise writes the defaults back.
TEST_F(UserFields, WritesAreAllOrNothing)
{
    User_Fields fields;
    for (int i = 0; i < 10; ++i)
        fields[i] = {QStringLiteral("L%1").arg(i), 4};
    ASSERT_TRUE(Write_User_Fields(QStringLiteral("USER_1"), fields));
    const QStringList written = Layout();

    Run(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON zsys_screens WHEN NEW.field_name='NOTES'"
                       " BEGIN SELECT RAISE(ABORT,'refused'); END"));
    fields[0] = {QStringLiteral("Changed"), 2};
    EXPECT_FALSE(Write_User_Fields(QStringLiteral("USER_1"), fields));
    EXPECT_FALSE(Reset_User_Fields(QStringLiteral("USER_1")));
    EXPECT_EQ(Layout(), written);
    ASSERT_EQ(messages.Messages().size(), 2);
    EXPECT_TRUE(messages.Saw(QStringLiteral("refused")));

    Run(QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(Reset_User_Fields(QStringLiteral("USER_1")));
    EXPECT_EQ(Layout(), Defaults());
}

} // namespace
