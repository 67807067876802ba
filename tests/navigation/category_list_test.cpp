/*
 * Drives the real category list page in the fixture's main window and checks its behaviour. It
 * covers how categories are laid out in one or two columns, which ones are left out, when record
 * counts are read, how clicks, keys and the wheel act, what the context menu offers and how the
 * delete-all gesture asks twice. Most tests change the database first with Run, Add_Records or
 * Show_Only, then call Show_Categories, which sets the reload flag so the list is rebuilt. They
 * find cells with Cell_Of before clicking them. Module1's globals and the messages recorder carry
 * what the page did back to the checks.
 */
#include "category_pages_fixture.h"
#include "support/widgets/dialog_script.h"

#include "configdialogs/ColumnChoosers.h"
#include "fields/messages.h"
#include "mainwindow/Toolbar.h"
#include "navigation/CategoryListPage.h"
#include "store/category_queries.h"

#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWheelEvent>

namespace {

// Adds helpers on top of the category-page fixture that read the list widget's cells back as table
// names and tag text.
class CategoryList : public Category_Pages_Test
{
protected:
    // The list page is the first widget of the page stack; qobject_cast gives null if that widget
    // has some other type.
    CategoryListPage* page() const
    {
        return qobject_cast<CategoryListPage*>(control<QStackedWidget>("PagePanel1")->widget(0));
    }

    // Table names of one list column from top to bottom, one entry per row, any filler cell
    // included.
    QStringList Column(int column) const
    {
        QStringList tables;
        for (int row = 0; row < categories()->rowCount(); ++row)
            tables << CategoryCells::Table_Of(categories()->item(row, column));
        return tables;
    }

    // The second entry of the cell's tag is where the list keeps the record count as text;
    // value(1) gives an empty string if the tag has fewer entries.
    QString Count_Text(const QString& table) const { return CategoryCells::Tag_Of(Item_Of(table)).value(1); }

    // Clicks the category's cell; a failed ASSERT here only returns from this helper, so the
    // calling test goes on with the previous selection.
    void Select(const QString& table)
    {
        const QPoint cell = Cell_Of(table);
        ASSERT_GE(cell.x(), 0) << table.toStdString();
        Click_Cell(cell.y(), cell.x());
    }
};

} // namespace

TEST_F(CategoryList, OneColumnUpToFourteenCategoriesThenTwoFilledColumnByColumn)
{
    // Each case gives the number of visible categories and the grid expected: up to 14 fit in one
    // column, and beyond that there are two columns of half as many rows, rounded up.
    struct Case
    {
        int shown;
        int columns;
        int rows;
        bool empty_cell;
    };
    // Worked case: 15 categories give ceil(15/2) = 8 rows and 16 cells, so row 7 of column 1 is
    // the empty filler cell, while 16 categories fill it exactly.
    for (const Case& c : {Case{0, 1, 0, false}, Case{1, 1, 1, false}, Case{14, 1, 14, false}, Case{15, 2, 8, true},
                          Case{16, 2, 8, false}, Case{24, 2, 12, false}}) {
        SCOPED_TRACE(c.shown);
        Show_Only(c.shown);
        Show_Categories();
        // Show_Categories sets the reload flag, so finding it cleared shows the rebuild ran and
        // consumed it.
        EXPECT_FALSE(Module1::reload_category_screen);
        EXPECT_EQ(categories()->columnCount(), c.columns);
        EXPECT_EQ(categories()->rowCount(), c.rows);
        if (c.empty_cell) {
            EXPECT_EQ(CategoryCells::Tag_Of(categories()->item(7, 1)), CategoryCells::Empty_Tag());
        }
        if (c.columns == 2) {
            EXPECT_EQ(CategoryCells::Is_Real(categories()->item(7, 1)), !c.empty_cell);
        }
        // The list's cells in their walk (column 0 down, then column 1) are
        // the categories in display order.
        QStringList walk = Column(0) + (c.columns == 2 ? Column(1) : QStringList());
        // Drops '*' entries so that only category tables are compared with the stored order.
        walk.removeAll(QStringLiteral("*"));
        QStringList expected;
        // Read_Categories(true) gives the displayed categories in their order, which is the
        // reference the walk must match.
        const QVector<modDATABASE::Category_Entry> shown = modDATABASE::Read_Categories(true).value();
        for (const auto& entry : shown)
            expected << entry.table;
        EXPECT_EQ(walk, expected);
    }
}

