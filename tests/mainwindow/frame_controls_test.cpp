/*
 * Checks the main window's frame: where its controls stand, the toolbar's word, caption and help
 * per button, how a press reaches the dispatcher, how controls are looked up by name and index,
 * and their stacking order. It also covers the view buttons, the completion notice and its timer,
 * the download label, the search reset, and what the logo and page banner draw. kWindowControls
 * and kToolRows are the expected tables, and kToolRows is indexed the same way as tool(index) and
 * the Toolbar index constants. Tests change global state (Module1, modOPTIONS, modDATABASE)
 * directly before reading what the window shows.
 */
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/record_list_fill.h"
#include "support/widgets/main_window_controls.h"

#include "fields/controls/classImageButton.h"
#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "mainwindow/StatusCanvases.h"
#include "mainwindow/Toolbar.h"
#include "mainwindow/winMAIN.h"
#include "shell/UpdateCheck.h"
#include "shell/core/RuntimeException.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Frame = Main_Window_Test;

// The controls on the window itself, after they have taken their places and
// the window has opened on the category list (which has no record position,
// no search and no banner, and offers the icon view).
const std::vector<Control_Row> kWindowControls = {
    {"PagePanel1", -1, "QStackedWidget", {0, 56, 1000, 666}, true},
    {"nav_LBL", -1, "QLabel", {209, 38, 100, 11}, false},
    {"mySpotlight", -1, "classSEARCH_INPUT", {600, 13, 290, 36}, false},
    {"SRCHText", -1, "QLineEdit", {620, 16, 180, 18}, true},
    {"lblDOWNLOAD", -1, "QLabel", {4, 5, 295, 20}, false},
    {"ta_print", -1, "QTextEdit", {-142, 543, 100, 100}, false},
    {"canvasLogo", -1, "LogoCanvas", {0, 0, 465, 56}, true},
    {"btnVIEW", 0, "QToolButton", {20, 660, 58, 22}, true},
    {"btnVIEW", 1, "QToolButton", {20, 660, 58, 22}, false},
    {"canvas_page_top", -1, "PageBanner", {0, 56, 1000, 80}, false},
    {"msg_complete", -1, "CompletionNotice", {-57, 100, 100, 21}, false},
};

// One toolbar button as designed: its command word, visible caption, help text and place before
// any page moves it.
struct Tool_Row
{
    const char* word;
    const char* caption;
    const char* help;
    QRect design;
};

// The toolbar by index, with where each button stands until a page places it.
const Tool_Row kToolRows[] = {
    {"PREV", "Previous", "Previous record.", {773, 0, 54, 50}},
    {"NEXT", "Next", "Next record.", {804, 0, 54, 50}},
    {"ADD", "Add", "Add a New Record", {321, 0, 54, 50}},
    {"DEL", "Delete", "Delete Current Record", {362, 0, 54, 50}},
    {"CANCEL", "Cancel", "Cancel Edit", {405, 0, 54, 50}},
    {"PRINT", "Print", "", {448, 0, 54, 50}},
    {"HOME", "Home", "Go to Home screen", {491, 0, 54, 50}},
    {"GO", "Go", "Use selected Category", {534, 0, 54, 50}},
    {"PREF", "*", "Configure Categories", {590, 5, 54, 32}},
    {"PAGE", "List", "Return to Record Screen", {645, 0, 54, 50}},
    {"SNAP", "SnapShot", "Print this record.", {688, 0, 54, 50}},
    {"FAV", "Favorites", "Show Favorites", {711, 0, 54, 50}},
    {"FAV_ADD", "Favorites", "Add to Favorites", {738, 0, 54, 50}},
    {"FAV_DEL", "Favorites", "Delete from Favorites", {763, 0, 54, 50}},
    {"SHW_PW", "PW List", "Quick Password List", {829, 0, 54, 50}},
};

// Presses at (10, 10), which lies inside every button in kToolRows, the 54x32 PREF button
// included.
void Click(QWidget& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

} // namespace

// The completion timer starts out idle, and it is single-shot at 1500 ms so that each notice hides
// once.
TEST_F(Frame, EveryControlOfTheWindowStandsWhereTheDesignPutsIt)
{
    for (const Control_Row& row : kWindowControls)
        Expect_Control(*window, row);
    auto* timer = control<QTimer>("Timer_complete");
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 1500);
    EXPECT_FALSE(timer->isActive());
}

