/*
 * Checks how the main window switches between pages. It checks what each page shows and enables on
 * the toolbar strip, the title and the record-position label, and how key presses and search edits
 * are handled. The PageSwitch fixture drives `window->Switch_Panel`, then inspects widgets by
 * object name. Some tests install a save callback through `Record_Gate::Saver()` to count when a
 * switch saves the record. Others set the shared `Module1` and `modSEARCH` globals before a switch
 * to choose which branch runs. One test calls `Enabled_Buttons` directly on hand-built
 * `Enabling_State` values, with no window.
 */
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/record_list_fill.h"

#include "fields/controls/FileBox.h"
#include "fields/controls/WindowPage.h"
#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/controls/RecordGate.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "mainwindow/winMAIN.h"
#include "navigation/CategoryListPage.h"
#include "navigation/ConfigurationPage.h"
#include "shell/MenuBar1.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace Toolbar;

namespace {

// Fixture holding a temporary database folder, a message recorder and a count of record saves,
// with small helpers over the window that `Main_Window_Test` provides.
class PageSwitch : public Main_Window_Test
{
protected:
    // Deletes the file named by `modOPTIONS::Config_File()` after each test. This runs whether or
    // not the test wrote that file.
    void TearDown() override { QFile::remove(modOPTIONS::Config_File()); }

    // `isHidden` reads the widget's own hidden flag, not whether its parents are visible, so this
    // works while the window itself is never shown. `index` picks one of several controls sharing
    // a name.
    bool shown(const char* name, int index = -1) const { return !control(name, index)->isHidden(); }
    QString nav_label() const { return control<QLabel>("nav_LBL")->text(); }

    // A new database with a category table of that many records.
    void connect_with_records(int records)
    {
        // Points the database path into the temporary folder, which is removed when the fixture is
        // destroyed.
        modOPTIONS::optionDatabasePath = folder.path();
        // An ASSERT inside this void helper returns only from the helper, and the calling test
        // carries on after a failure.
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("CREATE TABLE TEST_ROWS (ID INTEGER PRIMARY KEY)")));
        for (int i = 0; i < records; ++i)
            ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO TEST_ROWS DEFAULT VALUES")));
        // Makes the fresh table the current category, so later record counts are taken from it.
        Module1::current_table = QStringLiteral("TEST_ROWS");
    }

    // Counts the saves of the record-entry page.
    void install_save_counter()
    {
        // The callback counts every save the record-entry page asks for and reports success by
        // returning true, so switching is never held up by a failed save.
        Record_Gate::Saver().Install([this] {
            ++saves;
            return true;
        });
    }

    QTemporaryDir folder;
    MessageRecorder messages;
    // Incremented only by callbacks installed in this fixture's tests. It starts at zero for each
    // test.
    int saves = 0;
};

// Where a shown button stands; -1: its design top is kept.
struct Placed
{
    // Toolbar index of the button, one of the `Toolbar` enumerators such as `PREV` or `HOME`.
    int index;
    // Expected x position of the button within its parent.
    int x;
    int y;
};

// One page's expected look. Only the buttons in `buttons` may be shown. Every other toolbar button
// must be hidden and disabled. The flags give the expected visibility of the search box, logo,
// view buttons and banner, and whether the Records menu is enabled.
struct Layout_Case
{
    Page page;
    std::vector<Placed> buttons;
    bool search;
    bool logo;
    bool view_button;
    bool banner;
    bool records_menu;
    const char* title;
};

// The positions follow one pattern. The left row starts at x 8 and steps 54 to the right (8, 62,
// 116, ...). The right row starts at 938 and steps 54 to the left (938, 884, 830). `PREF` with
// help text sits low at (938, 662). An empty title means the page sets no fixed title through this
// path.
const std::vector<Layout_Case> kLayouts = {
    {Page::Category_List, {{SHW_PW, 830, 0}, {FAV, 884, 0}, {GO, 938, 0}, {PREF, 938, 662}}, false, true, true, false, false,
     "Select a Category [List View]"},
    {Page::Record_List,
     {{PREV, 8, 0}, {NEXT, 62, 0}, {ADD, 116, 0}, {DEL, 170, 0}, {CANCEL, 224, 0}, {PRINT, 278, 0}, {FAV, 884, 0},
      {HOME, 938, 0}, {PREF, 938, 662}},
     true, false, false, true, true, "Record Selection"},
    // No row of the record list is selected here: the search box shows all
    // the same.
    {Page::Record_Entry,
     {{PREV, 8, 0}, {NEXT, 62, 0}, {ADD, 116, 0}, {DEL, 170, 0}, {CANCEL, 224, 0}, {SNAP, 278, 0}, {FAV_ADD, 332, 0},
      {PAGE, 884, 0}, {HOME, 938, 0}},
     true, false, false, true, true, "Edit Record"},
    {Page::Configuration, {{HOME, 938, 0}}, false, true, false, true, false, "Configure Category Display"},
    {Page::Favorites, {{SHW_PW, 830, 0}, {FAV_DEL, 884, 0}, {HOME, 938, 0}}, false, true, false, true, false, "Favorite Data Records"},
    {Page::Icon_Grid, {{SHW_PW, 830, 0}, {FAV, 884, 0}, {GO, 938, 0}, {PREF, 938, 662}}, false, true, true, false, false,
     "Select a Category [Icon View]"},
    {Page::Documents, {{FAV, 884, 0}, {HOME, 938, 0}}, false, true, false, true, false, ""},
    {Page::Password_Lookup, {{FAV, 884, 0}, {HOME, 938, 0}}, false, true, false, true, false, ""},
};

} // namespace

