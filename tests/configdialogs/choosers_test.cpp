/*
 * Drives the column chooser (winCOLUMNS) and the sort chooser (winSORT) over a new database, each
 * opened through ChooserTest on BANK_ACCOUNTS with either the screen display source or the report
 * source. The tests check the opening state and which arrows are on for the list and row in focus.
 * They check how rows move between the available list (Listbox1) and the chosen list (Listbox2)
 * and within it, and the limit on the chosen list. They also check what Ok and Cancel leave in
 * zsys_category_display and on the main window. Modal_Script drives the modal path in which Set
 * Sort saves the columns and then opens the sort chooser.
 */
#include "chooser_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Source names set as Module1::src_table: the record-list display and the report.
const QString kDisplay = QStringLiteral("zsys_category_display");
const QString kReport = QStringLiteral("zsys_report");
const QString kBank = QStringLiteral("BANK_ACCOUNTS");

// The record list of an empty category goes on to a new record: a category
// whose list is to be seen holds one.
void Add_Bank_Account()
{
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, BANK_NAME) VALUES (1, 'First Bank')")));
}

using Choosers = ChooserTest;

// The expected enabled state of btnLEFT, btnRIGHT, btnUP and btnDOWN, in that order.
struct Arrows
{
    bool left, right, up, down;
};

void Expect_Arrows(const ChooserWindow* chooser, Arrows expected)
{
    EXPECT_EQ(chooser->btnLEFT->isEnabled(), expected.left);
    EXPECT_EQ(chooser->btnRIGHT->isEnabled(), expected.right);
    EXPECT_EQ(chooser->btnUP->isEnabled(), expected.up);
    EXPECT_EQ(chooser->btnDOWN->isEnabled(), expected.down);
}

// One opening case: columns picks winCOLUMNS over winSORT, and limit is what Limit() returns.
struct OpeningCase
{
    bool columns;
    const char* source;
    const char* title;
    const char* heading;
    QSize size;
    int limit;
};

class ChooserOpening : public ChooserTest, public ::testing::WithParamInterface<OpeningCase>
{};

// Each chooser names its task in the main window's title, starts with
// nothing selected and every arrow off, and can be saved because the
// category has fields chosen already.
TEST_P(ChooserOpening, TitlesTheMainWindowAndStartsWithTheArrowsOff)
{
    const OpeningCase& c = GetParam();
    // The cast gives both branches of the conditional their common base type.
    ChooserWindow* chooser = c.columns ? static_cast<ChooserWindow*>(Open<winCOLUMNS>(kBank, QString::fromLatin1(c.source)))
                                       : Open<winSORT>(kBank, QString::fromLatin1(c.source));
    EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.title));
    EXPECT_EQ(chooser->Label2->text(), QString::fromLatin1(c.heading));
    EXPECT_EQ(chooser->size(), c.size);
    EXPECT_EQ(chooser->Limit(), c.limit);
    // Source() is 0 until a list is picked; later tests show 1 once Listbox1 gets the focus and 2
    // once Listbox2 does.
    EXPECT_EQ(chooser->Source(), 0);
    EXPECT_TRUE(chooser->Listbox1->selectedItems().isEmpty());
    Expect_Arrows(chooser, {false, false, false, false});
    EXPECT_TRUE(chooser->btnOK->isEnabled());
    EXPECT_GT(chooser->Listbox1->count(), 0);
    // Ok is neither default nor auto-default, so Return in the chooser does not press it, which
    // ReturnAndEscapeCloseNothing relies on.
    EXPECT_FALSE(chooser->btnOK->isDefault() || chooser->btnOK->autoDefault());
    chooser->btnCANCEL->click();
}

