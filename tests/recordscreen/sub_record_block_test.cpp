/*
 * Drives the sub-record block on the real main window's record-entry page against a seeded
 * database, and checks what its list shows, how the list is drawn and what its commands write.
 * SetUp inserts medical parents 5 and 6 and stock parents 7 and 8. Helpers insert child rows that
 * point at those parents through SUB_ID, and a test then opens a parent with Open so the block
 * loads them. Segment clicks, button clicks, key presses and direct calls then drive the block.
 * Each Editor_Script is handed the steps to take in the editors that open, in order, and records
 * their titles and first fields. Shared Module1 values such as the chosen view, the row id in hand
 * and the remembered list index are read to confirm the block's effects.
 */
#include "recordscreen/editor_script.h"
#include "subrecords/subrecord_fixture.h"
#include "support/test_environment.h"
#include "support/widgets/drawn_texts.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/controls/ListBoxHeader.h"
#include "fields/controls/myTextField.h"
#include "fields/field_settings.h"
#include "fields/messages.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "mainwindow/winMAIN.h"
#include "recordscreen/RecordEntryPage.h"
#include "recordscreen/SegmentedControl.h"
#include "recordscreen/SubRecordBlock.h"
#include "shell/core/InterfacePictures.h"
#include "store/modDATABASE.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The sub-record block of the real window's record-entry page over a real
// database: medical records 5 and 6, stock accounts 7 and 8.
class SubRecordBlockTest : public SubRecordTest
{
protected:
    // Records open as the list opens them, editors as the block opens them.
    using Main_Window_Test::Open;
    using SubRecordTest::Open;

    // Inserts the parents the child rows hang from: medical records 5 and 6, and stock accounts 7
    // and 8. The FieldSettings are constructed here and live in the fixture until it is destroyed,
    // so the formats they fix hold for every row a test lists.
    void SetUp() override
    {
        // Runs first, so the database exists before the inserts below.
        SubRecordTest::SetUp();
        settings.emplace();
        Run(QStringLiteral("INSERT INTO MEDICATIONS (ID, NAME) VALUES(5,'Ann'),(6,'Bob')"));
        Run(QStringLiteral("INSERT INTO STOCK_401K (ID, DESCRIPTION) VALUES(7,'Fund'),(8,'Other')"));
    }
    // Clears the shared record-changed flag so that an edit one test leaves pending does not carry
    // into the next test.
    void TearDown() override
    {
        Module1::Set_Record_Changed(false);
        SubRecordTest::TearDown();
    }

    // These references are bound when the fixture is constructed, before SetUp runs, so the base
    // fixture's constructor must already have made the window. They stay bound to the same page,
    // block and list for the whole test.
    RecordEntryPage& page = window->Entry_Page();
    SubRecordBlock& block = page.Sub_Records();
    QTableWidget* list = control<QTableWidget>("inp_LISTBOX");
    // Separators "," and ".", dates as MM/DD/YYYY, amounts in dollars.
    std::optional<FieldSettings> settings;

    // The segments are the segmented control's direct child tool buttons, in order: index 0 is the
    // medications view and 1 to 4 are the other medical views, as the tests use them. A failed
    // ASSERT here only leaves this helper; the calling test goes on.
    void Click_Segment(int index)
    {
        const QList<QToolButton*> segments =
            control("inp_SEGCTRL")->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        // Stops before indexing past the last segment.
        ASSERT_LT(index, segments.size());
        segments[index]->click();
    }

    // The btn_data buttons by index: 0 adds, 1 deletes and 2 edits, as Can_Delete_And_Edit and the
    // command tests use them.
    void Click_Button(int index) { control<QToolButton>("btn_data", index)->click(); }

    // Record 5 with a row in every view on the active window, the list
    // holding the keyboard focus.
    void Focus_The_List()
    {
        Fill_Medical_Record();
        Open(QStringLiteral("MEDICATIONS"), 5);
        window->show();
        window->activateWindow();
        // Waiting until the window is active lets the later focus changes send real focus events
        // to the list. Callers wrap this helper in ASSERT_NO_FATAL_FAILURE because a failure here
        // only returns from the helper.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        list->setFocus();
    }

    // The list's rows, each row's cells joined by "|".
    QStringList Listed() const
    {
        // Reads every cell of every column, hidden ones included. The list always has five
        // columns, so a view that shows fewer still yields trailing empty cells, as in
        // "Aspirin||||". Every cell must hold an item, or the dereference fails.
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list->columnCount(); ++column)
                cells << list->item(row, column)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    QStringList Header_Titles() const
    {
        QStringList titles;
        auto* header = control<ListBoxHeader>("inp_HEADER");
        // Collects titles until the first empty one, so every title of a view must be non-empty to
        // be counted.
        for (int i = 0; !header->Header(i).isEmpty(); ++i)
            titles << header->Header(i);
        return titles;
    }