// Equal minimum and maximum sizes fix the window at its content size, and it offers no maximize
// button.
TEST_F(Frame, TheContentKeepsItsFixedSizeWhenTheWindowIsShown)
{
    window->show();
    EXPECT_EQ(window->centralWidget()->size(), QSize(1000, 697));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
}

// Captions are read from the live buttons, but help and design places come from Toolbar::kToolbar,
// because the first page may already have changed both.
TEST_F(Frame, ToolbarButtonsCarryTheirWordCaptionHelpAndPlace)
{
    for (int index = 0; index < int(std::size(kToolRows)); ++index) {
        SCOPED_TRACE(index);
        const Tool_Row& row = kToolRows[index];
        classImageButton* button = tool(index);
        EXPECT_EQ(button->Command(), QString::fromLatin1(row.word));
        EXPECT_EQ(button->Caption(), QString::fromLatin1(row.caption));
        // The window opens laid out for the first page, which may move a
        // button and change its help, so the design's help and places are
        // read from the toolbar's own table.
        EXPECT_EQ(QString::fromLatin1(Toolbar::kToolbar.at(size_t(index)).help), QString::fromLatin1(row.help));
        EXPECT_EQ(Toolbar::kToolbar.at(size_t(index)).design, row.design);
    }
}

// A press reaches the dispatcher, which runs the button's command.
TEST_F(Frame, PressingAToolbarButtonRunsItsCommand)
{
    struct Case
    {
        int index;
        Page page_after;
    };
    // Each button is switched on first, since a disabled button's press is dropped, as the next
    // test shows.
    const Case cases[] = {{Toolbar::FAV, Page::Favorites}, {Toolbar::HOME, Page::Category_List}, {Toolbar::SHW_PW, Page::Password_Lookup},
                          {Toolbar::PREF, Page::Configuration}};
    window->show();
    window->Switch_Panel(Page::Category_List, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(kToolRows[c.index].word);
        window->Set_Button_State(c.index, true);
        Click(*tool(c.index));
        EXPECT_EQ(window->Current_Page(), c.page_after);
    }
}

TEST_F(Frame, ADisabledToolbarButtonRunsNothing)
{
    window->show();
    window->Switch_Panel(Page::Favorites, true);
    tool(Toolbar::HOME)->setEnabled(false);
    Click(*tool(Toolbar::HOME));
    EXPECT_EQ(window->Current_Page(), Page::Favorites);
}

// The record steppers never step past either end of the record list.
TEST_F(Frame, RecordSteppersDropAPressPastTheEndsOfTheList)
{
    // pointer is both the selected row and Module1::Record_Pointer, with -1 meaning none. For 2
    // rows at pointer 0, PREV is dropped and NEXT moves to row 1. For 5 rows with no pointer, both
    // are dropped.
    struct Case
    {
        int rows;
        int pointer;
        bool prev_sent;
        bool next_sent;
    };
    const Case cases[] = {
        {0, -1, false, false}, {1, 0, false, false}, {2, 0, false, true},
        {2, 1, true, false},   {5, 2, true, true},   {5, -1, false, false},
    };
    auto* list = control<RecordListView>("lb_SELECT");
    // The first press may move the selection, so both the selection and the pointer are set again
    // before each stepper.
    const auto place = [&](const Case& c) {
        list->clearSelection();
        if (c.pointer >= 0)
            list->selectRow(c.pointer);
        Module1::Record_Pointer = c.pointer;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, pointer " << c.pointer);
        Fill_Record_List(*list, c.rows);
        place(c);
        window->btn_tool_Action(Toolbar::PREV, QStringLiteral("PREV"));
        EXPECT_EQ(list->Selected_Row(), c.prev_sent ? c.pointer - 1 : c.pointer);
        place(c);
        window->btn_tool_Action(Toolbar::NEXT, QStringLiteral("NEXT"));
        EXPECT_EQ(list->Selected_Row(), c.next_sent ? c.pointer + 1 : c.pointer);
    }
}

