/*
 * These tests check that when the record gate's save is refused, no route out of an open record
 * gets through. The fixture adds three bank accounts, marks the third a favourite, shows the
 * window and opens its doors. Each case opens the middle account from the record list and swaps
 * the gate's saver for one that counts its calls and returns false. It then runs one route and
 * checks that the page, table, record, list row, row count, encryption and quit state are
 * unchanged. Seams over notices, file choosers, location questions, reports and prompts log
 * anything reached past the gate. The second test does the same for the Lists menu, answering any
 * modal window from a timer.
 */
#include "support/query_rows.h"
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/page_trace.h"

#include "exchange/core/modTOOLS.h"
#include "fields/controls/RecordGate.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "mainwindow/winMAIN.h"
#include "navigation/FavoritesPage.h"
#include "navigation/NamedListDialogs.h"
#include "navigation/RecordListView.h"
#include "fields/modSEARCH.h"
#include "reports/printing/print_command.h"
#include "shell/MenuBar1.h"
#include "shell/core/App.h"
#include "store/database_key.h"
#include "store/location_dialogs.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <functional>

namespace {

// The real window, shown with its doors open, over three bank accounts, the
// third of them a favourite.
class RecordGate : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        // The base setup runs first, so the window and the database connection exist before any
        // rows are inserted.
        Connected_Main_Window_Test::SetUp();
        // Each statement is asserted with its SQL as the message, so a failed insert is named, and
        // the test stops before the window is shown.
        for (const char* sql : {"INSERT INTO BANK_ACCOUNTS (ID, BANK_NAME, DESCRIPTION) VALUES(1, 'A', 'one'), (2, 'B', 'two'), (3, 'C', 'three')",
                                "INSERT INTO ZSYS_FAVORITES (Table_Name, Record_ID, DISPLAY_ORDER) VALUES('BANK_ACCOUNTS', 3, 1)"})
            ASSERT_TRUE(modDATABASE::DB_Execute(QString::fromLatin1(sql))) << sql;
        window->show();
        Open_Doors();
    }

    // The middle account, opened from the record list as the user opens it.
    void Open_Middle_Account() const
    {
        // Starting from the category list with the table set means GO lists the bank accounts.
        // Picking ID 2 and sending CUR_REC then opens the middle account, which is the state every
        // check below compares against.
        window->Switch_Panel(Page::Category_List, false);
        Module1::Set_Current_Table({kTable, kTable});
        window->action_COMMAND(QStringLiteral("GO"));
        ASSERT_TRUE(records()->Select_Record(2));
        window->action_COMMAND(QStringLiteral("CUR_REC"));
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
    }

    // The list is looked up by object name on each call rather than held in a field.
    RecordListView* records() const { return control<RecordListView>("lb_SELECT"); }

    // Used as both name and display name when the table is set, and compared with current_table
    // after each route.
    static inline const QString kTable = QStringLiteral("BANK_ACCOUNTS");
};

// One route off the record: a name for the trace, the action that takes it, and the messages it
// should show. The empty default means a route must show no message at all.
struct Way_Off
{
    QString name;
    std::function<void()> go;
    // What it asks once the save is refused.
    QStringList asks = {};
};

} // namespace

