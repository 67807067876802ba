#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Validators for typed dates, date-times, times of day and durations. Each
// reads loosely typed text and, when it is acceptable, rewrites it into the
// display form; on failure the text is left as it was.
namespace Module1 {

// Turns the separators " -.\:,;+" into single slashes (blank and colon only
// when all_separators is set), drops trailing slashes and joins a trailing
// "/am" or "/pm" (also "/a", "/p") to the number before it.
QString cleanup_slashes(QString text, bool all_separators);

// The text with an "am" or "pm" ("a", "p") typed as a word of its own
// joined to the time before it: "1/5/2010 2:30 PM" becomes
// "1/5/2010 2:30PM". A date is never taken for that time.
QString Join_Time_Suffix(const QString& text);

// A negative date format means the date-format option.
bool IsValidDate(QString& text, int date_format);
bool isValidDateTime(QString& text, int date_format);
bool isValidTime(QString& text);
bool isValidDur(QString& text);

// A typed date as the validators read it; day is 0 for a month alone.
struct TypedDate
{
    int year = 0;
    int month = 0;
    int day = 0;
};
std::optional<TypedDate> Read_Typed_Date(QStringView text);

// A typed time of day as the stored 24-hour clock (hour 0-23, minute).
struct TypedTime
{
    int hour = 0;
    int minute = 0;
};
std::optional<TypedTime> Read_Typed_Time(QStringView text);

} // namespace Module1
