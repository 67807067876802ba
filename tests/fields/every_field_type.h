#pragma once

#include "fields/field_types.h"

// Every field-type code, and one that no field type has: a file written by
// another version may hold it, and every converter must take it too.
inline constexpr FieldType::Code kUnknownFieldType = FieldType::Code(42);
inline constexpr FieldType::Code kEveryFieldType[] = {
    FieldType::KeyColumn,   FieldType::Text,         FieldType::Telephone,  FieldType::Date,
    FieldType::Integer,     FieldType::Decimal,      FieldType::Password,   FieldType::Popup,
    FieldType::Notes,       FieldType::WebLink,      FieldType::Email,      FieldType::Photo,
    FieldType::DateTime,    FieldType::Currency,     FieldType::PersonName, FieldType::Time,
    FieldType::ZipCode,     FieldType::SecondNotes,  FieldType::StarRating, FieldType::Duration,
    FieldType::SectionHeading, FieldType::SubRecordBlock, kUnknownFieldType,
};
