/*
 * Tests the password-lookup page: how its model groups log-ins under group rows, which entry it
 * shows first, how the detail fields stack when some are empty, what the copy buttons put on the
 * clipboard, and what the log-on buttons open and type. The fixture finds the page's widgets by
 * object name and index through the connected main-window test base. Each test either stores
 * records with Add_Record and switches to the page, or hands a Password_Entry straight to
 * display_password_info. LogOnButtons puts recording functions into the URL opener,
 * helper-program, keystroke-service and script-delay seams, so the button actions can be checked
 * from the URLs and texts they pass on.
 */
#include "navigation/core/category_records.h"
#include "support/test_environment.h"
#include "support/widgets/main_window_controls.h"
#include "support/widgets/main_window_test.h"

#include "navigation/PasswordLookupModel.h"
#include "navigation/PasswordLookupPage.h"
#include "navigation/StripedRowDelegate.h"
#include "security/StrengthMeter.h"
#include "security/core/password_strength.h"
#include "shell/DesktopServices.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using modDATABASE::Password_Entry;

// Fixture whose helpers read the page through its widgets. Copy buttons are pwBTN_Copy 0 to 3 and
// log-on buttons are 4 to 7. The detail fields are pw_txt 0 to 4, in this order: description, web
// address, user name, customer number, password.
class PasswordLookupTest : public Connected_Main_Window_Test
{
protected:
    QTableView* list() const { return control<QTableView>("lb_PASSWORD"); }
    // The cast yields null if the list holds a model of another type, so every helper that goes
    // through model() needs the page's own model in place.
    PasswordLookupModel* model() const { return qobject_cast<PasswordLookupModel*>(list()->model()); }
    // The page is searched for inside the PagePanel1 stack, so tests call it only after
    // Switch_Panel has put the lookup page there.
    PasswordLookupPage* page() const { return control<QStackedWidget>("PagePanel1")->findChild<PasswordLookupPage*>(); }
    QLineEdit* field(int index) const { return control<QLineEdit>("pw_txt", index); }
    QToolButton* button(int index) const { return control<QToolButton>("pwBTN_Copy", index); }

    // Each row as its text, a group row marked by a leading "#".
    QStringList Rows() const
    {
        QStringList rows;
        // The "#" marker keeps a group row apart from an entry whose own text starts with a sign,
        // as the "*news" entry does.
        for (int row = 0; row < model()->rowCount(); ++row)
            rows << (model()->Is_Group(row) ? QStringLiteral("#") : QString()) + model()->index(row, 0).data().toString();
        return rows;
    }

