#include "exchange/core/modTOOLS.h"

namespace modTOOLS {

Seam<void(const QString& file)>& Importer()
{
    static Seam<void(const QString& file)> seam([](const QString&) {});
    return seam;
}

void IMPORT_Data(const QString& file)
{
    Importer()(file);
}

} // namespace modTOOLS
