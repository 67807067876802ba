#pragma once

#include <QString>

// E-mail and web-site log-in: each builds a script for the scripting bridge
// and runs it. A script that fails is told to the user in a message; the
// program goes on.
namespace App {

// A new, visible message to `to` in the mail program. With a subject, the
// subject is filled in and the body names the program and its version.
void Send_Email(const QString& to, const QString& subject);

// Logs in to a web site in the default browser: opens the address (when
// given), then types the user name, Tab, the password and Return. With an
// address and neither user name nor password it only opens the address.
// Only an http or https address with a host is opened: any other (a local
// file, a script) is refused with a message, and nothing is typed.
void Send_logon(const QString& url, const QString& user, const QString& password);

// The body of a message with a subject: three line ends, then the program
// and its version in a frame, lines separated by CR.
QString Email_Body();

// The address as the browser gets it: leading slashes removed, "HTTP://" in
// front unless it begins with a scheme and "://". Empty stays empty.
QString Logon_Address(const QString& url);

} // namespace App
