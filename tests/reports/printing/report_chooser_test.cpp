/*
 * Drives the print command through the main window and checks the report chooser sheet it opens.
 * The first test walks categories, pages and selections, and checks which rows show, with what
 * caption, picture, enabled state, place and default check, and the sheet's size. The second
 * checks that Ok runs the checked row's report. The third checks that the label-stock popup
 * follows and sets optionAVERY. Each test arms When_Shown with a callback that inspects and
 * answers the sheet; the callback has run by the time action_COMMAND("PRINT") returns, so checks
 * on reports_run and options come after the command.
 */
#include "reports/printing/printing_fixture.h"

#include "fields/run_state.h"
#include "shell/core/modOPTIONS.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using Report_Chooser = Printing_Test;

// Page codes compared with Case::page; 1 means the record list, and any other value starts a new
// record.
constexpr int kOpenRecord = 2;   // the record-entry page with record 1
constexpr int kNewRecord = -2;   // the record-entry page with a new record

// One visible chooser row: its index into rbRPT_Type, caption, enabled state and the name
// Icon_Picture reports. A case must list its rows in rising row order, because the check walks
// them with one cursor.
struct Shown_Row
{
    int row;
    const char* caption;
    bool enabled;
    const char* picture;
};

// routines says whether Register_Every_Routine runs first; without it, rows whose routine is
// missing come disabled, as in the HARDWARE and RECIPES cases. row_selected matters only on the
// list page.
struct Case
{
    const char* what;
    const char* table;
    int page;
    bool row_selected;
    bool list_open;
    bool routines;
    std::vector<Shown_Row> rows;
    // With no row checked, Ok must also be disabled.
    int checked;   // -1: none
    // The height grows 36 per visible row: 2 rows give 147, 3 give 183 and 4 give 219. The open
    // mailing list's popup takes a row's space, so CONTACTS with three rows is 219.
    int height;
};