// The upper-case ZSYS_REPORT still gives the report title and the limit 999, so the source is
// recognised regardless of case. Record-list columns stop at 4, and sorting stops at 3 for both
// sources.
INSTANTIATE_TEST_SUITE_P(
    EachKind, ChooserOpening,
    ::testing::Values(
        OpeningCase{true, "zsys_category_display", "Select Screen Display Columns", "Display Columns", {570, 408}, 4},
        OpeningCase{true, "ZSYS_REPORT", "Select Columns for Report", "Display Columns", {570, 408}, 999},
        OpeningCase{false, "zsys_category_display", "Sort Order for Screen Display", "Sort Columns", {570, 399}, 3},
        OpeningCase{false, "zsys_report", "Sort Order for Report", "Sort Columns", {570, 399}, 3}));

TEST_F(Choosers, RecordListColumnsShowTheLimitAndNoLandscapeBox)
{
    winCOLUMNS* chooser = Open<winCOLUMNS>(kBank, kDisplay);
    EXPECT_FALSE(chooser->lbl->isHidden());
    // The hint quotes the record-list limit of 4.
    EXPECT_EQ(chooser->lbl->text(), QStringLiteral("Select between 1 and 4 fields to display on Record Selection screen."));
    EXPECT_TRUE(chooser->cbLandScape->isHidden());
    // The three columns already stored for the category, in their column order.
    EXPECT_EQ(Texts(chooser->Listbox2),
              (QStringList{QStringLiteral("Bank Name"), QStringLiteral("Account Num"), QStringLiteral("Description")}));
    // Offered by name, notes and stamps left out.
    const QStringList offered = Texts(chooser->Listbox1);
    EXPECT_EQ(offered.first(), QStringLiteral("Account Type"));
    EXPECT_FALSE(offered.contains(QStringLiteral("Notes")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Dt Created")));
    chooser->btnCANCEL->click();
}

TEST_F(Choosers, ReportColumnsShowTheStoredLandscapeFlagInPlaceOfTheHint)
{
    modDATABASE::Put_Landscape(kBank, true);
    winCOLUMNS* chooser = Open<winCOLUMNS>(kBank, kReport);
    EXPECT_TRUE(chooser->lbl->isHidden());
    EXPECT_FALSE(chooser->cbLandScape->isHidden());
    // The landscape box sits where the hint would be.
    EXPECT_EQ(chooser->cbLandScape->pos(), QPoint(10, 345));
    EXPECT_TRUE(chooser->cbLandScape->isChecked());

    // Cancel does not write the flag, Ok does.
    chooser->cbLandScape->setChecked(false);
    // Cancel after unticking leaves the stored flag true; the same change followed by Ok clears
    // it.
    chooser->btnCANCEL->click();
    EXPECT_TRUE(modDATABASE::Get_Landscape(kBank));
    chooser = Open<winCOLUMNS>(kBank, kReport);
    chooser->cbLandScape->setChecked(false);
    chooser->btnOK->click();
    EXPECT_FALSE(modDATABASE::Get_Landscape(kBank));
}

struct ChosenRowCase
{
    int row;
    Arrows arrows;
};

class ChosenRowArrows : public ChooserTest, public ::testing::WithParamInterface<ChosenRowCase>
{};

TEST_P(ChosenRowArrows, FollowTheRowsPlace)
{
    winCOLUMNS* chooser = Open<winCOLUMNS>(kBank, kDisplay);
    Pick(chooser->Listbox2, GetParam().row);
    EXPECT_EQ(chooser->Source(), 2);
    Expect_Arrows(chooser, GetParam().arrows);
    chooser->btnCANCEL->click();
}

// Left is on for any chosen row and right is off, since right only moves rows out of Listbox1. Up
// is off on row 0 and down is off on the last of the three rows.
INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, ChosenRowArrows,
                         ::testing::Values(ChosenRowCase{0, {true, false, false, true}},
                                           ChosenRowCase{1, {true, false, true, true}},
                                           ChosenRowCase{2, {true, false, true, false}}));

TEST_F(Choosers, AnAvailableRowEnablesOnlyTheRightArrow)
{
    winCOLUMNS* chooser = Open<winCOLUMNS>(kBank, kDisplay);
    Pick(chooser->Listbox1, 2);
    EXPECT_EQ(chooser->Source(), 1);
    Expect_Arrows(chooser, {false, true, false, false});
    // A selection left in the other list does not count once the focus moved.
    Pick(chooser->Listbox2, 0);
    EXPECT_FALSE(chooser->btnRIGHT->isEnabled());
    chooser->btnCANCEL->click();
}

// A moved row goes to the end of the other list, selected, and that list
// becomes the one the arrows work on.
TEST_F(Choosers, AMovedRowIsAppendedSelectedAndFocused)
{
    winCOLUMNS* chooser = Open<winCOLUMNS>(kBank, kDisplay);
    Pick(chooser->Listbox1, 0);
    chooser->btnRIGHT->click();
    // The chosen list held three rows, so the moved Account Type lands at row 3.
    EXPECT_EQ(Texts(chooser->Listbox2).last(), QStringLiteral("Account Type"));
    EXPECT_EQ(chooser->Listbox2->currentRow(), 3);
    EXPECT_TRUE(chooser->Listbox2->item(3)->isSelected());
    EXPECT_EQ(chooser->Source(), 2);
    EXPECT_FALSE(Texts(chooser->Listbox1).contains(QStringLiteral("Account Type")));

    Pick(chooser->Listbox2, 0);
    chooser->btnLEFT->click();
    // Moving back also appends: Bank Name goes to the end of the available list.
    EXPECT_EQ(Texts(chooser->Listbox1).last(), QStringLiteral("Bank Name"));
    EXPECT_EQ(chooser->Source(), 1);
    EXPECT_TRUE(chooser->Listbox1->item(chooser->Listbox1->count() - 1)->isSelected());
    chooser->btnCANCEL->click();
}

// Four record-list columns, three sort fields: the right arrow and its key
// stay off. The printed list takes more than four columns.
TEST_F(Choosers, TheChosenListStopsAtItsLimit)
{
    winCOLUMNS* columns = Open<winCOLUMNS>(kBank, kDisplay);
    Pick(columns->Listbox1, 0);
    columns->btnRIGHT->click();
    // Three stored columns plus the one moved reach the limit of 4.
    ASSERT_EQ(columns->Listbox2->count(), 4);
    Pick(columns->Listbox1, 0);
    EXPECT_FALSE(columns->btnRIGHT->isEnabled());
    // With the button off, the Right key moves nothing either.
    QTest::keyClick(columns->Listbox1, Qt::Key_Right);
    EXPECT_EQ(columns->Listbox2->count(), 4);
    columns->btnCANCEL->click();

    winSORT* sort = Open<winSORT>(kBank, kDisplay);
    // The sort list starts at its limit of 3, so the right arrow is off at once.
    ASSERT_EQ(sort->Listbox2->count(), 3);
    Pick(sort->Listbox1, 0);
    EXPECT_FALSE(sort->btnRIGHT->isEnabled());
    sort->btnCANCEL->click();

    winCOLUMNS* report = Open<winCOLUMNS>(kBank, kReport);
    // Six moves on top of the three stored columns would pass the record-list limit; the report
    // list takes them all.
    for (int i = 0; i < 6; ++i) {
        Pick(report->Listbox1, 0);
        report->btnRIGHT->click();
    }
    EXPECT_GT(report->Listbox2->count(), 6);
    report->btnCANCEL->click();
}

TEST_F(Choosers, ArrowKeysMoveRowsOnlyWhileTheirButtonIsOn)
{
    winCOLUMNS* chooser = Open<winCOLUMNS>(kBank, kDisplay);
    Pick(chooser->Listbox1, 0);
    // Right with Listbox1 in focus moves its selected row, as btnRIGHT would.
    QTest::keyClick(chooser->Listbox1, Qt::Key_Right);
    EXPECT_EQ(Texts(chooser->Listbox2).last(), QStringLiteral("Account Type"));

    // Up without Shift only moves the selection; with Shift it moves the row.
    Pick(chooser->Listbox2, 3);
    QTest::keyClick(chooser->Listbox2, Qt::Key_Up);
    EXPECT_EQ(Texts(chooser->Listbox2).last(), QStringLiteral("Account Type"));
    Pick(chooser->Listbox2, 3);
    QTest::keyClick(chooser->Listbox2, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Texts(chooser->Listbox2).at(2), QStringLiteral("Account Type"));
    EXPECT_EQ(chooser->Listbox2->currentRow(), 2) << "the moved row stays selected";
    Pick(chooser->Listbox2, 2);
    QTest::keyClick(chooser->Listbox2, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Texts(chooser->Listbox2).at(3), QStringLiteral("Account Type"));

    Pick(chooser->Listbox2, 0);
    QTest::keyClick(chooser->Listbox2, Qt::Key_Left);
    EXPECT_EQ(Texts(chooser->Listbox1).last(), QStringLiteral("Bank Name"));
    // With nothing selected the left key has no row to move.
    chooser->Listbox2->clearSelection();
    const int available = chooser->Listbox1->count();
    QTest::keyClick(chooser->Listbox2, Qt::Key_Left);
    EXPECT_EQ(chooser->Listbox1->count(), available);
    chooser->btnCANCEL->click();
}

TEST_F(Choosers, UpAndDownReorderTheChosenRows)
{
    winCOLUMNS* chooser = Open<winCOLUMNS>(kBank, kDisplay);
    Pick(chooser->Listbox2, 2);
    chooser->btnUP->click();
    // Description, at row 2, swaps with Account Num above it and stays current at row 1.
    EXPECT_EQ(Texts(chooser->Listbox2),
              (QStringList{QStringLiteral("Bank Name"), QStringLiteral("Description"), QStringLiteral("Account Num")}));
    EXPECT_EQ(chooser->Listbox2->currentRow(), 1);
    chooser->btnUP->click();
    // A second Up brings it to row 0, where up turns off; Down takes it back to row 1.
    EXPECT_FALSE(chooser->btnUP->isEnabled());
    chooser->btnDOWN->click();
    EXPECT_EQ(chooser->Listbox2->currentRow(), 1);
    chooser->btnCANCEL->click();
}

// Ok writes the chosen columns in their order and shows the category's
// record list, rebuilt, under its own title.
TEST_F(Choosers, OkWritesTheColumnsAndShowsTheRecordList)
{
    Add_Bank_Account();
    winCOLUMNS* chooser = Open<winCOLUMNS>(kBank, kDisplay);
    Pick(chooser->Listbox2, 2);
    chooser->btnUP->click();
    chooser->btnOK->click();
    // Column rows are numbered 1 to 3 in the new order and carry sort_order 0.
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT field_name,sort_order,column_order FROM zsys_category_display"
                                  " WHERE tablename='BANK_ACCOUNTS' AND column_order>0 ORDER BY column_order")),
              (QStringList{QStringLiteral("BANK_NAME|0|1"), QStringLiteral("DESCRIPTION|0|2"),
                           QStringLiteral("ACCOUNT_NUM|0|3")}));
    // The sort keys keep rows of their own.
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT field_name FROM zsys_category_display"
                                  " WHERE tablename='BANK_ACCOUNTS' AND sort_order>0 ORDER BY sort_order")),
              (QStringList{QStringLiteral("BANK_NAME"), QStringLiteral("ACCOUNT_NUM"), QStringLiteral("DESCRIPTION")}));
    // Ok leaves the chooser hidden and the main window on the record list under its title. The
    // bank account added first keeps the list from going on to a new record.
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Record Selection"));
    EXPECT_TRUE(chooser->isHidden());
}

