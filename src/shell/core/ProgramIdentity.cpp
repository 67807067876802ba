#include "shell/core/ProgramIdentity.h"

#include "fields/module_state.h"
#include "shell/core/version.h"

QString PGM_Name = QStringLiteral("???");
QString PGM_Version;

namespace App {

void Derive_Program_Identity(const QString& long_version)
{
    PGM_Name = QStringLiteral("???");
    PGM_Version = long_version;
    const int bracket = PGM_Version.indexOf(QLatin1Char('['));
    if (bracket >= 0) {
        PGM_Name = PGM_Version.left(bracket).trimmed();
        PGM_Version = PGM_Version.mid(bracket + 2);
    }
    // The "]" is looked for in what is left, also when there was no "[".
    const int close = PGM_Version.indexOf(QLatin1Char(']'));
    if (close >= 0)
        PGM_Version.truncate(close);
}

QString Program_Domain()
{
    return QStringLiteral("quillmere.example");
}

namespace {

// A fresh start knows the program by its own long version.
const Module_State::Joined program_identity_joined([] { Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION)); });

} // namespace

} // namespace App
