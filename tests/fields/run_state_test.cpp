/*
 * Tests the run-state helpers reached through Module1: version codes, the record-changed flag,
 * table switching, the open list of each category, key texts, Enter detection, the web root,
 * special tables and the trace log. Much of what they touch is global state (current_table, the
 * search index, modOPTIONS values), so each test sets every value it reads, and some tests clear
 * those values again for the tests after them. A State_Event_Recorder is made before the calls
 * whose hooks it counts.
 */
#include "support/test_environment.h"

#include "fields/key_text.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "support/state_event_recorder.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <gtest/gtest.h>

TEST(RunState, SystemVersionCodes)
{
    // Each hex digit of the code becomes one part of the dotted version, as the expected texts
    // show: 0x1068 gives 10.6.8, and 0x10A0 gives "10.a.0" with "Unknown" in place of a name. Code
    // 0 gives an empty string rather than a version.
    EXPECT_EQ(Module1::OSXVersion_From_Code(0x1068), QStringLiteral("Mac OSX Snow Leopard 10.6.8"));
    EXPECT_EQ(Module1::OS_CODE, 6);
    EXPECT_EQ(Module1::OSXVersion_From_Code(0x1075), QStringLiteral("Mac OSX Lion 10.7.5"));
    EXPECT_EQ(Module1::OSXVersion_From_Code(0x1090), QStringLiteral("Mac OSX Maverick 10.9.0"));
    EXPECT_EQ(Module1::OSXVersion_From_Code(0x10A0), QStringLiteral("Mac OSX Unknown 10.a.0"));
    EXPECT_EQ(Module1::OSXVersion_From_Code(0), QString());
}

TEST(RunState, ChangedFlagAndCurrentTable)
{
    State_Event_Recorder hooks;
    // The flag is set directly rather than through the setter, so the first
    // Set_Record_Changed(true) below is a real change and fires the hook.
    Module1::Record_Changed = false;
    Module1::Set_Record_Changed(true);
    // Setting the flag to the value it already has fires nothing, so the count stays at 1.
    Module1::Set_Record_Changed(true);
    EXPECT_EQ(hooks.button_updates, 1);

    Module1::current_table = QStringLiteral("CONTACTS");
    modSEARCH::last_search_index = 4;
    // "contacts" matches the current "CONTACTS" without regard to case. The table therefore counts
    // as unchanged: it keeps its stored spelling and the search index of 4, and only the title is
    // taken from the new pair.
    Module1::Set_Current_Table({QStringLiteral("contacts"), QStringLiteral("Friends")});
    EXPECT_EQ(Module1::current_title, QStringLiteral("Friends"));
    EXPECT_EQ(Module1::current_table, QStringLiteral("CONTACTS"));
    EXPECT_EQ(modSEARCH::last_search_index, 4);
    // A different table resets last_search_index to -1 and fires the search-reset hook exactly
    // once.
    Module1::Set_Current_Table({QStringLiteral("RECIPES"), QStringLiteral("Recipes")});
    EXPECT_EQ(Module1::current_table, QStringLiteral("RECIPES"));
    EXPECT_EQ(modSEARCH::last_search_index, -1);
    EXPECT_EQ(hooks.searches_reset, 1);
}

// Only the keys that type nothing give a control character; Control with a
// letter names the letter, so Control-C is never read as Enter.
// The open list is open in the category it was opened in (whatever the
// case of its name), and in no other; opening another list or closing
// leaves no list anywhere else.
TEST(RunState, TheOpenListBelongsToItsCategory)
{
    // Switches to the table, using its name as the title as well, and then reads the open list.
    // Each check therefore asks which list is open in that category.
    const auto in = [](const char* table) {
        Module1::Set_Current_Table({QString::fromLatin1(table), QString::fromLatin1(table)});
        return Module1::Current_List();
    };
    in("CONTACTS");
    Module1::Set_Current_List(QStringLiteral("FRIENDS"));
    // The list opened in CONTACTS is not reported in either of the other categories, yet it
    // reappears under the lower-case name.
    EXPECT_EQ(in("RECIPES"), QString());
    EXPECT_EQ(in("BANK_ACCOUNTS"), QString());
    EXPECT_EQ(in("contacts"), QStringLiteral("FRIENDS"));

    in("RECIPES");
    // Opening a list in RECIPES also removes FRIENDS from CONTACTS, as the check on the next line
    // shows.
    Module1::Set_Current_List(QStringLiteral("SUNDAY"));
    EXPECT_EQ(in("CONTACTS"), QString());
    EXPECT_EQ(in("RECIPES"), QStringLiteral("SUNDAY"));

    // An empty name closes the list.
    Module1::Set_Current_List(QString());
    EXPECT_EQ(in("RECIPES"), QString());
    EXPECT_EQ(in(""), QString());
    // A list set while the table name is empty is still not reported under that empty name.
    Module1::Set_Current_List(QStringLiteral("NOWHERE"));
    EXPECT_EQ(in(""), QString());
}