// Every command, key, click, menu item and page switch that leaves the shown
// record asks the gate first; when the save is refused the record stays
// shown, at its place in the list, and nothing else happens.
TEST_F(RecordGate, ARefusedSaveKeepsTheRecordWhicheverWayItIsLeft)
{
    // Command words are string literals, so capturing the pointer in the inner lambda stays valid
    // for the whole test.
    const auto word = [this](const char* command) {
        return [this, command] { window->action_COMMAND(QString::fromLatin1(command)); };
    };
    // A menu item is chosen whether or not the page offers it: what is
    // looked at here is the gate, not which items are enabled.
    const auto item = [](const char* code_name) {
        // The action is looked up when the route runs, not when the list is built.
        return [code_name] {
            QAction* action = MenuBar1::Item(QString::fromLatin1(code_name));
            action->setEnabled(true);
            action->trigger();
        };
    };
    std::vector<Way_Off> ways = {
        {QStringLiteral("the Next command"), word("NEXT")},
        {QStringLiteral("the Previous command"), word("PREV")},
        {QStringLiteral("the Home command"), word("HOME")},
        {QStringLiteral("the record list command"), word("PAGE")},
        {QStringLiteral("the new-record command"), word("ADD")},
        {QStringLiteral("the delete command"), word("DEL")},
        {QStringLiteral("the favourites command"), word("FAV")},
        {QStringLiteral("the current-record command"), word("CUR_REC")},
        {QStringLiteral("the open-category command"), word("GO")},
        {QStringLiteral("the preferences command"), word("PREF")},
        {QStringLiteral("the print command word"), word("PRINT")},
        {QStringLiteral("a click on the Next button"), [this] { QTest::mouseClick(tool(Toolbar::NEXT), Qt::LeftButton); }},
        {QStringLiteral("a click on the Home button"), [this] { QTest::mouseClick(tool(Toolbar::HOME), Qt::LeftButton); }},
        {QStringLiteral("Return in the search field"),
         [this] {
             // The text "three" matches only account 3, so a search that got through would move
             // off record 2.
             auto* search = control<QLineEdit>("SRCHText");
             search->setText(QStringLiteral("three"));
             QTest::keyClick(search, Qt::Key_Return);
             Finish_Search();
         }},
        {QStringLiteral("Control-G"),
         [this] {
             // Presetting the results to record 3 gives Control-G a target other than the shown
             // record.
             modSEARCH::search_results = {3};
             window->Event_KeyDown(QStringLiteral("G"), true);
         }},
        {QStringLiteral("a pick in the record list"), [this] { records()->Select_Record(3); }},
        {QStringLiteral("a favourite"),
         [this] {
             // The favourites page is found inside the page panel. Loading it and selecting row 0
             // picks the only favourite, account 3.
             auto* favourites = control<QStackedWidget>("PagePanel1")->findChild<FavoritesPage*>();
             favourites->listbox_FAVORITES_Load();
             control<QTableView>("lb_FAVORITES")->selectRow(0);
             favourites->Open_Selected_Favorite();
         }},
        {QStringLiteral("the current record opened"), [this] { window->action_CURRENT_RECORD(); }},
        {QStringLiteral("the print command"), [this] { modREPORTS::PRINT_Report(*window, true); }},
        {QStringLiteral("Records > New"), item("menu_ADD")},
        {QStringLiteral("File > Print"), item("menu_PRINT")},
        {QStringLiteral("the database export"), item("menu_EXPORT_DB")},
        {QStringLiteral("the category export"), item("menu_EXPORT_TABLE")},
        {QStringLiteral("the record export"), item("menu_EXPORT_RECORD")},
        {QStringLiteral("the list's cards export"), item("menu_EXPORT_VCARD_LIST")},
        {QStringLiteral("every card exported"), item("menu_EXPORT_Vcard_ALL")},
        {QStringLiteral("one card exported"), item("menu_EXPORT_Vcard_Single")},
        {QStringLiteral("the data import"), item("menu_IMPORT_DATA")},
        {QStringLiteral("the card import"), item("menu_VCARD_IMPORT")},
        {QStringLiteral("the recipe import"), item("ImportDataMarbeth_RECIPE")},
        {QStringLiteral("encrypting"), item("menu_ENCRYPT")},
        {QStringLiteral("a new password"), item("menu_PASSWORD")},
        {QStringLiteral("decrypting"), item("menu_DECRYPT")},
        {QStringLiteral("moving the database"), item("menu_MOVE_DB")},
        {QStringLiteral("quitting"),
         [this, quit = item("FileQuit")] {
             // No is queued as the answer to the close question. With it, even a refused save
             // cannot end in a quit, and the question is the one message this route expects.
             messages.Answer({Module1::kNo});
             quit();
         },
         {QStringLiteral("The record could not be saved^Close the program anyway? The changes will be lost.")}},
    };
    // A route to each listed page is added; the page's int value names it in the trace.
    for (const Page page : {Page::Category_List, Page::Record_List, Page::Configuration, Page::Favorites,
                            Page::Icon_Grid, Page::Documents, Page::Password_Lookup})
        ways.push_back({QStringLiteral("to page %1").arg(int(page)), [this, page] { window->Switch_Panel(page, false); }});

    // What the ways reach beyond the gate when they run.
    QStringList reached;
    // Each seam replaces its hook until the test ends. The stubs append to reached and answer with
    // an empty name or Cancel instead of a window.
    Scoped_Seam<void(const QString&)> notice(modTOOLS::Completion_Notice(), [&](const QString& text) { reached << text; });
    Scoped_Seam<QString(const QString&, const QString&)> import_file(modTOOLS::Choose_Import_File(),
                                                                     [&](const QString& type, const QString&) {
                                                                         reached << type;
                                                                         return QString();
                                                                     });
    Scoped_Seam<modDATABASE::LocationButton(const modDATABASE::LocationQuestion&)> location(
        modDATABASE::Location_Question(), [&](const modDATABASE::LocationQuestion&) {
            reached << QStringLiteral("location");
            return modDATABASE::LocationButton::Cancel;
        });
    Scoped_Seam<void(const modREPORTS::Report_Call&)> report(modREPORTS::Report_Runner(),
                                                 [&](const modREPORTS::Report_Call&) { reached << QStringLiteral("report"); });
    // The password stub logs nothing. Encryption that got through is caught by the
    // Database_Is_Encrypted check instead.
    Scoped_Seam<QString()> new_key(modCRYPTO::New_Password_Prompt(), [] { return QStringLiteral("s3cret"); });

    for (const Way_Off& way : ways) {
        SCOPED_TRACE(way.name.toStdString());
        // The record is reopened before each route, so whatever one route leaves behind does not
        // affect the next.
        Open_Middle_Account();
                // Messages are cleared after opening, so only the route's own messages are
                // compared.
                messages.Clear();
        int asked = 0;
        {
            // The refusing saver is scoped to this block, so it is already restored when the
            // checks and the next opening run.
            Scoped_Seam<bool()> refused(Record_Gate::Saver(), [&asked] {
                ++asked;
                return false;
            });
            way.go();
        }
        // A positive count shows the gate was asked, rather than the route doing nothing for some
        // other reason.
        EXPECT_GT(asked, 0);
        EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
        EXPECT_EQ(Module1::current_table, kTable);
        EXPECT_EQ(Module1::Record_ID[0], 2);
        EXPECT_EQ(Module1::Record_Mode, 1);
        // The list selection must still be on the middle row, where opening left it.
        EXPECT_EQ(records()->Selected_Row(), 1);
        EXPECT_EQ(modDATABASE::Get_Rowcount(kTable), 3);
        EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
        EXPECT_FALSE(App::Quit_Requested());
        EXPECT_EQ(messages.Texts(), way.asks);
        EXPECT_TRUE(reached.isEmpty()) << reached.join(QLatin1Char('|')).toStdString();
        // The log and the search are reset, so the next route starts with neither.
        reached.clear();
        modSEARCH::Reset_Search(false);
    }
}

