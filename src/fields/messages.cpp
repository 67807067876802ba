/*
 * Sends every message through a replaceable presenter seam, which by default writes the message to
 * the warning output and answers the safe button for its flags. myMsgBox turns a leading "!" or
 * "*" into a title line and picks an icon when no flags were given. The confirmation helpers
 * compare the answer with kYes. A second seam reports whether Control is held. A message and its
 * details are also joined into one string with two marks and split back.
 */
#include "fields/messages.h"

#include "shell/core/App.h"
#include "shell/core/modOPTIONS.h"

#include <QGuiApplication>
#include <QtDebug>

namespace Module1 {

namespace {

bool controlKeyHeld()
{
    // When the running application is no QGuiApplication, the keyboard is not queried and the key
    // counts as not held.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// What stands between a message's text and its details, and between two
// lines of its details, in a message as one string: characters that no line
// of text holds, so that a detail that quotes a "^" stays one line.
constexpr char16_t kDetailsMark = u'\x1d';
constexpr char16_t kDetailMark = u'\x1e';

int toErrorOutput(const Message& message, int flags)
{
    // The details join with "^" like the text's own lines, so the output shows each detail as a
    // line of its own.
    qWarning().noquote() << (QStringList(message.text) + message.details.Lines()).join(QLatin1Char('^'));
    return Safe_Answer(flags);
}

} // namespace

int Safe_Answer(int flags)
{
    // Only the button bits 0-2 choose the answer: flags 36 (buttons 4, icon 32) gives kNo, and 1,
    // 3 and 5 all give kCancel.
    switch (flags & 7) {
    case 0: return kOk;
    case 2: return kAbort;
    case 4: return kNo;
    default: return kCancel;
    }
}

Message_Presenter_Seam& Message_Presenter()
{
    static Message_Presenter_Seam seam(toErrorOutput);
    return seam;
}

Seam<bool()>& Delete_Key_Held()
{
    static Seam<bool()> seam(controlKeyHeld);
    return seam;
}

int Show_Message(const QString& text, int flags)
{
    return Message_Presenter()(Message(text), flags);
}

int Show_Message(const Message& message, int flags)
{
    return Message_Presenter()(message, flags);
}

void myMsgBox(const QString& text, int flags)
{
    myMsgBox(Message(text), flags);
}

void myMsgBox(Message message, int flags)
{
    QString& t = message.text;
    if (t.startsWith(QLatin1Char('!'))) {
        t = QStringLiteral("ERROR^") + t.mid(1);
        // 16 sets bit 4, the icon field's value 1; it applies only when the caller passed no flags
        // at all.
        if (flags == 0)
            flags = 16;
    }
    if (t.startsWith(QLatin1Char('*'))) {
        t = QStringLiteral("Warning!^") + t.mid(1);
        if (flags == 0)
            flags = 48;
    }
    Show_Message(message, flags);
}

bool msgConfirm(const QString& title, const QString& text)
{
    return Show_Message(title + QLatin1Char('^') + text, 36) == kYes;
}

bool msgConfirmDelete()
{
    // A held Control key skips both the option and the question.
    if (Delete_Key_Held()())
        return true;
    if (!modOPTIONS::optionCONFIRM_DELETE)
        return true;
    return msgConfirm(QStringLiteral("Delete Record?"),
                      QStringLiteral("Once deleted it cannot be recovered") + EOL() + QStringLiteral("Are you sure?"));
}

void msgRecordMissing()
{
    myMsgBox(QStringLiteral("This record no longer exists."), 48);
}

void not_compatible(const QString& running, const QString& required)
{
    myMsgBox(QStringLiteral("Error^Sorry but this program requires a^minimum of ") + required
                 + QStringLiteral("^and you are currently running^") + running,
             16);
    App::Quit(0);
}

QString EOL()
{
    return QStringLiteral("\n");
}

QString With_Details(const QString& text, const Message_Details& details)
{
    return details.isEmpty() ? text : text + QChar(kDetailsMark) + details.Lines().join(QChar(kDetailMark));
}

QString Without_Details(const QString& text)
{
    return text.section(QChar(kDetailsMark), 0, 0);
}

QStringList Details_Of(const QString& text)
{
    const qsizetype mark = text.indexOf(QChar(kDetailsMark));
    // The text after the first details mark splits on the detail mark; a text with no details
    // gives an empty list, not one empty line.
    return mark < 0 ? QStringList() : text.mid(mark + 1).split(QChar(kDetailMark));
}

} // namespace Module1