// A lookup throws when the name is unknown, when the index is out of range (15 on a toolbar
// indexed 0 to 14), when an indexed name comes without an index or an unindexed one with an index,
// and when the type is wrong. The message names the control as name(index).
TEST_F(Frame, AMissingNameOrIndexIsAFaultNotANullControl)
{
    const ControlSet& controls = window->Controls();
    EXPECT_THROW(controls.Find(QStringLiteral("btn_toolbar")), RuntimeException);
    EXPECT_THROW(controls.Find(QStringLiteral("btn_tool"), 15), RuntimeException);
    EXPECT_THROW(controls.Find(QStringLiteral("btn_tool")), RuntimeException);
    EXPECT_THROW(controls.Find(QStringLiteral("canvasLogo"), 0), RuntimeException);
    EXPECT_THROW(controls.Get<QLabel>(QStringLiteral("SRCHText")), RuntimeException);
    try {
        controls.Find(QStringLiteral("inp_TEXT"), 26);
        FAIL() << "no failure";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message().contains(QStringLiteral("inp_TEXT(26)"))) << failure.what();
    }
}

TEST_F(Frame, AControlIsRegisteredOnce)
{
    // A second Add under the same name and index throws, and the first widget stays registered.
    ControlSet controls;
    QLabel first;
    QLabel second;
    controls.Add(QStringLiteral("lbl"), 0, &first);
    EXPECT_THROW(controls.Add(QStringLiteral("lbl"), 0, &second), RuntimeException);
    EXPECT_EQ(controls.Find(QStringLiteral("lbl"), 0), &first);
}

// The banner over the pages, the notice over the banner, the lock doors
// over everything.
TEST_F(Frame, LaterControlsLieAboveEarlierOnes)
{
    // The door widget is found by name under the central widget, not through the control registry.
    QWidget* doors = window->centralWidget()->findChild<QWidget*>(QStringLiteral("TheDoor0"));
    ASSERT_NE(doors, nullptr);
    // Ordered from bottom to top, and only neighbouring pairs are compared: PAGE below PREV, SNAP
    // below the search box, PREF below FAV_DEL, and SHW_PW just under the doors.
    const std::vector<QWidget*> bottom_to_top = {
        control("PagePanel1"),  tool(9),           tool(0),         control("nav_LBL"), tool(10),
        control("mySpotlight"), control("canvasLogo"), control("lblDOWNLOAD"), tool(8), tool(13),
        control("btnVIEW", 1),  control("canvas_page_top"), control("msg_complete"), tool(14), doors,
    };
    for (size_t i = 1; i < bottom_to_top.size(); ++i)
        EXPECT_TRUE(Lies_Below(*bottom_to_top[i - 1], *bottom_to_top[i])) << bottom_to_top[i]->objectName().toStdString();
}

TEST_F(Frame, OnlyOneViewButtonShowsAndItFollowsTheViewOption)
{
    struct Case
    {
        bool show;
        bool icon_view;
        bool tile_shown;
        bool list_shown;
    };
    // Button 0 shows in list view and button 1 in icon view, and hiding the buttons hides both
    // whatever the option says.
    for (const Case& c : {Case{true, false, true, false}, Case{true, true, false, true}, Case{false, false, false, false},
                          Case{false, true, false, false}}) {
        modOPTIONS::optionICON_VIEW = c.icon_view;
        window->setBTN_VIEW(c.show);
        EXPECT_EQ(!control("btnVIEW", 0)->isHidden(), c.tile_shown) << c.show << c.icon_view;
        EXPECT_EQ(!control("btnVIEW", 1)->isHidden(), c.list_shown) << c.show << c.icon_view;
    }
}

TEST_F(Frame, AViewButtonSwitchesTheCategoryView)
{
    modOPTIONS::optionICON_VIEW = false;
    window->Switch_Panel(Page::Configuration, false);
    window->show();
    // The click switches the option on and opens the icon grid; btnVIEW_Action switches it back to
    // the category list.
    Click(*control("btnVIEW", 0));
    EXPECT_TRUE(modOPTIONS::optionICON_VIEW);
    EXPECT_EQ(window->Current_Page(), Page::Icon_Grid);
    window->btnVIEW_Action();
    EXPECT_FALSE(modOPTIONS::optionICON_VIEW);
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
}

