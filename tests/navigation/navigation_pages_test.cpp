/*
 * Checks the layout of the seven navigation pages of the main window against a table of expected
 * controls. Each row names a control by object name and pool index (-1 for a single control) and
 * gives its class, its rectangle in window coordinates and a flag, all passed to Expect_Control.
 * The test then confirms which page of PagePanel1 holds the control. Other tests check pool sizes,
 * label texts, the read-only lookup fields, list settings, stacking order and the column names of
 * the configuration header.
 */
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/main_window_controls.h"

#include "fields/controls/ListBoxHeader.h"
#include "mainwindow/winMAIN.h"
#include "shell/core/RuntimeException.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using NavigationPages = Main_Window_Test;

// Pairs a control row with the index of the PagePanel1 page expected to contain the control.
struct Page_Row
{
    int page;
    Control_Row control;
};

// The controls of the seven navigation pages, in window coordinates.
const Page_Row kControls[] = {
    {0, {"lb_CATEGORY", -1, "FileBox", {20, 63, 960, 586}, true}},
    {0, {"lbl", 1, "QLabel", {0, 63, 1000, 20}, false}},
    {0, {"lbl", 2, "QLabel", {0, 674, 1000, 24}, true}},
    {1, {"lb_SELECT", -1, "QTableView", {20, 161, 960, 488}, true}},
    {1, {"ListBoxHeader2", -1, "ListBoxHeader", kUnplaced, true}},
    {1, {"lbl", 3, "QLabel", {0, 673, 1000, 20}, true}},
    {3, {"lb_CONFIGURE", -1, "QTableWidget", {20, 213, 960, 436}, true}},
    {3, {"ListBoxHeader3", -1, "ListBoxHeader", {20, 174, 960, 40}, true}},
    {3, {"lbl", 0, "QLabel", {22, 140, 137, 20}, true}},
    {3, {"new_cat_name", -1, "QLineEdit", {188, 140, 792, 28}, true}},
    {3, {"pbDEFAULTS", -1, "QPushButton", {870, 665, 110, 20}, true}},
    {3, {"pbUSER_FIELDS", -1, "QPushButton", {734, 665, 110, 20}, false}},
    {3, {"lbl", 5, "QLabel", {300, 673, 400, 20}, true}},
    {4, {"lb_FAVORITES", -1, "QTableView", {20, 136, 960, 513}, true}},
    {4, {"lbl", 4, "QLabel", {0, 673, 1000, 20}, true}},
    {5, {"canvasICONS", -1, "Canvas", {0, 63, 1000, 586}, true}},
    {6, {"canvasDocuments", -1, "Canvas", {0, 136, 1000, 586}, true}},
    {7, {"lb_PASSWORD", -1, "QTableView", {20, 136, 470, 520}, true}},
    {7, {"GroupBox1", -1, "QGroupBox", {510, 136, 470, 520}, true}},
    {7, {"lbl", 6, "QLabel", {530, 156, 140, 24}, true}},
    {7, {"pw_txt", 0, "QLineEdit", {560, 186, 400, 28}, true}},
    {7, {"lbl", 7, "QLabel", {530, 236, 100, 24}, true}},
    {7, {"pw_txt", 1, "QLineEdit", {560, 272, 400, 28}, true}},
    {7, {"lbl", 8, "QLabel", {530, 316, 100, 24}, true}},
    {7, {"pw_txt", 2, "QLineEdit", {560, 357, 400, 28}, true}},
    {7, {"lbl", 9, "QLabel", {530, 396, 192, 24}, true}},
    {7, {"pw_txt", 3, "QLineEdit", {560, 423, 400, 28}, true}},
    {7, {"lbl", 10, "QLabel", {530, 461, 100, 24}, true}},
    {7, {"pw_txt", 4, "QLineEdit", {560, 490, 400, 28}, true}},
    {7, {"pwBTN_Copy", 0, "QToolButton", {900, 238, 24, 24}, true}},
    {7, {"pwBTN_Copy", 1, "QToolButton", {914, 328, 24, 24}, true}},
    {7, {"pwBTN_Copy", 2, "QToolButton", {922, 396, 24, 24}, true}},
    {7, {"pwBTN_Copy", 3, "QToolButton", {922, 461, 24, 24}, true}},
    {7, {"pwBTN_Copy", 4, "QToolButton", {864, 238, 24, 24}, true}},
    {7, {"pwBTN_Copy", 5, "QToolButton", {871, 328, 24, 24}, true}},
    {7, {"pwBTN_Copy", 6, "QToolButton", {878, 396, 24, 24}, true}},
    {7, {"pwBTN_Copy", 7, "QToolButton", {878, 463, 24, 24}, true}},
    {7, {"pw_strength", -1, "classSTRENGTH", {717, 530, 243, 22}, false}},
};

} // namespace

TEST_F(NavigationPages, EveryControlIsOnItsPageWhereTheDesignPutsIt)
{
    const auto* pages = control<QStackedWidget>("PagePanel1");
    // Expect_Control checks the control against its row first; then the page at row.page must be
    // one of the control's ancestors.
    for (const Page_Row& row : kControls) {
        Expect_Control(*window, row.control);
        // Looked up through the same row, so the page check concerns the control that was just
        // checked.
        QWidget* widget = Control_Of(*window, row.control);
        EXPECT_TRUE(pages->widget(row.page)->isAncestorOf(widget)) << Row_Name(row.control) << " page " << row.page;
    }
}

