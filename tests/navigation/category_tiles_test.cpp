/*
 * Checks how category and document tiles are placed and hit-tested, first through the pure
 * TilePlaces functions on a 1000 by 586 area, then through the icon grid and documents pages of
 * the real window. The icon grid lays one tile per real list cell in the list's order, column 0
 * then column 1, so a tile index is column times row count plus row. Clicks on a canvas must set
 * the same list selection and Module1 globals as clicks on the list. Document tiles follow the
 * lines of Module1::personal_docs.
 */
#include "category_pages_fixture.h"

#include "fields/controls/Canvas.h"
#include "navigation/DocumentsPage.h"
#include "navigation/CategoryListPage.h"
#include "navigation/IconGridPage.h"
#include "navigation/core/tile_places.h"
#include "shell/core/modOPTIONS.h"

#include <QStackedWidget>
#include <set>

namespace {

// Distinct x positions of the places, so a layout can be checked column by column without listing
// every point; Ys does the same for rows.
std::set<int> Xs(const QVector<QPoint>& places)
{
    std::set<int> xs;
    for (const QPoint& p : places)
        xs.insert(p.x());
    return xs;
}

std::set<int> Ys(const QVector<QPoint>& places)
{
    std::set<int> ys;
    for (const QPoint& p : places)
        ys.insert(p.y());
    return ys;
}

class IconGrid : public Category_Pages_Test
{
protected:
    // Icon view is a global option, so it is switched on before each test and off again
    // afterwards.
    void SetUp() override
    {
        Category_Pages_Test::SetUp();
        modOPTIONS::optionICON_VIEW = true;
    }
    void TearDown() override
    {
        modOPTIONS::optionICON_VIEW = false;
        Category_Pages_Test::TearDown();
    }

    // The icon grid is the sixth widget of the page stack, and its tiles are drawn on the
    // canvasICONS canvas.
    IconGridPage* page() const { return qobject_cast<IconGridPage*>(control<QStackedWidget>("PagePanel1")->widget(5)); }
    Canvas* canvas() const { return control<Canvas>("canvasICONS"); }

    // The middle of the tile of list cell (row, column).
    QPoint Tile_Of(int row, int column) const
    {
        // Tiles follow the list's walk, so with 12 rows cell (row 2, column 1) is tile 1*12+2 =
        // 14; the 64-pixel offset moves from the tile's place to inside it.
        return page()->Places().at(column * categories()->rowCount() + row) + QPoint(64, 64);
    }
    void Click(const QPoint& at) { QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, at); }
};

class DocumentTiles : public Category_Pages_Test
{
protected:
    // The documents page is the seventh widget of the stack; Tile(index) points 64 pixels right of
    // and below that tile's place.
    DocumentsPage* page() const { return qobject_cast<DocumentsPage*>(control<QStackedWidget>("PagePanel1")->widget(6)); }
    Canvas* canvas() const { return control<Canvas>("canvasDocuments"); }
    QPoint Tile(int index) const { return page()->Places().at(index) + QPoint(64, 64); }
};

} // namespace

TEST(TilePlaces, TheIconGridSpreadsItsTilesOverTheArea)
{
    // Each case gives the list's grid, the number of real categories and the distinct x and y
    // places expected.
    struct Case
    {
        int list_rows;
        int list_columns;
        int real;
        std::set<int> xs;
        std::set<int> ys;
    };
    // The tile count follows the real categories, not rows times columns: 8 rows by 2 columns hold
    // 16 cells but only 15 tiles are placed, and an empty list places none.
    const Case cases[] = {
        {1, 1, 1, {436}, {0}},
        {3, 1, 3, {102, 435, 768}, {0}},
        {10, 1, 10, {61, 311, 561, 811}, {0, 223, 446}},
        {8, 2, 15, {61, 311, 561, 811}, {0, 148, 296, 444}},
        {12, 2, 24, {19, 185, 351, 517, 683, 849}, {0, 148, 296, 444}},
        {0, 1, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.real);
        const QVector<QPoint> places = TilePlaces::Icon_Grid(1000, 586, c.list_rows, c.list_columns, c.real);
        EXPECT_EQ(places.size(), c.real);
        EXPECT_EQ(Xs(places), c.xs);
        EXPECT_EQ(Ys(places), c.ys);
    }
    // Fifteen categories fill the rows with 4, 4, 4 and 3 tiles.
    const QVector<QPoint> fifteen = TilePlaces::Icon_Grid(1000, 586, 8, 2, 15);
    // Tile 4 opens the second row, and the last tile sits in the third column of the fourth row,
    // so the rows hold 4, 4, 4 and 3 tiles.
    EXPECT_EQ(fifteen.at(4), QPoint(61, 148));
    EXPECT_EQ(fifteen.last(), QPoint(561, 444));
}

