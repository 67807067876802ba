/*
 * Tests the e-mail and web log-in helpers, which build an AppleScript in App::Apple_Script and
 * call desktop seams. The seams are a URL opener, a helper program runner fed arguments and
 * standard input, a keystroke service check and a delay. The Desktop fixture pairs each seam with
 * a lambda that appends a readable line to calls, so a test sees every opened address,
 * xdg-settings and xdotool run and delay in order. Further tests cover the address normaliser, the
 * keystroke service check against a built environment, and the real helper runner.
 */
#include "support/test_environment.h"

#include "shell/DesktopScripts.h"
#include "shell/DesktopServices.h"
#include "shell/ScriptingBridge.h"
#include "shell/core/App.h"
#include "shell/core/ProgramIdentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

using App::Apple_Script;

namespace {

QStringList scriptLines()
{
    // Script lines end with CR, so splitting leaves one empty piece at the end; taking it off
    // checks that ending and leaves just the lines.
    QStringList lines = Apple_Script.split(QLatin1Char('\r'));
    EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with CR";
    return lines;
}

// The desktop as the scripts see it: what was opened, run, typed and waited
// for, in order. Typing is possible unless a test says otherwise.
class Desktop : public ::testing::Test
{
protected:
    Desktop()
        : m_opener(App::Url_Opener(), [this](const QUrl& url) {
            // The URL is recorded fully encoded, so escapes in the address show up in calls.
            calls << QStringLiteral("open ") + url.toString(QUrl::FullyEncoded);
            opened << url;
            return open_succeeds;
        })
        , m_program(App::Helper_Program(), [this](const QString& program, const QStringList& arguments, const QByteArray& input) {
            // Program, arguments and, after ' <<', any standard input share one line, so a test
            // can tell text typed through stdin from text passed as an argument.
            calls << (QStringList{program} + arguments).join(QLatin1Char(' ')) + (input.isEmpty() ? QString() : QStringLiteral(" <<") + QString::fromUtf8(input));
            arguments_seen << arguments;
            // The default-browser query gets a fixed desktop entry, the window search gets
            // browser_windows, and every other run succeeds with no output.
            if (program == QLatin1String("xdg-settings"))
                return App::Program_Result{true, "firefox-esr.desktop\n"};
            if (arguments.value(0) == QLatin1String("search"))
                return App::Program_Result{true, browser_windows};
            return App::Program_Result{true, {}};
        })
        , m_service(App::Keystroke_Service(), [this] { return missing_service; })
        , m_delay(App::Script_Delay(), [this](int seconds) { calls << QStringLiteral("delay %1").arg(seconds); })
    {
    }

    MessageRecorder messages;
    QStringList calls;
    QList<QUrl> opened;
    QList<QStringList> arguments_seen;
    // Tests set these before calling: whether opening succeeds, the newline-separated window ids
    // the search returns (empty means no browser window), and the reason typing is impossible
    // (empty while it is possible).
    bool open_succeeds = true;
    QByteArray browser_windows = "4194305\n8388613\n";
    QString missing_service;

private:
    Scoped_Seam<bool(const QUrl&)> m_opener;
    Scoped_Seam<App::Program_Result(const QString&, const QStringList&, const QByteArray&)> m_program;
    Scoped_Seam<QString()> m_service;
    Scoped_Seam<void(int)> m_delay;
};

QString border(qsizetype n)
{
    // Frame edge: n + 10 dashes between two plus signs, n + 12 characters in all. The row '|
    // App : ' plus n characters plus '|' has the same length, so a 10-character name gives 22 for
    // both.
    return QLatin1Char('+') + QString(n + 10, QLatin1Char('-')) + QLatin1Char('+');
}

// The five opening lines shared by every mail script.
const QStringList kMailStart{
    QStringLiteral("tell application \"Mail\""),
    QStringLiteral("set accountAddresses to (email addresses of first account)"),
    QStringLiteral("set fromAddress to first item of accountAddresses"),
    QStringLiteral("set theMessage to make new outgoing message"),
    QStringLiteral("tell theMessage"),
};

} // namespace

