/*
 * Turns scripts into a list of Script_Steps by matching each line exactly against a fixed set of
 * known statements. Reader walks one line, taking fixed words and string expressions. Interpreter
 * passes every line to the structure, mail and browser matchers in that order. It keeps a stack of
 * tell targets, the mail fields gathered so far, and whether it is inside the browser-lookup
 * handler. A line that no matcher accepts stops the read with a RuntimeException, and Mail_Url
 * builds the address recorded when activate runs inside a Mail tell.
 */
#include "shell/ScriptInterpreter.h"

#include "shell/core/RuntimeException.h"

#include <QStringList>
#include <optional>

namespace App {

namespace {

using Kind = Script_Step::Kind;

// One line being read, from left to right.
class Reader
{
public:
    explicit Reader(const QString& line)
        : m_line(line)
    {
    }

    // Matches the word at the current position and moves past it only on a match; an empty word
    // always matches.
    bool Take(const QString& word)
    {
        if (!m_line.mid(m_at).startsWith(word))
            return false;
        m_at += word.size();
        return true;
    }

    bool AtEnd() const { return m_at == m_line.size(); }

    // A string expression: string literals joined by " & ".
    std::optional<QString> Text()
    {
        std::optional<QString> text = literal();
        // The joiner must be exactly space, ampersand, space. So "a" & "b" gives ab, while "a"&"b"
        // stops after a and leaves the rest for the caller's tail check.
        while (text && Take(QStringLiteral(" & "))) {
            const std::optional<QString> more = literal();
            if (!more)
                return std::nullopt;
            *text += *more;
        }
        return text;
    }

private:
    // Reads one quoted literal, resolving the escapes n, t, r, quote and backslash. Any other
    // escape, a backslash at the end of the line or a missing closing quote makes the literal
    // fail.
    std::optional<QString> literal()
    {
        if (!Take(QStringLiteral("\"")))
            return std::nullopt;
        QString text;
        while (m_at < m_line.size()) {
            const QChar c = m_line.at(m_at++);
            if (c == QLatin1Char('"'))
                return text;
            if (c != QLatin1Char('\\')) {
                text += c;
                continue;
            }
            if (m_at == m_line.size())
                return std::nullopt;
            const QChar escaped = m_line.at(m_at++);
            if (escaped == QLatin1Char('n'))
                text += QLatin1Char('\n');
            else if (escaped == QLatin1Char('t'))
                text += QLatin1Char('\t');
            else if (escaped == QLatin1Char('r'))
                text += QLatin1Char('\r');
            else if (escaped == QLatin1Char('"') || escaped == QLatin1Char('\\'))
                text += escaped;
            else
                return std::nullopt;
        }
        return std::nullopt;
    }

    QString m_line;
    qsizetype m_at = 0;
};

// The message being written in the mail program.
struct Mail
{
    QString to;
    QString subject;
    QString body;
};

class Interpreter
{
public:
    QList<Script_Step> Read(const QString& script)
    {
        // Lines end in CR. A CR LF script still reads, because trimming removes the LF that starts
        // the next line. Only a trailing empty piece is dropped, so a blank line anywhere else
        // matches nothing and throws.
        QStringList lines = script.split(QLatin1Char('\r'));
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        for (const QString& line : lines) {
            if (!statement(line.trimmed()))
                throw RuntimeException(QStringLiteral("The script could not be read at: ") + line);
        }
        return m_steps;
    }

private:
    bool statement(const QString& line)
    {
        // Inside the handler every line is accepted without being read, up to and including its
        // end line, which turns the skipping off.
        if (m_inHandler) {
            m_inHandler = line != QLatin1String("end GetDefaultWebBrowser");
            return true;
        }
        return structure(line) || mail(line) || browser(line);
    }