// Builds each page in turn from whatever page the previous case left shown, so each case also
// covers one page-to-page change.
TEST_F(PageSwitch, EveryPageLaysOutItsToolbarStripAndTitle)
{
    for (const Layout_Case& c : kLayouts) {
        SCOPED_TRACE(c.page);
        window->Switch_Panel(c.page, true);
        EXPECT_EQ(window->Current_Page(), c.page);
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.title));
        // Keyed by toolbar index, so each of the `kTools` buttons can be looked up in one step.
        std::map<int, Placed> expected;
        for (const Placed& p : c.buttons)
            expected[p.index] = p;
        for (int index = 0; index < kTools; ++index) {
            SCOPED_TRACE(kToolbar[size_t(index)].word);
            const auto place = expected.find(index);
            // A button is shown exactly when its page lists it.
            EXPECT_EQ(!tool(index)->isHidden(), place != expected.end());
            if (place == expected.end()) {
                // An unlisted button must also be disabled, so a hidden button cannot be triggered
                // through a shortcut or menu.
                EXPECT_FALSE(tool(index)->isEnabled());
                continue;
            }
            EXPECT_EQ(tool(index)->pos(), QPoint(place->second.x, place->second.y));
        }
        EXPECT_EQ(shown("mySpotlight"), c.search);
        // The position label has no column in the table. It is shown on the two record pages and
        // nowhere else.
        EXPECT_EQ(shown("nav_LBL"), c.page == Page::Record_List || c.page == Page::Record_Entry);
        EXPECT_EQ(shown("canvasLogo"), c.logo);
        // There are two controls named `btnVIEW`. The case counts as shown if either one is
        // visible.
        EXPECT_EQ(shown("btnVIEW", 0) || shown("btnVIEW", 1), c.view_button);
        EXPECT_EQ(shown("canvas_page_top"), c.banner);
        // The Records menu in the menu bar is enabled together with the record pages' tool rows.
        EXPECT_EQ(MenuBar1::Item(QStringLiteral("RecordsMenu"))->isEnabled(), c.records_menu);
    }
}

// The strip follows what the shown page asks of it, also when the page's
// answer depends on the category: a category that prints a list of its own
// puts PRINT where the others put SNAP.
TEST_F(PageSwitch, TheShownPageDecidesTheToolbarStrip)
{
    // Expected positions are derived from each page's own `Tool_Layout` rather than a fixed table.
    // The button width is used as the step, as the 54-pixel spacing in kLayouts does.
    const int width = tool(PREV)->width();
    // Two categories are checked because the record-entry page's layout depends on the current
    // table.
    for (const char* table : {"BANK_ACCOUNTS", "MEDICATIONS"}) {
        Module1::current_table = QString::fromLatin1(table);
        for (int place = 0; place < kPageCount; ++place) {
            const Page page = static_cast<Page>(place);
            SCOPED_TRACE(testing::Message() << table << " page " << page);
            window->Switch_Panel(page, true);
            ASSERT_EQ(window->Current_Page(), page);
            const Tool_Layout asked = window->Page_At(page).Tools();
            std::map<int, QPoint> places;
            // Left-row buttons go from x 8 rightwards in the order the layout lists them. For
            // example, PREV then NEXT land at 8 and 8 + width.
            int left = 8;
            for (const Index index : asked.left_row) {
                places[index] = QPoint(left, 0);
                left += width;
            }
            // Right-row buttons go from 938 leftwards, so the first one listed is the rightmost.
            int right = 938;
            for (const Index index : asked.right_row) {
                places[index] = QPoint(right, 0);
                right -= width;
            }
            // `PREF` drops to the low corner only when the layout gives it help text. That text
            // then becomes its tooltip.
            if (!asked.low_pref_help.isEmpty())
                places[PREF] = QPoint(938, 662);
            for (int index = 0; index < kTools; ++index) {
                SCOPED_TRACE(kToolbar[size_t(index)].word);
                const auto place_of = places.find(index);
                // ASSERT here ends the whole test on the first wrong visibility, so later pages
                // and the second table are not checked after it.
                ASSERT_EQ(!tool(index)->isHidden(), place_of != places.end());
                if (place_of != places.end()) {
                    EXPECT_EQ(tool(index)->pos(), place_of->second);
                }
            }
            if (!asked.low_pref_help.isEmpty()) {
                EXPECT_EQ(tool(PREF)->toolTip(), asked.low_pref_help);
            }
            EXPECT_EQ(shown("canvasLogo"), asked.logo);
            EXPECT_EQ(shown("canvas_page_top"), asked.banner);
            EXPECT_EQ(shown("btnVIEW", 0) || shown("btnVIEW", 1), asked.view_buttons);
            EXPECT_EQ(MenuBar1::Item(QStringLiteral("RecordsMenu"))->isEnabled(), asked.record_tools);
            if (page == Page::Record_Entry) {
                // On the entry page, `PRINT` is hidden for every table here except MEDICATIONS.
                EXPECT_EQ(tool(PRINT)->isHidden(), std::string(table) != "MEDICATIONS");
            }
        }
    }
}

