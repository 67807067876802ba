/*
 * Checks, for two categories and five ways back to the record list, that the highlighted row, the
 * window's selected record, Module1::Record_ID[0] and Module1::Record_Pointer all name one record.
 * Each round refills the table, sorts it by the category's first column and issues GO before the
 * path runs. Afterwards Return on the list must open that same record, and DEL must remove exactly
 * its row. Messages and the search are then cleared so the next round starts alike.
 */
#include "support/widgets/main_window_test.h"

#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/controls/myTextField.h"
#include "fields/messages.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "navigation/RecordListView.h"
#include "recordscreen/RecordEntryPage.h"
#include "store/column_choices.h"

#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

// A category whose list sorts by its first column; the second orders the
// records the other way round.
struct Category
{
    const char* table;
    const char* first;
    const char* second;
};

// Alice, Bob, Clark and Dave (ids 1 to 4) as the list shows them, Bob open
// on the entry page or highlighted on the list.
class RecordInForce : public Opened_Main_Window_Test
{
protected:
    // Empties the table and writes the four rows again, so each round starts from ids 1 to 4
    // whatever the last round deleted or renamed. Sorted by the first column they stand at rows 0
    // to 3 as Alice, Bob, Clark, Dave.
    void Fill(const Category& category)
    {
        m_category = category;
        const QString table = QString::fromLatin1(category.table);
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM ") + table));
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO %1 (ID, %2, %3) VALUES (1, 'Alice', 'd'), "
                                                           "(2, 'Bob', 'a'), (3, 'Clark', 'c'), (4, 'Dave', 'b')")
                                                .arg(table, QLatin1String(category.first), QLatin1String(category.second))));
        ASSERT_TRUE(Sort_By(category.first));
        Module1::reload_record_screen = true;
        window->Switch_Panel(Page::Category_List, true);
        Module1::Set_Current_Table({table, table});
        window->action_COMMAND(QStringLiteral("GO"));
    }

    void Open_Bob() const
    {
        // Id 2 is Bob. An ASSERT here ends only this helper, so a path's lambda still runs its
        // later commands.
        ASSERT_TRUE(records()->Select_Record(2));
        window->action_COMMAND(QStringLiteral("CUR_REC"));
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
    }

    bool Sort_By(const char* column) const
    {
        return modDATABASE::Write_Choices(modDATABASE::Choice::Sort, QStringLiteral("zsys_category_display"),
                                          QString::fromLatin1(m_category.table), {QString::fromLatin1(column)});
    }

    myTextField* Shown_Field(const char* column) const
    {
        // Takes the first text field that is shown and bound to the column, comparing without
        // case. On no match it adds a non-fatal failure and returns field 0, so callers can still
        // read or set text.
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i) {
            auto* field = control<myTextField>("inp_TEXT", i);
            if (!field->isHidden() && field->DataField.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
                return field;
        }
        ADD_FAILURE() << "no shown field " << column;
        return control<myTextField>("inp_TEXT", 0);
    }

    QStringList Stored() const
    {
        QStringList names;
        std::unique_ptr<RecordSet> rs;
        // Reads in id order, not list order, so the before and after lists at the end of the test
        // do not depend on the sort in force. A failed select leaves rs empty and the loop reads
        // nothing.
        EXPECT_TRUE(modDATABASE::DB_Select(QStringLiteral("SELECT %1 FROM %2 ORDER BY ID")
                                               .arg(QLatin1String(m_category.first), QLatin1String(m_category.table)),
                                           rs));
        for (; rs && !rs->EOF_(); rs->MoveNext())
            names << rs->IdxField(0).StringValue();
        return names;
    }

    RecordListView* records() const { return control<RecordListView>("lb_SELECT"); }

    Category m_category{};
};

struct Path
{
    const char* what;
    std::function<void()> go;
    // The record then in force and highlighted.
    int id;
    const char* name;
};

const Category kCategories[] = {{"CONTACTS", "NAME", "CITY"}, {"VEHICLES", "DESCRIPTION", "MAKE"}};

} // namespace