TEST(TilePlaces, DocumentTilesStandThreeByThree)
{
    // Nine document tiles form a three-by-three block whose index 3 begins the second row; twelve
    // lines are cut to nine places, and four give four.
    const QVector<QPoint> places = TilePlaces::Document_Tiles(1000, 586, 160, 9);
    EXPECT_EQ(Xs(places), (std::set<int>{102, 435, 768}));
    EXPECT_EQ(Ys(places), (std::set<int>{0, 193, 386}));
    EXPECT_EQ(places.at(3), QPoint(102, 193));
    EXPECT_EQ(TilePlaces::Document_Tiles(1000, 586, 160, 12).size(), 9);
    EXPECT_EQ(TilePlaces::Document_Tiles(1000, 586, 160, 4).size(), 4);
}

TEST(TilePlaces, ATileIsHitWithItsBorders)
{
    // Worked bounds with a 128 by 140 tile: the first tile at (10, 0) is hit from x 10 to 138 and
    // y 0 to 140, edges included, so (139, 10), (200, 141) and (9, 0) hit nothing and (328, 140)
    // is the second tile's far corner.
    const QVector<QPoint> places = {{10, 0}, {200, 0}};
    struct Case
    {
        QPoint at;
        int tile;
    };
    for (const Case& c : {Case{{10, 0}, 0}, Case{{138, 140}, 0}, Case{{139, 10}, -1}, Case{{200, 141}, -1},
                          Case{{328, 140}, 1}, Case{{9, 0}, -1}}) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        EXPECT_EQ(TilePlaces::Tile_At(places, 128, 140, c.at), c.tile);
    }
}

TEST_F(IconGrid, StandsInForTheCategoryListInIconView)
{
    Show_Categories();
    EXPECT_EQ(window->Current_Page(), Page::Icon_Grid);
    EXPECT_EQ(page()->Places().size(), 24);
}

// A tile of the list's second column is its own category, whatever cell of
// the first column was chosen before.
TEST_F(IconGrid, AClickChoosesTheTilesOwnCell)
{
    Show_Categories();
    // Choosing a column-0 tile first shows that the later column-1 click sets both the row and the
    // column, not only the row.
    Click(Tile_Of(0, 0));
    Click(Tile_Of(2, 1));
    EXPECT_TRUE(window->Category_Page().click_is_ok);
    EXPECT_EQ(categories()->ListIndex(), 2);
    EXPECT_EQ(categories()->listcolumn, 1);
    EXPECT_EQ(Module1::current_table, CategoryCells::Table_Of(categories()->item(2, 1)));
    EXPECT_EQ(Module1::current_title, categories()->item(2, 1)->text());

    Double_Click(canvas(), Tile_Of(2, 1));
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry) << "an empty category opens a new record";
}

TEST_F(IconGrid, AClickBetweenTilesChoosesNothingAndOpensNothing)
{
    Show_Categories();
    Click(Tile_Of(1, 0));
    const QString current = Module1::current_table;
    // 136 pixels right of the first tile's place lies past its 128-pixel width, in the gap before
    // the next tile.
    const QPoint gap = page()->Places().at(0) + QPoint(128 + 8, 20);
    // Even a double click in the gap must keep the earlier choice and stay on the grid.
    Double_Click(canvas(), gap);
    EXPECT_FALSE(window->Category_Page().click_is_ok);
    EXPECT_EQ(window->Current_Page(), Page::Icon_Grid);
    EXPECT_EQ(Module1::current_table, current);
    EXPECT_EQ(categories()->ListIndex(), 1);
}

