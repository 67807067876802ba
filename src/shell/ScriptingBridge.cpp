/*
 * Builds a script line by line in the shared Apple_Script buffer and runs the whole buffer through
 * Interpret_Script and Run_Script_Steps. Escape and Script_Value prepare values for the quoted
 * strings of those lines, and Reset_Scripting empties the buffer.
 */
#include "shell/ScriptingBridge.h"

#include "fields/module_state.h"
#include "shell/DesktopServices.h"
#include "shell/ScriptInterpreter.h"
#include "shell/core/RuntimeException.h"

namespace App {

QString Apple_Script;

void Add_Script(const QString& line)
{
    QString converted = line;
    converted.replace(QStringLiteral("''"), QStringLiteral("\""));
    Apple_Script += converted + QLatin1Char('\r');
}

QString Escape(const QString& text)
{
    QString escaped = text;
    // Backslashes are doubled first so that the backslashes added below stay single. The
    // two-character line ends go before lone \r and \n so that \r\n becomes one \n, not two.
    escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    escaped.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    escaped.replace(QStringLiteral("\n\r"), QStringLiteral("\\n"));
    escaped.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    escaped.replace(QStringLiteral("\r"), QStringLiteral("\\n"));
    return escaped;
}

QString Script_Value(const QString& value)
{
    const QString escaped = Escape(value);
    QString safe;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        safe += escaped.at(i);
        // Example: a''b becomes a'" & "'b, so Add_Script finds no '' in the value to turn into a
        // double quote.
        const bool quote_follows = i + 1 == escaped.size() || escaped.at(i + 1) == QLatin1Char('\'');
        if (escaped.at(i) == QLatin1Char('\'') && quote_follows)
            safe += QStringLiteral("\" & \"");
    }
    return safe;
}

QString Execute_Script()
{
    const QString failure = Run_Script_Steps(Interpret_Script(Apple_Script));
    if (!failure.isEmpty())
        throw RuntimeException(failure);
    return QString();
}

void Reset_Scripting()
{
    Apple_Script.clear();
}

namespace {
const Module_State::Joined scripting_bridge_joined(&Reset_Scripting);
} // namespace

} // namespace App
