#include "navigation/core/category_records.h"
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"

#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/controls/PageHost.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "navigation/AllWordsSearch.h"
#include "navigation/RecordListView.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AllWordsSearchTest : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        // The record list sorts the contacts by city, last first.
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM ZSYS_CATEGORY_DISPLAY WHERE tablename='CONTACTS'")));
        ASSERT_TRUE(modDATABASE::DB_Execute(
            QStringLiteral("INSERT INTO ZSYS_CATEGORY_DISPLAY VALUES ('CONTACTS','CITY',-1,1)")));
    }

    int Add_Contact(const char* name, const char* city)
    {
        return Add_Record(QStringLiteral("CONTACTS"), Values_Of({{"NAME", name}, {"CITY", city}}));
    }

    classSEARCH_INPUT* box() const { return control<classSEARCH_INPUT>("mySpotlight"); }
    QLineEdit* field() const { return control<QLineEdit>("SRCHText"); }

    QVector<int> shown_in_list;
    // An owner in the main window, as the record list page is.
    Hosted_Page owner{window};
    AllWordsSearch search{owner, [this](int id) {
        shown_in_list << id;
        return control<RecordListView>("lb_SELECT")->Select_Record(id);
    }};
};

TEST_F(AllWordsSearchTest, TheHitsOpenOneAfterAnotherInTheListsOrderAndWrapAround)
{
    const int b = Add_Contact("Bank, Ann", "Boston");
    Add_Contact("Smith", "Denver");
    const int c = Add_Contact("Bankers Club", "Chicago");
    const int a = Add_Contact("Ann Bank", "Austin");
    window->Switch_Panel(Page::Record_List, false);

    search.Search_FOR(QStringLiteral(" bank  "));
    EXPECT_EQ(modSEARCH::search_results, (QVector<int>{c, b, a}));
    EXPECT_EQ(box()->Found(), 3);
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_EQ(Module1::Record_ID[0], c);
    EXPECT_FALSE(Module1::no_switch);

    // Return again searches again and moves on; Control-G moves on alone.
    search.Search_FOR(QStringLiteral(" bank  "));
    EXPECT_EQ(Module1::Record_ID[0], b);
    search.Search_Next();
    EXPECT_EQ(Module1::Record_ID[0], a);
    search.Search_Next();
    EXPECT_EQ(Module1::Record_ID[0], c);
    EXPECT_EQ(shown_in_list, (QVector<int>{c, b, a, c}));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(AllWordsSearchTest, NothingFoundIsToldAndThePageStays)
{
    Add_Contact("Smith", "Denver");
    window->Switch_Panel(Page::Record_List, false);
    messages.Clear();
    search.Search_FOR(QStringLiteral("smith boston"));
    EXPECT_EQ(box()->Found(), 0);
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("NO RECORDS FOUND^The data for 'Personal Contacts' has no records that contain the words specified."));
    EXPECT_EQ(messages.Messages()[0].flags, 16);
}

TEST_F(AllWordsSearchTest, ATextWithoutWordsIsIgnored)
{
    Add_Contact("Smith", "Denver");
    window->Switch_Panel(Page::Record_List, false);
    modSEARCH::search_results = {1};
    for (const QString& text : {QString(), QStringLiteral("    ")}) {
        search.Search_FOR(text);
        EXPECT_TRUE(modSEARCH::search_results.isEmpty());
        EXPECT_EQ(box()->Found(), -1);
    }
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Records deleted behind the search (by an import, say) are dropped as the
// hits are stepped through, and the count follows.
TEST_F(AllWordsSearchTest, AHitWhoseRecordIsGoneIsDroppedOnTheWay)
{
    const int rome = Add_Contact("Lee", "Rome");
    const int paris = Add_Contact("Lee", "Paris");
    const int oslo = Add_Contact("Lee", "Oslo");
    window->Switch_Panel(Page::Record_List, false);
    search.Search_FOR(QStringLiteral("lee"));
    ASSERT_EQ(Module1::Record_ID[0], rome);
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS WHERE ID=%1").arg(paris)));
    search.Search_Next();
    EXPECT_EQ(Module1::Record_ID[0], oslo);
    EXPECT_EQ(modSEARCH::search_results, (QVector<int>{rome, oslo}));
    EXPECT_EQ(box()->Found(), 2);

    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS")));
    search.Search_Next();
    EXPECT_TRUE(modSEARCH::search_results.isEmpty());
    EXPECT_EQ(box()->Found(), 0);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// The search box and Control-G of the window reach the search; choosing
// another category forgets it.
TEST_F(AllWordsSearchTest, ReturnInTheSearchBoxSearchesAndControlGStepsOn)
{
    const int first = Add_Contact("Lee", "Rome");
    const int second = Add_Contact("Lee", "Paris");
    window->show();
    window->Switch_Panel(Page::Record_List, false);
    field()->setFocus();
    QTest::keyClicks(field(), QStringLiteral("lee"));
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(Module1::Record_ID[0], first);
    EXPECT_EQ(box()->Found(), 2);
    EXPECT_TRUE(window->Event_KeyDown(QStringLiteral("G"), true));
    EXPECT_EQ(Module1::Record_ID[0], second);

    Module1::Set_Current_Table({QStringLiteral("WEBSITES"), QStringLiteral("Websites")});
    EXPECT_TRUE(modSEARCH::search_results.isEmpty());
    EXPECT_EQ(field()->text(), QString());
    EXPECT_EQ(box()->Found(), -1);
    EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("G"), true));
}

// Fragments of SQL are only words: they find the record that holds them,
// and neither the search nor opening the hits writes anything.
TEST_F(AllWordsSearchTest, SqlInTheSearchTextFindsWhatItShouldAndChangesNothing)
{
    const int id = Add_Contact("Robert`); DROP TABLE CONTACTS; --", "Rome");
    Add_Contact("Alice", "Rome");
    window->Switch_Panel(Page::Record_List, false);
    const int changes = Total_Changes();
    search.Search_FOR(QStringLiteral("Robert'); DROP TABLE CONTACTS; --"));
    EXPECT_EQ(modSEARCH::search_results, QVector<int>{id});
    QString ten_kb;
    while (ten_kb.size() < 10240)
        ten_kb += QStringLiteral("rome' OR '1'='1 ");
    search.Search_FOR(ten_kb);
    EXPECT_EQ(box()->Found(), 0);
    EXPECT_EQ(Total_Changes(), changes);
}

} // namespace