    int Selected() const
    {
        // Answers -1 when nothing is selected, and otherwise the first selected row only.
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // Add is always offered; delete and edit come and go together.
    bool Can_Delete_And_Edit() const
    {
        // These EXPECTs record a failure without stopping, so the caller still gets the edit
        // button's state.
        EXPECT_TRUE(control("btn_data", 0)->isEnabled());
        EXPECT_EQ(control("btn_data", 1)->isEnabled(), control("btn_data", 2)->isEnabled());
        return control("btn_data", 2)->isEnabled();
    }

    void Insert_Medication(int id, int parent, const char* name, const char* started, const char* stopped)
    {
        // A null stop date becomes SQL NULL, while any string, even "", is quoted. The medications
        // test tells these two apart. Dose and frequency are always stored empty. Values go into
        // the SQL text as they are, so a name must not contain a single quote; the record-6 name
        // uses a backtick.
        Run(QStringLiteral("INSERT INTO ZREF_INFO_RX (ID,SUB_ID,DESCRIPTION,DOSE,FREQUENCY,DT_STARTED,DT_STOPPED) "
                           "VALUES(%1,%2,'%3','','','%4',%5)")
                .arg(id)
                .arg(parent)
                .arg(QString::fromLatin1(name), QString::fromLatin1(started),
                     stopped ? QStringLiteral("'%1'").arg(QString::fromLatin1(stopped)) : QStringLiteral("NULL")));
    }

    void Insert_Transaction(int id, int parent, const char* date, const char* shares, const char* price)
    {
        // Shares and price are spliced unquoted and must be numeric literals. The date is quoted
        // and given as YYYYMMDD, the form the list reads and turns into MM/DD/YYYY.
        Run(QStringLiteral("INSERT INTO ZREF_INFO_401K (ID,SUB_ID,DT_TRANS,SHARES,PRICE) VALUES(%1,%2,'%3',%4,%5)")
                .arg(id)
                .arg(parent)
                .arg(QString::fromLatin1(date), QString::fromLatin1(shares), QString::fromLatin1(price)));
    }

    // A row in every view of record 5 (and one of record 6 that no view of
    // record 5 may show).
    void Fill_Medical_Record()
    {
        // Rows stopped 29991231 list as still taken with an empty Ended cell, and a start of
        // 19000101 lists as an empty Started cell, as the expected rows below show.
        Insert_Medication(1001, 5, "Zinc", "20200105", "29991231");
        Insert_Medication(1002, 5, "Aspirin", "19000101", "29991231");
        Insert_Medication(1003, 5, "Beta", "20190101", "20210101");
        Insert_Medication(1004, 5, "Alpha", "20190101", "20230101");
        Insert_Medication(1005, 5, "Empty stop", "20190101", "");
        Insert_Medication(1006, 5, "Null stop", "20190101", nullptr);
        // Belongs to record 6, so any view of record 5 that lists it has ignored SUB_ID.
        Insert_Medication(1007, 6, "Bob`s", "20200101", "29991231");
        // REC_ORDER 1 puts Dora before Carl among the contacts. Only IS_DOCTOR 'True' rows reach
        // the providers view. Dr. Lowercase, marked 'true', appears in neither view, and record
        // 6's doctor appears nowhere.
        Run(QStringLiteral("INSERT INTO ZREF_INFO_CONTACTS (ID,SUB_ID,NAME,PHONE_1,PHONE_2,RELATION,REC_ORDER,IS_DOCTOR) "
                           "VALUES(1001,5,'Carl','555-0102','','Brother',2,'False'),"
                           "(1002,5,'Dora','555-0101','555-0109','Sister',1,'False'),"
                           "(1003,5,'Dr. Eve','555-0200','','Doctor',1,'True'),"
                           "(1004,5,'Dr. Lowercase','','','',0,'true'),"
                           "(1005,6,'Dr. Other','','','',0,'True')"));
        // Conditions and allergies share a table and are split by IS_ALLERGY. Flu's 19000101 shows
        // as an empty date and lists after the dated rows. Dust lists before Pollen although
        // Pollen has the lower id.
        Run(QStringLiteral("INSERT INTO ZREF_INFO_MED_CONDITIONS (ID,SUB_ID,DESCRIPTION,EVENT_DATE,IS_ALLERGY) "
                           "VALUES(1001,5,'Flu','19000101','False'),(1002,5,'Asthma','20240302','False'),"
                           "(1003,5,'Gout','20200101','False'),(1004,5,'Pollen','19000101','True'),"
                           "(1005,5,'Dust','19000101','True'),(1006,6,'Cats','19000101','True')"));
    }
};

TEST_F(SubRecordBlockTest, MedicationsStillTakenComeFirstThenTheStoppedOnes)
{
    Fill_Medical_Record();
    Open(QStringLiteral("MEDICATIONS"), 5);
    // Checks that the open landed on the record-entry page before the list is read.
    ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
    // Any message box raised while opening fails the test, and its texts are printed.
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Header_Titles(), (QStringList{QStringLiteral("Medication"), QStringLiteral("Dose"),
                                            QStringLiteral("Freq"), QStringLiteral("Started"), QStringLiteral("Ended")}));
    // A stop date of NULL meets neither group; an empty one sorts last among
    // the stopped and looks like one still taken.
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("Aspirin||||"), QStringLiteral("Zinc|||01/05/2020|"),
                                     QStringLiteral("Alpha|||01/01/2019|01/01/2023"),
                                     QStringLiteral("Beta|||01/01/2019|01/01/2021"),
                                     QStringLiteral("Empty stop|||01/01/2019|")}));
    // Row 2 is Alpha. Its UserRole data carries its row id, 1004, and that id is what the commands
    // act on.
    EXPECT_EQ(list->item(2, 0)->data(Qt::UserRole).toInt(), 1004);
    // A fresh open selects no row, so delete and edit start disabled.
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(Can_Delete_And_Edit());
}

