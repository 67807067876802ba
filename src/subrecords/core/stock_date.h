#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// The arithmetic of the sub-record editors that needs no window: the id of
// a new row and the date a new stock transaction starts from.
namespace SubRecords {

// Row ids stay above 1000, clear of the ids that the parent tables use.
constexpr qint64 kLowestRowID = 1000;
qint64 Next_Row_ID(qint64 highest_id);

// The steps of the stock date option, in its order.
enum StockStep : int { StepDay = 0, StepWeek = 1, StepMonth = 2, StepQuarter = 3, StepYear = 4 };

// The calendar day of a stored YYYYMMDD text; invalid for anything that is
// not eight digits naming a real day (a month alone has day 00).
QDate Stored_Date(const QString& stored);
// A stored transaction date read whole, as the lists show it as a date:
// blanks around it aside, eight digits YYYYMMDD naming a day of the
// calendar, or a month with day 00, read as its first day. Nothing for any
// other text ("31.12.1999", "2024"): such a transaction has no place in
// time, so it is never the newest or the oldest of anything.
std::optional<QDate> Transaction_Day(QStringView stored);
// The day one step after the latest date. A month step keeps the day of the
// month and lets a day past the month's end run into the next month, so 31
// January plus a month is 3 March (2 March in a leap year). An unknown step
// leaves the date as it is.
QDate Step_Stock_Date(const QDate& latest, int step);
// A date in its stored form YYYYMMDD.
QString Stored_Text(const QDate& date);

} // namespace SubRecords
