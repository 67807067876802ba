#pragma once

#include <QString>
#include <functional>

// Messages to the user. A message text is one string whose lines are
// separated by "^": the first line is the title, the rest the body.
// Flags: bits 0-2 the buttons, 4-6 the icon, 8-9 the default button.
namespace Module1 {

enum MessageResult { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

void myMsgBox(const QString& text, int flags = 0);
bool msgConfirm(const QString& title, const QString& text);
bool msgConfirmDelete();
void not_compatible(const QString& running, const QString& required);
QString EOL();

// Shows a message in the program's message box and answers the result code
// of the pressed button. Every message goes through here.
int Show_Message(const QString& text, int flags);

// Who shows the messages: the message box window by default; tests install
// one that records the text and answers from a script.
using MessagePresenter = std::function<int(const QString& text, int flags)>;
void Set_Message_Presenter(MessagePresenter presenter);

// Whether the key that skips the delete question is held (the Control key).
void Set_Modifier_Source(std::function<bool()> delete_key_held);

} // namespace Module1
