/*
 * Forwards each import request to the installed callback; with none installed, requests do
 * nothing.
 */
#include "exchange/modTOOLS.h"

namespace modTOOLS {

namespace {
Importer g_importer;
} // namespace

void IMPORT_Data(const QString& file)
{
    if (g_importer)
        g_importer(file);
}

void Set_Importer(Importer importer)
{
    g_importer = std::move(importer);
}

} // namespace modTOOLS