TEST_F(SubRecordBlockTest, EachSegmentListsItsOwnRowsWithItsColumns)
{
    // The rows' own width is laid out once the list is on screen.
    window->show();
    Fill_Medical_Record();
    Open(QStringLiteral("MEDICATIONS"), 5);
    // shown_columns is how many of the five columns the view keeps visible; the rest must be
    // hidden.
    const struct
    {
        int segment;
        QStringList titles;
        QStringList rows;
        int shown_columns;
    } views[] = {
        {1, {QStringLiteral("Name"), QStringLiteral("Phone #1"), QStringLiteral("Phone #2"), QStringLiteral("Relation")},
         {QStringLiteral("Dora|555-0101|555-0109|Sister|"), QStringLiteral("Carl|555-0102||Brother|")}, 4},
        {2, {QStringLiteral("Name"), QStringLiteral("Phone #1"), QStringLiteral("Phone #2")},
         {QStringLiteral("Dr. Eve|555-0200|||")}, 3},
        {3, {QStringLiteral("Description"), QStringLiteral("Date")},
         {QStringLiteral("Asthma|03/02/2024|||"), QStringLiteral("Gout|01/01/2020|||"), QStringLiteral("Flu||||")}, 2},
        {4, {QStringLiteral("Allergy")}, {QStringLiteral("Dust||||"), QStringLiteral("Pollen||||")}, 1},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.segment);
        Click_Segment(view.segment);
        // The shared view index follows the clicked segment.
        EXPECT_EQ(Module1::Medical_Sub_Table, view.segment);
        EXPECT_EQ(Header_Titles(), view.titles);
        EXPECT_EQ(Listed(), view.rows);
        // The first column takes what the others leave of the rows' width.
        int width = 0;
        // The sum counts only visible columns. It must equal the viewport width exactly, so any
        // pixel lost to rounding must land in a visible column.
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(list->isColumnHidden(column), column >= view.shown_columns) << column;
            width += list->isColumnHidden(column) ? 0 : list->columnWidth(column);
        }
        EXPECT_EQ(width, list->viewport()->width());
    }
}

// A phone too long for its column shows its start and "…", never its end
// as if it were the whole number.
TEST_F(SubRecordBlockTest, ACellTooNarrowForItsValueShowsItElided)
{
    window->show();
    // PHONE_1 is far longer than the providers view's column, and IS_DOCTOR 'True' puts the row in
    // the providers view of record 6.
    Run(QStringLiteral("INSERT INTO ZREF_INFO_CONTACTS (ID,SUB_ID,NAME,PHONE_1,PHONE_2,RELATION,REC_ORDER,IS_DOCTOR) "
                       "VALUES(1001,6,'Dr. Eve','(555) 555-0140 ext. 98765','555-0200','',0,'True')"));
    Open(QStringLiteral("MEDICATIONS"), 6);
    Click_Segment(2);
    const QString phone = QStringLiteral("(555) 555-0140 ext. 98765");
    // The item holds the whole number; only the drawn text is shortened.
    ASSERT_EQ(Listed(), QStringList{QStringLiteral("Dr. Eve|") + phone + QStringLiteral("|555-0200||")});

    // Drawn_Texts gives the strings painted on the viewport. The empty cells and the hidden fourth
    // and fifth columns add nothing, leaving three texts.
    const QStringList drawn = Drawn_Texts(*list->viewport());
    ASSERT_EQ(drawn.size(), 3) << drawn.join(u'|').toStdString();
    EXPECT_EQ(drawn[0], QStringLiteral("Dr. Eve"));
    // After chopping the trailing ellipsis, what remains must be a non-empty start of the number.
    EXPECT_TRUE(drawn[1].endsWith(u'…') && drawn[1].size() > 1 && phone.startsWith(drawn[1].chopped(1)))
        << drawn[1].toStdString();
    EXPECT_EQ(drawn[2], QStringLiteral("555-0200"));
}

// A value with a line break, a TAB or a control character of no look is
// drawn on one line, whole where its column has room for it.
TEST_F(SubRecordBlockTest, EveryCellIsDrawnOnOneLine)
{
    window->show();
    // char(10), char(7) and char(9) put a line break, a bell and a TAB inside the stored values.
    Run(QStringLiteral("INSERT INTO ZREF_INFO_RX (ID,SUB_ID,DESCRIPTION,DOSE,FREQUENCY,DT_STARTED,DT_STOPPED) "
                       "VALUES(1001,6,'Aspirin'||char(10)||'Low','81'||char(7)||'mg','2x'||char(9)||'day',"
                       "'20200105','29991231')"));
    Open(QStringLiteral("MEDICATIONS"), 6);
    // The snapshot is kept for a person to check; the assertion below is what gates the test.
    Snapshot(page, QStringLiteral("subrecords_one_line"));
    const QStringList drawn = Drawn_Texts(*list->viewport());
    // The line break and the TAB become spaces and the bell disappears. The 29991231 stop date
    // draws nothing, so four texts remain.
    EXPECT_EQ(drawn, QStringList({QStringLiteral("Aspirin Low"), QStringLiteral("81mg"), QStringLiteral("2x day"),
                                  QStringLiteral("01/05/2020")}));
}

