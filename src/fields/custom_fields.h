#pragma once

#include <QString>

// The ten custom fields FIELD01 to FIELD10 of a user category (USER_1 ...),
// which the user labels. The label "*" takes a field out of use: it gets no
// input, no list column and no sheet line, and what it holds stays stored.
namespace CustomFields {

constexpr int kCount = 10;

// The label of a custom field not in use.
QString Not_In_Use();

bool Is_User_Category(const QString& table);
// The field's name: "FIELD01" for 1 ... "FIELD10" for 10.
QString Field_Name(int number);
// Whether the layout row is a custom field of a user category taken out of use.
bool Is_Unused(const QString& table, const QString& field_name, const QString& label);

} // namespace CustomFields