// The rows, captions, pictures, places and heights the chooser opens with.
TEST_F(Report_Chooser, OffersTheReportsOfTheCategoryOneUnderTheOther)
{
    const Case cases[] = {
        {"a category with a selected record", "BANK_ACCOUNTS", 1, true, false, true,
         {{0, "Selected Record Only", true, "pic_single"}, {1, "Detail Report", true, "pic_report"}}, 0, 147},
        {"no selected record", "BANK_ACCOUNTS", 1, false, false, true,
         {{0, "Selected Record Only", false, "pic_single_x"}, {1, "Detail Report", true, "pic_report"}}, 1, 147},
        {"contacts with an open mailing list", "CONTACTS", 1, true, true, true,
         {{0, "Selected Record Only", true, "pic_single"}, {1, "Detail Report", true, "pic_report"},
          {3, "Mailing Labels", true, "icon_mail"}}, 0, 219},
        {"contacts without a mailing list", "CONTACTS", 1, true, false, true,
         {{0, "Selected Record Only", true, "pic_single"}, {1, "Detail Report", true, "pic_report"}}, 0, 147},
        {"stock accounts on the list", "STOCK_401K", 1, true, false, true,
         {{1, "Detail Report", true, "pic_report"}, {2, "Summary of All Accounts", true, "pic_single"},
          {4, "Trend Chart - All", true, "small_line_graph"}, {5, "Pie Chart", true, "small_pie_chart"}}, 1, 219},
        {"stock accounts, no selected row", "STOCK_401K", 1, false, false, true,
         {{2, "Summary of All Accounts", true, "pic_single"}, {4, "Trend Chart - All", true, "small_line_graph"},
          {5, "Pie Chart", true, "small_pie_chart"}}, 2, 183},
        {"a stock account on the entry page", "STOCK_401K", kOpenRecord, true, false, true,
         {{1, "Detail Report", true, "pic_report"}, {4, "Trend Chart - Single", true, "small_line_graph"}}, 1, 147},
        {"a new stock account", "STOCK_401K", kNewRecord, false, false, true,
         {{1, "Detail Report", true, "pic_report"}, {4, "Trend Chart - Single", false, "small_line_graph"}}, 1, 147},
        {"medical records", "MEDICATIONS", 1, true, false, true,
         {{0, "Information Form", true, "pic_single"}, {2, "Wallet Card", true, "pic_ice"}}, 0, 147},
        {"medical records, no selected row", "MEDICATIONS", 1, false, false, true,
         {{0, "Information Form", false, "pic_single_x"}, {2, "Wallet Card", true, "pic_ice"}}, 2, 147},
        {"home inventory", "INVENTORY", 1, true, false, true,
         {{0, "Selected Record Only", true, "pic_single"}, {1, "Detail Report", true, "pic_report"},
          {2, "Item Detail Report", true, "pic_single"}}, 0, 183},
        {"computers, their reports not there yet", "HARDWARE", 1, true, false, false,
         {{0, "Selected Record Only", false, "pic_single_x"}, {1, "Detail Report", true, "pic_report"},
          {2, "Item Detail Report", false, "pic_single_x"}}, 1, 183},
        {"recipes, their printout not there yet", "RECIPES", 1, true, false, false,
         {{0, "Selected Record Only", false, "pic_single_x"}, {1, "Detail Report", false, "pic_report_x"}}, -1, 147},
        {"the record shown on the entry page", "JUST_NOTES", kOpenRecord, false, false, false,
         {{0, "Selected Record Only", true, "pic_single"}, {1, "Detail Report", true, "pic_report"}}, 0, 147},
        {"a new record on the entry page", "RECIPES", kNewRecord, false, false, true,
         {{0, "Selected Record Only", false, "pic_single_x"}, {1, "Detail Report", true, "pic_report"}}, 1, 147},
    };
    // Each case starts from records 1 and 2 only, and from an empty routine registry, so the
    // routines flag alone decides what is registered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString table = QString::fromLatin1(c.table);
        Run(QStringLiteral("DELETE FROM ") + table);
        Add_Records(table, 2);
        Report_Routines::Reset();
        if (c.routines)
            Register_Every_Routine();
        Module1::Set_Current_Table({table, table});
        // An empty list name means no mailing list is open, which hides the label popup and the
        // Mailing Labels row.
        Module1::Set_Current_List(c.list_open ? QStringLiteral("Friends") : QString());
        if (c.page == 1)
            Show_List(table, c.row_selected);
        else if (c.page == kOpenRecord)
            Open(table, 1);
        else
            Start_New(table);
        // A value the chooser never writes, so the STOCK_401K check below proves that the chooser
        // set 1 or -1 itself.
        Module1::Dialog_Setup = 77;
        Record_Reports();

        bool shown = false;
        When_Shown<winREPORT_TYPE>([&](winREPORT_TYPE& sheet) {
            shown = true;
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Print Report for '") + table + QStringLiteral("'"));
            EXPECT_EQ(sheet.size(), QSize(312, c.height));
            EXPECT_EQ(Module1::Report_ID, modREPORTS::kNoChoice);
            // next counts the visible rows already seen. A row's top is 27 + 36 × its place among
            // the visible rows, so hidden rows leave no gap. For example, stock with no selection
            // puts row 2 at 27, row 4 at 63 and row 5 at 99.
            size_t next = 0;
            for (int row = 0; row < winREPORT_TYPE::kRows; ++row) {
                SCOPED_TRACE(row);
                const QRadioButton* radio = sheet.rbRPT_Type[size_t(row)];
                const QWidget* icon = sheet.icon[size_t(row)];
                const bool listed = next < c.rows.size() && c.rows[next].row == row;
                EXPECT_EQ(radio->isVisible(), listed);
                EXPECT_EQ(icon->isVisible(), listed);
                EXPECT_EQ(radio->isChecked(), row == c.checked);
                if (!listed)
                    continue;
                const Shown_Row& expected = c.rows[next];
                const int top = 27 + 36 * int(next++);
                EXPECT_EQ(radio->text(), QString::fromLatin1(expected.caption));
                EXPECT_EQ(radio->isEnabled(), expected.enabled);
                EXPECT_EQ(icon->isEnabled(), expected.enabled);
                EXPECT_EQ(sheet.Icon_Picture(row), QString::fromLatin1(expected.picture));
                EXPECT_EQ(radio->pos(), QPoint(47, top + 1));
                EXPECT_EQ(icon->geometry(), QRect(10, top, 32, 32));
            }
            EXPECT_EQ(sheet.puAVERY->isVisible(), c.list_open && table == QLatin1String("CONTACTS"));
            if (sheet.puAVERY->isVisible()) {
                // The popup sits 80 above the bottom edge and the buttons sit 34 above it, so they
                // follow the height.
                EXPECT_EQ(sheet.puAVERY->geometry(), QRect(47, c.height - 80, 244, 20));
            }
            EXPECT_EQ(sheet.pbOK->geometry(), QRect(222, c.height - 34, 80, 20));
            EXPECT_EQ(sheet.pbOK->isEnabled(), c.checked >= 0);
            EXPECT_EQ(sheet.pbCANCEL->geometry(), QRect(130, c.height - 34, 80, 20));
            if (table == QLatin1String("STOCK_401K")) {
                EXPECT_EQ(Module1::Dialog_Setup, c.page == kOpenRecord ? 1 : -1);
            }
            // Snapshots are picked by the case's description text, so rewording that text stops
            // the snapshot.
            if (std::string(c.what) == "contacts with an open mailing list")
                TestEnvironment::Save_Snapshot(sheet.grab().toImage(), QStringLiteral("report_chooser_contacts"));
            if (std::string(c.what) == "medical records, no selected row")
                TestEnvironment::Save_Snapshot(sheet.grab().toImage(), QStringLiteral("report_chooser_medical"));
            sheet.pbCANCEL->click();
        });
        window->action_COMMAND(QStringLiteral("PRINT"));
        EXPECT_TRUE(shown);
        // Cancel runs nothing, and Report_ID is left at kNoChoice just as it was while the sheet
        // was up.
        EXPECT_TRUE(reports_run.empty());
        EXPECT_EQ(Module1::Report_ID, modREPORTS::kNoChoice);
        EXPECT_NE(window->windowTitle().left(12), QStringLiteral("Print Report"));
        // Clears the record-changed flag between cases; TearDown clears it only once, at the end.
        Module1::Set_Record_Changed(false);
    }
}