// However the list is reached, its highlighted row is the record in force:
// opening, deleting and the position all go by that one record.
TEST_F(RecordInForce, TheHighlightedRowIsTheRecordInForceOnEveryPath)
{
    // held stays in scope through both loops, so every DEL in the test runs while Delete_Key_Held
    // answers true.
    Scoped_Seam<bool()> held(Module1::Delete_Key_Held(), [] { return true; });
    // Expected ids traced from the rows: a new record left or cancelled falls back to row 0, Alice
    // (1). Deleting Clark at row 2 moves Dave (4) up into that row. Bob renamed Zed sorts to row 3
    // but keeps id 2. Sorting by the second column puts Bob's 'a' first, so id 2 sits at row 0.
    const Path paths[] = {
        {"a new record left for the list",
         [this] {
             Open_Bob();
             window->action_COMMAND(QStringLiteral("ADD"));
             window->action_COMMAND(QStringLiteral("PAGE"));
         },
         1, "Alice"},
        {"a new record cancelled",
         [this] {
             Open_Bob();
             window->action_COMMAND(QStringLiteral("ADD"));
             window->action_CANCEL();
         },
         1, "Alice"},
        {"the found record deleted",
         [this] {
             auto* field = control<QLineEdit>("SRCHText");
             field->setText(QStringLiteral("Clark"));
             QTest::keyClick(field, Qt::Key_Return);
             Finish_Search();
             ASSERT_EQ(Module1::Record_ID[0], 3);
             window->action_COMMAND(QStringLiteral("DEL"));
             EXPECT_EQ(control<classSEARCH_INPUT>("mySpotlight")->Found(), 0);
             EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("G"), true)) << "the search found nothing left";
         },
         4, "Dave"},
        {"an edit that sorts the record elsewhere",
         [this] {
             Open_Bob();
             Shown_Field(m_category.first)->setText(QStringLiteral("Zed"));
             window->action_COMMAND(QStringLiteral("PAGE"));
         },
         2, "Zed"},
        {"a new sort order",
         [this] {
             Open_Bob();
             window->action_COMMAND(QStringLiteral("PAGE"));
             ASSERT_TRUE(Sort_By(m_category.second));
             Module1::reload_record_screen = true;
             window->Switch_Panel(Page::Record_List, true);
             EXPECT_EQ(records()->Selected_Row(), 0);
         },
         2, "Bob"},
    };
    for (const Category& category : kCategories) {
        for (const Path& path : paths) {
            SCOPED_TRACE(testing::Message() << category.table << ": " << path.what);
            Fill(category);
            path.go();
            EXPECT_EQ(window->Current_Page(), Page::Record_List);
            EXPECT_EQ(window->Selected_Record_ID(), path.id);
            EXPECT_EQ(Module1::Record_ID[0], path.id);
            // The stored position must be the highlighted row: row 3 for the rename path, row 0
            // for the new sort.
            EXPECT_EQ(Module1::Record_Pointer, records()->Selected_Row());

            QTest::keyClick(records(), Qt::Key_Return);
            EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
            EXPECT_EQ(Shown_Field(category.first)->text(), QString::fromLatin1(path.name));

            window->action_COMMAND(QStringLiteral("PAGE"));
            const QStringList before = Stored();
            window->action_COMMAND(QStringLiteral("DEL"));
            QStringList left = before;
            // removeOne drops only the first match. Names are unique among the rows, so exactly
            // the record in force is expected gone.
            left.removeOne(QString::fromLatin1(path.name));
            EXPECT_EQ(Stored(), left);
            // Without this, a name that removeOne did not find would leave left equal to before,
            // and a DEL that removed nothing would pass the comparison above.
            EXPECT_EQ(left.size(), before.size() - 1);
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
            messages.Clear();
            // Reset so the next round does not begin on this round's search hits.
            modSEARCH::Reset_Search(true);
        }
    }
}
