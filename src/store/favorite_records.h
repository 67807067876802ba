#pragma once

#include <QString>
#include <QVector>

// The favourite records: which they are, in which order, and the label each
// is listed under.
namespace modDATABASE {

struct Favorite_Record
{
    QString table;      // the category table, as stored with the favourite
    int record_id = 0;
    // The record's main fields as shown: a contact's name and company, a
    // bank account's description or bank, a recipe's title ...
    QString label;
};

// The favourites in display order, then by table name and record id. A
// favourite whose record (or category table) is gone is left out. When a
// label cannot be read (the error has been shown) the favourite stays, with
// an empty label. False when the favourites themselves could not be read.
bool Read_Favorites(QVector<Favorite_Record>& favorites);

// Numbers the favourites 1, 2, 3 ... in the order given, in one
// transaction. A row that fails keeps its old order; the others are
// written all the same.
bool Write_Favorite_Order(const QVector<Favorite_Record>& favorites);

// Forgets one favourite.
bool Delete_Favorite(const QString& table, int record_id);

} // namespace modDATABASE
