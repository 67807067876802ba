#pragma once

#include <QString>
#include <functional>

namespace modTOOLS {

// Imports a transfer file into the open database; with no file the user is
// asked for one. The transfer-file reader installs the real import.
void IMPORT_Data(const QString& file = QString());

using Importer = std::function<void(const QString& file)>;
void Set_Importer(Importer importer);

} // namespace modTOOLS