TEST_F(Choosers, CancelWritesNothingAndKeepsThePage)
{
    // The category list is shown first so the test can see that Cancel keeps it.
    window->Switch_Panel(Page::Category_List, true);
    // A full snapshot of the table, in a fixed order, to compare after Cancel.
    const QStringList before = Query_Rows(QStringLiteral("SELECT * FROM zsys_category_display ORDER BY 1,2,3,4"));
    winSORT* chooser = Open<winSORT>(kBank, kDisplay);
    Pick(chooser->Listbox2, 0);
    chooser->btnLEFT->click();
    chooser->btnCANCEL->click();
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT * FROM zsys_category_display ORDER BY 1,2,3,4")), before);
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Select a Category [List View]"));
}

TEST_F(Choosers, ReturnAndEscapeCloseNothing)
{
    winSORT* chooser = Open<winSORT>(kBank, kDisplay);
    Pick(chooser->Listbox2, 0);
    // Return and Escape sent to the chosen list and Escape sent to the chooser itself all leave it
    // open; only btnCANCEL hides it.
    QTest::keyClick(chooser->Listbox2, Qt::Key_Return);
    QTest::keyClick(chooser->Listbox2, Qt::Key_Escape);
    QTest::keyClick(chooser, Qt::Key_Escape);
    EXPECT_TRUE(chooser->isVisible());
    chooser->btnCANCEL->click();
    EXPECT_TRUE(chooser->isHidden());
}

