/*
 * Takes pictures of the category list, the icon grid, the configuration page and the document
 * tiles over a database filled with sample records, one renamed category and one hidden category.
 * Most checks only require a non-null picture; two scan an area of a picture for a colour the page
 * draws for a selection. The icon-view option is a global switch, so TearDown resets it after each
 * test.
 */
#include "category_pages_fixture.h"

#include "shell/core/modOPTIONS.h"
#include "support/widgets/widget_snapshots.h"

#include <QTableWidget>

namespace {

// Pictures of the category pages over a filled database, for a person to
// look at; the few pixels checked are the selection colours each page
// draws itself.
class CategoryPagesLook : public Category_Pages_Test
{
protected:
    // Gives counts of different sizes, two document tables with records, a title with a backquote
    // and quotes, and a hidden category, so that each case shows in the pictures.
    void SetUp() override
    {
        Category_Pages_Test::SetUp();
        Add_Records(QStringLiteral("BANK_ACCOUNTS"), 7);
        Add_Records(QStringLiteral("CONTACTS"), 1250);
        Add_Records(QStringLiteral("WEBSITES"), 42);
        Add_Records(QStringLiteral("ZDOC_PASSPORT"), 2);
        Add_Records(QStringLiteral("ZDOC_SSN"), 3);
        Run(QStringLiteral("UPDATE zsys_categories SET user_desc='Mom`s \"old\" cars' WHERE tablename='VEHICLES'"));
        Run(QStringLiteral("UPDATE zsys_categories SET active='FALSE' WHERE tablename='RECIPES'"));
    }
    void TearDown() override
    {
        modOPTIONS::optionICON_VIEW = false;
        Category_Pages_Test::TearDown();
    }

    // Scans the area's pixels with both edges included and stops at the first exact colour match;
    // it returns false when nothing matches or the area is empty.
    static bool Has_Colour(const QImage& picture, const QRect& area, const QColor& colour)
    {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (picture.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    }
};

} // namespace

TEST_F(CategoryPagesLook, TheCategoryListAndTheIconGrid)
{
    Show_Categories();
    const QPoint contacts = Cell_Of(QStringLiteral("CONTACTS"));
    Click_Cell(contacts.y(), contacts.x());
    EXPECT_FALSE(Snapshot(*window, QStringLiteral("category_list")).isNull());

    // With the icon option on, showing the category list page again brings up the icon grid in its
    // place, drawn after the CONTACTS choice made on the list.
    modOPTIONS::optionICON_VIEW = true;
    window->Switch_Panel(Page::Category_List, true);
    const QImage grid = Snapshot(*window, QStringLiteral("category_icon_grid"));
    EXPECT_TRUE(Has_Colour(grid, QRect(0, 63, 1000, 586), QColor(164, 202, 239)));
}

TEST_F(CategoryPagesLook, TheConfigurationPage)
{
    window->Switch_Panel(Page::Configuration, true);
    auto* list = control<QTableWidget>("lb_CONFIGURE");
    // A chosen row and, below it, a hidden category.
    list->selectRow(9);
    list->scrollTo(list->model()->index(11, 0));
    const QImage page = Snapshot(*window, QStringLiteral("category_configuration"));
    // The title cell's rectangle is in viewport coordinates; it is mapped to the central widget,
    // then inset 60 pixels on the left and 2 on the other sides before the colour is sought.
    const QRect selected_title = list->visualRect(list->model()->index(9, 1));
    EXPECT_TRUE(Has_Colour(page, selected_title.translated(list->viewport()->mapTo(window->centralWidget(), QPoint()))
                                     .adjusted(60, 2, -2, -2),
                           QColor(0, 0, 153)));
}

TEST_F(CategoryPagesLook, TheDocumentTiles)
{
    window->Switch_Panel(Page::Documents, true);
    EXPECT_FALSE(Snapshot(*window, QStringLiteral("document_tiles")).isNull());
}
