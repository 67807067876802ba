#pragma once

#include <QString>

// Contacts read from a vCard file: one CONTACTS record for every card,
// written by the import of records as they are read, so that a file of any
// size is read in little memory.
namespace modTOOLS {

// Asks for a ".vcf" file and imports it. Answers whether an import ran
// (false when the user cancelled or the file was refused).
bool IMPORT_VCARD();

// The import of that file: the checks of a vCard 3.0 file (a refused file
// is told in a warning and changes nothing), then the cards (a card the
// file never ends is left out and named), then the completion notice or
// the summary of what was left out.
bool Import_Vcard_File(const QString& file);

} // namespace modTOOLS
