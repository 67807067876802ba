#pragma once

#include <QString>

// A medical record's emergency contacts and care providers: the rows of
// ZREF_INFO_CONTACTS. A provider whose order is above 99 is the person's
// hospital, set apart from the ordered entries; it names a place, not a
// person, so its name is never taken apart or turned round as a person's.
namespace Care_Contacts {

// The order written for a hospital.
inline constexpr int kHospitalOrder = 999;

inline bool Is_Hospital_Order(int order)
{
    return order > 99;
}

// The same as a condition on a row: its order, read as a number, above 99.
inline QString Hospital_Sql()
{
    return QStringLiteral("CAST(rec_order AS INTEGER)>99");
}

} // namespace Care_Contacts