    // Returns the first selected row, or -1 when nothing is selected. The tests compare it with -1
    // to check that an empty list selects nothing.
    int Selected() const
    {
        const QModelIndexList rows = list()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // The five detail texts in field order, so a whole display can be compared with one list. A
    // hidden or empty detail shows as an empty string.
    QStringList Detail_Texts() const
    {
        QStringList texts;
        for (int index = 0; index < 5; ++index)
            texts << field(index)->text();
        return texts;
    }

    // Positions are taken relative to the main window through Window_Rect, so the layout numbers
    // below do not depend on where the window sits on screen.
    int Top(QWidget* control) const { return Window_Rect(*window, *control).top(); }
    int Left(QWidget* control) const { return Window_Rect(*window, *control).left(); }
};

// Drives the model directly, with no page around it. With Fatal reporting,
// QAbstractItemModelTester aborts the test on the first breach of Qt's model rules.
TEST_F(PasswordLookupTest, TheModelKeepsTheRulesOfItsKind)
{
    PasswordLookupModel tested;
    QAbstractItemModelTester tester(&tested, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three entries in two groups give five rows: group, *starred, w w, group, line break. A group
    // row comes before the entries of each group.
    tested.Reset({{QStringLiteral("Websites"), QStringLiteral("WEBSITES"), 1, QStringLiteral("*starred"), {}, {}, {}, QStringLiteral("p")},
                  {QStringLiteral("Websites"), QStringLiteral("WEBSITES"), 2, {}, QStringLiteral("w\tw"), {}, {}, QStringLiteral("p")},
                  {QStringLiteral("Software"), QStringLiteral("SOFTWARE"), 3, QStringLiteral("line\nbreak"), {}, {}, {}, QStringLiteral("p")}});
    ASSERT_EQ(tested.rowCount(), 5);
    EXPECT_TRUE(tested.Is_Group(0));
    // A leading "*" in the text does not turn an entry into a group row. Only Is_Group and
    // Group_Row_Role mark groups.
    EXPECT_EQ(tested.index(1, 0).data().toString(), QStringLiteral("*starred")) << "an entry, whatever its text";
    EXPECT_FALSE(tested.index(1, 0).data(StripedRowDelegate::Group_Row_Role).toBool());
    // An entry without a description is listed by its web address. The tab is shown as a space,
    // but the stored entry keeps the tab, as the next check shows.
    EXPECT_EQ(tested.index(2, 0).data().toString(), QStringLiteral("w w"));
    EXPECT_EQ(tested.Entry(2)->website, QStringLiteral("w\tw"));
    EXPECT_EQ(tested.index(4, 0).data().toString(), QStringLiteral("line break"));
    // Row 3 is the Software group row, so it has no entry behind it.
    EXPECT_EQ(tested.Entry(3), nullptr);
    EXPECT_EQ(tested.First_Entry_Row(), 1);
    tested.Reset({});
    // With no entries there is no first entry row, and -1 stands for that.
    EXPECT_EQ(tested.First_Entry_Row(), -1);
}

TEST_F(PasswordLookupTest, ThePageListsTheLogInsByGroupAndShowsTheFirst)
{
    Add_Record(QStringLiteral("WEBSITES"), Values_Of({{"DESCRIPTION", "shop"}, {"WEBSITE", "shop.example"}, {"USERNAME", "ann"},
                                                      {"PASSWORD", "Secret#1"}}));
    Add_Record(QStringLiteral("WEBSITES"), Values_Of({{"DESCRIPTION", "*news"}, {"PASSWORD", "x"}}));
    // This record has no password, and it is left out of the rows listed below.
    Add_Record(QStringLiteral("WEBSITES"), Values_Of({{"DESCRIPTION", "no password"}}));
    // With a null description, the bank record is listed under its web address.
    Add_Record(QStringLiteral("BANK_ACCOUNTS"), Values_Of({{"DESCRIPTION", nullptr}, {"WEBSITE", "bank.example"},
                                                           {"PASSWORD", "pin"}}));
    window->Switch_Panel(Page::Password_Lookup, false);
    // The group captions come from the table names, such as BANK_ACCOUNTS shown as "Bank
    // Accounts". Within Websites, "*news" sorts before "shop".
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("#Bank Accounts"), QStringLiteral("bank.example"), QStringLiteral("#Websites"),
                                   QStringLiteral("*news"), QStringLiteral("shop")}));
    // Row 1 is the first entry under the first group, and it is selected and shown on arrival.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Detail_Texts(), (QStringList{QString(), QStringLiteral("bank.example"), QString(), QString(), QStringLiteral("pin")}));

    window->show();
    // The click is aimed at the centre of group row 2. The selection moves on to row 3, the
    // group's first entry.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(model()->index(2, 0)).center());
    EXPECT_EQ(Selected(), 3) << "a group row stands for its first entry";
    EXPECT_EQ(field(0)->text(), QStringLiteral("*news"));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(model()->index(4, 0)).center());
    EXPECT_EQ(Detail_Texts(), (QStringList{QStringLiteral("shop"), QStringLiteral("shop.example"), QStringLiteral("ann"),
                                           QString(), QStringLiteral("Secret#1")}));
    // The strength meter shows the same value that modCRYPTO::Password_Strength computes for the
    // shown password.
    auto* meter = control<classSTRENGTH>("pw_strength");
    EXPECT_TRUE(meter->isVisibleTo(window));
    EXPECT_EQ(meter->Strength(), modCRYPTO::Password_Strength(QStringLiteral("Secret#1")));
    // The password field is read-only but shows its text with normal echo, not hidden.
    EXPECT_TRUE(field(4)->isReadOnly());
    EXPECT_EQ(field(4)->echoMode(), QLineEdit::Normal);
}