// Clicking the segment already shown does not requery. The allergy inserted behind the block's
// back stays unseen until another segment is chosen and then this one again.
TEST_F(SubRecordBlockTest, ChoosingTheSegmentOnShowReloadsNothing)
{
    Open(QStringLiteral("MEDICATIONS"), 5);
    Click_Segment(4);
    // Written straight to the database, so only a reload can bring it into the list.
    Run(QStringLiteral("INSERT INTO ZREF_INFO_MED_CONDITIONS (ID,SUB_ID,DESCRIPTION,EVENT_DATE,IS_ALLERGY) "
                       "VALUES(1001,5,'Dust','19000101','True')"));
    Click_Segment(4);
    EXPECT_TRUE(Listed().isEmpty());
    Click_Segment(3);
    Click_Segment(4);
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Dust||||")});
}

// Start_New opens an unsaved record, which has no id for the seeded rows to match. The providers
// view still sets up its three column titles with no rows.
TEST_F(SubRecordBlockTest, ANewRecordListsNothingInAnyView)
{
    Fill_Medical_Record();
    Start_New(QStringLiteral("MEDICATIONS"));
    EXPECT_EQ(list->rowCount(), 0);
    Click_Segment(2);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(Header_Titles().size(), 3);
}

// Growth compares each holding's value with the next older one. 02/01 is worth 1,100 against
// 1,000, giving 10.00%. 03/01 is worth 990 against 1,100, giving -110/1,100 = -10.00%. The oldest
// has nothing to compare with and shows no growth. Account 8's row must not appear.
TEST_F(SubRecordBlockTest, StockTransactionsShowTheGrowthOverTheOlderOne)
{
    Insert_Transaction(1001, 7, "20240101", "100", "10");
    Insert_Transaction(1002, 7, "20240201", "100", "11");
    Insert_Transaction(1003, 7, "20240301", "100", "9.9");
    Insert_Transaction(1004, 8, "20240401", "1", "1");
    window->show();
    Open(QStringLiteral("STOCK_401K"), 7);
    // A stock account has no medical view, so the view index is -1 and the segments are disabled.
    EXPECT_EQ(Module1::Medical_Sub_Table, -1);
    EXPECT_FALSE(control("inp_SEGCTRL")->isEnabled());
    EXPECT_EQ(Header_Titles(), (QStringList{QStringLiteral("Date"), QStringLiteral("Shares"), QStringLiteral("Price"),
                                            QStringLiteral("Value"), QStringLiteral("Growth")}));
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("03/01/2024|100.00|$9.90|$990.00|-10.00%"),
                                     QStringLiteral("02/01/2024|100.00|$11.00|$1,100.00|10.00%"),
                                     QStringLiteral("01/01/2024|100.00|$10.00|$1,000.00|")}));
    // Five columns of a fifth each fill the rows' width.
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(list->columnWidth(column), list->viewport()->width() / 5) << column;
}

TEST_F(SubRecordBlockTest, AnOlderHoldingOfNoValueLeavesTheGrowthEmpty)
{
    // Growth traced newest first: 10 shares × $10 = $100 against $50 gives 100.00%. The $50
    // holding's older one is worth $0, so its growth is left empty rather than divided by zero.
    Insert_Transaction(1001, 8, "20240101", "0", "10");
    Insert_Transaction(1002, 8, "20240201", "5", "10");
    Insert_Transaction(1003, 8, "20240301", "10", "10");
    Open(QStringLiteral("STOCK_401K"), 8);
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("03/01/2024|10.00|$10.00|$100.00|100.00%"),
                                     QStringLiteral("02/01/2024|5.00|$10.00|$50.00|"),
                                     QStringLiteral("01/01/2024|0.00|$10.00|$0.00|")}));
}

// The list orders the rows by the dates that read whole, newest first, and
// lists a date an import left in another form after them as stored; a
// holding that did not change shows no growth, however its cells round.
TEST_F(SubRecordBlockTest, AnImportedDateListsLastAndAnUnchangedHoldingDoesNotFall)
{
    // 10.004 shares show as 10.00, but the value uses the stored count: 10.004 × 10 = $100.04. The
    // two holdings are equal, so the growth is 0.00%, not a drop computed from rounded cells.
    Insert_Transaction(1001, 7, "20240101", "10.004", "10");
    Insert_Transaction(1002, 7, "20240110", "10.004", "10");
    // A date in a form the list does not read as YYYYMMDD. It lists last and is shown as stored.
    Run(QStringLiteral("INSERT INTO ZREF_INFO_401K (ID,SUB_ID,DT_TRANS,SHARES,PRICE) VALUES(1003,7,'31.12.1999','1','1')"));
    window->show();
    Open(QStringLiteral("STOCK_401K"), 7);
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("01/10/2024|10.00|$10.00|$100.04|0.00%"),
                                     QStringLiteral("01/01/2024|10.00|$10.00|$100.04|"),
                                     QStringLiteral("31.12.1999|1.00|$1.00|$1.00|")}));
}

TEST_F(SubRecordBlockTest, AFailingQueryShowsItsErrorAndListsNothing)
{
    Open(QStringLiteral("MEDICATIONS"), 5);
    // Dropping the table after the open makes the next load, the contacts view's, fail.
    Run(QStringLiteral("DROP TABLE ZREF_INFO_CONTACTS"));
    Click_Segment(1);
    // The failure surfaces as a "Database Error" message, and the list is left empty with delete
    // and edit off.
    EXPECT_TRUE(messages.Saw(QStringLiteral("Database Error")));
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FALSE(Can_Delete_And_Edit());
}