TEST_F(Desktop, EmailWithoutSubjectOpensAMessageToTheAddressOnly)
{
    App::Send_Email(QStringLiteral("ann@example.org"), QString());
    EXPECT_EQ(scriptLines(), (kMailStart + QStringList{
        QStringLiteral("make new to recipient at end of to recipients with properties {address:\"ann@example.org\"}"),
        QStringLiteral("end tell"),
        QStringLiteral("set visible of theMessage to true"),
        QStringLiteral("activate"),
        QStringLiteral("end tell"),
    }));
    // Without a subject, the mailto address carries no query at all.
    EXPECT_EQ(calls, QStringList{QStringLiteral("open mailto:ann@example.org")});
}

TEST_F(Desktop, EmailWithSubjectCarriesTheProgramInAFrame)
{
    App::Send_Email(QStringLiteral("ann@example.org"), QStringLiteral("Feedback about `Holdvex`"));
    const QString app = PGM_Name + QStringLiteral(" v") + PGM_Version;
    const QString row = QStringLiteral("|    App : ") + app + QLatin1Char('|');
    // Confirms the row is as wide as the border, so the box lines up in the fixed-width font.
    ASSERT_EQ(row.size(), app.size() + 12);
    const QStringList lines = scriptLines();
    ASSERT_EQ(lines.size(), 14);
    // From index 8 on come the subject and then a body of three blank lines and the framed program
    // line, written with \n escapes in the script.
    EXPECT_EQ(lines.mid(8), (QStringList{
        QStringLiteral("set subject of theMessage to \"Feedback about `Holdvex`\""),
        QStringLiteral("set content of theMessage to \"\\n\\n\\n") + border(app.size()) + QStringLiteral("\\n") + row
            + QStringLiteral("\\n") + border(app.size()) + QLatin1Char('"'),
        QStringLiteral("set font of content of theMessage to \"Courier\""),
        QStringLiteral("set size of content of theMessage to 18"),
        QStringLiteral("activate"),
        QStringLiteral("end tell"),
    }));
    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery query(opened.constFirst());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Feedback about `Holdvex`"));
    // The mailto body holds the same text with CR LF line breaks instead.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("\r\n\r\n\r\n") + border(app.size()) + QStringLiteral("\r\n") + row + QStringLiteral("\r\n")
                  + border(app.size()));
}

