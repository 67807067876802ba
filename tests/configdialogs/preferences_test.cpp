/*
 * Exercises the preferences dialog (winOPTIONS) against modOPTIONS, over the main window and a new
 * database with a fixed test clock. Each test opens the dialog, changes controls and closes it
 * through pbOK_Action or pbCANCEL_Action. It then checks the modOPTIONS values, the questions
 * asked, the idle lockdown time and the stored contact names. Popups are set through Choose, so
 * the dialog sees a user pick rather than a selection made in code; this matters for stored values
 * that no row matches.
 */
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"

#include "configdialogs/winOPTIONS.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "mainwindow/StatusCanvases.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The preferences over the main window and a new database, every option at
// its default and the clock standing still.
class Preferences : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        // Options are reset after the base setup so every test opens on the defaults.
        modOPTIONS::Reset_Options();
    }

    winOPTIONS* Open()
    {
        // Pending deletions run first, so a dialog closed by an earlier Open is gone before
        // instance is asked again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        winOPTIONS* dialog = winOPTIONS::instance(*window);
        dialog->show();
        return dialog;
    }

    // The user picks a row, as a click in the popup does.
    static void Choose(QComboBox* popup, int row)
    {
        popup->setCurrentIndex(row);
        // setCurrentIndex alone does not emit activated. The signal is sent here because the
        // dialog counts only activated rows as picks, as APickedRowIsStoredAsItReads shows.
        Q_EMIT popup->activated(row);
    }

    void Store_Contact(const QString& name)
    {
        // The name is bound as ?1, so its text reaches the NAME column as given.
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(QStringLiteral("INSERT INTO CONTACTS (ID,NAME) VALUES(1,?1)"), {name}));
    }
    QString Stored_Contact()
    {
        auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT NAME FROM CONTACTS WHERE ID=1"));
        // Gives an empty string when no contact row 1 exists or the query returns nothing.
        return rs && !rs->EOF_() ? rs->Field(QStringLiteral("NAME")).StringValue() : QString();
    }
    bool Conversion_Notice_Shown() const
    {
        auto* notice = control<CompletionNotice>("msg_complete");
        // The notice counts only when it is visible and shows the conversion text.
        return !notice->isHidden() && notice->Text() == QStringLiteral("Data Conversion Complete");
    }

    // A fixed clock: the date rows and the lockdown deadline depend on it.
    Test_Clock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 30))};
};