    // Statements that shape the script without an effect of their own.
    bool structure(const QString& line)
    {
        static const QStringList kQuiet{
            QStringLiteral("set accountAddresses to (email addresses of first account)"),
            QStringLiteral("set fromAddress to first item of accountAddresses"),
            QStringLiteral("set theMessage to make new outgoing message"),
            QStringLiteral("set visible of theMessage to true"),
            QStringLiteral("set font of content of theMessage to \"Courier\""),
            QStringLiteral("set size of content of theMessage to 18"),
            QStringLiteral("end if"),
        };
        if (kQuiet.contains(line))
            return true;
        if (line == QLatin1String("on GetDefaultWebBrowser()"))
            return m_inHandler = true;
        if (line.startsWith(QLatin1String("tell "))) {
            // Keeps what follows tell, for example application "Mail", so that activate and end
            // tell know the current target.
            m_tells << line.mid(5);
            return true;
        }
        if (line == QLatin1String("end tell") && !m_tells.isEmpty()) {
            m_tells.removeLast();
            return true;
        }
        // An activate outside any tell matches nothing here and so fails the script.
        if (line == QLatin1String("activate") && !m_tells.isEmpty()) {
            activate();
            return true;
        }
        return false;
    }

    void activate()
    {
        // The message is built from the mail fields read so far, so recipient, subject and content
        // must come before activate to be included.
        if (m_tells.constLast() == QLatin1String("application \"Mail\""))
            add({Kind::Open_Mail, {}, Mail_Url(m_mail.to, m_mail.subject, m_mail.body)});
        else
            add({Kind::Activate_Browser});
    }

    bool mail(const QString& line)
    {
        // A later recipient line replaces the address, so only the last one reaches the message.
        return set(line, QStringLiteral("make new to recipient at end of to recipients with properties {address:"),
                   QStringLiteral("}"), m_mail.to)
            || set(line, QStringLiteral("set subject of theMessage to "), QString(), m_mail.subject)
            || set(line, QStringLiteral("set content of theMessage to "), QString(), m_mail.body);
    }

    bool browser(const QString& line)
    {
        if (line == QLatin1String("set browser to GetDefaultWebBrowser()"))
            return add({Kind::Find_Browser});
        if (line == QLatin1String("if application browser is running then"))
            return add({Kind::Browser_Running});
        if (line == QLatin1String("delay 1"))
            return add({Kind::Delay, {}, {}, 1});
        if (line == QLatin1String("keystroke (ASCII character 9)"))
            return add({Kind::Press_Key, {}, {}, 9});
        if (line == QLatin1String("keystroke (ASCII character 13)"))
            return add({Kind::Press_Key, {}, {}, 13});
        // open location and a bare keystroke take a string expression; a keystroke with an ASCII
        // code was already matched above.
        QString text;
        if (set(line, QStringLiteral("open location "), QString(), text))
            return add({Kind::Open_Location, text});
        if (set(line, QStringLiteral("keystroke "), QString(), text))
            return add({Kind::Type_Text, text});
        return false;
    }

    // A statement of the form <head><text><tail>.
    static bool set(const QString& line, const QString& head, const QString& tail, QString& text)
    {
        Reader reader(line);
        if (!reader.Take(head))
            return false;
        const std::optional<QString> value = reader.Text();
        if (!value || !reader.Take(tail) || !reader.AtEnd())
            return false;
        text = *value;
        return true;
    }

    // Always returns true, so a matcher can return the result of adding its step.
    bool add(const Script_Step& step)
    {
        m_steps << step;
        return true;
    }

    QList<Script_Step> m_steps;
    // Tell targets as a stack, with the innermost last.
    QStringList m_tells;
    Mail m_mail;
    bool m_inHandler = false;
};

// toPercentEncoding leaves unreserved characters and those in keep as they are and escapes the
// rest, so a space becomes %20.
QString encoded(const QString& text, const QByteArray& keep = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

} // namespace

QList<Script_Step> Interpret_Script(const QString& script)
{
    return Interpreter().Read(script);
}

QUrl Mail_Url(const QString& to, const QString& subject, const QString& body)
{
    QString crlf = body;
    // Line ends become CR LF without doubling: CR LF is first folded to LF, so a body of a CRLF b
    // LF c ends up as a CRLF b CRLF c. A lone CR is left as it is.
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The @ of the address stays literal; every other character that is not unreserved is
    // percent-encoded.
    QString address = QStringLiteral("mailto:") + encoded(to, "@");
    QStringList fields;
    if (!subject.isEmpty())
        fields << QStringLiteral("subject=") + encoded(subject);
    if (!body.isEmpty())
        fields << QStringLiteral("body=") + encoded(crlf);
    if (!fields.isEmpty())
        address += QLatin1Char('?') + fields.join(QLatin1Char('&'));
    return QUrl(address, QUrl::StrictMode);
}

} // namespace App