TEST_F(CategoryList, NeitherTheDocumentCategoriesNorHiddenOnesAreListed)
{
    // Hiding one category through its active flag must remove it from the list, while the
    // DOCUMENTS entry stays and no ZDOC table gets a cell of its own.
    Run(QStringLiteral("UPDATE zsys_categories SET active='FALSE' WHERE tablename='RECIPES'"));
    Show_Categories();
    EXPECT_EQ(Cell_Of(QStringLiteral("RECIPES")), QPoint(-1, -1));
    EXPECT_NE(Cell_Of(QStringLiteral("DOCUMENTS")), QPoint(-1, -1));
    for (const QString& table : Column(0) + Column(1))
        EXPECT_FALSE(table.startsWith(QLatin1String("ZDOC"))) << table.toStdString();
}

TEST_F(CategoryList, WithoutADatabaseTheListIsEmptyAndTheFlagCleared)
{
    Show_Categories();
    ASSERT_GT(categories()->rowCount(), 0);
    // Reset leaves no database; the rebuild that follows must give an empty list, clear the reload
    // flag and raise no message box.
    modDATABASE::Reset();
    Show_Categories();
    EXPECT_EQ(categories()->rowCount(), 0);
    EXPECT_FALSE(Module1::reload_category_screen);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The counts are read when the list is rebuilt, and only then: a record
// added shows once the reload flag asks for a rebuild.
TEST_F(CategoryList, CountsAreKeptUntilTheReloadFlagAsksForNewOnes)
{
    Add_Records(QStringLiteral("BANK_ACCOUNTS"), 3);
    Show_Categories();
    EXPECT_EQ(Count_Text(QStringLiteral("BANK_ACCOUNTS")), QStringLiteral("3"));
    EXPECT_EQ(Count_Text(QStringLiteral("CONTACTS")), QStringLiteral("0"));

    // A fourth row is added directly; leaving the list and returning to it without setting the
    // reload flag must still show the count read at the last rebuild.
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES (10)"));
    window->Switch_Panel(Page::Record_List, true);
    window->Switch_Panel(Page::Category_List, false);
    EXPECT_EQ(Count_Text(QStringLiteral("BANK_ACCOUNTS")), QStringLiteral("3"));

    // Only with the flag set does the same round trip rebuild the list and read 4.
    Module1::reload_category_screen = true;
    window->Switch_Panel(Page::Record_List, true);
    window->Switch_Panel(Page::Category_List, false);
    EXPECT_EQ(Count_Text(QStringLiteral("BANK_ACCOUNTS")), QStringLiteral("4"));
}

TEST_F(CategoryList, PaintingRunsNoStatement)
{
    Add_Records(QStringLiteral("CONTACTS"), 5);
    Show_Categories();
    Select(QStringLiteral("CONTACTS"));
    // Until the counter is destroyed, every statement run on the connection is counted through the
    // SQLite trace hook.
    Statement_Counter counter;
    // grab() paints both widgets off screen, so any query made while painting the selected cell or
    // its count would be counted.
    categories()->grab();
    page()->grab();
    EXPECT_EQ(counter.statements, 0);
}

TEST_F(CategoryList, TheDocumentsCategoryCountsAnyDocumentRecordAsACheckMark)
{
    Show_Categories();
    EXPECT_EQ(Count_Text(QStringLiteral("DOCUMENTS")), QStringLiteral("0"));
    // Records in a ZDOC table count toward the DOCUMENTS cell, which is listed while the ZDOC
    // tables are not.
    Add_Records(QStringLiteral("ZDOC_SSN"), 2);
    // Showing the category page rebuilds the document counts first.
    Show_Categories();
    // The expected text is the fixed value 99999, not the 2 records added.
    EXPECT_EQ(Count_Text(QStringLiteral("DOCUMENTS")), QStringLiteral("99999"));
}

TEST_F(CategoryList, CellsShowTheUsersTitleInDisplayForm)
{
    // The stored title has a backquote, inner double quotes and surrounding spaces; the cell must
    // show the backquote as an apostrophe and the spaces trimmed.
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='  Mom`s \"cars\" ' WHERE tablename='VEHICLES'"));
    // A title made only of spaces counts as none, so the cell falls back to the category's default
    // title.
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='   ' WHERE tablename='WEBSITES'"));
    Show_Categories();
    EXPECT_EQ(Item_Of(QStringLiteral("VEHICLES"))->text(), QStringLiteral("Mom's \"cars\""));
    EXPECT_EQ(Item_Of(QStringLiteral("WEBSITES"))->text(), QStringLiteral("Websites"));
}

TEST_F(CategoryList, AClickMakesTheCellsCategoryCurrent)
{
    Show_Categories();
    const QPoint cell = Cell_Of(QStringLiteral("WEBSITES"));
    // The click lands on the cell's centre; the row goes to ListIndex and the column to
    // listcolumn, and a real selection also enables the toolbar's GO button.
    Click_Cell(cell.y(), cell.x());
    EXPECT_EQ(Module1::current_table, QStringLiteral("WEBSITES"));
    EXPECT_EQ(Module1::current_title, QStringLiteral("Websites"));
    EXPECT_TRUE(window->Category_Page().click_is_ok);
    EXPECT_EQ(categories()->ListIndex(), cell.y());
    EXPECT_EQ(categories()->listcolumn, cell.x());
    EXPECT_TRUE(tool(Toolbar::GO)->isEnabled());
}

TEST_F(CategoryList, TheEmptyCellSelectsNothingAndOpensNothing)
{
    Show_Only(15);
    Show_Categories();
    // A real cell is clicked first so that there is a current table and an enabled GO button for
    // the filler cell to leave alone.
    Click_Cell(0, 0);
    const QString current = Module1::current_table;
    EXPECT_TRUE(tool(Toolbar::GO)->isEnabled());
    // With 15 categories, row 7 of column 1 is the filler cell; clicking it clears click_is_ok and
    // disables GO, but keeps row 0 and the current table.
    Click_Cell(7, 1);
    EXPECT_FALSE(window->Category_Page().click_is_ok);
    EXPECT_FALSE(tool(Toolbar::GO)->isEnabled());
    EXPECT_EQ(categories()->ListIndex(), 0);
    EXPECT_EQ(Module1::current_table, current);
    // A double click on the filler must not leave the category list.
    Double_Click(7, 1);
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
}

TEST_F(CategoryList, ADoubleClickOnACategoryOpensIt)
{
    Show_Categories();
    // With all 24 categories listed, row 2 of column 1 is a real cell; its table is read before
    // the click changes the page.
    const QString table = CategoryCells::Table_Of(categories()->item(2, 1));
    Double_Click(2, 1);
    EXPECT_EQ(Module1::current_table, table);
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry) << "an empty category opens a new record";
}