// The logo of each view is drawn at the canvas's corner in its own size,
// without the white of a picture marked transparent.
TEST_F(SubRecordBlockTest, EachViewShowsItsLogo)
{
    Open(QStringLiteral("MEDICATIONS"), 5);
    // Indexed by segment number.
    const char* const logos[] = {"pill_bottle", "emer_contact", "hcp", "med64", "allergy"};
    auto drawn = [this](const char* name) {
        // Grabs the logo widget as rendered and compares it, pixel for pixel from its corner, with
        // the picture at its own size.
        const QImage shot = control("inp_LOGO")->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage logo = Module1::Drawable_Picture(Pictures::named(QString::fromLatin1(name)))
                                .convertToFormat(QImage::Format_ARGB32);
        int compared = 0;
        for (int y = 0; y < logo.height(); ++y) {
            for (int x = 0; x < logo.width(); ++x) {
                // Opaque pixels must match exactly. compared counts them, so a picture with no
                // opaque pixel cannot pass.
                const int alpha = qAlpha(logo.pixel(x, y));
                if (alpha == 255 && ++compared && shot.pixel(x, y) != logo.pixel(x, y))
                    return false;
                // The page's grey shows through.
                if (alpha == 0 && shot.pixel(x, y) == qRgb(255, 255, 255))
                    return false;
            }
        }
        // Returns false as soon as one opaque pixel differs or one transparent pixel shows white.
        return compared > 0;
    };
    // Going from 4 down means every click picks a segment other than the one showing, since the
    // record opens on segment 0 and a click on the shown segment reloads nothing.
    for (int segment = 4; segment >= 0; --segment) {
        Click_Segment(segment);
        EXPECT_TRUE(drawn(logos[segment])) << logos[segment];
    }
    // The stock account's single view shows its own logo.
    Open(QStringLiteral("STOCK_401K"), 7);
    EXPECT_TRUE(drawn("stockmkt"));
}

// ---------------------------------------------------------------- painting

TEST_F(SubRecordBlockTest, RowsAreStripedAndTheFirstStoppedMedicationIsSetApart)
{
    Fill_Medical_Record();
    Open(QStringLiteral("MEDICATIONS"), 5);
    window->show();
    // Row 4 is "Empty stop", the last row listed.
    list->selectRow(4);
    const QImage shot = list->viewport()->grab().toImage();
    // Samples near the left edge, 20 pixels into each row, with rows taken to be 24 pixels apart.
    auto ground = [&](int row) { return shot.pixelColor(2, row * 24 + 20); };
    // Even rows are white and odd rows take the stripe colour; the selected row takes the
    // selection colour instead.
    EXPECT_EQ(ground(0), QColor(Qt::white));
    EXPECT_EQ(ground(1), QColor(0xED, 0xF3, 0xFE));
    EXPECT_EQ(ground(4), QColor(0x00, 0x00, 0x99));
    // Past the five rows the stripes go on.
    EXPECT_EQ(ground(5), QColor(0xED, 0xF3, 0xFE));
    EXPECT_EQ(ground(6), QColor(Qt::white));
    // The line over Alpha, the first stopped medication, and none over Beta.
    EXPECT_EQ(shot.pixelColor(2, 2 * 24), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(2, 3 * 24 + 1), QColor(0xED, 0xF3, 0xFE));
}

// The page as the user sees it, kept for a person to look at.
TEST_F(SubRecordBlockTest, SnapshotsOfEveryView)
{
    Fill_Medical_Record();
    // Gives Zinc and Alpha a dose and frequency, so the snapshots show those columns filled.
    Run(QStringLiteral("UPDATE ZREF_INFO_RX SET DOSE='250mg', FREQUENCY='3x day' WHERE ID IN (1001,1004)"));
    Insert_Transaction(1001, 7, "20230115", "120", "48.5");
    Insert_Transaction(1002, 7, "20230615", "125.5", "51.25");
    Insert_Transaction(1003, 7, "20240115", "130", "47.1");
    Insert_Transaction(1004, 7, "20240615", "131.25", "55");
    window->show();
    Open(QStringLiteral("MEDICATIONS"), 5);
    // Row 1 is Zinc, so the snapshot also shows the selection colour.
    list->selectRow(1);
    Snapshot(page, QStringLiteral("subrecords_medications"));
    for (int segment = 1; segment < 5; ++segment) {
        Click_Segment(segment);
        Snapshot(page, QStringLiteral("subrecords_view%1").arg(segment));
    }
    Open(QStringLiteral("STOCK_401K"), 7);
    // Snapshot returns the captured image, so an empty capture fails here.
    const QImage stock = Snapshot(page, QStringLiteral("subrecords_stock"));
    EXPECT_FALSE(stock.isNull());
    EXPECT_EQ(list->rowCount(), 4);
}

// ---------------------------------------------------------------- commands

TEST_F(SubRecordBlockTest, AddingReopensAnEmptyEditorAfterEachSaveUntilCancel)
{
    Open(QStringLiteral("MEDICATIONS"), 5);
    // Stays at -1 unless the second editor actually opens.
    int listed_behind_second = -1;
    // The steps run in order, one per editor that opens. Saving Zinc reopens an empty editor, the
    // lambda reads the list behind the second one and then saves Aspirin, and the third editor
    // cancels and ends the loop.
    Editor_Script script({Editor_Script::Save({QStringLiteral("Zinc")}),
                          [&](SubRecordEditor& editor) {
                              listed_behind_second = list->rowCount();
                              Editor_Script::Save({QStringLiteral("Aspirin")})(editor);
                          },
                          Editor_Script::Cancel()});
    Click_Button(0);
    // Three editors, all in add mode and all opened empty.
    EXPECT_EQ(script.titles, QStringList(3, QStringLiteral("Add New Medication")));
    EXPECT_EQ(script.first_fields, QStringList(3, QString()));
    EXPECT_FALSE(script.ran_out);
    // One row behind the second editor shows that the list reloads after each save, before the
    // next editor opens.
    EXPECT_EQ(listed_behind_second, 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT id,sub_id,description FROM ZREF_INFO_RX ORDER BY id")),
              (QStringList{QStringLiteral("1001|5|Zinc"), QStringLiteral("1002|5|Aspirin")}));
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("Aspirin||||"), QStringLiteral("Zinc||||")}));
}

