#include "navigation/core/category_records.h"
#include "support/query_rows.h"
#include "support/test_environment.h"
#include "support/widgets/drawn_texts.h"
#include "support/widgets/event_loop_gaps.h"
#include "support/widgets/main_window_test.h"

#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/controls/PageHost.h"
#include "fields/controls/winMsgBOX.h"
#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "navigation/AllWordsSearch.h"
#include "navigation/RecordListModel.h"
#include "navigation/RecordListView.h"
#include "recordscreen/RecordEntryPage.h"
#include "reports/core/printouts.h"
#include "reports/printing/print_command.h"
#include "reports/printing/winREPORT_TYPE.h"
#include "security/ProgramLock.h"
#include "shell/MenuBar1.h"
#include "shell/core/modOPTIONS.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"
#include "support/widgets/dialog_script.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <functional>

namespace {

class AllWordsSearchTest : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        // The record list sorts the contacts by city, last first.
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM ZSYS_CATEGORY_DISPLAY WHERE tablename='CONTACTS'")));
        ASSERT_TRUE(modDATABASE::DB_Execute(
            QStringLiteral("INSERT INTO ZSYS_CATEGORY_DISPLAY VALUES ('CONTACTS','CITY',-1,1)")));
    }

    int Add_Contact(const char* name, const char* city)
    {
        return Add_Record(QStringLiteral("CONTACTS"), Values_Of({{"NAME", name}, {"CITY", city}}));
    }

    // Contacts of long notes, a slice of the search each, so that a search
    // over them takes many turns of the event loop; every third note ends
    // with "omega". Answers those contacts in the list's order.
    QVector<int> Add_Long_Noted_Contacts()
    {
        const QByteArray lines = QByteArray("{\\rtf1\\ansi ") + QByteArray("Lorem ipsum dolor sit amet\\par ").repeated(25'000);
        const QString notes[] = {QString::fromLatin1((lines + "\\par}").toBase64()),
                                 QString::fromLatin1((lines + "Omega\\par}").toBase64())};
        QVector<int> omega;
        for (int n = 0; n < 8; ++n) {
            const int id = Add_Record(QStringLiteral("CONTACTS"),
                                      {{QStringLiteral("NAME"), QStringLiteral("Lee %1").arg(n)},
                                       {QStringLiteral("CITY"), QStringLiteral("Oslo")},
                                       {QStringLiteral("NOTES"), notes[n % 3 == 1]}});
            if (n % 3 == 1)
                omega << id;
        }
        return omega;
    }

    // Turns the event loop until the search under way has shown its hits.
    void Search_All(const QString& text)
    {
        search.Search_FOR(text);
        Finish_Search();
    }

    classSEARCH_INPUT* box() const { return control<classSEARCH_INPUT>("mySpotlight"); }
    QLineEdit* field() const { return control<QLineEdit>("SRCHText"); }
    // The entry page's field of the column.
    myTextField* Entry_Field(const QString& column) const
    {
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i) {
            auto* shown = control<myTextField>("inp_TEXT", i);
            if (shown->isVisible() && shown->DataField == column)
                return shown;
        }
        ADD_FAILURE() << "no shown field for " << column.toStdString();
        return control<myTextField>("inp_TEXT", 0);
    }

    QVector<int> shown_in_list;
    // An owner in the main window, as the record list page is.
    Hosted_Page owner{window};
    AllWordsSearch search{owner, [this](int id) {
        shown_in_list << id;
        return control<RecordListView>("lb_SELECT")->Select_Record(id);
    }};
};