// A sort position below zero (descending) is not a chosen sort field: the
// field is offered again, and the sort chooser's Ok drops the position.
TEST_F(Choosers, ADescendingSortFieldIsOfferedAndItsPositionDropped)
{
    Run(QStringLiteral("UPDATE zsys_category_display SET sort_order=-3 WHERE tablename='BANK_ACCOUNTS'"
                       " AND field_name='DESCRIPTION'"));
    winSORT* chooser = Open<winSORT>(kBank, kDisplay);
    EXPECT_TRUE(Texts(chooser->Listbox1).contains(QStringLiteral("Description")));
    // Only the two positive positions remain chosen, in their order.
    EXPECT_EQ(Texts(chooser->Listbox2), (QStringList{QStringLiteral("Bank Name"), QStringLiteral("Account Num")}));
    chooser->btnOK->click();
    // After Ok no row anywhere in the table keeps a negative sort position.
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT count(*) FROM zsys_category_display WHERE sort_order<0")),
              QStringList{QStringLiteral("0")});
}

TEST_F(Choosers, AUserCategoryListsLabelsForColumnsAndNamesForSorting)
{
    // Three fields of a user category: FIELD01 with a label, FIELD02 with an empty label and
    // FIELD03 labelled *. Of these, FIELD03 is already a display column.
    Run(QStringLiteral("INSERT INTO zsys_screens VALUES('USER_PETS','FIELD01','TEXT','pet`s name',150,1,810,0,'True','False',-1)"));
    Run(QStringLiteral("INSERT INTO zsys_screens VALUES('USER_PETS','FIELD02','TEXT','',150,2,810,0,'True','False',-1)"));
    Run(QStringLiteral("INSERT INTO zsys_screens VALUES('USER_PETS','FIELD03','TEXT','*',150,3,810,0,'True','False',-1)"));
    Run(QStringLiteral("INSERT INTO zsys_category_display VALUES('USER_PETS','FIELD03',0,1)"));
    winCOLUMNS* columns = Open<winCOLUMNS>(QStringLiteral("USER_PETS"), kDisplay);
    // For columns the label is offered, title-cased with the backtick shown as an apostrophe; an
    // empty label falls back to the field name, as in Field02.
    EXPECT_EQ(Texts(columns->Listbox1), (QStringList{QStringLiteral("Pet's Name"), QStringLiteral("Field02")}));
    EXPECT_EQ(Texts(columns->Listbox2), QStringList{QStringLiteral("*")});
    columns->btnCANCEL->click();
    winSORT* sort = Open<winSORT>(QStringLiteral("USER_PETS"), kDisplay);
    // For sorting the field names are offered in place of labels.
    EXPECT_EQ(Texts(sort->Listbox1), (QStringList{QStringLiteral("Field01"), QStringLiteral("Field02")}));
    sort->btnCANCEL->click();
}