TEST_F(Frame, TheCompletionNoticeShowsCentredAndHidesWhenItsTimeIsUp)
{
    // Centred on x = 500, half the 1000-pixel width, with its top at a third of the space left in
    // the 697-pixel height. For a height of 21 that is 676 / 3, so 225 in integer division.
    window->Task_Complete(QStringLiteral("Export Complete"));
    auto* notice = control<CompletionNotice>("msg_complete");
    auto* timer = control<QTimer>("Timer_complete");
    EXPECT_FALSE(notice->isHidden());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(notice->Text(), QStringLiteral("Export Complete"));
    const QRect at = notice->geometry();
    EXPECT_NEAR(at.center().x(), 500, 1);
    EXPECT_EQ(at.top(), (697 - at.height()) / 3);
    // Its round ends: as much wider than the text as it is high.
    EXPECT_GT(at.width(), at.height() * 2);

    // Firing the timer's action hides the notice and leaves the timer stopped.
    window->Timer_complete_Action();
    EXPECT_TRUE(notice->isHidden());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(Frame, ASecondNoticeReplacesTheFirstAndAnEmptyOneShowsNothing)
{
    // An empty text leaves the notice hidden. A second text replaces the first, and the notice
    // widens to fit the longer text.
    window->Task_Complete(QString());
    EXPECT_TRUE(control("msg_complete")->isHidden());
    window->Task_Complete(QStringLiteral("Export Complete"));
    const int first_width = control("msg_complete")->width();
    window->Task_Complete(QStringLiteral("Import of the whole database Complete"));
    EXPECT_EQ(control<CompletionNotice>("msg_complete")->Text(), QStringLiteral("Import of the whole database Complete"));
    EXPECT_GT(control("msg_complete")->width(), first_width);
}

// Over the logo, whose corner it shares.
TEST_F(Frame, TheDownloadLabelShowsWhatTheDownloadTells)
{
    // childAt returning the label at its own centre shows the label lies above the logo there.
    window->Switch_Panel(Page::Category_List, true);
    ASSERT_FALSE(control("canvasLogo")->isHidden());
    // Download_Label() yields the callback that a download reports through, here with a text and a
    // pure red colour.
    modUPDATE::Download_Label()(QStringLiteral("Download failed"), QColor(0xFF, 0, 0));
    auto* label = control<QLabel>("lblDOWNLOAD");
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(window->centralWidget()->childAt(label->geometry().center()), label);
    EXPECT_EQ(label->text(), QStringLiteral("Download failed"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
}

TEST_F(Frame, AForgottenSearchHidesTheCountAndAClearedOneEmptiesTheField)
{
    // Reset_Search(false) only drops the found count back to -1 and keeps the typed text;
    // Reset_Search(true) also empties the field.
    auto* box = control<classSEARCH_INPUT>("mySpotlight");
    auto* field = control<QLineEdit>("SRCHText");
    field->setText(QStringLiteral("smith"));
    box->Found(3);
    modSEARCH::Reset_Search(false);
    EXPECT_EQ(box->Found(), -1);
    EXPECT_EQ(field->text(), QStringLiteral("smith"));
    modSEARCH::Reset_Search(true);
    EXPECT_TRUE(field->text().isEmpty());
}

namespace {

// Whether some pixel of the picture's region is close to the colour
// (the text is drawn smoothed, so its edges blend into the ground).
bool Has_Colour(const QImage& picture, const QRect& region, const QColor& colour)
{
    // Both edges of the region are included, and a pixel matches when every channel is within 7 of
    // the colour.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 8 && std::abs(pixel.green() - colour.green()) < 8
                && std::abs(pixel.blue() - colour.blue()) < 8)
                return true;
        }
    return false;
}

} // namespace

// The state word stands in the last 50 pixels of the logo.
TEST_F(Frame, TheLogoSaysWhetherTheDatabaseIsEncrypted)
{
    // The reddish colour marks an unencrypted database and the greenish one an encrypted one. The
    // region spans x 415 to 464, the last 50 pixels of the 465-pixel-wide logo, and y 30 to 55.
    const QColor on(0x96, 0xFF, 0x96);
    const QColor off(0xFF, 0x96, 0x96);
    QWidget* logo = control("canvasLogo");
    const QRect state_word(415, 30, 50, 26);

    modDATABASE::Database_Is_Encrypted = false;
    // grab() draws the logo afresh, so each picture reflects the flag just set.
    QImage picture = logo->grab().toImage();
    EXPECT_TRUE(Has_Colour(picture, state_word, off));
    EXPECT_FALSE(Has_Colour(picture, state_word, on));

    modDATABASE::Database_Is_Encrypted = true;
    picture = logo->grab().toImage();
    EXPECT_TRUE(Has_Colour(picture, state_word, on));
    EXPECT_FALSE(Has_Colour(picture, state_word, off));
}

TEST_F(Frame, TheBannerShowsThePageOrTheCategory)
{
    Module1::current_title = QStringLiteral("Bank Accounts");
    struct Case
    {
        Page page;
        bool shown;
        const char* title;
        bool top_line;
    };
    // The category pages show no banner. Configuration, favourites and password lookup show their
    // own title with a top line, and the record pages show the current category's title without
    // one.
    const Case cases[] = {
        {Page::Category_List, false, "", false},
        {Page::Icon_Grid, false, "", false},
        {Page::Password_Lookup, true, "Quick Password Lookup", true},
        {Page::Favorites, true, "My Favorites", true},
        {Page::Configuration, true, "Configuration", true},
        {Page::Record_List, true, "Bank Accounts", false},
        {Page::Record_Entry, true, "Bank Accounts", false},
        {Page::Documents, true, "Bank Accounts", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const PageBanner::Choice choice = PageBanner::For_Page(c.page);
        EXPECT_EQ(choice.shown, c.shown);
        EXPECT_EQ(choice.title, QString::fromLatin1(c.title));
        EXPECT_EQ(choice.top_line, c.top_line);
        // A picture is present exactly when the banner is shown.
        EXPECT_EQ(choice.picture.isNull(), !c.shown);
    }
}

// A list shows only in the category it was opened in.
TEST_F(Frame, TheListBadgeShowsOnlyForAnOpenListOfContactsOrRecipes)
{
    struct Case
    {
        const char* opened_in;
        const char* table;
        const char* list;
        bool badge;
    };
    // The badge needs the list to have been set while the current table was the one it is read in,
    // compared regardless of case (CONTACTS against contacts), and that table must be contacts or
    // recipes. An empty list name never shows it.
    const Case cases[] = {
        {"CONTACTS", "CONTACTS", "Christmas cards", true}, {"recipes", "recipes", "Sunday", true},
        {"BANK", "BANK", "Christmas cards", false},        {"CONTACTS", "CONTACTS", "", false},
        {"CONTACTS", "RECIPES", "Christmas cards", false}, {"RECIPES", "contacts", "Sunday", false},
        {"CONTACTS", "contacts", "Christmas cards", true},
    };
    for (const Case& c : cases) {
        Module1::current_table = QString::fromLatin1(c.opened_in);
        // The list is set while opened_in is current; table then stands for the category being
        // looked at.
        Module1::Set_Current_List(QString::fromLatin1(c.list));
        Module1::current_table = QString::fromLatin1(c.table);
        EXPECT_EQ(PageBanner::Shows_List_Badge(), c.badge) << c.opened_in << " " << c.table << " " << c.list;
    }
}

// Page 0 and 5 show no banner; the others draw on it.
TEST_F(Frame, TheBannerIsEmptyOnTheCategoryPages)
{
    Module1::current_title = QStringLiteral("Bank Accounts");
    QWidget* banner = control("canvas_page_top");
    // Draws the banner onto a transparent picture and reports whether anything was painted at
    // (500, 40).
    const auto drawn = [&](int page) {
        control<QStackedWidget>("PagePanel1")->setCurrentIndex(page);
        QImage picture(banner->size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        banner->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        return picture.pixelColor(500, 40).alpha() != 0;
    };
    // Pages 0 and 5 leave the point transparent, while pages 7 and 1 paint it.
    EXPECT_FALSE(drawn(0));
    EXPECT_FALSE(drawn(5));
    EXPECT_TRUE(drawn(7));
    EXPECT_TRUE(drawn(1));
}
