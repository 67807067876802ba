#include "shell/core/ProgramIdentity.h"

QString PGM_Name = QStringLiteral("???");
QString PGM_Version;

namespace App {

void Derive_Program_Identity(const QString& long_version)
{
    const int bracket = long_version.indexOf(QLatin1Char('['));
    if (bracket < 0) {
        PGM_Name = QStringLiteral("???");
        PGM_Version = long_version;
        return;
    }
    PGM_Name = long_version.left(bracket).trimmed();
    const int close = long_version.indexOf(QLatin1Char(']'), bracket);
    const int from = bracket + 2;
    PGM_Version = close < 0 ? long_version.mid(from) : long_version.mid(from, close - from);
}

} // namespace App