TEST_F(Choosers, WithoutADatabaseOnlyCancelWorks)
{
    // The flag is set back at the end so later tests find the database connected.
    modDATABASE::DB_IS_CONNECTED = false;
    winCOLUMNS* chooser = Open<winCOLUMNS>(kBank, kDisplay);
    // With no connection neither list is filled, and Ok and Set Sort are off, leaving only Cancel.
    EXPECT_EQ(chooser->Listbox1->count() + chooser->Listbox2->count(), 0);
    EXPECT_FALSE(chooser->btnOK->isEnabled());
    EXPECT_FALSE(chooser->btnSORT->isEnabled());
    chooser->btnCANCEL->click();
    modDATABASE::DB_IS_CONNECTED = true;
}

// Drives the modal choosers the way the command dispatcher opens them:
// each step runs on the window that is modal when it is due.
class Modal_Script
{
public:
    using Step = std::function<void(ChooserWindow&)>;
    // The first step is scheduled at construction. So the script must be built before the call
    // that runs the modal chooser, and it must outlive that call, since each scheduled call uses
    // this.
    explicit Modal_Script(std::vector<Step> steps) : m_steps(std::move(steps)) { Next(); }

private:
    void Next()
    {
        // A zero-delay timer fires once the modal chooser's event loop is running, so each step
        // sees the window that is modal at that moment.
        QTimer::singleShot(0, [this] {
            auto* chooser = qobject_cast<ChooserWindow*>(QApplication::activeModalWidget());
            // With no chooser modal or no step left, any modal chooser is cancelled, which ends
            // its modal run.
            if (!chooser || m_next >= m_steps.size()) {
                if (chooser)
                    chooser->btnCANCEL->click();
                return;
            }
            // The next step is scheduled only after this one returns.
            m_steps[m_next++](*chooser);
            if (m_next < m_steps.size())
                Next();
        });
    }
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};

