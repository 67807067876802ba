#pragma once

#include "reports/engine/PageSurface.h"

#include <QString>
#include <QStringList>

// The medical information form of one person: a name line and, on the first
// page, a demographics block, then six sectioned tables (current and stopped
// medications, emergency contacts, healthcare providers, conditions,
// allergies). Each page repeats the page heading and the name line; a
// section that runs over a page break repeats its bands with " [continued]".
namespace modREPORTS {

// The person's values as the form shows them, 0 to 11: name, gender,
// address, city line, phone, insurance, birthday, age, blood type, height,
// weight, policy. Entry 7 becomes the age text when the first page starts.
extern QStringList Demographics;

// Prints the form of the MEDICATIONS person with that id.
void PRINT_Medical_Report(int id);
// The sections: medications (current, then stopped), the contacts of one
// kind and the conditions of one kind.
void PRINT_Medical_Report_RX(Page_Surface& g, int id);
void PRINT_Medical_Report_CONTACTS(Page_Surface& g, int id, bool is_doctor);
void PRINT_Medical_Report_CONDITIONS(Page_Surface& g, int id, bool is_allergy);
// The form's page check before every row: turns the page when due (name
// line, demographics on page 1) and draws the pending section heading.
void PRINT_Medical_Report_NEWPAGE(Page_Surface& g, bool& pending);

// The age printed for a stored birthday (YYYYMMDD) on the program's date:
// whole years, or "??" for an empty, month-only, invalid or future date.
QString Medical_Age_Text(const QString& stored_birthday);

} // namespace modREPORTS
