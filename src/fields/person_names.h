#pragma once

#include <QString>

// Person names (field type 13) taken apart into the five parts of a vCard
// name value, Family;Given;Additional;Prefix;Suffix, and put together again
// first name first or last name first.
namespace modTOOLS {

// A typed name ("dr robert k. brown jr", "Lee, Ann") to its name value.
QString String_to_Vcard_Name(const QString& typed);
// A name value to display text, family name first when asked.
QString Vcard_Name_to_String(const QString& name_value, bool last_name_first);
// A typed or stored name, first name first (reports and labels).
QString Normal_Name(const QString& text);
// A typed or stored name in the order the name-order option holds.
QString Name_In_Option_Order(const QString& text);

} // namespace modTOOLS