TEST_F(SubRecordBlockTest, CancellingTheFirstAddEditorWritesNothing)
{
    Open(QStringLiteral("MEDICATIONS"), 5);
    // A cancel from the very first editor ends the add at once, even with text typed.
    Editor_Script script({[](SubRecordEditor& editor) {
        editor.Field(0)->setText(QStringLiteral("typed, then cancelled"));
        editor.pbCANCEL_Action();
    }});
    Click_Button(0);
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_TRUE(Rows(QStringLiteral("SELECT id FROM ZREF_INFO_RX")).isEmpty());
    EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(SubRecordBlockTest, AnEditRunsOnceWhetherSavedOrCancelled)
{
    Insert_Medication(1001, 5, "Aspirin", "19000101", "29991231");
    Open(QStringLiteral("MEDICATIONS"), 5);
    {
        // Each script lives in its own block, so the second edit's editor meets only the second
        // script.
        Editor_Script script({Editor_Script::Cancel()});
        list->selectRow(0);
        Click_Button(2);
        EXPECT_EQ(script.titles, QStringList{QStringLiteral("Edit Medication")});
        // An edit opens filled from the selected row.
        EXPECT_EQ(script.first_fields, QStringList{QStringLiteral("Aspirin")});
    }
    {
        Editor_Script script({Editor_Script::Save({QStringLiteral("Aspirin 100")})});
        list->selectRow(0);
        Click_Button(2);
        // A save ends the edit; no second editor follows.
        EXPECT_EQ(script.Opened(), 1);
        EXPECT_FALSE(script.ran_out);
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT id,sub_id,description FROM ZREF_INFO_RX")),
              QStringList{QStringLiteral("1001|5|Aspirin 100")});
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Aspirin 100||||")});
}

// Each view hands its own editor the mode it needs.
TEST_F(SubRecordBlockTest, EachViewOpensItsEditor)
{
    Fill_Medical_Record();
    // Lets the stock account have a row to select for its edit.
    Insert_Transaction(1001, 7, "20240101", "1", "2");
    Open(QStringLiteral("MEDICATIONS"), 5);
    const struct
    {
        int segment;
        const char* add;
        const char* edit;
    } views[] = {
        {0, "Add New Medication", "Edit Medication"},
        {1, "Add New Medical Emergency Contact", "Edit Medical Emergency Contact"},
        {2, "Add New Healthcare Provider", "Edit Healthcare Provider"},
        {3, "Add New Medical Condition", "Edit Medical Condition"},
        {4, "Add New Allergy", "Edit Allergy"},
        {-1, "Add New Stock/401k Data", "Edit Stock/401k Data"},
    };
    // Each view is reached by its segment; the stock entry opens account 7 instead.
    for (const auto& view : views) {
        SCOPED_TRACE(view.add);
        if (view.segment >= 0)
            Click_Segment(view.segment);
        else
            Open(QStringLiteral("STOCK_401K"), 7);
        Editor_Script script({Editor_Script::Cancel(), Editor_Script::Cancel()});
        // true opens the add editor and false opens the edit editor for the selected row. Both are
        // cancelled by the script.
        block.Ref_Record_EDIT(true);
        list->selectRow(0);
        const QString first = list->item(0, 0)->text();
        block.Ref_Record_EDIT(false);
        EXPECT_EQ(script.titles, (QStringList{QString::fromLatin1(view.add), QString::fromLatin1(view.edit)}));
        if (view.segment >= 0) {
            // value(1) yields an empty string when no second editor opened, so a missing edit
            // fails here instead of reading out of range.
            EXPECT_EQ(script.first_fields.value(1), first);
        }
    }
}

TEST_F(SubRecordBlockTest, AMedicationAddedToANewRecordStoresTheRecordFirst)
{
    // Start_New opens a record that is not yet stored.
    Start_New(QStringLiteral("MEDICATIONS"));
    Editor_Script script({Editor_Script::Save({QStringLiteral("Aspirin")}), Editor_Script::Cancel()});
    Click_Button(0);
    // The add stores the parent first, and it is given id 7 here. The child row then takes 7 as
    // its SUB_ID.
    EXPECT_EQ(Module1::Record_ID[0], 7);
    EXPECT_EQ(Rows(QStringLiteral("SELECT id,name FROM MEDICATIONS WHERE id=7")),
              QStringList{QStringLiteral("7|<No Name Provided>")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT sub_id,description FROM ZREF_INFO_RX")),
              QStringList{QStringLiteral("7|Aspirin")});
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Aspirin||||")});
}

TEST_F(SubRecordBlockTest, ADeleteAsksUnlessTheDeleteKeyIsHeld)
{
    const struct
    {
        const char* what;
        bool held;
        // Zero queues no answer, because no question may be asked.
        int answer;     // 0: no question expected
        bool deleted;
    } cases[] = {
        {"agreed", false, Module1::kYes, true},
        {"declined", false, Module1::kNo, false},
        {"key held", true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same two rows and a fresh open.
        Run(QStringLiteral("DELETE FROM ZREF_INFO_RX"));
        Insert_Medication(1001, 5, "Aspirin", "19000101", "29991231");
        Insert_Medication(1002, 5, "Zinc", "19000101", "29991231");
        Open(QStringLiteral("MEDICATIONS"), 5);
        messages.Clear();
        if (c.answer != 0)
            messages.Answer({c.answer});
        // The seam makes the held-key check answer the case's value until the end of this
        // iteration.
        Scoped_Seam<bool()> key(Module1::Delete_Key_Held(), [&c] { return c.held; });
        // Row 1 is Zinc, the row a delete removes.
        list->selectRow(1);
        Click_Button(1);
        EXPECT_EQ(messages.Saw(QStringLiteral("Delete Record?")), c.answer != 0);
        EXPECT_EQ(Listed().contains(QStringLiteral("Zinc||||")), !c.deleted);
        EXPECT_EQ(Rows(QStringLiteral("SELECT id FROM ZREF_INFO_RX")).size(), c.deleted ? 1 : 2);
        // Whether the row was deleted or kept, no row stays selected.
        EXPECT_EQ(Selected(), -1);
    }
}

// A row id in hand that is not the open record's deletes nothing.
TEST_F(SubRecordBlockTest, ADeleteNeverTouchesAnotherRecordsRows)
{
    Fill_Medical_Record();
    Open(QStringLiteral("MEDICATIONS"), 5);
    messages.Answer({Module1::kYes});
    // Puts record 6's row id in hand while record 5 is open.
    Module1::Record_ID[1] = 1007;
    // The delete is agreed to, yet it must leave the other record's row where it is.
    block.Ref_Record_DELETE();
    EXPECT_EQ(Rows(QStringLiteral("SELECT description FROM ZREF_INFO_RX WHERE id=1007")),
              QStringList{QStringLiteral("Bob`s")});
}

TEST_F(SubRecordBlockTest, StockCommandsRecomputeTheAccountsValue)
{
    Open(QStringLiteral("STOCK_401K"), 7);
    {
        // The editor's fields are taken as date, shares and price, giving a value of 10 × $5 =
        // $50.
        Editor_Script script({Editor_Script::Save({QStringLiteral("01/15/2024"), QStringLiteral("10"),
                                                   QStringLiteral("5")}),
                              Editor_Script::Cancel()});
        Click_Button(0);
    }
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("01/15/2024|10.00|$5.00|$50.00|")});
    const QString value = QStringLiteral("SELECT current_value FROM STOCK_401K WHERE id=7");
    // The account's stored value follows its transactions.
    EXPECT_EQ(Rows(value), QStringList{QStringLiteral("50")});

    // Declined, the delete still recomputes; agreed, it leaves no value.
    Run(QStringLiteral("UPDATE STOCK_401K SET current_value=999"));
    messages.Answer({Module1::kNo});
    list->selectRow(0);
    Click_Button(1);
    // The declined delete put the value back to 50 from the one row.
    EXPECT_EQ(Rows(value), QStringList{QStringLiteral("50")});
    messages.Answer({Module1::kYes});
    list->selectRow(0);
    Click_Button(1);
    // With no rows left the value becomes 0.
    EXPECT_EQ(Rows(value), QStringList{QStringLiteral("0")});
    EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(SubRecordBlockTest, ReturnEditsTheSelectedRowAndGoesOnUnhandled)
{
    Insert_Medication(1001, 5, "Aspirin", "19000101", "29991231");
    Open(QStringLiteral("MEDICATIONS"), 5);
    {
        // An empty script: any editor that opens here counts as opened.
        Editor_Script script;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(list, &press);
        EXPECT_EQ(script.Opened(), 0) << "no row selected";
    }
    // Return and Enter both edit the selected row.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        Editor_Script script({Editor_Script::Cancel()});
        list->selectRow(0);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(list, &press);
        EXPECT_EQ(script.titles, QStringList{QStringLiteral("Edit Medication")});
        // The event stays unaccepted, so the key still reaches the widgets above the list.
        EXPECT_FALSE(press.isAccepted());
    }
}

// As the platform delivers it: a click, then the double-click.
void Double_Click(QWidget* viewport, const QPoint& at)
{
    // The single click comes first, matching what the platform delivers.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

TEST_F(SubRecordBlockTest, ADoubleClickEditsTheRowUnderThePointer)
{
    Insert_Medication(1001, 5, "Aspirin", "19000101", "29991231");
    Insert_Medication(1002, 5, "Zinc", "20200101", "29991231");
    window->show();
    Open(QStringLiteral("MEDICATIONS"), 5);
    {
        Editor_Script script({Editor_Script::Cancel()});
        // Row 1 is Zinc, which lists after Aspirin.
        Double_Click(list->viewport(), list->visualItemRect(list->item(1, 0)).center());
        EXPECT_EQ(script.first_fields, QStringList{QStringLiteral("Zinc")});
    }
    {
        Editor_Script script;
        // 3 × 24 + 5 pixels is taken to be below both rows, so nothing is under the pointer and no
        // editor opens.
        Double_Click(list->viewport(), QPoint(20, 3 * 24 + 5));
        EXPECT_EQ(script.Opened(), 0) << "below the last row";
    }
}

TEST_F(SubRecordBlockTest, TheContextualMenuNamesTheViewsRows)
{
    Open(QStringLiteral("MEDICATIONS"), 5);
    const struct
    {
        const char* table;
        int segment;
        const char* noun;
    } views[] = {
        {"MEDICATIONS", 0, "Medication"},
        {"MEDICATIONS", 1, "Emergency Contact"},
        {"MEDICATIONS", 2, "Healthcare Provider"},
        {"MEDICATIONS", 3, "Medical Condition"},
        {"MEDICATIONS", 4, "Allergy"},
        {"STOCK_401K", -1, ""},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.noun);
        // Sets the shared table and view directly, without reopening a record; the menu is built
        // only from these two values.
        Module1::current_table = QString::fromLatin1(view.table);
        Module1::Medical_Sub_Table = view.segment;
        QMenu menu;
        block.inp_LISTBOX_ConstructContextualMenu(menu);
        const QList<QAction*> items = menu.actions();
        ASSERT_EQ(items.size(), 3);
        // The stock account's noun is empty, so its texts end in a space, as in "Add a new ".
        const QString noun = QString::fromLatin1(view.noun);
        EXPECT_EQ(items[0]->text(), QStringLiteral("Add a new ") + noun);
        EXPECT_EQ(items[1]->text(), QStringLiteral("Delete this ") + noun);
        EXPECT_EQ(items[2]->text(), QStringLiteral("Edit this ") + noun);
        // These keys are the same strings that inp_LISTBOX_ContextualMenuAction accepts.
        EXPECT_EQ(items[0]->data().toString(), QStringLiteral("ADD"));
        EXPECT_EQ(items[1]->data().toString(), QStringLiteral("DEL"));
        EXPECT_EQ(items[2]->data().toString(), QStringLiteral("EDIT"));
        for (QAction* item : items)
            EXPECT_FALSE(item->icon().isNull());
    }
}

TEST_F(SubRecordBlockTest, TheContextualMenusDeleteAndEditNeedASelectedRow)
{
    Insert_Medication(1001, 5, "Aspirin", "19000101", "29991231");
    Open(QStringLiteral("MEDICATIONS"), 5);
    Editor_Script script({Editor_Script::Cancel(), Editor_Script::Cancel()});
    // With no row selected, DEL and EDIT neither ask, nor show a message, nor open an editor.
    block.inp_LISTBOX_ContextualMenuAction(QStringLiteral("DEL"));
    block.inp_LISTBOX_ContextualMenuAction(QStringLiteral("EDIT"));
    EXPECT_EQ(script.Opened(), 0);
    EXPECT_TRUE(messages.Texts().isEmpty());

    // ADD needs no selection. Its editor is cancelled, so the table still holds only the one row.
    block.inp_LISTBOX_ContextualMenuAction(QStringLiteral("ADD"));
    list->selectRow(0);
    block.inp_LISTBOX_ContextualMenuAction(QStringLiteral("EDIT"));
    EXPECT_EQ(script.titles, (QStringList{QStringLiteral("Add New Medication"), QStringLiteral("Edit Medication")}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT id FROM ZREF_INFO_RX")).size(), 1);
}

// ---------------------------------------------------------------- selection

TEST_F(SubRecordBlockTest, TheSelectionNamesTheRowInHandAndEnablesTheButtons)
{
    Fill_Medical_Record();
    Open(QStringLiteral("MEDICATIONS"), 5);
    // Row 3 is Beta, row id 1003, whose id becomes the row in hand.
    list->selectRow(3);
    EXPECT_EQ(Module1::Record_ID[1], 1003);
    EXPECT_TRUE(Can_Delete_And_Edit());
    list->clearSelection();
    EXPECT_FALSE(Can_Delete_And_Edit());
    // Clearing the selection disables the buttons but keeps the last row id.
    EXPECT_EQ(Module1::Record_ID[1], 1003) << "clearing leaves the last id";
}

TEST_F(SubRecordBlockTest, LeavingTheListRemembersItsRowAndClearsTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(Focus_The_List());
    list->selectRow(2);
    // Moving the focus to a text field is what makes the list let go of its selection.
    control("inp_TEXT", 0)->setFocus();
    EXPECT_EQ(Module1::inp_lb_listindex, 2);
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(Can_Delete_And_Edit());
    // Row 2 is Alpha, so its id 1004 stays in hand after the selection is cleared.
    EXPECT_EQ(Module1::Record_ID[1], 1004);
}

// The editor opening takes the focus from the list; the row it had is
// selected again behind the editor and after it.
TEST_F(SubRecordBlockTest, TheRowInHandIsSelectedAgainAfterTheEditor)
{
    ASSERT_NO_FATAL_FAILURE(Focus_The_List());
    // Row 1 is Zinc, row id 1001.
    list->selectRow(1);
    // Starts at -2, so a value of -1 means the editor ran with nothing selected, and -2 means it
    // never ran.
    int selected_behind = -2;
    Editor_Script script({[&](SubRecordEditor& editor) {
        selected_behind = Selected();
        editor.pbCANCEL_Action();
    }});
    Click_Button(2);
    EXPECT_EQ(script.first_fields, QStringList{QStringLiteral("Zinc")});
    // The list index remembered when the editor took the focus is what selects row 1 again.
    EXPECT_EQ(Module1::inp_lb_listindex, 1);
    EXPECT_EQ(selected_behind, 1);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Module1::Record_ID[1], 1001);
    EXPECT_TRUE(Can_Delete_And_Edit());
}

} // namespace
