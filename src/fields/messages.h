#pragma once

#include "fields/message_details.h"
#include "fields/seam.h"

#include <QString>
#include <QStringList>
#include <utility>

// Messages to the user. A message text is one string whose lines are
// separated by "^": the first line is the title, the rest the body.
// Flags: bits 0-2 the buttons, 4-6 the icon, 8-9 the default button.
namespace Module1 {

enum MessageResult { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

// A message and its details: lines that the box lists below its body in a
// list of their own, which scrolls when they are more than it shows, so
// that a list of any length can be read whole in a box that fits the
// screen. The details go as a list from whoever tells them to the box:
// however many there are, they are never joined into one text.
struct Message
{
    Message(QString message_text = QString(), Message_Details message_details = Message_Details())
        : text(std::move(message_text))
        , details(std::move(message_details))
    {
    }

    QString text;
    Message_Details details;
};

void myMsgBox(const QString& text, int flags = 0);
void myMsgBox(Message message, int flags = 0);
bool msgConfirm(const QString& title, const QString& text);
bool msgConfirmDelete();
// Tells that the record asked for (to open, to delete) is no longer stored.
void msgRecordMissing();
void not_compatible(const QString& running, const QString& required);
QString EOL();

// A message with its details as one string, for the error output and for a
// test to compare whole: the text, then each detail after a mark that no
// line of text holds. Read back by the two below.
QString With_Details(const QString& text, const Message_Details& details);
// A message's text without its details, and its details (none without).
QString Without_Details(const QString& text);
QStringList Details_Of(const QString& text);

// Shows a message in the program's message box and answers the result code
// of the pressed button. Every message goes through here.
int Show_Message(const QString& text, int flags);
int Show_Message(const Message& message, int flags);

// The answer that does nothing destructive for a message's buttons: Ok
// for a plain message, otherwise No, Cancel or Abort.
int Safe_Answer(int flags);

// Who shows the messages. The program installs its message box at start;
// without it a message goes to the error output and gets the safe answer.
using Message_Presenter_Seam = Seam<int(const Message& message, int flags)>;
Message_Presenter_Seam& Message_Presenter();

// Whether the key that skips the delete question is held (the Control key).
Seam<bool()>& Delete_Key_Held();

} // namespace Module1