TEST_F(PasswordLookupTest, WithoutAnyLogInTheListIsEmptyAndNothingIsSelected)
{
    window->Switch_Panel(Page::Password_Lookup, false);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(Selected(), -1);
    // An empty list raises no message box.
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The shown details stack 80 pixels apart without gaps, each with its copy
// button right-aligned above it and its log-on button beside that.
TEST_F(PasswordLookupTest, TheDetailsStackWithoutGapsForTheEmptyOnes)
{
    // Each case lists the expected caption tops for details 1 to 4, from web address to password.
    // Shown details are 80 pixels apart from 236 on. The meter sits 60 below the password caption.
    // For example, with no user name: 236, hidden, 316, 396, and the meter at 456.
    struct Case
    {
        const char* what;
        Password_Entry entry;
        std::vector<int> caption_tops;   // of the details 1-4; -1 hidden
        int meter_top;                   // -1 hidden
    };
    const QString v = QStringLiteral("v");
    const QString d = QStringLiteral("description");
    // The description caption and field never move: 156 and 186 in every case. Only details 1 to 4
    // close up.
    const Case cases[] = {
        {"every detail", {{}, {}, 1, d, v, v, v, v}, {236, 316, 396, 476}, 536},
        {"no user name", {{}, {}, 1, d, v, {}, v, v}, {236, -1, 316, 396}, 456},
        {"description and web address", {{}, {}, 1, d, v, {}, {}, {}}, {236, -1, -1, -1}, -1},
        {"description and password", {{}, {}, 1, d, {}, {}, {}, v}, {-1, -1, -1, 236}, 296},
    };
    window->Switch_Panel(Page::Password_Lookup, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry is displayed straight away, with no database record behind it, so each case
        // sets up the layout from its own entry.
        page()->display_password_info(c.entry);
        EXPECT_EQ(Top(control("lbl", 6)), 156);
        EXPECT_EQ(Top(field(0)), 186);
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            const int top = c.caption_tops[size_t(i - 1)];
            QWidget* caption = control("lbl", i + 6);
            const bool shown = top >= 0;
            EXPECT_EQ(caption->isVisibleTo(window), shown);
            EXPECT_EQ(field(i)->isVisibleTo(window), shown);
            // Copy button i-1 and log-on button i+3 belong to detail i, and they are hidden
            // together with it.
            EXPECT_EQ(button(i - 1)->isVisibleTo(window), shown);
            EXPECT_EQ(button(i + 3)->isVisibleTo(window), shown);
            if (!shown)
                continue;
            EXPECT_EQ(Top(caption), top);
            EXPECT_EQ(Top(field(i)), top + 30);
            // The field is 30 below its caption and its copy button ends 26 above the field, so
            // the copy button's top is the caption's top plus 4, the same as the log-on button's.
            EXPECT_EQ(Top(button(i - 1)), top + 30 - 26);
            EXPECT_EQ(Left(button(i - 1)), 936);
            EXPECT_EQ(Left(button(i + 3)), 912);
            EXPECT_EQ(Top(button(i + 3)), top + 4);
        }
        auto* meter = control<classSTRENGTH>("pw_strength");
        // The meter shows only when the entry has a password. The case with description and web
        // address only hides it.
        EXPECT_EQ(meter->isVisibleTo(window), c.meter_top >= 0);
        if (c.meter_top >= 0) {
            EXPECT_EQ(Top(meter), c.meter_top);
            EXPECT_EQ(Left(meter), 717);
        }
    }
}