TEST_F(IconGrid, TheEmptyCellHasNoTile)
{
    Show_Only(15);
    Show_Categories();
    const QVector<QPoint> places = page()->Places();
    ASSERT_EQ(places.size(), 15);
    // Takes the x of tile 3 and the y of tile 12, a slot in the last tile row that 15 tiles leave
    // empty.
    Click(QPoint(places.at(3).x(), places.at(12).y()) + QPoint(64, 64));
    EXPECT_FALSE(window->Category_Page().click_is_ok);
}

TEST_F(IconGrid, TheListViewKeepsTheChoiceMadeOnTheGrid)
{
    Show_Categories();
    // A column-1 tile is chosen on the grid, then icon view is turned off and the list page is
    // shown rebuilt.
    Click(Tile_Of(4, 1));
    modOPTIONS::optionICON_VIEW = false;
    window->Switch_Panel(Page::Category_List, true);
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
    EXPECT_EQ(categories()->ListIndex(), 4);
    EXPECT_EQ(categories()->listcolumn, 1);
    EXPECT_TRUE(window->Category_Page().click_is_ok);
}

TEST_F(IconGrid, PaintingRunsNoStatement)
{
    Add_Records(QStringLiteral("WEBSITES"), 2);
    Show_Categories();
    Click(Tile_Of(3, 0));
    // Only statements run while the canvas is painted after the choice are counted.
    Statement_Counter counter;
    canvas()->grab();
    EXPECT_EQ(counter.statements, 0);
}

TEST_F(DocumentTiles, AClickMakesTheTilesCategoryCurrentAndADoubleClickOpensIt)
{
    // Three ZDOC_SSN records show up as the count field of that table's line, the fourth of the
    // nine, whose tile has index 3.
    Add_Records(QStringLiteral("ZDOC_SSN"), 3);
    window->Switch_Panel(Page::Documents, true);
    ASSERT_EQ(page()->Places().size(), 9);
    // Showing the documents page makes DOCUMENTS the current table before any tile is clicked.
    EXPECT_EQ(Module1::current_table, QStringLiteral("DOCUMENTS"));
    EXPECT_EQ(Module1::personal_docs.at(3), QStringLiteral("ZDOC_SSN\tSocial Security\t3"));
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, Tile(3));
    EXPECT_EQ(Module1::current_table, QStringLiteral("ZDOC_SSN"));
    EXPECT_EQ(Module1::current_title, QStringLiteral("Social Security"));
    Double_Click(canvas(), Tile(3));
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
}

TEST_F(DocumentTiles, WithoutATileChosenADoubleClickOpensTheDocumentsCategory)
{
    window->Switch_Panel(Page::Documents, true);
    // 148 pixels right of the first tile's place is past its 128-pixel width, so both clicks hit
    // no tile, DOCUMENTS stays current and the page stays put.
    const QPoint gap = page()->Places().at(0) + QPoint(128 + 20, 10);
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, gap);
    Double_Click(canvas(), gap);
    EXPECT_EQ(Module1::current_table, QStringLiteral("DOCUMENTS"));
    EXPECT_EQ(window->Current_Page(), Page::Documents);
}

TEST_F(DocumentTiles, NoDocumentLinesNoTiles)
{
    window->Switch_Panel(Page::Documents, true);
    // Clearing the lines after the page is shown empties Places() at once, and a click then
    // chooses nothing.
    Module1::personal_docs.clear();
    EXPECT_TRUE(page()->Places().isEmpty());
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(160, 60));
    EXPECT_EQ(Module1::current_table, QStringLiteral("DOCUMENTS"));
}

TEST_F(DocumentTiles, TheDocumentsTitleIsShownWithItsApostrophes)
{
    // The backquote in the stored title must come out as an apostrophe in current_title.
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='Mom`s papers' WHERE tablename='DOCUMENTS'"));
    window->Switch_Panel(Page::Documents, true);
    EXPECT_EQ(Module1::current_title, QStringLiteral("Mom's papers"));
}