TEST_F(AllWordsSearchTest, TheHitsOpenOneAfterAnotherInTheListsOrderAndWrapAround)
{
    const int b = Add_Contact("Bank, Ann", "Boston");
    Add_Contact("Smith", "Denver");
    const int c = Add_Contact("Bankers Club", "Chicago");
    const int a = Add_Contact("Ann Bank", "Austin");
    window->Switch_Panel(Page::Record_List, false);

    Search_All(QStringLiteral(" bank  "));
    EXPECT_EQ(modSEARCH::search_results, (QVector<int>{c, b, a}));
    EXPECT_EQ(box()->Found(), 3);
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_EQ(Module1::Record_ID[0], c);
    EXPECT_FALSE(Module1::no_switch);

    // Return again searches again and moves on; Control-G moves on alone.
    Search_All(QStringLiteral(" bank  "));
    EXPECT_EQ(Module1::Record_ID[0], b);
    search.Search_Next();
    EXPECT_EQ(Module1::Record_ID[0], a);
    search.Search_Next();
    EXPECT_EQ(Module1::Record_ID[0], c);
    EXPECT_EQ(shown_in_list, (QVector<int>{c, b, a, c}));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(AllWordsSearchTest, NothingFoundIsToldAndThePageStays)
{
    Add_Contact("Smith", "Denver");
    window->Switch_Panel(Page::Record_List, false);
    messages.Clear();
    Search_All(QStringLiteral("smith boston"));
    EXPECT_EQ(box()->Found(), 0);
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("NO RECORDS FOUND^The data for 'Personal Contacts' has no records that contain the words specified."));
    EXPECT_EQ(messages.Messages()[0].flags, 16);
}

TEST_F(AllWordsSearchTest, ATextWithoutWordsIsIgnored)
{
    Add_Contact("Smith", "Denver");
    window->Switch_Panel(Page::Record_List, false);
    modSEARCH::search_results = {1};
    for (const QString& text : {QString(), QStringLiteral("    ")}) {
        search.Search_FOR(text);
        EXPECT_TRUE(modSEARCH::search_results.isEmpty());
        EXPECT_EQ(box()->Found(), -1);
    }
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Records deleted behind the search (by an import, say) are dropped as the
// hits are stepped through, and the count follows.
TEST_F(AllWordsSearchTest, AHitWhoseRecordIsGoneIsDroppedOnTheWay)
{
    const int rome = Add_Contact("Lee", "Rome");
    const int paris = Add_Contact("Lee", "Paris");
    const int oslo = Add_Contact("Lee", "Oslo");
    window->Switch_Panel(Page::Record_List, false);
    Search_All(QStringLiteral("lee"));
    ASSERT_EQ(Module1::Record_ID[0], rome);
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS WHERE ID=%1").arg(paris)));
    search.Search_Next();
    EXPECT_EQ(Module1::Record_ID[0], oslo);
    EXPECT_EQ(modSEARCH::search_results, (QVector<int>{rome, oslo}));
    EXPECT_EQ(box()->Found(), 2);

    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS")));
    search.Search_Next();
    EXPECT_TRUE(modSEARCH::search_results.isEmpty());
    EXPECT_EQ(box()->Found(), 0);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// The search box and Control-G of the window reach the search; choosing
// another category forgets it.
TEST_F(AllWordsSearchTest, ReturnInTheSearchBoxSearchesAndControlGStepsOn)
{
    const int first = Add_Contact("Lee", "Rome");
    const int second = Add_Contact("Lee", "Paris");
    window->show();
    window->Switch_Panel(Page::Record_List, false);
    field()->setFocus();
    QTest::keyClicks(field(), QStringLiteral("lee"));
    QTest::keyClick(field(), Qt::Key_Return);
    Finish_Search();
    EXPECT_EQ(Module1::Record_ID[0], first);
    EXPECT_EQ(box()->Found(), 2);
    EXPECT_TRUE(window->Event_KeyDown(QStringLiteral("G"), true));
    EXPECT_EQ(Module1::Record_ID[0], second);

    Module1::Set_Current_Table({QStringLiteral("WEBSITES"), QStringLiteral("Websites")});
    EXPECT_TRUE(modSEARCH::search_results.isEmpty());
    EXPECT_EQ(field()->text(), QString());
    EXPECT_EQ(box()->Found(), -1);
    EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("G"), true));
}