TEST_F(PasswordLookupTest, TheCopyButtonsCopyEachValueWhole)
{
    // The values hold a tab, right-to-left letters, a line break and a NUL character. The
    // clipboard must get each of them unchanged.
    const Password_Entry entry{{}, QStringLiteral("WEBSITES"), 1, QStringLiteral("d"), QStringLiteral("site\t1"),
                               QStringLiteral("אני user"), QStringLiteral("C\n9"), QStringLiteral("p\tw") + QChar(0) + QStringLiteral("d")};
    window->Switch_Panel(Page::Password_Lookup, false);
    page()->display_password_info(entry);
    // Copy buttons 0 to 3 stand for web address, user name, customer number and password, in that
    // order.
    const QString expected[] = {entry.website, entry.username, entry.cust_number, entry.password};
    for (int index = 0; index < 4; ++index) {
        // The clipboard is cleared before each click, so a value left by the previous button
        // cannot pass as this button's.
        QGuiApplication::clipboard()->clear();
        button(index)->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), expected[index]) << index;
    }
}

// The browser and the typing into it, as the log-on buttons drive them.
class LogOnButtons : public PasswordLookupTest
{
protected:
    // The program seam answers a query to xdg-settings with a fixed desktop-file name. It gives a
    // fixed one-line answer to any call whose first argument is "search". It records the input of
    // each "type" call as one typed text, and it reports success for every call. The opened URLs
    // are recorded as text.
    LogOnButtons()
        : m_opener(App::Url_Opener(), [this](const QUrl& url) {
            opened << url.toString();
            return true;
        })
        , m_program(App::Helper_Program(),
                    [this](const QString& program, const QStringList& arguments, const QByteArray& input) {
                        if (program == QLatin1String("xdg-settings"))
                            return App::Program_Result{true, "firefox-esr.desktop\n"};
                        if (arguments.value(0) == QLatin1String("search"))
                            return App::Program_Result{true, "4194305\n"};
                        if (arguments.value(0) == QLatin1String("type"))
                            typed << QString::fromUtf8(input);
                        return App::Program_Result{true, {}};
                    })
        , m_service(App::Keystroke_Service(), [] { return QString(); })
        , m_delay(App::Script_Delay(), [](int) {})
    {
    }

    QStringList opened;
    QStringList typed;

private:
    Scoped_Seam<bool(const QUrl&)> m_opener;
    Scoped_Seam<App::Program_Result(const QString&, const QStringList&, const QByteArray&)> m_program;
    Scoped_Seam<QString()> m_service;
    Scoped_Seam<void(int)> m_delay;
};

// The log-on buttons are indexed 4 to 7 here, the same indexes that sit beside details 1 to 4 in
// the layout test.
TEST_F(LogOnButtons, TypeWhatEachButtonStandsFor)
{
    struct Case
    {
        const char* what;
        Password_Entry entry;
        int button;
        QStringList opened;
        QStringList typed;
    };
    const QString site = QStringLiteral("reg.example");
    const QString user = QStringLiteral("ann");
    const QString customer = QStringLiteral("C-9");
    const QString password = QStringLiteral("pw");
    const Case cases[] = {
        {"a domain's own address only opens", {{}, {}, 1, {}, site, {}, {}, {}}, 4, {QStringLiteral("http://reg.example")}, {}},
        {"a vendor without user name: the customer number", {{}, {}, 1, {}, site, {}, customer, password}, 4,
         {QStringLiteral("http://reg.example")}, {customer, password}},
        {"web address, user name and password", {{}, {}, 1, {}, site, user, customer, password}, 4,
         {QStringLiteral("http://reg.example")}, {user, password}},
        {"user name and password", {{}, {}, 1, {}, site, user, customer, password}, 5, {}, {user, password}},
        {"customer number and password", {{}, {}, 1, {}, site, user, customer, password}, 6, {}, {customer, password}},
        {"password only", {{}, {}, 1, {}, site, user, customer, password}, 7, {}, {password}},
    };
    window->Switch_Panel(Page::Password_Lookup, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        typed.clear();
        page()->display_password_info(c.entry);
        // The action is called directly with the button index, so no browser window is needed for
        // the case.
        page()->pwBTN_Copy_Action(c.button);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(typed, c.typed);
    }
    // Any message box raised along the way would show up here with its text, to tell which step
    // failed.
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
