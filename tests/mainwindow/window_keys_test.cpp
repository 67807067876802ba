#include "support/widgets/main_window_test.h"

#include "fields/controls/myTextField.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "security/ProgramLock.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

// Where the focus is when the key comes.
enum class Start {
    Record_List,        // the contacts' list, Bob's row selected
    Search_Without_Hit, // the search field holding a word no record has, Bob's row selected
    Entry_Field,        // the name field of Alice Smith's record, its text selected
    Entry_Field_On_Hit, // the name field of the first hit of "alice"
    List_After_Search,  // the list again, after the search for "alice"
};

enum class Focus { Stays, Moves, Any };

// What the key must leave behind.
struct Outcome
{
    Page page;
    const char* record;     // the open record's name; "second hit" for the search's second
    Focus focus;
    const char* copied;     // the clipboard's text, when the key copies
    const char* message;    // the start of the one message shown
};

struct Key_Case
{
    const char* what;
    Start start;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Outcome outcome;
};

const char* const kSecondHit = "second hit";

// The text that the X11 platform gives with a key: a letter typed with
// Control held brings its control character (Control-C the 3 of Enter).
QString Platform_Text(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key - Qt::Key_A + 1));
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    return QString();
}

// The main window's keys, each pressed in the control that has the focus: a
// key that the control handled never also reaches the window, and a held
// Control never turns a letter into Return or Enter.
class WindowKeys : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        for (const char* row : {"(1, 'Alice Smith')", "(2, 'Alice Jones')", "(3, 'Bob Brown')"}) {
            ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES") + QLatin1String(row)));
        }
        window->show();
        Open_Doors();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QGuiApplication::clipboard()->clear();
    }

    QLineEdit* search() const { return control<QLineEdit>("SRCHText"); }
    QTableView* list() const { return control<QTableView>("lb_SELECT"); }
    myTextField* name() const { return control<myTextField>("inp_TEXT", 0); }

    static QString Name_Of(int id)
    {
        std::unique_ptr<RecordSet> rs;
        if (!modDATABASE::DB_Select_Bound(QStringLiteral("SELECT NAME FROM CONTACTS WHERE ID=?"), {QString::number(id)}, rs)
            || rs->EOF_())
            return QString();
        return rs->IdxField(0).StringValue();
    }

    void Show_List()
    {
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        window->Switch_Panel(Page::Record_List, true);
    }

    void Select_Bob()
    {
        for (int row = 0; row < list()->model()->rowCount() && Module1::Record_ID[0] != 3; ++row)
            window->Set_Pointer(row);
        ASSERT_EQ(Module1::Record_ID[0], 3);
    }

    void Search_Alice()
    {
        search()->setText(QStringLiteral("alice"));
        search()->setFocus();
        QTest::keyClick(search(), Qt::Key_Return);
        Finish_Search();
        ASSERT_EQ(modSEARCH::search_results.size(), 2);
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
    }

    // Brings the window to the start and answers the control with the focus.
    QWidget* Begin(Start start)
    {
        Show_List();
        switch (start) {
        case Start::Record_List:
            Select_Bob();
            list()->setFocus();
            return list();
        case Start::Search_Without_Hit:
            Select_Bob();
            search()->setText(QStringLiteral("zebra"));
            search()->setFocus();
            return search();
        case Start::Entry_Field:
            Open(QStringLiteral("CONTACTS"), 1);
            name()->setFocus();
            name()->selectAll();
            return name();
        case Start::Entry_Field_On_Hit:
            Search_Alice();
            name()->setFocus();
            return name();
        case Start::List_After_Search:
            Search_Alice();
            window->Switch_Panel(Page::Record_List, false);
            list()->setFocus();
            return list();
        }
        return nullptr;
    }
};

} // namespace

TEST_F(WindowKeys, EachKeyHasOneEffectWhereItIsPressed)
{
    const Key_Case cases[] = {
        {"Control-C in an entry field copies", Start::Entry_Field, Qt::Key_C, Qt::ControlModifier,
         {Page::Record_Entry, "Alice Smith", Focus::Stays, "Alice Smith", nullptr}},
        {"Control-M in an entry field is no Return", Start::Entry_Field, Qt::Key_M, Qt::ControlModifier,
         {Page::Record_Entry, "Alice Smith", Focus::Stays, nullptr, nullptr}},
        {"the keypad's Enter in an entry field moves on", Start::Entry_Field, Qt::Key_Enter, Qt::KeypadModifier,
         {Page::Record_Entry, "Alice Smith", Focus::Moves, nullptr, nullptr}},
        {"Return in the search field without a hit opens nothing", Start::Search_Without_Hit, Qt::Key_Return,
         Qt::NoModifier, {Page::Record_List, "Bob Brown", Focus::Stays, nullptr, "NO RECORDS FOUND"}},
        {"the keypad's Enter in the search field neither searches nor opens", Start::Search_Without_Hit, Qt::Key_Enter,
         Qt::KeypadModifier, {Page::Record_List, "Bob Brown", Focus::Stays, nullptr, nullptr}},
        {"Control-G in an entry field steps one hit", Start::Entry_Field_On_Hit, Qt::Key_G, Qt::ControlModifier,
         {Page::Record_Entry, kSecondHit, Focus::Any, nullptr, nullptr}},
        {"Control-G in the record list steps one hit", Start::List_After_Search, Qt::Key_G, Qt::ControlModifier,
         {Page::Record_Entry, kSecondHit, Focus::Any, nullptr, nullptr}},
        {"Return in the record list opens the selected record", Start::Record_List, Qt::Key_Return, Qt::NoModifier,
         {Page::Record_Entry, "Bob Brown", Focus::Any, nullptr, nullptr}},
    };
    for (const Key_Case& c : cases) {
        SCOPED_TRACE(c.what);
        modSEARCH::Reset_Search(true);
        QWidget* focused = Begin(c.start);
        ASSERT_EQ(QApplication::focusWidget(), focused);
        messages.Clear();

        QTest::sendKeyEvent(QTest::Click, focused, c.key, Platform_Text(c.key, c.modifiers), c.modifiers);
        Finish_Search();

        const Outcome& expected = c.outcome;
        EXPECT_EQ(window->Current_Page(), expected.page);
        const QString record = expected.record == kSecondHit ? Name_Of(modSEARCH::search_results.value(1))
                                                             : QString::fromLatin1(expected.record);
        EXPECT_EQ(Name_Of(Module1::Record_ID[0]), record);
        if (expected.focus != Focus::Any) {
            EXPECT_EQ(QApplication::focusWidget() == focused, expected.focus == Focus::Stays);
        }
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(expected.copied));
        if (expected.message) {
            ASSERT_EQ(messages.Messages().size(), 1);
            EXPECT_TRUE(messages.Messages()[0].text.startsWith(QLatin1String(expected.message)));
        } else {
            EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        }
        Module1::Set_Record_Changed(false);
        QGuiApplication::clipboard()->clear();
    }
}
