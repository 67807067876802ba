#pragma once

#include <QString>

// Contacts written as vCard 3.0 cards into "<program name>_contacts.vcf" on
// the Desktop. The file is written whole or not at all: it takes the place
// of an earlier file of that name only when every card was written, and a
// failure is told in an error box instead of the completion notice. A
// contact with a value too long to come back from its card (the longest
// value of a transfer file) stops the export, and the box names it.
namespace modTOOLS {

// id above 0: that contact only; any other id: every contact with a name.
// create starts a new card file, close ends it and shows "Export Complete";
// calls with neither add their cards to the file that an earlier call
// started (the export of a mailing list, one call per member).
void EXPORT_VCARD(int id, bool create, bool close);

// Where the card file goes.
QString Vcard_Export_File();

} // namespace modTOOLS