// Hostile recipients and subjects stay in their own field: of the script and
// of the mailto address.
TEST_F(Desktop, EmailValuesStayInTheirFields)
{
    // The script for a plain subject is the baseline that each hostile value is compared with.
    App::Send_Email(QStringLiteral("ann@example.org"), QStringLiteral("plain"));
    const QStringList plain = scriptLines();
    const QStringList values{
        QStringLiteral("a@b.c?cc=evil@x.y&bcc=z@x.y"),
        QStringLiteral("\" & (do shell script \"id\") & \""),
        QStringLiteral("it''s ''quoted'''"),
        QStringLiteral("two\r\nlines #frag %41 +plus"),
        QStringLiteral("\\\"}"),
    };
    for (const QString& value : values) {
        opened.clear();
        App::Send_Email(value, value);
        const QStringList lines = scriptLines();
        ASSERT_EQ(lines.size(), 14) << value.toStdString();
        // Indexes 5 and 8 hold the recipient and the subject; every other line must match the
        // baseline, so no value spills into another script line.
        for (int i : {0, 1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13})
            EXPECT_EQ(lines.at(i), plain.at(i)) << value.toStdString();
        ASSERT_EQ(opened.size(), 1) << value.toStdString();
        const QUrl url = opened.constFirst();
        QString expected = value;
        // The mailto path must decode to the value as given, with CR LF reduced to LF.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(url.path(QUrl::FullyDecoded), expected);
        const QUrlQuery query(url);
        // Only subject and body: a query written into the address must not add cc or bcc items.
        EXPECT_EQ(query.queryItems().size(), 2) << url.toString().toStdString();
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), expected);
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST(LogonAddress, SlashesAndPrefix)
{
    struct Case
    {
        const char* url;
        const char* address;
    };
    const Case cases[] = {
        {"", ""},
        {"///", "HTTP://"},
        {"//bank.example/login", "HTTP://bank.example/login"},
        {"bank.example", "HTTP://bank.example"},
        {"https://bank.example", "https://bank.example"},
        {"bank.example/?next=http://other", "HTTP://bank.example/?next=http://other"},
        {"file:///x#http://www.a.com", "file:///x#http://www.a.com"},
        {" /bank.example", "HTTP:// /bank.example"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(App::Logon_Address(QString::fromLatin1(c.url)), QString::fromLatin1(c.address)) << c.url;
}

TEST_F(Desktop, AddressAloneIsOnlyOpened)
{
    Apple_Script = QStringLiteral("earlier script\r");
    App::Send_logon(QStringLiteral("//bank.example/login"), QString(), QString());
    // With no user or password only the opener runs, with lowercase http, and the script left from
    // before is untouched.
    EXPECT_EQ(calls, QStringList{QStringLiteral("open http://bank.example/login")});
    EXPECT_EQ(Apple_Script, QStringLiteral("earlier script\r"));
}

// Only a web address is opened. A link that names a local file, a script or
// another service is refused with a message, whatever text of a web
// address it holds, and nothing of the user name or password is typed.
TEST_F(Desktop, OnlyWebAddressesAreOpened)
{
    struct Case
    {
        const char* url;
        const char* opened;   // nothing: refused
    };
    // Refused are other schemes in any letter case, whatever web address sits in their fragment or
    // query, and http or https with no host. Bare hosts, ports and paths are accepted, and so is a
    // file address that appears only inside the query.
    const Case cases[] = {
        {"file:///x#http://www.a.com", nullptr},
        {"FILE:///etc/passwd", nullptr},
        {"file://localhost/etc/passwd?u=http://www.a.com", nullptr},
        {"javascript:alert(1)//http://www.a.com", nullptr},
        {"data:text/html,<script>alert(1)</script>", nullptr},
        {"ftp://www.a.com/file", nullptr},
        {"smb://server/share#www.a.com", nullptr},
        {"http:///etc/passwd", nullptr},
        {"https://", nullptr},
        {"www.a.com", "http://www.a.com"},
        {"HTTP://bank.example", "http://bank.example"},
        {"https://bank.example/login?next=/home#top", "https://bank.example/login?next=/home#top"},
        {"//bank.example/login", "http://bank.example/login"},
        {"www.a.com:8080/x", "http://www.a.com:8080/x"},
        {"bank.example/?next=file:///etc/passwd", "http://bank.example/?next=file:///etc/passwd"},
    };
    for (const Case& c : cases) {
        const QString url = QString::fromLatin1(c.url);
        // Each address is tried without and then with credentials, so refusal cannot depend on
        // whether typing was asked for.
        for (const bool typing : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.url << (typing ? ", with a user name and password" : ""));
            calls.clear();
            messages.Clear();
            App::Send_logon(url, typing ? QStringLiteral("ann") : QString(), typing ? QStringLiteral("secret") : QString());
            if (c.opened) {
                EXPECT_EQ(calls.filter(QStringLiteral("open ")), QStringList{QStringLiteral("open ") + QLatin1String(c.opened)});
                EXPECT_EQ(calls.filter(QStringLiteral("secret")).size(), typing ? 1 : 0);
                EXPECT_TRUE(messages.Texts().isEmpty());
            } else {
                // A refused address runs nothing, not even the browser lookup, and gives one
                // message ending in the normalised address.
                EXPECT_EQ(calls, QStringList{});
                EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("ERROR^Only web addresses (http or https) are opened^")
                                                        + App::Logon_Address(url)});
            }
        }
    }
}

TEST_F(Desktop, LogonScriptLines)
{
    App::Send_logon(QStringLiteral("bank.example"), QStringLiteral("ann"), QStringLiteral("secret"));
    EXPECT_EQ(scriptLines(), (QStringList{
        QStringLiteral("set browser to GetDefaultWebBrowser()"),
        QStringLiteral("if application browser is running then"),
        QStringLiteral("tell application browser"),
        QStringLiteral("open location \"HTTP://bank.example\""),
        QStringLiteral("end tell"),
        QStringLiteral("delay 1"),
        QStringLiteral("tell application browser"),
        QStringLiteral("activate"),
        QStringLiteral("tell application \"System Events\""),
        QStringLiteral("keystroke \"ann\""),
        QStringLiteral("keystroke (ASCII character 9)"),
        QStringLiteral("keystroke \"secret\""),
        QStringLiteral("keystroke (ASCII character 13)"),
        QStringLiteral("end tell"),
        QStringLiteral("end tell"),
        QStringLiteral("end if"),
        QStringLiteral("on GetDefaultWebBrowser()"),
        QStringLiteral("set _scpt to \"export VERSIONER_PERL_PREFER_32_BIT=yes; \" & \u00AC"),
        QStringLiteral("\"perl -MMac::InternetConfig -le \" & \u00AC"),
        QStringLiteral("\"'print +(GetICHelper \\\"http\\\")[1]'\""),
        QStringLiteral("return do shell script _scpt"),
        QStringLiteral("end GetDefaultWebBrowser"),
    }));
}