TEST_F(PageSwitch, TheRecordPagesCentreThePositionUnderTheSearchBoxAndNameTheColumnsTool)
{
    window->Switch_Panel(Page::Record_List, true);
    // Worked position: x = 600 + (290 − 100) / 2 = 695, y = 13 + 22 = 35.
    EXPECT_EQ(control("nav_LBL")->pos(), QPoint(600 + (290 - 100) / 2, 13 + 22));
    // The same `PREF` button is relabelled per page. Here it gets the record-list tooltip, and
    // then the category tooltip after switching away.
    EXPECT_EQ(tool(PREF)->toolTip(), QStringLiteral("Customize Column Display"));
    window->Switch_Panel(Page::Category_List, true);
    EXPECT_EQ(tool(PREF)->toolTip(), QStringLiteral("Customize Categories"));
}

// Categories that print a list of their own offer Print instead of the snapshot.
TEST_F(PageSwitch, TheEntryPageOffersPrintForTheSpecialCategories)
{
    for (const char* table : {"MEDICATIONS", "STOCK_401K", "JUST_NOTES", "BANK_ACCOUNTS"}) {
        SCOPED_TRACE(table);
        Module1::current_table = QString::fromLatin1(table);
        window->Switch_Panel(Page::Record_Entry, true);
        // Of the four tables, only BANK_ACCOUNTS keeps the snapshot button. The other three get
        // Print.
        const bool special = QString::fromLatin1(table) != QLatin1String("BANK_ACCOUNTS");
        QWidget* offered = tool(special ? PRINT : SNAP);
        EXPECT_FALSE(offered->isHidden());
        // Whichever of `PRINT` or `SNAP` is offered takes the sixth left slot, 8 + 5 × 54 = 278.
        // `FAV_ADD` stays in the seventh slot at 332 either way.
        EXPECT_EQ(offered->x(), 278);
        EXPECT_TRUE(tool(special ? SNAP : PRINT)->isHidden());
        EXPECT_EQ(tool(FAV_ADD)->x(), 332);
    }
}

TEST_F(PageSwitch, TheIconViewTurnsTheCategoryPageIntoTheGrid)
{
    // With the icon option set, a request for the category list is answered with the icon grid.
    modOPTIONS::optionICON_VIEW = true;
    window->Switch_Panel(Page::Category_List, false);
    EXPECT_EQ(window->Current_Page(), Page::Icon_Grid);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Select a Category [Icon View]"));
    install_save_counter();
    // The grid is now shown, and this second request is not a build (`false`). It is treated as a
    // request for the shown page, so no save happens.
    window->Switch_Panel(Page::Category_List, false);
    EXPECT_EQ(saves, 0) << "page 0 is the page already shown";
}

