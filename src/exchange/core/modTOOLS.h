#pragma once

#include "fields/seam.h"

#include <QString>

namespace modTOOLS {

// Imports a transfer file into the open database; with no file the user is
// asked for one. The transfer-file reader installs the real import; until
// then nothing is imported.
void IMPORT_Data(const QString& file = QString());

Seam<void(const QString& file)>& Importer();

} // namespace modTOOLS