// Fragments of SQL are only words: they find the record that holds them,
// and neither the search nor opening the hits writes anything.
TEST_F(AllWordsSearchTest, SqlInTheSearchTextFindsWhatItShouldAndChangesNothing)
{
    const int id = Add_Contact("Robert`); DROP TABLE CONTACTS; --", "Rome");
    Add_Contact("Alice", "Rome");
    window->Switch_Panel(Page::Record_List, false);
    const int changes = Total_Changes();
    Search_All(QStringLiteral("Robert'); DROP TABLE CONTACTS; --"));
    EXPECT_EQ(modSEARCH::search_results, QVector<int>{id});
    QString ten_kb;
    while (ten_kb.size() < 10240)
        ten_kb += QStringLiteral("rome' OR '1'='1 ");
    Search_All(ten_kb);
    EXPECT_EQ(box()->Found(), 0);
    EXPECT_EQ(Total_Changes(), changes);
}

// A search over long notes runs while the window answers: the search box
// says that it runs, the File menu opens at a click, and then the hits
// arrive as the search at once would find them.
TEST_F(AllWordsSearchTest, TheWindowAnswersWhileASearchOverLongNotesRuns)
{
    const QVector<int> omega = Add_Long_Noted_Contacts();
    QVector<int> at_once;
    ASSERT_TRUE(modDATABASE::Find_All_Words(QStringLiteral("CONTACTS"), {QStringLiteral("omega")},
                                            {{QStringLiteral("CITY"), true}}, at_once));
    ASSERT_EQ(at_once, omega);
    window->show();
    window->Switch_Panel(Page::Record_List, false);
    field()->setFocus();
    QTest::keyClicks(field(), QStringLiteral("omega"));
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_TRUE(modSEARCH::search_results.isEmpty());
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    EXPECT_TRUE(Drawn_Texts(*box()).contains(QStringLiteral("Searching…"))) << Drawn_Texts(*box()).join(u'|').toStdString();

    QMenuBar* bar = MenuBar1::Bar();
    QAction* file = MenuBar1::Item(QStringLiteral("menuFILE"));
    bool opened_while_searching = false;
    Event_Loop_Gaps gaps("an all-words search over long notes");
    gaps.Run(
        [&](int turn) {
            if (turn == 0) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
            } else if (turn == 2) {
                opened_while_searching = file->menu()->isVisible() && box()->Searching();
                file->menu()->close();
            }
        },
        [&] { return !box()->Searching(); });
    EXPECT_TRUE(opened_while_searching);
    EXPECT_EQ(modSEARCH::search_results, at_once);
    EXPECT_EQ(box()->Found(), int(at_once.size()));
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_EQ(Module1::Record_ID[0], at_once.first());
    EXPECT_FALSE(Drawn_Texts(*box()).contains(QStringLiteral("Searching…")));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Keys typed on the record shown while a search runs stay on it: once the