TEST_F(Desktop, LogonTypesWhatIsGiven)
{
    struct Case
    {
        const char* url;
        const char* user;
        const char* password;
        QStringList calls;
    };
    const QString find = QStringLiteral("xdg-settings get default-web-browser");
    const QString search = QStringLiteral("xdotool search --onlyvisible --class firefox-esr");
    const QString front = QStringLiteral("xdotool windowactivate --sync 8388613");
    const QString tab = QStringLiteral("xdotool key Tab");
    const QString enter = QStringLiteral("xdotool key Return");
    // The order is: find the browser, find its windows, open, wait one second, bring the last
    // listed window forward, then type. An empty address skips the open and the wait. Tab goes
    // between user and password only when both are given, and Return is pressed every time.
    const Case cases[] = {
        {"bank.example", "ann", "secret",
         {find, search, QStringLiteral("open http://bank.example"), QStringLiteral("delay 1"), front,
          QStringLiteral("xdotool type --file - <<ann"), tab, QStringLiteral("xdotool type --file - <<secret"), enter}},
        {"", "ann", "", {find, search, front, QStringLiteral("xdotool type --file - <<ann"), enter}},
        {"", "", "secret", {find, search, front, QStringLiteral("xdotool type --file - <<secret"), enter}},
        {"", "", "", {find, search, front, enter}},
    };
    for (const Case& c : cases) {
        calls.clear();
        App::Send_logon(QString::fromLatin1(c.url), QString::fromLatin1(c.user), QString::fromLatin1(c.password));
        EXPECT_EQ(calls, c.calls) << c.url << "|" << c.user << "|" << c.password;
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The password reaches xdotool only on its standard input, whatever it holds.
TEST_F(Desktop, HostilePasswordsAreTypedExactlyAndNeverPassedAsArguments)
{
    const QStringList passwords{
        QStringLiteral("p\"; rm -rf ~; \""),
        QStringLiteral("--window 1 $(id) `id`"),
        QStringLiteral("''\\'' & \"x"),
        QStringLiteral("end'"),
        QStringLiteral("l\u00F6sen \u00AC"),
    };
    for (const QString& password : passwords) {
        calls.clear();
        arguments_seen.clear();
        App::Send_logon(QStringLiteral("bank.example"), password, password);
        // The hostile value is both user and password, so it must be typed through standard input
        // exactly twice.
        EXPECT_EQ(calls.filter(QStringLiteral("xdotool type --file - <<") + password).size(), 2)
            << calls.join(QLatin1Char('\n')).toStdString();
        // No helper run may receive the password among its arguments.
        for (const QStringList& arguments : std::as_const(arguments_seen))
            EXPECT_FALSE(arguments.join(QLatin1Char(' ')).contains(password)) << password.toStdString();
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(Desktop, BrowserNotRunningDoesNothing)
{
    // An empty search result means no browser window: the run stops after the search, with no
    // opening and no message.
    browser_windows.clear();
    App::Send_logon(QStringLiteral("bank.example"), QStringLiteral("ann"), QStringLiteral("secret"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("xdg-settings get default-web-browser"),
                                  QStringLiteral("xdotool search --onlyvisible --class firefox-esr")}));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(Desktop, WithoutKeystrokeServiceTheAddressOpensAndTheUserIsTold)
{
    missing_service = QStringLiteral("typing into other programs is not possible in a Wayland session.");
    App::Send_logon(QStringLiteral("bank.example"), QStringLiteral("ann"), QStringLiteral("secret"));
    App::Send_logon(QString(), QString(), QStringLiteral("secret"));
    // Without a keystroke service the address still opens, but no browser lookup or typing runs. A
    // call with no address opens nothing yet reports the same message.
    EXPECT_EQ(calls, QStringList{QStringLiteral("open http://bank.example")});
    const QString told = QStringLiteral("ERROR^The log-in could not be done^Nothing was typed into the web browser: ")
                       + missing_service;
    ASSERT_EQ(messages.Messages().size(), 2);
    EXPECT_EQ(messages.Texts(), (QStringList{told, told}));
    EXPECT_EQ(messages.Messages().constFirst().flags, 16);
    // Neither report ends the program.
    EXPECT_FALSE(App::Quit_Requested());
}

TEST_F(Desktop, FailedScriptsAreToldAndTheProgramGoesOn)
{
    // Every open fails, so the e-mail, the bare address and the log-in each give their own
    // message, in that order.
    open_succeeds = false;
    App::Send_Email(QStringLiteral("ann@example.org"), QString());
    App::Send_logon(QStringLiteral("bank.example"), QString(), QString());
    App::Send_logon(QStringLiteral("bank.example"), QStringLiteral("ann"), QString());
    EXPECT_EQ(messages.Texts(), (QStringList{
        QStringLiteral("ERROR^The e-mail could not be written^The mail program could not be opened."),
        QStringLiteral("ERROR^The address could not be opened^HTTP://bank.example"),
        QStringLiteral("ERROR^The log-in could not be done^The address could not be opened: HTTP://bank.example"),
    }));
    EXPECT_TRUE(calls.filter(QStringLiteral("xdotool type")).isEmpty()) << "nothing typed after a failure";
    EXPECT_FALSE(App::Quit_Requested());
}

TEST(KeystrokeService, NeedsAnX11SessionWithXdotool)
{
    QTemporaryDir with_tool;
    // An empty file named xdotool that its owner may execute is enough for the check to find it on
    // PATH.
    QFile tool(with_tool.filePath(QStringLiteral("xdotool")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QTemporaryDir without_tool;
    struct Case
    {
        QStringList variables;
        QString path;
        const char* missing;
    };
    const Case cases[] = {
        {{QStringLiteral("DISPLAY=:0")}, with_tool.path(), ""},
        {{QStringLiteral("DISPLAY=:0"), QStringLiteral("WAYLAND_DISPLAY=wayland-0")}, with_tool.path(), "Wayland"},
        {{QStringLiteral("DISPLAY=:0"), QStringLiteral("XDG_SESSION_TYPE=wayland")}, with_tool.path(), "Wayland"},
        {{}, with_tool.path(), "X11 display"},
        {{QStringLiteral("DISPLAY=:0")}, without_tool.path(), "xdotool"},
        {{QStringLiteral("DISPLAY=:0")}, QString(), "xdotool"},
    };
    for (const Case& c : cases) {
        // Starting from an empty environment keeps the host's own variables out of each case.
        QProcessEnvironment environment;
        for (const QString& variable : c.variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        environment.insert(QStringLiteral("PATH"), c.path);
        // A reason is checked only for its keyword: Wayland from either variable, the X11 display
        // when DISPLAY is unset, and xdotool when PATH lacks it or is empty.
        const QString missing = App::Missing_Keystroke_Service(environment);
        if (*c.missing == 0)
            EXPECT_EQ(missing, QString()) << c.variables.join(QLatin1Char(' ')).toStdString();
        else
            EXPECT_TRUE(missing.contains(QString::fromLatin1(c.missing))) << missing.toStdString();
    }
}

TEST(DesktopServices, HelperProgramGetsItsInputOnStandardInput)
{
    App::Install_Desktop_Services();
    // cat echoes its standard input, so the output must equal the bytes sent, quotes and $(id)
    // included.
    const App::Program_Result result = App::Helper_Program()(QStringLiteral("cat"), QStringList(), "s3cr\"t $(id)\n");
    const App::Program_Result failed = App::Helper_Program()(QStringLiteral("false"), QStringList(), QByteArray());
    EXPECT_TRUE(result.ran);
    EXPECT_EQ(result.output, QByteArray("s3cr\"t $(id)\n"));
    // A program that exits with failure, such as false, reports ran as false.
    EXPECT_FALSE(failed.ran);
}