// Ok answers the checked row's report; a sheet closed without Ok prints nothing.
TEST_F(Report_Chooser, OkRunsTheCheckedRowsReportWithTheSelectedRecord)
{
    Register_Every_Routine();
    Add_Records(QStringLiteral("INVENTORY"), 3);
    Show_List(QStringLiteral("INVENTORY"));
    // Row 2 holds the record with ID 3, because Add_Records inserted IDs 1 to 3 in order; only the
    // item-detail row passes that ID, and the other rows pass 0.
    control<RecordListView>("lb_SELECT")->selectRow(2);
    Record_Reports();
    using modREPORTS::Report_Call;
    const std::pair<int, Report_Call> choices[] = {
        {0, {QString::fromLatin1(Report_Routines::kItemDetail), 3}},
        {1, {QString::fromLatin1(modREPORTS::kGenericReport), 0}},
        {2, {QString::fromLatin1(Report_Routines::kHomeInventory), 0}},
    };
    for (const auto& [row, call] : choices) {
        SCOPED_TRACE(row);
        reports_run.clear();
        // The structured binding is copied through an init-capture, since a lambda cannot capture
        // a structured binding directly before C++20.
        When_Shown<winREPORT_TYPE>([row = row](winREPORT_TYPE& sheet) {
            sheet.rbRPT_Type[size_t(row)]->click();
            sheet.pbOK->click();
        });
        window->action_COMMAND(QStringLiteral("PRINT"));
        // Exactly one call for each press, so a report run twice or a wrong argument fails.
        EXPECT_EQ(reports_run, std::vector<Report_Call>{call});
    }

    // Escape and Return press no button: the sheet stays until one is pressed.
    reports_run.clear();
    // After both keys the sheet is still visible, and Cancel must still be pressed to close it.
    When_Shown<winREPORT_TYPE>([](winREPORT_TYPE& sheet) {
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QTest::keyClick(&sheet, Qt::Key_Return);
        EXPECT_TRUE(sheet.isVisible());
        sheet.pbCANCEL->click();
    });
    window->action_COMMAND(QStringLiteral("PRINT"));
    EXPECT_TRUE(reports_run.empty());
}

// The popup shows the stock's row (a stock sold under another number as
// its 5160-family row); only the user's change writes the option, and a
// press on the popup chooses the labels.
TEST_F(Report_Chooser, TheLabelStockPopupFollowsAndSetsTheOption)
{
    Register_Every_Routine();
    Add_Records(QStringLiteral("CONTACTS"), 2);
    Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("CONTACTS")});
    Module1::Set_Current_List(QStringLiteral("Friends"));
    Show_List(QStringLiteral("CONTACTS"));
    // Each stock maps to the popup row it should show. Numbers of one family share a row, and
    // stocks that match no row, such as "5163" and "label", fall to row 0.
    const std::pair<const char*, int> stocks[] = {
        {"5160", 0}, {"5161", 1}, {"5162", 2}, {"8161", 1}, {"18162", 2}, {"18160", 0}, {"5163", 0}, {"label", 0},
    };
    for (const auto& [stock, row] : stocks) {
        SCOPED_TRACE(stock);
        modOPTIONS::optionAVERY = QString::fromLatin1(stock);
        When_Shown<winREPORT_TYPE>([row = row](winREPORT_TYPE& sheet) {
            EXPECT_EQ(sheet.puAVERY->currentIndex(), row);
            sheet.pbCANCEL->click();
        });
        window->action_COMMAND(QStringLiteral("PRINT"));
        // Opening and cancelling leaves the option untouched, even where the popup showed a
        // different row than the stored text.
        EXPECT_EQ(modOPTIONS::optionAVERY, QString::fromLatin1(stock));
    }

    // Recording starts only here, so only the final Ok below can add to reports_run.
    Record_Reports();
    modOPTIONS::optionAVERY = QStringLiteral("8160");
    // The selected record makes row 0 the default. A press on the popup switches the check to the
    // Mailing Labels row, and hidePopup closes the list that press opened.
    When_Shown<winREPORT_TYPE>([](winREPORT_TYPE& sheet) {
        EXPECT_TRUE(sheet.rbRPT_Type[0]->isChecked());
        QTest::mousePress(sheet.puAVERY, Qt::LeftButton);
        EXPECT_TRUE(sheet.rbRPT_Type[3]->isChecked());
        sheet.puAVERY->hidePopup();
        sheet.puAVERY->setCurrentIndex(2);
        sheet.pbOK->click();
    });
    window->action_COMMAND(QStringLiteral("PRINT"));
    // Popup row 2 is stored as "5162", and the labels routine runs with argument 0.
    EXPECT_EQ(modOPTIONS::optionAVERY, QStringLiteral("5162"));
    const modREPORTS::Report_Call labels{QString::fromLatin1(Report_Routines::kMailingLabels), 0};
    EXPECT_EQ(reports_run, std::vector<modREPORTS::Report_Call>{labels});
}

} // namespace