TEST_F(Preferences, AFirstStartShowsTheDefaults)
{
    winOPTIONS* dialog = Open();
    EXPECT_FALSE(dialog->cbINC->isChecked());
    EXPECT_FALSE(dialog->puINC_BY->isEnabled());
    EXPECT_EQ(dialog->puINC_BY->currentText(), QStringLiteral("Month"));
    EXPECT_TRUE(dialog->cbSHARES->isChecked());
    EXPECT_FALSE(dialog->cbPRICE->isChecked());
    EXPECT_TRUE(dialog->rbNAME[0]->isChecked());
    EXPECT_FALSE(dialog->rbNAME[1]->isChecked());
    EXPECT_TRUE(dialog->cbCONFIRM->isChecked());
    EXPECT_EQ(dialog->puDATE->currentIndex(), 0);
    EXPECT_EQ(dialog->puCURRENCY->currentText(), QStringLiteral("[$] US Dollars"));
    EXPECT_EQ(dialog->puQUALITY->currentText(), QStringLiteral("Economy"));
    EXPECT_TRUE(dialog->cbSELECTALL->isChecked());
    EXPECT_EQ(dialog->puLockdown->currentText(), QStringLiteral("15 min"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(dialog->size(), QSize(623, 297));
    dialog->pbCANCEL_Action();
}

TEST_F(Preferences, TheRowsShowTodayInEveryFormatAndEverySign)
{
    winOPTIONS* dialog = Open();
    QStringList dates;
    for (int row = 0; row < dialog->puDATE->count(); ++row)
        dates << dialog->puDATE->itemText(row);
    // The clock's day in each of five formats; the row index is the value stored in optionDATEFMT,
    // as the row 4 case shows.
    EXPECT_EQ(dates, (QStringList{QStringLiteral("03/05/2024"), QStringLiteral("Mar 05,2024"),
                                  QStringLiteral("05-Mar-2024"), QStringLiteral("2024-03-05"),
                                  QStringLiteral("2024-Mar-05")}));
    QStringList signs;
    for (int row = 0; row < dialog->puCURRENCY->count(); ++row)
        signs << dialog->puCURRENCY->itemText(row);
    // Four signs; currency values start at 1, so row 0 stores 1 and row 3 stores 4.
    EXPECT_EQ(signs, (QStringList{QStringLiteral("[$] US Dollars"), QStringLiteral("[€] Euros"),
                                  QStringLiteral("[£] UK Pounds"), QStringLiteral("[¥] Yen")}));
    dialog->pbCANCEL_Action();
}

// The step popup follows the box at once; switched off, it still keeps
// the row that Ok stores.
TEST_F(Preferences, TheStepPopupFollowsAutoIncrementAndIsStoredEither)
{
    winOPTIONS* dialog = Open();
    // Ticking the box enables the step popup and unticking disables it, with no Ok needed.
    dialog->cbINC->click();
    EXPECT_TRUE(dialog->puINC_BY->isEnabled());
    Choose(dialog->puINC_BY, 4);
    dialog->cbINC->click();
    EXPECT_FALSE(dialog->puINC_BY->isEnabled());
    EXPECT_EQ(dialog->puINC_BY->currentText(), QStringLiteral("Year"));
    dialog->pbOK_Action();
    EXPECT_FALSE(modOPTIONS::optionSTOCK_INC);
    // Row 4, Year, is stored although the popup is disabled.
    EXPECT_EQ(modOPTIONS::optionSTOCK_BY, 4);
}

TEST_F(Preferences, OkStoresEveryControl)
{
    winOPTIONS* dialog = Open();
    // Each click flips a default, so Ok must store the opposite of every default checkbox.
    for (QCheckBox* box : {dialog->cbINC, dialog->cbSHARES, dialog->cbPRICE, dialog->cbCONFIRM, dialog->cbSELECTALL})
        box->click();
    Choose(dialog->puINC_BY, 0);
    Choose(dialog->puDATE, 3);
    Choose(dialog->puQUALITY, 3);
    Choose(dialog->puCURRENCY, 3);
    Choose(dialog->puLockdown, 0);
    dialog->pbOK_Action();
    EXPECT_TRUE(modOPTIONS::optionSTOCK_INC);
    EXPECT_FALSE(modOPTIONS::optionSTOCK_SHARES);
    EXPECT_TRUE(modOPTIONS::optionSTOCK_PRICE);
    EXPECT_FALSE(modOPTIONS::optionCONFIRM_DELETE);
    EXPECT_FALSE(modOPTIONS::optionSELECTALL);
    EXPECT_EQ(modOPTIONS::optionSTOCK_BY, 0);
    EXPECT_EQ(modOPTIONS::optionDATEFMT, 3);
    EXPECT_EQ(modOPTIONS::optionPrinterRez, 3);
    // Currency row 3 stores 4, and lockdown row 0, Never, stores 0.
    EXPECT_EQ(modOPTIONS::optionCURRENCY, 4);
    EXPECT_EQ(modOPTIONS::optionLockDown, 0);
    // The name order is untouched, so Ok asks no question.
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_TRUE(dialog->isHidden());
}

// popup is a member pointer into winOPTIONS, option points at the modOPTIONS variable, and stored
// is the value Ok writes for row.
struct RowCase
{
    QComboBox* winOPTIONS::*popup;
    int row;
    int* option;
    int stored;
};

class PopupRows : public Preferences, public ::testing::WithParamInterface<RowCase>
{};

TEST_P(PopupRows, StoreTheValueTheyRead)
{
    const RowCase& c = GetParam();
    winOPTIONS* dialog = Open();
    Choose(dialog->*c.popup, c.row);
    dialog->pbOK_Action();
    EXPECT_EQ(*c.option, c.stored);
}

// The lockdown rows are Never, 5, 10, 15 and 20 min, so row 4 stores 20; date, quality and step
// store their row index.
INSTANTIATE_TEST_SUITE_P(
    EndRows, PopupRows,
    ::testing::Values(RowCase{&winOPTIONS::puLockdown, 0, &modOPTIONS::optionLockDown, 0},
                      RowCase{&winOPTIONS::puLockdown, 4, &modOPTIONS::optionLockDown, 20},
                      RowCase{&winOPTIONS::puCURRENCY, 0, &modOPTIONS::optionCURRENCY, 1},
                      RowCase{&winOPTIONS::puCURRENCY, 3, &modOPTIONS::optionCURRENCY, 4},
                      RowCase{&winOPTIONS::puQUALITY, 0, &modOPTIONS::optionPrinterRez, 0},
                      RowCase{&winOPTIONS::puDATE, 4, &modOPTIONS::optionDATEFMT, 4},
                      RowCase{&winOPTIONS::puINC_BY, 1, &modOPTIONS::optionSTOCK_BY, 1}));

// Ok restarts the idle clock with the minutes just chosen.
TEST_F(Preferences, OkRestartsTheIdleClockWithTheNewTime)
{
    winOPTIONS* dialog = Open();
    Choose(dialog->puLockdown, 4);
    // The clock moves on before Ok, so the deadline is counted from Ok, not from opening.
    clock.Advance(60'000);
    dialog->pbOK_Action();
    EXPECT_EQ(modOPTIONS::optionLockDown, 20);
    EXPECT_EQ(window->Lockdown_Time(), clock.Now().addSecs(20 * 60));
}

// Cancel after every control changed: no option, no question, no restart.
TEST_F(Preferences, CancelChangesNothing)
{
    window->Reset_Lockdown();
    // The deadline before opening, which Cancel must leave as it is even after the clock has
    // moved.
    const QDateTime due = window->Lockdown_Time();
    winOPTIONS* dialog = Open();
    for (QCheckBox* box : {dialog->cbINC, dialog->cbSHARES, dialog->cbPRICE, dialog->cbCONFIRM, dialog->cbSELECTALL})
        box->click();
    dialog->rbNAME[1]->click();
    for (QComboBox* popup : {dialog->puINC_BY, dialog->puDATE, dialog->puCURRENCY, dialog->puQUALITY, dialog->puLockdown})
        Choose(popup, 3);
    clock.Advance(60'000);
    dialog->pbCANCEL_Action();
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_FALSE(modOPTIONS::optionSTOCK_INC);
    EXPECT_TRUE(modOPTIONS::optionSTOCK_SHARES);
    EXPECT_FALSE(modOPTIONS::optionSTOCK_PRICE);
    EXPECT_TRUE(modOPTIONS::optionCONFIRM_DELETE);
    EXPECT_TRUE(modOPTIONS::optionSELECTALL);
    EXPECT_FALSE(modOPTIONS::optionLASTNAME_FIRST);
    // These are the defaults: step 2, date format 0, currency 1, quality 1 (Economy) and 15 idle
    // minutes.
    EXPECT_EQ(modOPTIONS::optionSTOCK_BY, 2);
    EXPECT_EQ(modOPTIONS::optionDATEFMT, 0);
    EXPECT_EQ(modOPTIONS::optionCURRENCY, 1);
    EXPECT_EQ(modOPTIONS::optionPrinterRez, 1);
    EXPECT_EQ(modOPTIONS::optionLockDown, 15);
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(window->Lockdown_Time(), due);
}

TEST_F(Preferences, EscapeAndReturnCloseNothing)
{
    winOPTIONS* dialog = Open();
    // Neither key closes the dialog; it closes only through its actions.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    dialog->pbCANCEL_Action();
}

// A value that no row matches (a settings file edited by hand, or an
// option set out of its range): the popup shows the nearest row and, left
// alone, Ok keeps the value, held to the option's range; a row the user
// picks is stored as it reads.
struct UnmatchedCase
{
    const char* name;
    QComboBox* winOPTIONS::*popup;
    int* option;
    int value;
    int row_shown;
    int kept;     // Ok with the popup left alone
    int picked;   // Ok after the user picked the row shown
};

class UnmatchedValue : public Preferences, public ::testing::WithParamInterface<UnmatchedCase>
{};

TEST_P(UnmatchedValue, ShowsTheNearestRowAndIsKeptUntilTouched)
{
    const UnmatchedCase& c = GetParam();
    *c.option = c.value;
    winOPTIONS* dialog = Open();
    EXPECT_EQ((dialog->*c.popup)->currentIndex(), c.row_shown);
    dialog->pbOK_Action();
    EXPECT_EQ(*c.option, c.kept);
}

// Even the row already shown counts once the user picks it.
TEST_P(UnmatchedValue, APickedRowIsStoredAsItReads)
{
    const UnmatchedCase& c = GetParam();
    *c.option = c.value;
    winOPTIONS* dialog = Open();
    Choose(dialog->*c.popup, c.row_shown);
    dialog->pbOK_Action();
    EXPECT_EQ(*c.option, c.picked);
}

// E.g. 90000 minutes shows row 4, 20 min: left alone, Ok keeps it held to a day (1440), while
// picking row 4 stores 20. Currency 0 shows row 0 and is raised to 1. The lambda names each
// instance after its case, such as lockdown_huge.
INSTANTIATE_TEST_SUITE_P(
    EachPopup, UnmatchedValue,
    ::testing::Values(
        UnmatchedCase{"lockdown_huge", &winOPTIONS::puLockdown, &modOPTIONS::optionLockDown, 90000, 4, 24 * 60, 20},
        UnmatchedCase{"lockdown_negative", &winOPTIONS::puLockdown, &modOPTIONS::optionLockDown, -10, 0, 0, 0},
        UnmatchedCase{"currency_9", &winOPTIONS::puCURRENCY, &modOPTIONS::optionCURRENCY, 9, 3, 4, 4},
        UnmatchedCase{"currency_0", &winOPTIONS::puCURRENCY, &modOPTIONS::optionCURRENCY, 0, 0, 1, 1},
        UnmatchedCase{"date_7", &winOPTIONS::puDATE, &modOPTIONS::optionDATEFMT, 7, 4, 4, 4},
        UnmatchedCase{"quality_negative", &winOPTIONS::puQUALITY, &modOPTIONS::optionPrinterRez, -2, 0, 0, 0},
        UnmatchedCase{"quality_5", &winOPTIONS::puQUALITY, &modOPTIONS::optionPrinterRez, 5, 3, 3, 3},
        UnmatchedCase{"step_12", &winOPTIONS::puINC_BY, &modOPTIONS::optionSTOCK_BY, 12, 4, 4, 4}),
    [](const ::testing::TestParamInfo<UnmatchedCase>& param) { return std::string(param.param.name); });

// An idle time in force that no row offers (the settings file takes any
// number of minutes up to a day) is shown as it is, on a row of its own
// among the others; Ok keeps it, and the other rows can still be chosen.
TEST_F(Preferences, TheIdleTimeInForceIsShownAsItIs)
{
    // Minutes not among 5, 10, 15 and 20 get a row in their ascending place, e.g. 7 goes between 5
    // and 10 at row 2; 10 already has a row and adds none.
    const struct
    {
        int minutes;
        int row;
        const char* rows;   // joined by "|"
    } cases[] = {
        {1, 1, "Never|1 min|5 min|10 min|15 min|20 min"},
        {4, 1, "Never|4 min|5 min|10 min|15 min|20 min"},
        {7, 2, "Never|5 min|7 min|10 min|15 min|20 min"},
        {45, 5, "Never|5 min|10 min|15 min|20 min|45 min"},
        {24 * 60, 5, "Never|5 min|10 min|15 min|20 min|1440 min"},
        {10, 2, "Never|5 min|10 min|15 min|20 min"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        // Each case runs three times: left alone (-1), with the in-force row picked again, and
        // with Never (row 0) picked.
        for (const int picked : {-1, c.row, 0}) {
            modOPTIONS::optionLockDown = c.minutes;
            winOPTIONS* dialog = Open();
            QStringList rows;
            for (int row = 0; row < dialog->puLockdown->count(); ++row)
                rows << dialog->puLockdown->itemText(row);
            EXPECT_EQ(rows.join(QLatin1Char('|')), QString::fromLatin1(c.rows));
            EXPECT_EQ(dialog->puLockdown->currentIndex(), c.row);
            // The popup is at least as wide as its size hint, so the longest row, such as 1440
            // min, fits.
            EXPECT_GE(dialog->puLockdown->width(), dialog->puLockdown->sizeHint().width()) << "shown whole";
            if (picked >= 0)
                Choose(dialog->puLockdown, picked);
            dialog->pbOK_Action();
            // Only picking Never changes the stored time; picking the in-force row again stores
            // the same minutes.
            EXPECT_EQ(modOPTIONS::optionLockDown, picked == 0 ? 0 : c.minutes) << picked;
        }
    }
}

// ---------------------------------------------------------------- name order

TEST_F(Preferences, OkWithTheSameNameOrderAsksNothingAndRewritesNothing)
{
    // The lower-case name shows that Ok with an unchanged order leaves names as they are.
    Store_Contact(QStringLiteral("ann lee"));
    winOPTIONS* dialog = Open();
    dialog->cbCONFIRM->click();
    dialog->pbOK_Action();
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(Stored_Contact(), QStringLiteral("ann lee"));
    EXPECT_FALSE(Conversion_Notice_Shown());
}

// No keeps the old order and the names as they are, and every other
// preference is stored all the same.
TEST_F(Preferences, ANewNameOrderDeclinedKeepsTheOldOrder)
{
    Store_Contact(QStringLiteral("Ann Lee"));
    winOPTIONS* dialog = Open();
    dialog->rbNAME[1]->click();
    dialog->cbCONFIRM->click();
    // The answer is queued before Ok asks the question.
    messages.Answer({Module1::kNo});
    dialog->pbOK_Action();
    ASSERT_EQ(messages.Messages().size(), 1);
    // The question's two lines are joined by ^ in the recorded text.
    EXPECT_EQ(messages.Texts().first(),
              QStringLiteral("You have changed the Name Display Format^Would you like the NAME entries to be reformatted?"));
    EXPECT_FALSE(modOPTIONS::optionLASTNAME_FIRST);
    EXPECT_FALSE(modOPTIONS::optionCONFIRM_DELETE);
    EXPECT_EQ(Stored_Contact(), QStringLiteral("Ann Lee"));
    EXPECT_FALSE(Conversion_Notice_Shown());
    // A new dialog opens on the first name-order button again, so the declined order was not
    // stored.
    EXPECT_TRUE(Open()->rbNAME[0]->isChecked());
}

// Yes stores the new order, goes to the category page (saving nothing
// lost) and rewrites the names in the new order, then says so.
TEST_F(Preferences, ANewNameOrderAcceptedRewritesTheNames)
{
    Store_Contact(QStringLiteral("Ann Lee"));
    Module1::current_table = QStringLiteral("CONTACTS");
    // Starting from the record list shows that accepting moves the window to the category list.
    window->Switch_Panel(Page::Record_List, true);
    winOPTIONS* dialog = Open();
    dialog->rbNAME[1]->click();
    messages.Answer({Module1::kYes});
    dialog->pbOK_Action();
    EXPECT_TRUE(modOPTIONS::optionLASTNAME_FIRST);
    // The stored name is rewritten last name first, with a comma.
    EXPECT_EQ(Stored_Contact(), QStringLiteral("Lee, Ann"));
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
    EXPECT_TRUE(Conversion_Notice_Shown());

    // And back again.
    dialog = Open();
    EXPECT_TRUE(dialog->rbNAME[1]->isChecked());
    dialog->rbNAME[0]->click();
    messages.Answer({Module1::kYes});
    dialog->pbOK_Action();
    // Switching back rewrites the name in its first form.
    EXPECT_EQ(Stored_Contact(), QStringLiteral("Ann Lee"));
}

} // namespace
