#pragma once

#include "fields/seam.h"

#include <QString>

namespace modTOOLS {

// Imports a transfer file into the open database; with no file the user is
// asked for one. The transfer-file reader installs the real import; until
// then nothing is imported.
void IMPORT_Data(const QString& file = QString());

Seam<void(const QString& file)>& Importer();

// What the exchange asks of the window, installed by the application:
// the completion notice ("Export Complete", "Data Import Complete", ...),
// the file chooser of an import (the file's type name and extension in,
// the chosen file out, empty when cancelled) and the rebuild of the page
// shown after records came in.
void Task_Complete(const QString& message);
Seam<void(const QString& message)>& Completion_Notice();
Seam<QString(const QString& type_name, const QString& extension)>& Choose_Import_File();
Seam<void()>& Refresh_After_Import();

} // namespace modTOOLS