TEST(RunState, KeyTextsGiveControlCharactersOnlyForTheNamedKeys)
{
    // In each case the key, its modifiers and the text the platform sends go in, and the expected
    // text is what Key_Text must return. Keypad Enter gives character 3, Return gives 13, and
    // Backtab gives 9 even though its platform text is empty. Control with a letter gives the
    // letter, whatever control character the platform sends, and Control-[ gives nothing.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;   // as the platform gives it
        QString expected;
    } cases[] = {
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), QString(QChar(3))},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), QString(QChar(13))},
        {Qt::Key_Backtab, Qt::ShiftModifier, QString(), QString(QChar(9))},
        {Qt::Key_C, Qt::ControlModifier, QString(QChar(3)), QStringLiteral("C")},
        {Qt::Key_M, Qt::ControlModifier, QStringLiteral("\r"), QStringLiteral("M")},
        {Qt::Key_I, Qt::ControlModifier, QStringLiteral("\t"), QStringLiteral("I")},
        {Qt::Key_G, Qt::ControlModifier, QString(QChar(7)), QStringLiteral("G")},
        {Qt::Key_BracketLeft, Qt::ControlModifier, QString(QChar(27)), QString()},
        {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), QStringLiteral("a")},
        {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), QStringLiteral("A")},
    };
    for (const auto& c : cases) {
        const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(Module1::Key_Text(press), c.expected) << c.key;
    }
    EXPECT_FALSE(Module1::Enter_KEY(Module1::Key_Text(QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(3))))));
}

TEST(RunState, SmallHelpers)
{
    // Of these inputs, only characters 13 and 3 count as Enter. Empty text and a plain letter do
    // not.
    EXPECT_FALSE(Module1::Enter_KEY(QString()));
    EXPECT_TRUE(Module1::Enter_KEY(QString(QChar(13))));
    EXPECT_TRUE(Module1::Enter_KEY(QString(QChar(3))));
    EXPECT_FALSE(Module1::Enter_KEY(QStringLiteral("a")));

    modOPTIONS::optionWEBSITE = QStringLiteral("www.example.org");
    EXPECT_EQ(Module1::web_Main_Root(), QStringLiteral("HTTP://www.example.org/"));
    modOPTIONS::optionWEBSITE = QStringLiteral("http://www.example.org/");
    EXPECT_EQ(Module1::web_Main_Root(), QStringLiteral("http://www.example.org/"));
    modOPTIONS::optionWEBSITE = QStringLiteral("https://secure.example.org");
    EXPECT_EQ(Module1::web_Main_Root(), QStringLiteral("https://secure.example.org/"));
    // Puts the website option back so that later tests see the default.
    modOPTIONS::Reset_Options();

    Module1::current_table = QStringLiteral("just_notes");
    // "just_notes" is special only when the argument is true, while "Stock_401K" is special even
    // when it is false.
    EXPECT_FALSE(Module1::Special_Table(false));
    EXPECT_TRUE(Module1::Special_Table(true));
    Module1::current_table = QStringLiteral("Stock_401K");
    EXPECT_TRUE(Module1::Special_Table(false));
    Module1::current_table.clear();
}

TEST(RunState, TraceLog)
{
    const QString log = QDir(modOPTIONS::Desktop_Folder()).filePath(PGM_Name + QStringLiteral(".trace_log"));
    Module1::Debug(QStringLiteral("!!!"));
    EXPECT_FALSE(QFile::exists(log));
    Module1::Debug(QStringLiteral("first"));
    Module1::Debug(QStringLiteral("second"));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each message is written as one line ending in "\n", in the order the calls were made.
    EXPECT_EQ(file.readAll(), QByteArray("first\nsecond\n"));
    file.close();
    Module1::Debug(QStringLiteral("!!!"));
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_TRUE(log.startsWith(TestEnvironment::Home()));
}
