#pragma once

#include <QString>
#include <QStringList>

// Address labels for the contacts of the open mailing list, one label per
// contact, on the label stock chosen in the report chooser.
namespace modMailing_Labels {

// The four lines of a contact's label from its stored values: the name
// first name first, the company, the street address, and city, state and
// zip (no leading comma when there is no city).
QStringList Label_Lines(const QString& name, const QString& company, const QString& address, const QString& city,
                        const QString& state, const QString& zip);

// Prints the labels of the open list in a portrait job and ends the job.
void PRINT_Mailing_List();

// Makes the labels reachable from the print command.
void Register_Label_Routines();

} // namespace modMailing_Labels