TEST_F(CategoryList, ArrowKeysMoveDownTheColumnLastClicked)
{
    Show_Categories();
    // Arrow keys act on the column of the last click, here column 1, so Down moves from row 0 to
    // row 1 of that column and makes its category current.
    Click_Cell(0, 1);
    QTest::keyClick(categories(), Qt::Key_Down);
    EXPECT_EQ(categories()->ListIndex(), 1);
    EXPECT_EQ(Module1::current_table, CategoryCells::Table_Of(categories()->item(1, 1)));
}

TEST_F(CategoryList, TheWheelMovesNothing)
{
    Show_Categories();
    // The range is forced open so that a scroll would be possible and would move the value off 0.
    categories()->verticalScrollBar()->setRange(0, 100);
    const QPoint at = Centre(3, 0);
    // An angle delta of -120 is one wheel notch toward the user, sent to the viewport where the
    // list would scroll.
    QWheelEvent wheel(at, categories()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(categories()->viewport(), &wheel);
    EXPECT_EQ(categories()->verticalScrollBar()->value(), 0);
}

// ---------------------------------------------------------------- context menu

TEST_F(CategoryList, TheContextMenuOffersReportsOnlyForACategoryWithRecords)
{
    // Both categories get two records, yet only CONTACTS may offer reports, so records alone do
    // not enable them; WEBSITES has none.
    Add_Records(QStringLiteral("CONTACTS"), 2);
    Add_Records(QStringLiteral("MEDICATIONS"), 2);
    Show_Categories();
    struct Case
    {
        const char* table;
        bool reports;
    };
    for (const Case& c : {Case{"CONTACTS", true}, Case{"WEBSITES", false}, Case{"MEDICATIONS", false}}) {
        SCOPED_TRACE(c.table);
        Select(QString::fromLatin1(c.table));
        // The menu is built on demand for the current selection and is owned by the caller through
        // the unique_ptr.
        const std::unique_ptr<QMenu> menu = page()->Context_Menu();
        const QList<QAction*> items = menu->actions();
        // The layout is Go, a separator, then the two report items; Go is enabled for every
        // category checked here.
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items.at(0)->text(), QStringLiteral("Go"));
        EXPECT_TRUE(items.at(0)->isEnabled());
        EXPECT_TRUE(items.at(1)->isSeparator());
        EXPECT_EQ(items.at(2)->text(), QStringLiteral("Print Report"));
        EXPECT_EQ(items.at(3)->text(), QStringLiteral("Report Wizard"));
        EXPECT_EQ(items.at(2)->isEnabled(), c.reports);
        EXPECT_EQ(items.at(3)->isEnabled(), c.reports);
    }
}

