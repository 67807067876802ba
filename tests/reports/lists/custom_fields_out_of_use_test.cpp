#include "reports/lists/list_reports.h"

#include "list_report_fixture.h"
#include "store/user_fields.h"

#include <functional>

namespace {

// A user category with Colour and Size in use; the field between them and
// the rest are out of use, though the record still holds a value in one.
class CustomFieldsOutOfUseTest : public ListReportTest
{
protected:
    void SetUp() override
    {
        ListReportTest::SetUp();
        modDATABASE::User_Fields fields;
        fields[0] = {QStringLiteral("Colour"), 0};
        fields[1] = {QStringLiteral("*"), 0};
        fields[2] = {QStringLiteral("Size"), 0};
        ASSERT_TRUE(modDATABASE::Write_User_Fields(QStringLiteral("USER_1"), fields));
        Module1::Set_Current_Table({QStringLiteral("USER_1"), QStringLiteral("User Defined #1")});
        Insert(QStringLiteral("USER_1"),
               {QStringLiteral("ID"), QStringLiteral("DESCRIPTION"), QStringLiteral("FIELD01"), QStringLiteral("FIELD02"),
                QStringLiteral("FIELD03")},
               {QStringLiteral("4"), QStringLiteral("Garden chair"), QStringLiteral("Green"),
                QStringLiteral("hidden leftover"), QStringLiteral("Large")});
    }
};

} // namespace

// The column list and the single sheet print the fields in use under their
// labels and nothing of a field out of use: no "*" column or line.
TEST_F(CustomFieldsOutOfUseTest, PrintNeitherAColumnNorALine)
{
    const struct
    {
        const char* name;
        std::function<void()> print;
    } cases[] = {
        {"user_fields_column_list", [] { modREPORTS::PRINT_Generic_Report(); }},
        {"user_fields_record_sheet", [] { modREPORTS::PRINT_Generic_Report_Single(4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Printout());
        c.print();
        ASSERT_TRUE(Printed());
        Keep(QString::fromLatin1(c.name));
        const QString text = Pdf::Text(Printout());
        for (const char* shown : {"Description", "Colour", "Size", "Garden chair", "Green", "Large"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown;
        EXPECT_FALSE(text.contains(QLatin1Char('*')));
        EXPECT_FALSE(text.contains(QStringLiteral("leftover")));
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}