TEST_F(NavigationPages, TheLabelsAndButtonArraysEndWhereTheDesignEnds)
{
    // Pools of indexed controls: lbl runs from 0 to 10, pw_txt from 0 to 4 and pwBTN_Copy from 0
    // to 7.
    EXPECT_EQ(window->Controls().Pool_Size(QStringLiteral("lbl")), 11);
    EXPECT_EQ(window->Controls().Pool_Size(QStringLiteral("pw_txt")), 5);
    EXPECT_EQ(window->Controls().Pool_Size(QStringLiteral("pwBTN_Copy")), 8);
    // An index one past the end of a pool throws RuntimeException rather than returning null.
    EXPECT_THROW(control("lbl", 11), RuntimeException);
    EXPECT_THROW(control("pw_txt", 5), RuntimeException);
    EXPECT_THROW(control("pwBTN_Copy", 8), RuntimeException);
}

TEST_F(NavigationPages, LabelsCarryTheirTexts)
{
    // Labels 4 and 5 share one text; indexes 6 to 10 name the five lookup details.
    const std::pair<int, const char*> texts[] = {
        {0, "Enter New Title"},
        {1, "Select a Category and Click GO"},
        {2, "You can also Double Click to quickly select a Category"},
        {3, "You can also Double click selection to view/edit"},
        {4, "Drag rows to change display order."},
        {5, "Drag rows to change display order."},
        {6, "Description"},
        {7, "Website"},
        {8, "Username"},
        {9, "Customer Number"},
        {10, "Password"},
    };
    // The index is streamed into any failure message to show which label differs.
    for (const auto& [index, text] : texts)
        EXPECT_EQ(control<QLabel>("lbl", index)->text(), QString::fromLatin1(text)) << index;
    EXPECT_EQ(control<QPushButton>("pbDEFAULTS")->text(), QStringLiteral("Reset Defaults"));
    EXPECT_EQ(control<QPushButton>("pbUSER_FIELDS")->text(), QStringLiteral("User Fields"));
}

// The lookup's details are shown, never edited; the password in clear.
TEST_F(NavigationPages, TheLookupDetailsCannotBeEdited)
{
    // All five detail fields are read-only, show their text in clear and use an 18-pixel font.
    for (int index = 0; index < 5; ++index) {
        auto* field = control<QLineEdit>("pw_txt", index);
        EXPECT_TRUE(field->isReadOnly()) << index;
        EXPECT_EQ(field->echoMode(), QLineEdit::Normal) << index;
        EXPECT_EQ(field->font().pixelSize(), 18) << index;
    }
}

TEST_F(NavigationPages, ListsHaveTheirColumnsRowsAndScrollBars)
{
    struct Case
    {
        const char* name;
        int columns;
        int row_height;
        Qt::ScrollBarPolicy vertical;
    };
    // lb_CONFIGURE always shows its vertical scroll bar and the others only when needed; none
    // scrolls sideways, each allows a single selection and each starts with no rows.
    const Case cases[] = {
        {"lb_CONFIGURE", 3, 40, Qt::ScrollBarAlwaysOn},
        {"lb_FAVORITES", 1, 40, Qt::ScrollBarAsNeeded},
        {"lb_PASSWORD", 1, 40, Qt::ScrollBarAsNeeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = control<QTableView>(c.name);
        EXPECT_EQ(list->model()->columnCount(), c.columns);
        EXPECT_EQ(list->verticalHeader()->defaultSectionSize(), c.row_height);
        EXPECT_EQ(list->verticalScrollBarPolicy(), c.vertical);
        EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(list->model()->rowCount(), 0);
    }
    // The record list differs from the other lists only in its row height of 25 pixels.
    auto* records = control<QTableView>("lb_SELECT");
    EXPECT_EQ(records->model()->columnCount(), 1);
    EXPECT_EQ(records->verticalHeader()->defaultSectionSize(), 25);
    EXPECT_EQ(records->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(records->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(records->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(records->model()->rowCount(), 0);
    auto* configure = control<QTableWidget>("lb_CONFIGURE");
    // Widths of the first and third columns of the configuration list.
    EXPECT_EQ(configure->columnWidth(0), 28);
    EXPECT_EQ(configure->columnWidth(2), 160);
}

// A later control lies above an earlier one: the category list over its
// hint, each title bar over its list.
TEST_F(NavigationPages, ControlsLieInTheirOrderOfCreation)
{
    // Each pair holds a control and a later one expected to lie above it in stacking order.
    const std::vector<std::pair<QWidget*, QWidget*>> below_above = {
        {control("lbl", 2), control("lb_CATEGORY")},
        {control("lb_SELECT"), control("ListBoxHeader2")},
        {control("lb_CONFIGURE"), control("ListBoxHeader3")},
        {control("pbUSER_FIELDS"), control("lbl", 5)},
        {control("lb_FAVORITES"), control("lbl", 4)},
        {control("lb_PASSWORD"), control("GroupBox1")},
        {control("pw_txt", 3), control("lbl", 10)},
        {control("pwBTN_Copy", 7), control("pw_strength")},
    };
    // On failure, the upper control's object name is reported.
    for (const auto& [below, above] : below_above)
        EXPECT_TRUE(Lies_Below(*below, *above)) << above->objectName().toStdString();
}

TEST_F(NavigationPages, TheConfigurationTitleBarNamesItsColumns)
{
    auto* header = control<ListBoxHeader>("ListBoxHeader3");
    // The first column's header is a single space, not an empty string.
    EXPECT_EQ(header->Header(0), QStringLiteral(" "));
    EXPECT_EQ(header->Header(1), QStringLiteral("Category"));
    EXPECT_EQ(header->Header(2), QStringLiteral("Source"));
}