TEST_F(PageSwitch, TheEntryPageTitleFollowsTheRecordModeAndAHeadingStaysUntilCleared)
{
    window->Switch_Panel(Page::Record_Entry, true);
    // Building the entry page sets the record mode to 1, which gives the "Edit Record" title.
    EXPECT_EQ(Module1::Record_Mode, 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Record"));
    Module1::Record_Mode = 0;
    // An empty heading falls back to the title for the record mode. Mode 0 gives "Add NEW Record".
    window->Set_Title(QString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add NEW Record"));
    // A non-empty heading replaces the mode title until an empty heading clears it again.
    window->Set_Title(QStringLiteral("Bank Accounts"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bank Accounts"));
    window->Set_Title(QString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add NEW Record"));
}

TEST_F(PageSwitch, ABuildSavesTheChangedRecordARequestForTheShownPageDoesNot)
{
    // Sequence of saves: a build of the entry page saves (count 1). A non-build request for the
    // shown page does not save (still 1). A second build saves (2). A non-build request for a
    // different page still saves (3).
    install_save_counter();
    window->Switch_Panel(Page::Record_Entry, true);
    EXPECT_EQ(saves, 1);
    // Hiding `ADD` by hand shows whether the next request redoes the layout. It stays hidden, so
    // that request does not.
    control<QWidget>("btn_tool", ADD)->hide();
    window->Switch_Panel(Page::Record_Entry, false);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(tool(ADD)->isHidden()) << "the layout is kept";
    window->Switch_Panel(Page::Record_Entry, true);
    EXPECT_EQ(saves, 2);
    window->Switch_Panel(Page::Configuration, false);
    EXPECT_EQ(saves, 3);
}

// The request for the shown page still refreshes the search box, the
// enabling and the position.
TEST_F(PageSwitch, ARequestForTheShownPageRefreshesTheStripState)
{
    // After the record list is built, three bits of strip state are spoiled by hand. A non-build
    // request for the same page must restore all three.
    window->Switch_Panel(Page::Record_List, true);
    control("mySpotlight")->hide();
    control<QLabel>("nav_LBL")->setText(QStringLiteral("stale"));
    tool(HOME)->setEnabled(false);
    window->Switch_Panel(Page::Record_List, false);
    EXPECT_TRUE(shown("mySpotlight"));
    // With no database connected, the label falls back to "No records".
    EXPECT_EQ(nav_label(), QStringLiteral("No records"));
    EXPECT_TRUE(tool(HOME)->isEnabled());
}

TEST_F(PageSwitch, WhileSwitchingIsBarredARequestDoesNothing)
{
    window->Switch_Panel(Page::Record_List, true);
    install_save_counter();
    control<QLabel>("nav_LBL")->setText(QStringLiteral("stale"));
    tool(HOME)->setEnabled(false);
    // With `no_switch` set, a request neither saves nor changes the page, and it refreshes none of
    // the spoiled label, button state or title.
    Module1::no_switch = true;
    window->Switch_Panel(Page::Configuration, true);
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(nav_label(), QStringLiteral("stale"));
    EXPECT_FALSE(tool(HOME)->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Record Selection"));
}

TEST_F(PageSwitch, TheReloadFlagsAreConsumedOnlyByTheirOwnPages)
{
    // Each case sets one reload flag, builds one page, and checks whether that page cleared the
    // flag.
    struct Case
    {
        bool* flag;
        const char* flag_name;
        Page page;
        bool still_set;
    };
    const Case cases[] = {
        {&Module1::reload_category_screen, "category", Page::Category_List, false},
        {&Module1::reload_category_screen, "category", Page::Configuration, true},
        {&Module1::reload_category_screen, "category", Page::Record_List, true},
        {&Module1::reload_record_screen, "record", Page::Record_List, false},
        {&Module1::reload_record_screen, "record", Page::Record_Entry, true},
        {&Module1::reload_record_screen, "record", Page::Category_List, true},
        // Every build of the favourites reloads them; the flag stays.
        {&Module1::reload_favorites, "favourites", Page::Favorites, true},
    };
    // A load without a database fails and leaves the record list's flag set.
    connect_with_records(0);
    // Switches the current category away from the fresh TEST_ROWS table to BANK_ACCOUNTS.
    Module1::current_table = QStringLiteral("BANK_ACCOUNTS");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flag_name << " on page " << c.page);
        // Starting from the password page makes each target a different page. Setting the flag
        // only afterwards keeps the password page's build from touching it.
        window->Switch_Panel(Page::Password_Lookup, true);
        *c.flag = true;
        window->Switch_Panel(c.page, true);
        EXPECT_EQ(*c.flag, c.still_set);
    }
}

TEST_F(PageSwitch, AReorderWritesBackBeforeTheSaveAndReloadsTheCategories)
{
    // Starts on Configuration so that a pending reorder is written back when leaving it.
    window->Switch_Panel(Page::Configuration, true);
    Module1::ReOrder = true;
    Module1::reload_category_screen = false;
    bool reload_asked_at_save = false;
    // The saver records whether a category reload had already been requested when the save ran.
    // This proves the write-back happens before the save.
    Record_Gate::Saver().Install([&] {
        reload_asked_at_save = Module1::reload_category_screen;
        ++saves;
        return true;
    });
    // Configuration to the category list counts as a change of page, so the page is built even
    // though `false` is passed.
    window->Switch_Panel(Page::Category_List, false);
    EXPECT_TRUE(reload_asked_at_save);
    // The flag was true at save time and false afterwards, so the category list consumed it after
    // saving.
    EXPECT_FALSE(Module1::reload_category_screen) << "the category list was loaded after the save";
    // While the order is pending every request builds its page.
    window->Switch_Panel(Page::Category_List, false);
    // The reorder flag is still set, so even this non-build request for the shown page saves
    // again, for 2 saves in all.
    EXPECT_EQ(saves, 2);
}

TEST_F(PageSwitch, TheDocumentsViewStandsForTheCategoryPageExceptFromConfiguration)
{
    struct Case
    {
        Page from;
        Page shown;
        bool documents_view_after;
    };
    // From record list, entry or favourites, asking for the category list shows Documents and
    // keeps the flag. From configuration or the password page, the category list itself is shown
    // and the flag is cleared.
    for (const Case& c : {Case{Page::Record_List, Page::Documents, true}, Case{Page::Record_Entry, Page::Documents, true},
                         Case{Page::Favorites, Page::Documents, true}, Case{Page::Configuration, Page::Category_List, false},
                         Case{Page::Password_Lookup, Page::Category_List, false}}) {
        SCOPED_TRACE(c.from);
        window->Switch_Panel(c.from, true);
        Module1::personal_doc_flag = true;
        window->Switch_Panel(Page::Category_List, false);
        EXPECT_EQ(window->Current_Page(), c.shown);
        EXPECT_EQ(Module1::personal_doc_flag, c.documents_view_after);
    }
    // After these switches, the current table is DOCUMENTS.
    EXPECT_EQ(Module1::current_table, QStringLiteral("DOCUMENTS"));
}

TEST_F(PageSwitch, TheRecordListSelectsItsFirstRowAndTakesTheFocus)
{
    auto* records = control<RecordListView>("lb_SELECT");
    // With three rows, the build selects row 0 and gives the list the focus. With zero rows, no
    // row gets selected.
    Fill_Record_List(*records, 3);
    window->Switch_Panel(Page::Record_List, true);
    EXPECT_EQ(records->currentIndex().row(), 0);
    EXPECT_EQ(window->focusWidget(), records);
    Fill_Record_List(*records, 0);
    window->Switch_Panel(Page::Record_List, true);
    EXPECT_TRUE(records->selectionModel()->selectedRows().isEmpty());
}

TEST_F(PageSwitch, TheConfigurationPageStartsWithNothingChosen)
{
    // Leftover configuration state (a typed name, a remembered row and a changed flag) must all be
    // reset by a build of the page.
    control<QLineEdit>("new_cat_name")->setText(QStringLiteral("My Banks"));
    window->Configuration_Page().last_row = 4;
    window->Configuration_Page().new_cat_name_changed = true;
    window->Switch_Panel(Page::Configuration, true);
    EXPECT_TRUE(control<QLineEdit>("new_cat_name")->text().isEmpty());
    EXPECT_EQ(window->Configuration_Page().last_row, -1);
    EXPECT_FALSE(window->Configuration_Page().new_cat_name_changed);
}

// ---------------------------------------------------------------- toolbar state

// The enabling rules by page and record state; buttons not listed keep
// their flag.
TEST(ToolbarEnabling, FollowsThePageAndTheRecordState)
{
    // `Enabled_Buttons` is checked as a pure function of the state. The output is folded into a
    // map, so only the set of index/flag pairs matters. If an index appeared twice, the last entry
    // would win.
    struct Case
    {
        const char* what;
        Enabling_State state;
        std::map<int, bool> expected;
    };
    // Argument order: page, click_is_ok, record pointer, record mode, record changed, record row
    // count.
    const auto state = [](Page page, bool click_ok, int pointer, int mode, bool changed, int rows) {
        Enabling_State s;
        s.page = page;
        s.click_is_ok = click_ok;
        s.record_pointer = pointer;
        s.record_mode = mode;
        s.record_changed = changed;
        s.record_rows = rows;
        return s;
    };
    const std::map<int, bool> page_3 = {{HOME, true}};
    // Rules shown by the cases. On the entry page, `DEL` needs a saved record (mode 1) and
    // `CANCEL` needs a new or changed record. On the record list, `PRINT` needs rows and `PAGE`
    // needs a chosen row. Favourites, icon grid, documents and password lookup leave every button
    // alone.
    const Case cases[] = {
        {"category list, real category", state(Page::Category_List, true, -1, 1, false, 0), {{GO, true}, {PREF, true}}},
        {"category list, empty cell", state(Page::Category_List, false, -1, 1, false, 0), {{GO, false}, {PREF, true}}},
        {"new record", state(Page::Record_Entry, false, 3, 0, false, 4),
         {{ADD, true}, {DEL, false}, {CANCEL, true}, {PRINT, true}, {HOME, true}, {PAGE, true}}},
        {"unchanged record", state(Page::Record_Entry, false, 3, 1, false, 4),
         {{ADD, true}, {DEL, true}, {CANCEL, false}, {PRINT, true}, {HOME, true}, {PAGE, true}}},
        {"changed record", state(Page::Record_Entry, false, 3, 1, true, 4),
         {{ADD, true}, {DEL, true}, {CANCEL, true}, {PRINT, true}, {HOME, true}, {PAGE, true}}},
        {"record list, no row chosen", state(Page::Record_List, false, -1, 1, false, 4),
         {{ADD, true}, {DEL, false}, {CANCEL, false}, {PRINT, true}, {HOME, true}, {PAGE, false}}},
        {"empty record list", state(Page::Record_List, false, -1, 1, false, 0),
         {{ADD, true}, {DEL, false}, {CANCEL, false}, {PRINT, false}, {HOME, true}, {PAGE, false}}},
        {"configuration", state(Page::Configuration, false, -1, 1, false, 0), page_3},
        {"favourites", state(Page::Favorites, true, 2, 1, true, 3), {}},
        {"icon grid", state(Page::Icon_Grid, false, -1, 1, false, 0), {}},
        {"documents", state(Page::Documents, true, -1, 0, false, 0), {}},
        {"password lookup", state(Page::Password_Lookup, true, -1, 1, false, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, bool> got;
        for (const Enabling& flag : Enabled_Buttons(c.state))
            got[flag.index] = flag.enabled;
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(PageSwitch, AFirstChangeMakesTheRecordCancellable)
{
    window->Switch_Panel(Page::Record_Entry, true);
    EXPECT_FALSE(tool(CANCEL)->isEnabled());
    // Marking the record changed enables `CANCEL` at once, with no new switch.
    Module1::Set_Record_Changed(true);
    EXPECT_TRUE(tool(CANCEL)->isEnabled());
}

TEST_F(PageSwitch, GoNeedsARealCategoryUnderTheSelection)
{
    auto* categories = control<FileBox>("lb_CATEGORY");
    categories->setRowCount(1);
    // One row with two tagged cells. Column 0 carries the BANK_ACCOUNTS tag. Column 1 carries the
    // tag that this test treats as a cell without a real category.
    const QStringList tags[] = {{QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("3")}, {QStringLiteral("*"), QStringLiteral("-1")}};
    for (int column = 0; column < 2; ++column) {
        auto* cell = new QTableWidgetItem();
        cell->setData(Qt::UserRole, tags[column]);
        categories->setItem(0, column, cell);
    }
    struct Case
    {
        bool selected;
        int column;
        bool go;
    };
    // `GO` needs a selected row and a current column whose cell has a real category tag. Column 5
    // has no cell at all, so `GO` stays off. `PREF` stays enabled in every case.
    for (const Case& c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}, Case{true, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.selected << " column " << c.column);
        categories->clearSelection();
        if (c.selected)
            categories->selectRow(0);
        // `listcolumn` chooses which cell of the selected row is read when `click_is_ok` is
        // decided.
        categories->listcolumn = c.column;
        window->Switch_Panel(Page::Category_List, true);
        EXPECT_EQ(window->Category_Page().click_is_ok, c.go);
        EXPECT_EQ(tool(GO)->isEnabled(), c.go);
        EXPECT_TRUE(tool(PREF)->isEnabled());
    }
}

TEST_F(PageSwitch, TheSubRecordButtonsFollowTheSubRecordSelection)
{
    auto* sub_records = control<QTableWidget>("inp_LISTBOX");
    sub_records->show();
    sub_records->setRowCount(2);
    // `Button_Update` is called directly. Without a selected row, only the first sub-record button
    // is enabled, and the other two wait for a selection.
    window->Button_Update();
    EXPECT_TRUE(control("btn_data", 0)->isEnabled());
    EXPECT_FALSE(control("btn_data", 1)->isEnabled());
    EXPECT_FALSE(control("btn_data", 2)->isEnabled());
    sub_records->selectRow(1);
    window->Button_Update();
    EXPECT_TRUE(control("btn_data", 1)->isEnabled());
    EXPECT_TRUE(control("btn_data", 2)->isEnabled());
}

TEST_F(PageSwitch, TheRecordSteppersAndTheLabelComeAndGoTogether)
{
    window->Switch_Panel(Page::Configuration, true);
    tool(PREV)->setEnabled(false);
    // `Button_Activate` returns the x for the next button: 62 + 54 = 116. Showing either stepper
    // also shows the other stepper and the position label.
    EXPECT_EQ(window->Button_Activate(NEXT, 62, -1), 116);
    EXPECT_FALSE(tool(PREV)->isHidden());
    EXPECT_TRUE(shown("nav_LBL"));
    EXPECT_FALSE(tool(PREV)->isEnabled()) << "the other arrow keeps its flag";
    // Deactivating one stepper hides both steppers and the label.
    window->Button_Deactivate(PREV);
    EXPECT_TRUE(tool(PREV)->isHidden());
    EXPECT_TRUE(tool(NEXT)->isHidden());
    EXPECT_FALSE(shown("nav_LBL"));
}

TEST_F(PageSwitch, ActivatingPlacesOnlyByPositiveCoordinates)
{
    window->Switch_Panel(Page::Configuration, true);
    // The returned x is always the given x plus 54. Here 8 gives 62, and below −1 gives 53. The
    // button is only moved when the coordinate is positive.
    EXPECT_EQ(window->Button_Activate(PREV, 8, -1), 62);
    EXPECT_EQ(tool(PREV)->pos(), QPoint(8, 0));
    const QPoint add = tool(ADD)->pos();
    EXPECT_EQ(window->Button_Activate(ADD, -1, -1), 53);
    EXPECT_EQ(tool(ADD)->pos(), add);
    // The button is enabled even when it is not moved.
    EXPECT_TRUE(tool(ADD)->isEnabled());
}

// ---------------------------------------------------------------- record position

TEST_F(PageSwitch, ThePositionLabelAndTheSteppersFollowTheSelectedRecord)
{
    struct Case
    {
        int records;     // in the table
        int list_rows;   // in the record list
        int selected;    // -1: none
        const char* label;
        bool prev;
        bool next;
    };
    // The label shows "i of N" for selected row i−1, where N is the table's row count. With no
    // selected row it shows "N records", or "No records" when N is 0. PREV needs a row above and
    // NEXT a row below. In the last case, row 13 lies past the 12 table rows, so the label falls
    // back to "12 records".
    const Case cases[] = {
        {0, 0, -1, "No records", false, false},
        {5, 5, -1, "5 records", false, false},
        {1, 1, 0, "1 of 1", false, false},
        {12, 12, 0, "1 of 12", false, true},
        {12, 12, 3, "4 of 12", true, true},
        {12, 12, 11, "12 of 12", true, false},
        // A list that holds more rows than the table never shows a position past it.
        {12, 14, 13, "12 records", true, false},
    };
    connect_with_records(0);
    window->Switch_Panel(Page::Record_List, true);
    auto* records = control<RecordListView>("lb_SELECT");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records, row " << c.selected);
        // The table is emptied and refilled for each case, so N in the label always comes from
        // this case's `records`.
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM TEST_ROWS")));
        for (int i = 0; i < c.records; ++i)
            ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO TEST_ROWS DEFAULT VALUES")));
        Fill_Record_List(*records, c.list_rows);
        // The selection is cleared first, so `Set_Pointer` alone decides the current row.
        records->clearSelection();
        window->Set_Pointer(c.selected);
        EXPECT_EQ(nav_label(), QString::fromLatin1(c.label));
        EXPECT_EQ(tool(PREV)->isEnabled(), c.prev);
        EXPECT_EQ(tool(NEXT)->isEnabled(), c.next);
    }
}

TEST_F(PageSwitch, APointerOutsideTheListOnlyRefreshesTheLabel)
{
    connect_with_records(12);
    auto* records = control<RecordListView>("lb_SELECT");
    Fill_Record_List(*records, 12);
    window->Switch_Panel(Page::Record_List, true);
    window->Set_Pointer(3);
    // −1 and 12 both lie outside the 12 list rows. The current row stays 3, and the stale label is
    // redrawn as "4 of 12".
    for (const int row : {-1, 12}) {
        control<QLabel>("nav_LBL")->setText(QStringLiteral("stale"));
        window->Set_Pointer(row);
        EXPECT_EQ(records->currentIndex().row(), 3) << row;
        EXPECT_EQ(nav_label(), QStringLiteral("4 of 12")) << row;
    }
    window->Set_Pointer(4);
    EXPECT_EQ(nav_label(), QStringLiteral("5 of 12"));
}

TEST_F(PageSwitch, TheFavouritesButtonsFollowTheFavouritesTable)
{
    connect_with_records(3);
    // Makes record 2 the current record before the entry page is built. A new database has no
    // favourites, so `FAV_ADD` is enabled.
    Module1::Record_ID[0] = 2;
    window->Switch_Panel(Page::Record_Entry, true);
    EXPECT_TRUE(tool(FAV_ADD)->isEnabled());

    window->Switch_Panel(Page::Record_List, true);
    // `FAV` needs at least one row in `ZSYS_FAVORITES`. The insert below adds record 2 of
    // TEST_ROWS.
    EXPECT_FALSE(tool(FAV)->isEnabled()) << "no favourite to show";
    ASSERT_TRUE(modDATABASE::DB_Execute(
        QStringLiteral("INSERT INTO ZSYS_FAVORITES (Table_Name, Record_ID, DISPLAY_ORDER) VALUES ('TEST_ROWS', 2, 1)")));
    window->Switch_Panel(Page::Record_List, true);
    EXPECT_TRUE(tool(FAV)->isEnabled());

    // The list's selection is the current record.
    control<RecordListView>("lb_SELECT")->Select_Record(2);
    // Record 2 is now a favourite, so `FAV_ADD` turns off.
    window->Switch_Panel(Page::Record_Entry, true);
    EXPECT_FALSE(tool(FAV_ADD)->isEnabled()) << "already a favourite";
    Module1::Record_ID[0] = -1;
    // `update_nav_label` also refreshes the favourite buttons, so changing `Record_ID` needs no
    // new switch. An ID of −1 leaves `FAV_ADD` disabled.
    window->update_nav_label();
    EXPECT_FALSE(tool(FAV_ADD)->isEnabled()) << "a new record has nothing to keep";

    auto* favourites = control<QTableView>("lb_FAVORITES");
    // Forces the favourites page to load its rows. `FAV_DEL` then waits for a selected favourite.
    Module1::reload_favorites = true;
    window->Switch_Panel(Page::Favorites, true);
    EXPECT_FALSE(tool(FAV_DEL)->isEnabled());
    favourites->selectRow(0);
    window->update_nav_label();
    EXPECT_TRUE(tool(FAV_DEL)->isEnabled());
}

// ---------------------------------------------------------------- keys and search

// GO opens the current category; the personal documents open as tiles.
TEST_F(PageSwitch, ReturnOrEnterOnTheCategoryListOpensTheCategory)
{
    // The window is shown first, and the current table is set to DOCUMENTS, so opening the
    // category leads to the Documents page.
    window->show();
    Module1::Set_Current_Table({QStringLiteral("DOCUMENTS"), QStringLiteral("Documents")});
    auto* categories = control<FileBox>("lb_CATEGORY");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        window->Switch_Panel(Page::Category_List, true);
        categories->setRowCount(2);
        categories->clearSelection();
        categories->setFocus();
        // With no row selected, the key leaves the category list in place. After row 1 is
        // selected, the same key opens Documents. Both Return and Enter are tried.
        QTest::keyClick(categories, key);
        EXPECT_EQ(window->Current_Page(), Page::Category_List) << "no category chosen";

        categories->selectRow(1);
        QTest::keyClick(categories, key);
        EXPECT_EQ(window->Current_Page(), Page::Documents);
    }
}

TEST_F(PageSwitch, KeysBehindClosedDoorsDoNothing)
{
    window->show();
    Module1::Set_Current_Table({QStringLiteral("DOCUMENTS"), QStringLiteral("Documents")});
    window->Switch_Panel(Page::Category_List, true);
    control<FileBox>("lb_CATEGORY")->setRowCount(2);
    control<FileBox>("lb_CATEGORY")->selectRow(0);
    modSEARCH::search_results = {4, 9};
    // With the door closed, `Event_KeyDown` takes neither a carriage return nor Ctrl+G, even with
    // a selected category and search hits. `Door_OPEN` afterwards leaves the window open again.
    window->Door_CLOSE();
    EXPECT_FALSE(window->Event_KeyDown(QString(QChar(13)), false));
    EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("G"), true));
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
    window->Door_OPEN();
}

TEST_F(PageSwitch, ReturnElsewhereChangesNoPage)
{
    window->show();
    Module1::Set_Current_Table({QStringLiteral("DOCUMENTS"), QStringLiteral("Documents")});
    Fill_Record_List(*control<RecordListView>("lb_SELECT"), 2);
    control<FileBox>("lb_CATEGORY")->setRowCount(2);
    control<FileBox>("lb_CATEGORY")->selectRow(0);
    // Return is clicked on the window itself while the record list and category list both hold
    // rows, and on these pages it changes nothing.
    for (const Page page : {Page::Configuration, Page::Favorites, Page::Password_Lookup}) {
        window->Switch_Panel(page, true);
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(window->Current_Page(), page);
    }
}

TEST_F(PageSwitch, ControlGStepsToTheNextHitOnlyWhenThereAreHits)
{
    struct Case
    {
        bool hits;
        const char* key;
        bool control_held;
        bool taken;
    };
    // Ctrl+G is taken in either case of the letter, but only when there are hits. G without
    // Control, Ctrl+G with no hits, and Ctrl+H are all passed on. The same rules hold on all three
    // pages tried.
    const Case cases[] = {
        {true, "G", true, true}, {true, "g", true, true},  {true, "G", false, false},
        {false, "G", true, false}, {true, "H", true, false},
    };
    for (const Page page : {Page::Category_List, Page::Record_Entry, Page::Password_Lookup}) {
        window->Switch_Panel(page, true);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "page " << page << " " << c.key << " control " << c.control_held);
            modSEARCH::search_results = c.hits ? QVector<int>{4, 9} : QVector<int>{};
            EXPECT_EQ(window->Event_KeyDown(QString::fromLatin1(c.key), c.control_held), c.taken);
        }
    }
}

TEST_F(PageSwitch, EditingTheSearchTextForgetsTheLastSearch)
{
    auto* field = control<QLineEdit>("SRCHText");
    auto* box = control<classSEARCH_INPUT>("mySpotlight");
    modSEARCH::search_results = {3, 5};
    modSEARCH::last_search_index = 1;
    // A previous search is set up: results, a last index and a found position. Then the text is
    // edited.
    box->Found(2);
    field->setText(QStringLiteral("smith"));
    // Changing the text drops the results, resets the last index and found position to −1, and
    // keeps the typed text.
    EXPECT_TRUE(modSEARCH::search_results.isEmpty());
    EXPECT_EQ(modSEARCH::last_search_index, -1);
    EXPECT_EQ(box->Found(), -1);
    EXPECT_EQ(field->text(), QStringLiteral("smith"));
}

// The search runs on Return or Tab; the key still reaches the field.
TEST_F(PageSwitch, TheSearchKeysAreNotTakenFromTheField)
{
    auto* field = control<QLineEdit>("SRCHText");
    field->setText(QStringLiteral("smi"));
    // Return runs the search but the field keeps its text and goes on taking input, so "smi"
    // followed by "th" reads "smith".
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, QStringLiteral("th"));
    EXPECT_EQ(field->text(), QStringLiteral("smith"));
}

TEST_F(PageSwitch, TheWindowOpensWithNoCurrentRecord)
{
    // A fresh window has no record pointer and no IDs, so `DEL` stays disabled on the record list.
    EXPECT_EQ(Module1::Record_Pointer, -1);
    EXPECT_EQ(Module1::Record_ID[0], -1);
    EXPECT_EQ(Module1::Record_ID[1], -1);
    window->Switch_Panel(Page::Record_List, true);
    EXPECT_FALSE(tool(DEL)->isEnabled());
}
