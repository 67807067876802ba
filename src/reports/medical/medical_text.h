#pragma once

#include "fields/field_types.h"
#include "reports/engine/PageSurface.h"
#include "subrecords/core/care_contacts.h"
#include "store/SQLiteDatabase.h"

#include <QString>

// Values of the medical form and the wallet card as they print.
namespace modREPORTS::Medical_Text {

// The stored dates that stand for "no date".
inline constexpr const char* kNoStartDate = "19000101";
inline constexpr const char* kStillTaken = "29991231";

// No line of a printout shows more than this many characters; cutting a
// very long value first keeps measuring and shortening it cheap.
inline QString Clipped(const QString& text)
{
    constexpr qsizetype kMost = 400;
    return text.size() > kMost ? text.left(kMost) : text;
}

// A column of the current row, as stored.
inline QString Field(const RecordSet& rs, const char* name)
{
    return rs.Field(QLatin1String(name)).StringValue();
}

// A stored value in its display form, cut for printing.
inline QString Shown(const QString& stored, FieldType::Code code)
{
    return Clipped(Module1::INPUT_TEXT(Clipped(stored), code));
}

// How a value wider than its room prints: shortened with an ellipsis, or
// whole and narrowed to the room (a telephone number is never cut).
enum class Value_Fit
{
    Shortened,
    Whole,
};

// The value on one line at the baseline, fitted to the room.
inline void Draw_Fitted(Page_Surface& g, const QString& value, double x, double baseline, double room, Value_Fit fit)
{
    if (fit == Value_Fit::Whole)
        g.Draw_Text_Narrowed(value, x, baseline, room);
    else
        g.Draw_Text_Condensed(value, x, baseline, room);
}

// The condition on a healthcare provider's row that makes it the person's
// hospital.
inline QString Hospital_Sql()
{
    return Care_Contacts::Hospital_Sql();
}

// A hospital's name is no person's: it prints as stored, never reordered.
inline QString Hospital_Name(const QString& stored)
{
    return Shown(stored, FieldType::PersonName).trimmed();
}

// A stored date in the user's date form (date_format -1) or in a fixed
// form; nothing for an empty date or one that means "no date". A value
// that is no stored date prints as stored.
inline QString Shown_Date(const QString& stored, int date_format = -1)
{
    const QString date = stored.trimmed();
    if (date.isEmpty() || date == QLatin1String(kNoStartDate) || date == QLatin1String(kStillTaken))
        return QString();
    return date_format < 0 ? Module1::INPUT_TEXT(date, FieldType::Date) : Module1::INPUT_DATE(date, date_format);
}

// The line of a city, its state and its postcode ("Springfield, IL 62701"):
// the comma stands only between a city and what follows it, and a line
// without any of them is empty.
inline QString City_Line(const QString& city, const QString& state, const QString& postcode)
{
    const QString town = city.trimmed();
    const QString rest = (state.trimmed() + QLatin1Char(' ') + postcode.trimmed()).trimmed();
    if (town.isEmpty() || rest.isEmpty())
        return town + rest;
    return town + QStringLiteral(", ") + rest;
}

// The stop date a medication is sorted and grouped by: an empty or missing
// one means it is still taken.
inline QString Stop_Key_Sql()
{
    return QStringLiteral("COALESCE(NULLIF(TRIM(dt_stopped),''),'") + QLatin1String(kStillTaken)
        + QStringLiteral("')");
}

} // namespace modREPORTS::Medical_Text