// user has pressed a key or clicked on the record page since the search
// began, taken or refused (a note over the typing limit, a note still
// loading, a click that types nothing), the first hit does not open over it
// and nothing is saved; the count shows, and the next step the user takes
// reaches the hits, saving the record as typed on the way; a search that
// finds nothing says so by its count alone.
// Left alone meanwhile, the record gives way to the hit as ever, with an
// edit of before the search saved.
TEST_F(AllWordsSearchTest, KeysTypedOnTheRecordShownWhileASearchRunsStayOnIt)
{
    enum class Place { Company, Full_Note, Loading_Note };
    // How the user comes to the place while the search runs: by a click, or
    // by the focus given back as Tab gives it; or the user opens the File
    // menu and closes it with Escape, keys and clicks that are not the
    // record page's.
    enum class Reach { Not_At_All, Click, Focus, Menu_Only };
    const struct
    {
        const char* what;
        const char* typed_before;
        Place during_on;
        Reach reach;
        const char* typed_during;
        bool hit_opened;
        const char* words = "omega";
    } cases[] = {
        {"typed on during the search", "", Place::Company, Reach::Click, "Acme", false},
        {"changed before the search and typed on during it", "Ac", Place::Company, Reach::Click, "me", false},
        {"changed before the search only", "Acme", Place::Company, Reach::Not_At_All, "", true},
        {"left alone", "", Place::Company, Reach::Not_At_All, "", true},
        {"typed on during a search that finds nothing", "", Place::Company, Reach::Click, "Acme", false, "nowhere"},
        {"keys refused by a note over the typing limit", "", Place::Full_Note, Reach::Focus, "Acme", false},
        {"keys into a note still loading", "", Place::Loading_Note, Reach::Focus, "Acme", false},
        {"a click into a field, with no key", "", Place::Company, Reach::Click, "", false},
        {"a menu opened and closed meanwhile", "", Place::Company, Reach::Menu_Only, "", true},
    };
    const QVector<int> omega = Add_Long_Noted_Contacts();
    const QString full_note = Module1::OUTPUT_NOTE(QStringLiteral("Over the limit. ").repeated(400));
    const QString loading_note = Module1::OUTPUT_NOTE(QStringLiteral("Read away.\n").repeated(30'000));
    ASSERT_GT(Module1::INPUT_NOTE(full_note).size(), myTextArea::kNotesLimit);
    ASSERT_LT(full_note.size(), myTextArea::kReadAsideFrom);
    ASSERT_GE(loading_note.size(), myTextArea::kReadAsideFrom);
    const QString company_of = QStringLiteral("SELECT ifnull(COMPANY, '') FROM CONTACTS WHERE ID=%1");
    const QString note_of = QStringLiteral("SELECT ifnull(NOTES, '') FROM CONTACTS WHERE ID=%1");
    const QString first_hit_name = QStringLiteral("SELECT NAME FROM CONTACTS WHERE ID=%1").arg(omega.first());
    window->show();
    Open_Doors();
    // The keys go where the focus is, as the user's do.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // What the case before left unsaved goes with its record.
        if (Module1::Record_Changed) {
            messages.Answer({Module1::kYes});
            window->action_COMMAND(QStringLiteral("CANCEL"));
            ASSERT_FALSE(Module1::Record_Changed);
            messages.Clear();
        }
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS WHERE NAME='Other Short'")));
        const QString stored_note = c.during_on == Place::Full_Note      ? full_note
                                    : c.during_on == Place::Loading_Note ? loading_note
                                                                         : QString();
        const int shown = Add_Record(QStringLiteral("CONTACTS"), {{QStringLiteral("NAME"), QStringLiteral("Other Short")},
                                                                  {QStringLiteral("CITY"), QStringLiteral("Bergen")},
                                                                  {QStringLiteral("NOTES"), stored_note}});
        modSEARCH::Reset_Search(true);
        window->Switch_Panel(Page::Record_List, false);
        Module1::Record_ID[0] = shown;
        window->action_CURRENT_RECORD();
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
        myTextField* company = Entry_Field(QStringLiteral("COMPANY"));
        auto* notes = control<myTextArea>("inp_NOTES", 0);
        ASSERT_EQ(notes->DataField, QStringLiteral("NOTES"));
        QWidget* place = c.during_on == Place::Company ? static_cast<QWidget*>(company) : notes;
        const auto type = [](QWidget* at, Reach reach, const char* keys) {
            if (reach == Reach::Not_At_All)
                return;
            if (reach == Reach::Menu_Only) {
                QMenuBar* bar = MenuBar1::Bar();
                QAction* file = MenuBar1::Item(QStringLiteral("menuFILE"));
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
                ASSERT_TRUE(file->menu()->isVisible());
                QTest::keyClick(file->menu(), Qt::Key_Escape);
                ASSERT_FALSE(file->menu()->isVisible());
                return;
            }
            if (reach == Reach::Click)
                QTest::mouseClick(at, Qt::LeftButton, {}, at->rect().center());
            else
                at->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), at);
            if (!*keys)
                return;
            // On after what the field holds, which the click may have selected.
            QTest::keyClick(at, Qt::Key_End);
            QTest::keyClicks(at, QString::fromLatin1(keys));
        };
        if (*c.typed_before)
            type(company, Reach::Click, c.typed_before);
        QTest::mouseClick(field(), Qt::LeftButton, {}, field()->rect().center());
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.words));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(box()->Searching());
        type(place, c.reach, c.typed_during);
        ASSERT_TRUE(box()->Searching()) << "the search ended before the keys were typed";
        if (c.during_on == Place::Loading_Note) {
            ASSERT_TRUE(notes->Loading()) << "the note came before the keys were typed";
        }
        Finish_Search();
        Event_Loop_Gaps gaps(c.what);
        gaps.Run([](int) {}, [notes] { return !notes->Loading(); });

        const QVector<int> hits = QByteArrayView(c.words) == "omega" ? omega : QVector<int>();
        EXPECT_EQ(box()->Found(), int(hits.size()));
        EXPECT_EQ(modSEARCH::search_results, hits);
        EXPECT_EQ(Query_Rows(first_hit_name), QStringList{QStringLiteral("Lee 1")});
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(u'|').toStdString();
        if (c.hit_opened) {
            EXPECT_EQ(Module1::Record_ID[0], omega.first());
            EXPECT_EQ(Query_Rows(company_of.arg(shown)), QStringList{QString::fromLatin1(c.typed_before)});
            continue;
        }
        // What the page took is the record's, unsaved; what it refused is
        // nowhere.
        const QString company_typed = c.during_on == Place::Company
            ? QString::fromLatin1(c.typed_before) + QString::fromLatin1(c.typed_during)
            : QString();
        EXPECT_EQ(Module1::Record_ID[0], shown);
        EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
        EXPECT_EQ(QApplication::focusWidget(), place);
        EXPECT_EQ(company->text(), company_typed);
        EXPECT_EQ(Module1::Record_Changed, !company_typed.isEmpty());
        EXPECT_FALSE(notes->toPlainText().contains(QStringLiteral("Acme")));
        EXPECT_FALSE(notes->Changed);
        EXPECT_EQ(Query_Rows(company_of.arg(shown)), QStringList{QString()});
        if (hits.isEmpty())
            continue;
        EXPECT_TRUE(window->Event_KeyDown(QStringLiteral("G"), true));
        EXPECT_EQ(Module1::Record_ID[0], omega.first());
        EXPECT_EQ(Query_Rows(company_of.arg(shown)), QStringList{company_typed});
        EXPECT_EQ(Query_Rows(note_of.arg(shown)), QStringList{stored_note});
        EXPECT_EQ(Query_Rows(first_hit_name), QStringList{QStringLiteral("Lee 1")});
    }
}

