#pragma once

#include <QString>
#include <QVector>

// The stored log-ins of the password-bearing categories, for the quick
// password lookup.
namespace modDATABASE {

// One log-in, every value the column's text as typed: as stored, with its
// backquotes turned back into apostrophes (empty for NULL).
struct Password_Entry
{
    QString group_title;   // the lookup's fixed title of its group
    QString table;
    int record_id = 0;
    QString description;
    QString website;       // a domain vendor's company, a network's host address
    QString username;
    QString cust_number;
    QString password;
};

// Every log-in with a password (and every domain's own web address), in
// one query, grouped by group title and ordered within a group by
// description, web address, user name and password. False when the query
// failed (the error has been shown); the entries are then empty.
bool Read_Password_Entries(QVector<Password_Entry>& entries);

} // namespace modDATABASE
