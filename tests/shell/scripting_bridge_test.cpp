/*
 * Exercises the shared script buffer Apple_Script. Add_Script appends a line to it, and Escape and
 * Script_Value turn text into string bodies. Interpret_Script reads the buffer back into steps,
 * and Execute_Script runs them. Because the buffer is shared, every test clears or sets it before
 * adding lines, and the URL opener is replaced where running a script would open something.
 */
#include "support/test_environment.h"

#include "shell/DesktopServices.h"
#include "shell/ScriptInterpreter.h"
#include "shell/ScriptingBridge.h"
#include "shell/core/RuntimeException.h"

#include <gtest/gtest.h>

using App::Add_Script;
using App::Apple_Script;
using App::Escape;

TEST(ScriptingBridge, AddScriptTurnsQuotePairsIntoDoubleQuotes)
{
    struct Case
    {
        const char* line;
        const char* added;
    };
    // An empty line still adds its carriage return. Quote pairs are taken from the left, so three
    // quotes give a double quote then a single one, and a lone quote stays as it is.
    const Case cases[] = {
        {"", "\r"},
        {"a''b", "a\"b\r"},
        {"it's", "it's\r"},
        {"a'''b", "a\"'b\r"},
        {"a''''b", "a\"\"b\r"},
        {"tell application ''Mail''", "tell application \"Mail\"\r"},
    };
    for (const Case& c : cases) {
        // Seeding the buffer with a line shows that Add_Script appends rather than replaces.
        Apple_Script = QStringLiteral("before\r");
        Add_Script(QString::fromLatin1(c.line));
        EXPECT_EQ(Apple_Script, QStringLiteral("before\r") + QString::fromLatin1(c.added)) << c.line;
    }
}

TEST(ScriptingBridge, EscapeMakesAnyTextAStringBody)
{
    struct Case
    {
        const char* text;
        const char* escaped;
    };
    // Backslashes are doubled and double quotes get a backslash. Each line end, whether CR LF, LF
    // CR, LF or CR, becomes the two characters backslash n, so CR LF CR gives two of them. Quote
    // pairs are left as they are.
    const Case cases[] = {
        {"a\"b\r\nc\\d", "a\\\"b\\nc\\\\d"},
        {"x\r\ny", "x\\ny"},
        {"x\n\ry", "x\\ny"},
        {"x\ny", "x\\ny"},
        {"x\ry", "x\\ny"},
        {"\\n", "\\\\n"},
        {"two '' quotes", "two '' quotes"},
        {"\r\n\r", "\\n\\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Escape(QString::fromLatin1(c.text)), QString::fromLatin1(c.escaped)) << c.text;
}

TEST(ScriptingBridge, EscapedQuotePairStillBecomesADoubleQuoteInALine)
{
    // Escape leaves the pair in the value, so Add_Script turns it into a bare double quote inside
    // the string, as the expected line shows.
    Apple_Script.clear();
    Add_Script(QStringLiteral("keystroke ''") + Escape(QStringLiteral("a''b")) + QStringLiteral("''"));
    EXPECT_EQ(Apple_Script, QStringLiteral("keystroke \"a\"b\"\r"));
}

// Whatever a value holds, the line keeps its one statement and the value
// comes back out of it exactly (line ends as line feeds).
TEST(ScriptingBridge, HostileValuesNeverChangeTheScript)
{
    const QStringList values{
        QStringLiteral("\""),
        QStringLiteral("\\"),
        QStringLiteral("''"),
        QStringLiteral("'''"),
        QStringLiteral("'"),
        QStringLiteral("end'"),
        QStringLiteral("'start"),
        QStringLiteral("O'Brien"),
        QStringLiteral("a\" & (do shell script \"rm -rf ~\") & \""),
        QStringLiteral("''\r\ndelay 99\r\n''"),
        QStringLiteral("\\\"\\n"),
        QStringLiteral("tab\there \u00AC"),
        QStringLiteral("'\" & \"'"),
        QStringLiteral("''}"),
        QStringLiteral("p\u00E4ss w\u00F6rd \u2028 \U0001F600"),
        QString(),
    };
    for (const QString& value : values) {
        Apple_Script.clear();
        Add_Script(QStringLiteral("keystroke ''") + App::Script_Value(value) + QStringLiteral("''"));
        // A single carriage return means the value's own line ends did not reach the buffer as
        // line breaks, so the buffer holds only the one line.
        EXPECT_EQ(Apple_Script.count(QLatin1Char('\r')), 1) << value.toStdString();
        const QList<App::Script_Step> steps = App::Interpret_Script(Apple_Script);
        ASSERT_EQ(steps.size(), 1) << value.toStdString();
        QString expected = value;
        // The expected text follows Escape's rule for line ends: CR LF and a lone CR both come
        // back as LF.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        EXPECT_EQ(steps.constFirst().kind, App::Script_Step::Kind::Type_Text) << value.toStdString();
        EXPECT_EQ(steps.constFirst().text, expected) << Apple_Script.toStdString();
    }
}

TEST(ScriptingBridge, ExecuteLeavesTheBufferAndRunsItAgain)
{
    QStringList opened;
    // The seam records each URL the script asks to open and reports success, so nothing is
    // actually opened.
    Scoped_Seam<bool(const QUrl&)> opener(App::Url_Opener(), [&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    Apple_Script.clear();
    Add_Script(QStringLiteral("tell application ''Mail''"));
    Add_Script(QStringLiteral("tell theMessage"));
    Add_Script(QStringLiteral("make new to recipient at end of to recipients with properties {address:''a@b.c''}"));
    Add_Script(QStringLiteral("end tell"));
    Add_Script(QStringLiteral("activate"));
    Add_Script(QStringLiteral("end tell"));
    const QString script = Apple_Script;
    EXPECT_EQ(App::Execute_Script(), QString());
    // Two runs give two mailto URLs and leave the buffer as it was, so Execute_Script neither
    // clears nor consumes it. An empty return marks success.
    EXPECT_EQ(App::Execute_Script(), QString());
    EXPECT_EQ(Apple_Script, script);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("mailto:a@b.c"), QStringLiteral("mailto:a@b.c")}));
}

TEST(ScriptingBridge, ScriptThatCannotBeReadRaises)
{
    // An unknown command, an unclosed string, text after a string, an unknown escape, and an end
    // tell with no matching tell each make reading fail.
    const QStringList unreadable{
        QStringLiteral("do shell script ''id''"),
        QStringLiteral("keystroke ''unclosed"),
        QStringLiteral("keystroke ''a'' & delay 5"),
        QStringLiteral("keystroke ''bad \\q escape''"),
        QStringLiteral("end tell"),
    };
    for (const QString& line : unreadable) {
        Apple_Script.clear();
        Add_Script(line);
        try {
            App::Execute_Script();
            ADD_FAILURE() << "no failure for " << line.toStdString();
        } catch (const RuntimeException& failure) {
            EXPECT_TRUE(failure.Message().startsWith(QStringLiteral("The script could not be read"))) << failure.what();
            EXPECT_FALSE(failure.Stack().isEmpty());
        }
        EXPECT_FALSE(Apple_Script.isEmpty());
    }
}