// The Lists menu leaves the record too (it lists the category again): with
// the save refused, no name is asked and the open list and its rows stay.
// Each item starts from the same lists and contact.
TEST_F(RecordGate, ARefusedSaveKeepsTheOpenList)
{
    // Contact 3 is the record opened below, and it is also the FRIENDS member row.
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES(3, 'Amy Adams')")));
    // Ordering by both columns makes the before-and-after comparison independent of storage order.
    const QString rows_query = QStringLiteral("SELECT ListName, PC_ID FROM ZSYS_MAILING_LIST ORDER BY 1, 2");
    for (const char* item : {"menu_LIST_NEW", "menu_LIST_OPEN", "menu_LIST_CLOSE", "menu_LIST_DUP", "menu_LIST_DELETE"}) {
        SCOPED_TRACE(item);
        // The list table is rebuilt for each item, so a change left by one item cannot pass into
        // the next.
        for (const char* sql : {"DELETE FROM ZSYS_MAILING_LIST",
                                "INSERT INTO ZSYS_MAILING_LIST (ListName, PC_ID) VALUES('FRIENDS', -999), ('FRIENDS', 3), "
                                "('WORK', -999)"})
            ASSERT_TRUE(modDATABASE::DB_Execute(QString::fromLatin1(sql))) << sql;
        // The snapshot is taken before the item runs, for the comparison after it.
        const QStringList rows = Query_Rows(rows_query);
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        Module1::Set_Current_List(QStringLiteral("FRIENDS"));
        Open(QStringLiteral("CONTACTS"), 3);
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
        messages.Clear();
        // Every window asked for is answered while the item runs, a name
        // with a name, so that a list changed before the gate shows and no
        // test waits on a window.
        QStringList asked_for_names;
        QTimer answer;
        // A zero-interval timer also fires inside modal event loops. Every modal window seen is
        // logged by class name, and any entry fails the check after the item. Name prompts get
        // "other" and choosers get row 1, so a list changed before the gate shows up in the rows.
        QObject::connect(&answer, &QTimer::timeout, [&asked_for_names] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown)
                return;
            asked_for_names << QString::fromLatin1(shown->metaObject()->className());
            if (auto* prompt = qobject_cast<winGETNAME*>(shown)) {
                prompt->inp->setText(QStringLiteral("other"));
                prompt->pb[1]->click();
            } else if (auto* chooser = qobject_cast<winLIST*>(shown)) {
                chooser->Listbox1->setCurrentRow(1);
                chooser->pbOK->click();
            } else {
                shown->close();
            }
        });
        answer.start(0);
        int asked = 0;
        {
            Scoped_Seam<bool()> refused(Record_Gate::Saver(), [&asked] {
                ++asked;
                return false;
            });
            QAction* action = MenuBar1::Item(QString::fromLatin1(item));
            action->setEnabled(true);
            action->trigger();
        }
        // The timer is stopped before the checks, so no later window is answered by it.
        answer.stop();
        EXPECT_GT(asked, 0);
        EXPECT_TRUE(asked_for_names.isEmpty()) << asked_for_names.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Module1::Current_List(), QStringLiteral("FRIENDS"));
        EXPECT_EQ(Query_Rows(rows_query), rows);
        EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
        EXPECT_EQ(Module1::Record_ID[0], 3);
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
    }
    // The current list is cleared, so FRIENDS does not carry over beyond this test.
    Module1::Set_Current_List(QString());
}
