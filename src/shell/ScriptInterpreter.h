#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// This system has no scripting service of its own. The scripts the program
// builds are read here instead: the statements that have an effect become
// steps for the desktop, the rest only keep the script's structure.
namespace App {

struct Script_Step
{
    enum class Kind {
        Find_Browser,     // the default web browser is looked up
        Browser_Running,  // the rest only when that browser is running
        Open_Mail,        // a new message in the mail program (url: mailto)
        Open_Location,    // text: the address to open in the browser
        Delay,            // number: seconds to wait
        Activate_Browser, // the browser comes to the front
        Type_Text,        // text: typed into the focused window
        Press_Key,        // number: the character code of the key (9, 13)
    };

    Kind kind;
    QString text{};
    QUrl url{};
    int number = 0;

    bool operator==(const Script_Step&) const = default;
};

// The steps of a script, in order. Throws a RuntimeException for a
// statement or string it cannot read, as a compiler would.
QList<Script_Step> Interpret_Script(const QString& script);

// The mailto address of a new message: every field percent-encoded, line
// ends of the body as CR LF.
QUrl Mail_Url(const QString& to, const QString& subject, const QString& body);

} // namespace App