// The source list and the title the main window should show while the sort chooser is open.
struct SetSortCase
{
    const char* source;
    const char* sort_title;
};

class SetSort : public ChooserTest, public ::testing::WithParamInterface<SetSortCase>
{};

// "Set Sort" saves the columns, landscape flag included, then opens the
// sort chooser for the same list, although the rebuilt record list has
// set the source table for its own query meanwhile.
TEST_P(SetSort, SavesThenSortsTheSameList)
{
    Add_Bank_Account();
    window->show();
    Module1::current_table = kBank;
    Module1::src_table = QString::fromLatin1(GetParam().source);
    // The flag starts false so the check below can tell whether Set Sort stored it.
    modDATABASE::Put_Landscape(kBank, false);
    QString sort_title;
    // Step one ticks landscape in the column chooser and presses Set Sort; step two, on the sort
    // chooser that follows, records the title and cancels.
    Modal_Script script({[](ChooserWindow& chooser) {
                             auto& columns = static_cast<winCOLUMNS&>(chooser);
                             columns.cbLandScape->setChecked(true);
                             columns.btnSORT->click();
                         },
                         [&sort_title, this](ChooserWindow& chooser) {
                             sort_title = window->windowTitle();
                             EXPECT_NE(qobject_cast<winSORT*>(&chooser), nullptr);
                             chooser.btnCANCEL->click();
                         }});
    // Opens the column chooser as the command dispatcher does; the script's steps run inside it.
    ConfigDialogs::Choose_Columns(*window);
    EXPECT_EQ(sort_title, QString::fromLatin1(GetParam().sort_title));
    // The ticked flag is stored only for the report source; for the display source it stays false.
    EXPECT_EQ(modDATABASE::Get_Landscape(kBank), modDATABASE::Is_Report_Table(QString::fromLatin1(GetParam().source)));
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
}

INSTANTIATE_TEST_SUITE_P(BothLists, SetSort,
                         ::testing::Values(SetSortCase{"zsys_report", "Sort Order for Report"},
                                           SetSortCase{"zsys_category_display", "Sort Order for Screen Display"}));

} // namespace