TEST_F(CategoryList, TheContextMenuItemsRunTheirCommands)
{
    Add_Records(QStringLiteral("CONTACTS"), 2);
    Show_Categories();
    Select(QStringLiteral("CONTACTS"));
    const std::unique_ptr<QMenu> menu = page()->Context_Menu();
    const QList<QAction*> items = menu->actions();
    // When_Shown handles the column chooser that Report Wizard opens: it checks that the source
    // table is zsys_report and cancels, after which the page must not change.
    When_Shown<winCOLUMNS>([](winCOLUMNS& chooser) {
        EXPECT_EQ(Module1::src_table, QStringLiteral("zsys_report"));
        chooser.btnCANCEL->click();
    });
    items.at(3)->trigger();
    EXPECT_EQ(window->Current_Page(), Page::Category_List);

    // An unknown action name does nothing, while 'go' opens CONTACTS; with two records that is the
    // record list rather than a new record.
    page()->Context_Menu_Action(QStringLiteral("nothing"));
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
    page()->Context_Menu_Action(QStringLiteral("go"));
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    EXPECT_EQ(Module1::current_table, QStringLiteral("CONTACTS"));
}

// ---------------------------------------------------------------- delete all

TEST_F(CategoryList, DeletingAllRecordsTakesTwoYesAnswers)
{
    // Each case lists the answers queued for the warnings, how many questions must be asked and
    // whether the tables end up empty.
    struct Case
    {
        std::vector<int> answers;
        int questions;
        bool deleted;
    };
    const Case cases[] = {
        {{Module1::kNo}, 1, false},
        {{Module1::kYes, Module1::kNo}, 2, false},
        {{Module1::kYes, Module1::kYes}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questions);
        // Both tables are emptied first, so every case starts from 3 and 4 records whatever the
        // previous case deleted.
        Run(QStringLiteral("DELETE FROM MEDICATIONS"));
        Run(QStringLiteral("DELETE FROM ZREF_INFO_RX"));
        Add_Records(QStringLiteral("MEDICATIONS"), 3);
        Add_Records(QStringLiteral("ZREF_INFO_RX"), 4);
        // One CONTACTS record shows that the deletion reaches ZREF_INFO_RX along with MEDICATIONS,
        // but no other table.
        Add_Records(QStringLiteral("CONTACTS"), 1);
        Show_Categories();
        // Messages raised while showing the list are cleared, so only the warnings are counted.
        messages.Clear();
        for (const int answer : c.answers)
            messages.Answer({answer});
        const QPoint cell = Cell_Of(QStringLiteral("MEDICATIONS"));
        // A right click with Control and Shift is the delete-all gesture; a No at the first
        // warning stops after one question, and a No at the second stops after two.
        Click_Cell(cell.y(), cell.x(), Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(messages.Messages().size(), c.questions);
        EXPECT_EQ(Count(QStringLiteral("MEDICATIONS")), c.deleted ? 0 : 3);
        EXPECT_EQ(Count(QStringLiteral("ZREF_INFO_RX")), c.deleted ? 0 : 4);
        EXPECT_EQ(Count(QStringLiteral("CONTACTS")), 1);
        // The clicked category becomes current whatever the answers, and its cell's count drops to
        // 0 only after a deletion.
        EXPECT_EQ(Module1::current_table, QStringLiteral("MEDICATIONS"));
        EXPECT_EQ(Count_Text(QStringLiteral("MEDICATIONS")), c.deleted ? QStringLiteral("0") : QStringLiteral("3"));
        // CONTACTS is emptied so that the next case can add its single record with id 1 again.
        Run(QStringLiteral("DELETE FROM CONTACTS"));
    }
}

TEST_F(CategoryList, TheWarningsNameTheCategoryByItsTitle)
{
    // The doubled quote stores one apostrophe in SQL, and the backquote is shown as an apostrophe
    // too, so the warnings must read O'Neil's either way.
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='O`Neil''s \"pills\"' WHERE tablename='MEDICATIONS'"));
    Add_Records(QStringLiteral("MEDICATIONS"), 1);
    Show_Categories();
    messages.Answer({Module1::kYes, Module1::kYes});
    const QPoint cell = Cell_Of(QStringLiteral("MEDICATIONS"));
    // Control with Meta is accepted as the gesture, as well as Control with Shift.
    Click_Cell(cell.y(), cell.x(), Qt::RightButton, Qt::ControlModifier | Qt::MetaModifier);
    ASSERT_EQ(messages.Messages().size(), 2);
    EXPECT_EQ(messages.Messages().at(0).text,
              QStringLiteral("WARNING!^This action will DELETE ALL RECORDS from the table^'O'Neil's \"pills\"' and they "
                             "cannot be recovered.^^ARE YOU REALLY SURE?"));
    EXPECT_EQ(messages.Messages().at(1).text,
              QStringLiteral("WARNING!^LAST CHANCE!^Any data in 'O'Neil's \"pills\"' will be lost.^^ARE YOU STILL REALLY SURE?"));
    EXPECT_EQ(messages.Messages().at(0).flags, 308);
    EXPECT_EQ(messages.Messages().at(1).flags, 308);
    // After two Yes answers the table is empty and the list page is still shown.
    EXPECT_EQ(Count(QStringLiteral("MEDICATIONS")), 0);
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
}

// Any other click, a contextual one included, asks nothing and deletes
// nothing (an unexpected question would fail the test).
TEST_F(CategoryList, OnlyTheGestureLeadsToDeletingEverything)
{
    Add_Records(QStringLiteral("CONTACTS"), 2);
    Show_Categories();
    const QPoint cell = Cell_Of(QStringLiteral("CONTACTS"));
    // Right clicks with no modifier or only one, and a left click with both, all fall outside the
    // gesture.
    const std::pair<Qt::MouseButton, Qt::KeyboardModifiers> clicks[] = {
        {Qt::RightButton, Qt::NoModifier},
        {Qt::RightButton, Qt::ControlModifier},
        {Qt::RightButton, Qt::ShiftModifier},
        {Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& [button, keys] : clicks)
        Click_Cell(cell.y(), cell.x(), button, keys);
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(Count(QStringLiteral("CONTACTS")), 2);
}
