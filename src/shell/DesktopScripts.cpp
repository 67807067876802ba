/*
 * Builds AppleScript line by line in the shared Apple_Script buffer through Add_Script, then runs
 * it with Execute_Script inside runTelling, which turns a RuntimeException into a message. Each
 * sender clears the buffer first, so no lines from an earlier script remain. Send_logon checks the
 * address before building anything: a non-web address stops it, and an address alone goes to the
 * URL opener with no script at all. User-given values pass through Script_Value before they enter
 * a quoted string.
 */
#include "shell/DesktopScripts.h"

#include "fields/messages.h"
#include "shell/DesktopServices.h"
#include "shell/ScriptingBridge.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/RuntimeException.h"

#include <QRegularExpression>
#include <QUrl>

namespace App {

namespace {

const QChar kCR = QLatin1Char('\r');

// Runs the buffer; a failure is told, and the program carries on.
void runTelling(const QString& what)
{
    try {
        Execute_Script();
    } catch (const RuntimeException& failure) {
        // The message is '!', what failed, '^', then the failure's own message.
        Module1::myMsgBox(QLatin1Char('!') + what + QLatin1Char('^') + failure.Message());
    }
}

void addLogonKeystrokes(const QString& user, const QString& password)
{
    // The keystroke between the two entries is added only when both a user name and a password are
    // given; the last keystroke is always added, even when both are empty.
    if (!user.isEmpty())
        Add_Script(QStringLiteral("keystroke ''") + Script_Value(user) + QStringLiteral("''"));
    if (!user.isEmpty() && !password.isEmpty())
        Add_Script(QStringLiteral("keystroke (ASCII character 9)"));
    if (!password.isEmpty())
        Add_Script(QStringLiteral("keystroke ''") + Script_Value(password) + QStringLiteral("''"));
    Add_Script(QStringLiteral("keystroke (ASCII character 13)"));
}

void addDefaultBrowserHandler()
{
    // Appended after the main lines; the first line of Send_logon's script calls this handler.
    Add_Script(QStringLiteral("on GetDefaultWebBrowser()"));
    Add_Script(QStringLiteral("set _scpt to ''export VERSIONER_PERL_PREFER_32_BIT=yes; '' & ") + QChar(0x00AC));
    Add_Script(QStringLiteral("''perl -MMac::InternetConfig -le '' & ") + QChar(0x00AC));
    Add_Script(QStringLiteral("\"'print +(GetICHelper \\''http\\'')[1]'\""));
    Add_Script(QStringLiteral("return do shell script _scpt"));
    Add_Script(QStringLiteral("end GetDefaultWebBrowser"));
}

// An http or https address with a host, read as the opener reads it.
bool isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace

QString Email_Body()
{
    // Example: for an app text of 20 characters the border is '+', 30 dashes and '+', 32
    // characters; the row is the 11 characters of "|    App : ", the 20, and '|', also 32, so the
    // frame's edges line up.
    const QString app = PGM_Name + QStringLiteral(" v") + PGM_Version;
    const QString border = QLatin1Char('+') + QString(app.size() + 10, QLatin1Char('-')) + QLatin1Char('+');
    const QString row = QStringLiteral("|    App : ") + app + QLatin1Char('|');
    return QString(3, kCR) + border + kCR + row + kCR + border;
}

void Send_Email(const QString& to, const QString& subject)
{
    // Cleared first so only this message's lines run.
    Apple_Script.clear();
    Add_Script(QStringLiteral("tell application ''Mail''"));
    Add_Script(QStringLiteral("set accountAddresses to (email addresses of first account)"));
    Add_Script(QStringLiteral("set fromAddress to first item of accountAddresses"));
    Add_Script(QStringLiteral("set theMessage to make new outgoing message"));
    Add_Script(QStringLiteral("tell theMessage"));
    Add_Script(QStringLiteral("make new to recipient at end of to recipients with properties {address:''") + Script_Value(to)
               + QStringLiteral("''}"));
    Add_Script(QStringLiteral("end tell"));
    Add_Script(QStringLiteral("set visible of theMessage to true"));
    // Without a subject the message gets only its recipient; body, font and size come only with a
    // subject.
    if (!subject.isEmpty()) {
        Add_Script(QStringLiteral("set subject of theMessage to ''") + Script_Value(subject) + QStringLiteral("''"));
        Add_Script(QStringLiteral("set content of theMessage to ''") + Script_Value(Email_Body()) + QStringLiteral("''"));
        Add_Script(QStringLiteral("set font of content of theMessage to ''Courier''"));
        Add_Script(QStringLiteral("set size of content of theMessage to 18"));
    }
    Add_Script(QStringLiteral("activate"));
    Add_Script(QStringLiteral("end tell"));
    runTelling(QStringLiteral("The e-mail could not be written"));
}

QString Logon_Address(const QString& url)
{
    // Static, so the pattern is compiled once and reused across calls.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    QString address = url;
    while (address.startsWith(QLatin1Char('/')))
        address.remove(0, 1);
    if (!url.isEmpty() && !scheme.match(address).hasMatch())
        address.prepend(QStringLiteral("HTTP://"));
    return address;
}

void Send_logon(const QString& url, const QString& user, const QString& password)
{
    const QString address = Logon_Address(url);
    // A link may name a local file or a script as well as a web page; the
    // browser opens those too, and the password would be typed into them.
    if (!address.isEmpty() && !isWebAddress(address)) {
        Module1::myMsgBox(QStringLiteral("!Only web addresses (http or https) are opened^") + address);
        return;
    }
    // An address alone needs no keystrokes, so the URL opener takes it directly and no script is
    // built or run.
    if (!address.isEmpty() && user.isEmpty() && password.isEmpty()) {
        if (!Url_Opener()(QUrl(address, QUrl::TolerantMode)))
            Module1::myMsgBox(QStringLiteral("!The address could not be opened^") + address);
        return;
    }
    // An empty address gives a script that types into the default browser without opening anything
    // first.
    Apple_Script.clear();
    Add_Script(QStringLiteral("set browser to GetDefaultWebBrowser()"));
    // Everything below sits inside this test, so nothing is opened or typed unless the default
    // browser is already running.
    Add_Script(QStringLiteral("if application browser is running then"));
    if (!address.isEmpty()) {
        Add_Script(QStringLiteral("tell application browser"));
        Add_Script(QStringLiteral("open location ''") + Script_Value(address) + QStringLiteral("''"));
        Add_Script(QStringLiteral("end tell"));
        // The keystrokes follow the open by one second.
        Add_Script(QStringLiteral("delay 1"));
    }
    Add_Script(QStringLiteral("tell application browser"));
    Add_Script(QStringLiteral("activate"));
    // Keystrokes go to System Events inside the browser's tell, after activate has brought the
    // browser to the front.
    Add_Script(QStringLiteral("tell application ''System Events''"));
    addLogonKeystrokes(user, password);
    Add_Script(QStringLiteral("end tell"));
    Add_Script(QStringLiteral("end tell"));
    Add_Script(QStringLiteral("end if"));
    addDefaultBrowserHandler();
    runTelling(QStringLiteral("The log-in could not be done"));
}

} // namespace App
