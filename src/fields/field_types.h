#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <atomic>

// The field-type codes (inp_type of a layout row) and the converters from
// the stored form of a value to the text a field shows.
namespace FieldType {
// The numbers are written into every layout row of a database file: an
// existing code never changes its number. Any int is a valid Code, so a
// code read from a file that this version does not know stays as it is.
enum Code : int {
    KeyColumn = -1,    // ID and SUB_ID: a column without an entry control
    Text = 0,
    Telephone = 1,
    Date = 2,
    Integer = 3,
    Decimal = 4,
    Password = 5,
    Popup = 6,
    Notes = 7,
    WebLink = 8,
    Email = 9,
    Photo = 10,
    DateTime = 11,
    Currency = 12,
    PersonName = 13,
    Time = 14,
    ZipCode = 15,
    SecondNotes = 16,
    StarRating = 17,
    Duration = 18,
    SectionHeading = 99,
    SubRecordBlock = 999,
};

// Codes whose stored text is plain text with apostrophes kept as backquotes.
bool Is_Plain_Text(Code code);

// The currency signs; the currency option is the 1-based position of the
// one amounts show.
inline constexpr QStringView kCurrencySigns = u"$€£¥";

// What an amount shows, alone or summed, when the currency cannot hold it.
inline constexpr QStringView kOutOfRange = u"Out of range";

// The sign of the currency option; empty when the option names none.
QString Currency_Sign();

// The three-letter name of month 1-12; empty for any other number.
QStringView Month_Name(int month);
} // namespace FieldType

namespace Module1 {

// Stored value to display text for a field-type code.
QString INPUT_TEXT(const QString& stored, FieldType::Code field_type);
// Stored date YYYYMMDD (day 00: month only) in a date format 0-4; empty for
// any other format. A value that is no such date (typed elsewhere, imported)
// shows as INPUT_TEXT shows it, as it was written, never as a date read
// from a part of it.
QString INPUT_DATE(const QString& stored, int date_format);
// Whether the text is a date and time in its stored form, YYYYMMDDHHMM, or
// a date YYYYMMDD that older versions stored without its time.
bool Is_Stored_Date_Time(QStringView text);
// Stored note (Base64) to its RTF text.
QString INPUT_NOTE(const QString& stored);
// The same from the stored bytes, a piece at a time: on another thread it
// ends early, with part of the text, once stop is set.
QString INPUT_NOTE(QByteArrayView stored, const std::atomic<bool>* stop);
QString FormatDate(const QDate& date, int date_format, bool without_day);
QString FormatDate(const QDateTime& moment, int date_format, bool without_day);
// hh:mm with "am" or "pm" on a 12-hour clock.
QString FormatTime(const QDateTime& moment);
// A date-time stamp as the DT_CREATED and DT_UPDATED fields show it: the
// fixed date format 0 and the time, whatever format the user chose; the
// converter reads either back.
QString Stamp_Text(const QDateTime& moment);
int FIX_YEAR(int year);
QString TRUE_FALSE(bool value);

// The display time of an hour and minute of the stored 24-hour clock:
// 0 is 12am, 12 is 12pm. An hour of 24, written by older versions for
// noon, also shows as 12pm.
QString Display_Time(int hour, int minute);

} // namespace Module1
