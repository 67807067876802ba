#pragma once

#include "fields/custom_fields.h"

#include <QString>
#include <array>

// The ten custom fields of a user category as its entry screen lays them
// out: their labels, input types and widths, and the rows they stand on.
namespace modDATABASE {

constexpr int kUserFieldCount = CustomFields::kCount;

// A data type a custom field can take, with the input width it gets.
struct User_Field_Type
{
    const char* text;
    int inp_type;
    int width;
};

inline constexpr std::array<User_Field_Type, 13> kUserFieldTypes{{
    {"Text", 0, 810},
    {"Name", 13, 810},
    {"Password", 5, 200},
    {"Telephone", 1, 160},
    {"Integer", 3, 80},
    {"Decimal Number", 4, 115},
    {"Currency", 12, 115},
    {"Website URL", 8, 651},
    {"Email Address", 9, 360},
    {"Date", 2, 115},
    {"Time", 14, 115},
    {"Date/Time", 11, 200},
    {"Zipcode", 15, 120},
}};

// The row of kUserFieldTypes with that input type, or -1.
int User_Field_Type_Row(int inp_type);

// One custom field: its label as shown ("" for a field not in use) and its
// row of kUserFieldTypes (-1: none, or keep the stored type on writing).
struct User_Field
{
    QString label;
    int type_row = -1;
};

using User_Fields = std::array<User_Field, kUserFieldCount>;

// The stored custom fields of table; a field without a layout row stays
// empty and without a type. False when the query failed (shown).
bool Read_User_Fields(const QString& table, User_Fields& fields);

// Writes the labels (trimmed; empty or "*" leaves the field out of use),
// the chosen types and the rows: used fields on consecutive rows from 3,
// the notes after them. All in one transaction: on a failure the error is
// shown, nothing is changed and the answer is false.
bool Write_User_Fields(const QString& table, const User_Fields& fields);

// Puts the ten fields and the notes row back as a new database has them,
// in one transaction as Write_User_Fields does.
bool Reset_User_Fields(const QString& table);

} // namespace modDATABASE
