/*
 * Each seam is a function-local static, made on first call with a default that does nothing;
 * IMPORT_Data and Task_Complete only forward to them.
 */
#include "exchange/core/modTOOLS.h"

namespace modTOOLS {

Seam<void(const QString& file)>& Importer()
{
    static Seam<void(const QString& file)> seam([](const QString&) {});
    return seam;
}

void Task_Complete(const QString& message)
{
    // An empty message shows no notice at all.
    if (!message.isEmpty())
        Completion_Notice()(message);
}

Seam<void(const QString& message)>& Completion_Notice()
{
    static Seam<void(const QString& message)> seam([](const QString&) {});
    return seam;
}

Seam<QString(const QString& type_name, const QString& extension)>& Choose_Import_File()
{
    // By default no file is chosen: the empty name reads as a cancelled choice.
    static Seam<QString(const QString&, const QString&)> seam([](const QString&, const QString&) { return QString(); });
    return seam;
}

Seam<void()>& Refresh_After_Import()
{
    static Seam<void()> seam([] {});
    return seam;
}

void IMPORT_Data(const QString& file)
{
    Importer()(file);
}

} // namespace modTOOLS