// A word dragged from a note onto the search box is looked for, never taken
// away: the box takes a copy, though the drag asks for a move, and the note
// keeps its word, in the window and in the file.
TEST_F(AllWordsSearchTest, AWordDroppedOnTheSearchBoxStaysInItsNote)
{
    const QString note_text = QStringLiteral("Call the plumber on Monday");
    const QString stored_note = Module1::OUTPUT_NOTE(note_text);
    const int id = Add_Record(QStringLiteral("CONTACTS"),
                              {{QStringLiteral("NAME"), QStringLiteral("Ann")}, {QStringLiteral("NOTES"), stored_note}});
    window->show();
    Open_Doors();
    window->Switch_Panel(Page::Record_List, false);
    Module1::Record_ID[0] = id;
    window->action_CURRENT_RECORD();
    auto* notes = control<myTextArea>("inp_NOTES", 0);
    ASSERT_EQ(notes->toPlainText(), note_text);
    QTextCursor word(notes->document());
    word.setPosition(9);
    word.setPosition(16, QTextCursor::KeepAnchor);
    notes->setTextCursor(word);
    ASSERT_EQ(word.selectedText(), QStringLiteral("plumber"));

    // The note's drag, carrying its selection, is dropped on the field as the
    // window hands a drag over; Shift asks for a move.
    QDrag drag(notes->viewport());
    auto* data = new QMimeData;
    data->setText(word.selectedText());
    drag.setMimeData(data);
    const QPoint at = field()->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, offered, data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(field(), &enter);
    QDragMoveEvent move(at, offered, data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(field(), &move);
    QDropEvent drop(at, offered, data, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(drop.dropAction(), Qt::MoveAction);
    QCoreApplication::sendEvent(field(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    // The note lets go of its selection only when the drop took it as a move.
    if (drop.dropAction() == Qt::MoveAction)
        notes->textCursor().removeSelectedText();

    EXPECT_EQ(field()->text(), QStringLiteral("plumber"));
    EXPECT_EQ(notes->toPlainText(), note_text);
    EXPECT_FALSE(Module1::Record_Changed);
    window->action_COMMAND(QStringLiteral("GO"));
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT NOTES FROM CONTACTS WHERE ID=%1").arg(id)), QStringList{stored_note});
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

// A search without hits that ends under an open menu says so only once the
// menu has gone: the menu stays for the choice it was opened for.
TEST_F(AllWordsSearchTest, NothingFoundWaitsForAnOpenMenu)
{
    Add_Long_Noted_Contacts();
    window->show();
    Open_Doors();
    window->Switch_Panel(Page::Record_List, false);
    field()->setText(QStringLiteral("nowhere"));
    QTest::keyClick(field(), Qt::Key_Return);
    QMenuBar* bar = MenuBar1::Bar();
    QAction* file = MenuBar1::Item(QStringLiteral("menuFILE"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
    ASSERT_TRUE(file->menu()->isVisible());
    ASSERT_TRUE(box()->Searching()) << "the search ended before the menu opened";
    Finish_Search();
    Event_Loop_Gaps under_menu("a search without hits under a menu");
    under_menu.Run([](int) {}, [] { return true; });
    EXPECT_TRUE(file->menu()->isVisible());
    EXPECT_EQ(box()->Found(), 0);
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(u'|').toStdString();

    QTest::keyClick(file->menu(), Qt::Key_Escape);
    Event_Loop_Gaps menu_gone("a search without hits after the menu");
    menu_gone.Run([](int) {}, [] { return true; });
    EXPECT_EQ(messages.Texts(),
              QStringList{QStringLiteral("NO RECORDS FOUND^The data for 'Personal Contacts' has no records that contain the words specified.")});
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
}

// Return again before the hits came: only the newer search shows its hits.
TEST_F(AllWordsSearchTest, ANewSearchDropsTheOneUnderWay)
{
    Add_Long_Noted_Contacts();
    const int bank = Add_Contact("Bank", "Oslo");
    window->Switch_Panel(Page::Record_List, false);
    search.Search_FOR(QStringLiteral("omega"));
    Search_All(QStringLiteral("bank"));
    Event_Loop_Gaps gaps("after a search dropped for a newer one");
    gaps.Run([](int) {}, [] { return true; });
    EXPECT_EQ(shown_in_list, QVector<int>{bank});
    EXPECT_EQ(modSEARCH::search_results, QVector<int>{bank});
    EXPECT_EQ(box()->Found(), 1);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Whatever leaves the list, or the record shown, while a search runs
// drops the search: its hits never arrive, nothing is opened or told, and
// the box no longer says that a search runs.
TEST_F(AllWordsSearchTest, LeavingTheListDropsTheSearchUnderWay)
{
    Add_Long_Noted_Contacts();
    const int other = Add_Contact("Other", "Oslo");
    window->show();
    Open_Doors();
    QTemporaryDir elsewhere;
    struct Case
    {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        // The file closes under the search, and the window turns, before the
        // moved one opens.
        {"the database moved",
         [&] {
             ASSERT_TRUE(modDATABASE::Copy_Database(modOPTIONS::optionDatabasePath, elsewhere.path()));
             while (box()->Searching())
                 QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
             modOPTIONS::optionDatabasePath = elsewhere.path();
             ASSERT_TRUE(modDATABASE::DB_Connect());
         }},
        {"another page", [&] { window->action_COMMAND(QStringLiteral("HOME")); }},
        {"a record opened from the list",
         [&] {
             Module1::Record_ID[0] = other;
             window->action_CURRENT_RECORD();
         }},
        {"the search text edited", [&] { field()->setText(QStringLiteral("omeg")); }},
        {"another category", [&] { Module1::Set_Current_Table({QStringLiteral("WEBSITES"), QStringLiteral("Websites")}); }},
        {"the lock",
         [&] {
             modCRYPTO::Cypher_Key = modCRYPTO::kPlainDatabaseAnswer;
             window->Lock().lockdown_program(true, false);
         }},
        {"another database", [&] { ASSERT_TRUE(TestEnvironment::Connect_New_Database()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        window->Switch_Panel(Page::Record_List, false);
        field()->setText(QStringLiteral("omega"));
        messages.Clear();
        QTest::keyClick(field(), Qt::Key_Return);
        ASSERT_TRUE(box()->Searching());
        c.leave();
        EXPECT_FALSE(box()->Searching());
        const Page page = window->Current_Page();
        const int record = Module1::Record_ID[0];
        Event_Loop_Gaps gaps(c.what);
        gaps.Run([](int) {}, [] { return true; });
        EXPECT_EQ(window->Current_Page(), page);
        EXPECT_EQ(Module1::Record_ID[0], record);
        EXPECT_TRUE(modSEARCH::search_results.isEmpty());
        EXPECT_EQ(box()->Found(), -1);
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(u'|').toStdString();
        if (window->Doors_Closed()) {
            modCRYPTO::Cypher_Key.clear();
            Open_Doors();
        }
    }
}

// A search that ends while a menu is shown, or a question waits, leaves the
// record they were opened for in force under them: the list's menu, opened
// by a right click on a row that is no hit, acts on that row whichever
// command is chosen. A command that leaves the row, a delete among them,
// drops the opening of the hit; once the menu goes unused, or the question
// is answered No, the first hit opens.
TEST_F(AllWordsSearchTest, ASearchEndingUnderAMenuOrQuestionLeavesTheirRecordInForce)
{
    enum In_Force { kVictim, kFirstHit, kNone, kAny };
    struct Case
    {
        const char* what;
        const char* menu;   // nullptr: the list's menu
        const char* item;   // nullptr: the menu closed by Escape
        bool ends_under_question;
        int answer;   // to the question, if one is asked
        // Once the menu or question has gone:
        Page page;
        In_Force in_force;
        bool victim_kept;
        bool printed;
    };
    const Case cases[] = {
        {"Edit/View", nullptr, "Edit/View current record", false, 0, Page::Record_Entry, kVictim, true, false},
        {"Add", nullptr, "Add a new record", false, 0, Page::Record_Entry, kNone, true, false},
        {"Delete", nullptr, "Delete this record", false, Module1::kYes, Page::Record_List, kAny, false, false},
        {"Print", nullptr, "Print", false, 0, Page::Record_List, kVictim, true, true},
        {"Escape", nullptr, nullptr, false, 0, Page::Record_Entry, kFirstHit, true, false},
        {"Records menu, Delete Record, Yes", "RecordsMenu", "Delete Record", true, Module1::kYes, Page::Record_List, kAny, false, false},
        {"Records menu, Delete Record, No", "RecordsMenu", "Delete Record", true, Module1::kNo, Page::Record_Entry, kFirstHit, true, false},
    };
    const QVector<int> omega = Add_Long_Noted_Contacts();
    auto* records = control<RecordListView>("lb_SELECT");
    QVector<int> printed_for;
    Scoped_Seam<void(const modREPORTS::Report_Call&)> printer(modREPORTS::Report_Runner(),
                                                  [&](const modREPORTS::Report_Call& call) { printed_for << call.argument; });
    window->show();
    Open_Doors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS WHERE NAME='Victim'")));
        // Listed last, below the hits.
        const int victim = Add_Contact("Victim", "Bergen");
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        window->Switch_Panel(Page::Category_List, false);
        window->action_COMMAND(QStringLiteral("GO"));
        ASSERT_EQ(window->Current_Page(), Page::Record_List);
        records->selectRow(0);
        ASSERT_NE(Module1::Record_ID[0], victim);
        modSEARCH::Reset_Search(true);
        printed_for.clear();
        messages.Clear();
        field()->setText(QStringLiteral("omega"));
        QTest::keyClick(field(), Qt::Key_Return);

        const auto in_force_under = [&] {
            EXPECT_EQ(window->Current_Page(), Page::Record_List);
            EXPECT_EQ(Module1::Record_ID[0], victim);
            EXPECT_EQ(records->Rows().Record_ID(records->Selected_Row()), victim);
        };
        QMenu* menu = nullptr;
        if (c.menu) {
            // The bar's menu is opened on the row in force.
            ASSERT_TRUE(records->Select_Record(victim));
            QMenuBar* bar = MenuBar1::Bar();
            QAction* opened = MenuBar1::Item(QString::fromLatin1(c.menu));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(opened).center());
            menu = opened->menu();
        } else {
            const QPoint cell = records->visualRect(records->Rows().index(records->Rows().Row_Of_Record(victim), 0)).center();
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, records->viewport()->mapTo(window, cell));
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        }
        ASSERT_TRUE(menu && menu->isVisible());
        ASSERT_TRUE(box()->Searching()) << "the search ended before the menu opened";
        if (!c.ends_under_question) {
            Finish_Search();
            EXPECT_TRUE(menu->isVisible());
            EXPECT_EQ(modSEARCH::search_results, omega);
            in_force_under();
        }

        QAction* chosen = nullptr;
        for (QAction* item : menu->actions()) {
            if (c.item && item->text() == QString::fromLatin1(c.item))
                chosen = item;
        }
        if (!chosen) {
            ASSERT_FALSE(c.item);
            QTest::keyClick(menu, Qt::Key_Escape);
        } else if (c.ends_under_question) {
            // The real box, answered once the search has ended under it.
            QString asked;
            Scoped_Seam<int(const Module1::Message&, int)> shown(
                Module1::Message_Presenter(), [&](const Module1::Message& message, int flags) {
                    asked = message.text;
                    QTimer::singleShot(0, winMsgBOX::instance(), [&] {
                        EXPECT_TRUE(box()->Searching()) << "the search ended before the question";
                        Finish_Search();
                        EXPECT_EQ(modSEARCH::search_results, omega);
                        in_force_under();
                        const QString button = c.answer == Module1::kYes ? QStringLiteral("Yes") : QStringLiteral("No");
                        for (int i = 0; i < 3; ++i) {
                            QPushButton* pressed = winMsgBOX::instance()->pb(i);
                            if (pressed && pressed->isVisible() && pressed->text() == button) {
                                pressed->click();
                                break;
                            }
                        }
                    });
                    return winMsgBOX::instance()->myMsgbox(message, flags);
                });
            ASSERT_TRUE(chosen->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            EXPECT_TRUE(asked.startsWith(QStringLiteral("Delete Record?"))) << asked.toStdString();
        } else {
            ASSERT_TRUE(chosen->isEnabled());
            if (c.answer != 0)
                messages.Answer({c.answer});
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            if (c.printed) {
                When_Shown<winREPORT_TYPE>([](winREPORT_TYPE& sheet) {
                    EXPECT_TRUE(sheet.rbRPT_Type[0]->isChecked());
                    sheet.pbOK->click();
                });
            }
        }
        EXPECT_FALSE(menu->isVisible());

        Event_Loop_Gaps gaps(c.what);
        gaps.Run([](int) {}, [] { return true; });
        EXPECT_EQ(window->Current_Page(), c.page);
        switch (c.in_force) {
        case kVictim: EXPECT_EQ(Module1::Record_ID[0], victim); break;
        case kFirstHit: EXPECT_EQ(Module1::Record_ID[0], omega.first()); break;
        case kNone: EXPECT_EQ(Module1::Record_ID[0], -1); break;
        case kAny: break;
        }
        EXPECT_EQ(Query_Rows(QStringLiteral("SELECT ID FROM CONTACTS WHERE NAME='Victim'")),
                  c.victim_kept ? QStringList{QString::number(victim)} : QStringList());
        EXPECT_EQ(Query_Rows(QStringLiteral("SELECT count(*) FROM CONTACTS WHERE NAME LIKE 'Lee %'")), QStringList{QStringLiteral("8")});
        EXPECT_EQ(printed_for, c.printed ? QVector<int>{victim} : QVector<int>());
        EXPECT_EQ(box()->Found(), int(omega.size()));
        window->action_COMMAND(QStringLiteral("CANCEL"));
    }
}

} // namespace
