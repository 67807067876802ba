#pragma once

#include "fields/field_types.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The transactions of a stock account as every place that shows its holding
// orders them and works it out: the transaction list, the detail and
// summary reports, the trend chart, the accounts' current values and the
// date a new transaction starts from. Each reads a transaction's date and
// numbers whole, and nothing is worked out from a part of one.
namespace SubRecords {

// A stored transaction and what it reads as.
struct Stock_Transaction
{
    qint64 id = 0;
    QString date;                  // as stored
    QString shares;
    QString price;
    std::optional<QDate> day;      // Transaction_Day(date)
    std::optional<double> value;   // Transaction_Value(shares, price)
};
Stock_Transaction Read_Transaction(qint64 id, const QString& date, const QString& shares, const QString& price);

// Whether a lists above b, newest first: the later day first, and on one
// day the one entered last (the higher id). A transaction whose date does
// not read whole lists below every dated one, the one entered last first.
bool Lists_Above(const Stock_Transaction& a, const Stock_Transaction& b);
void Sort_Newest_First(std::vector<Stock_Transaction>& transactions);

// The newest transaction whose date reads whole, in any order of them;
// nothing when no date reads whole.
const Stock_Transaction* Newest(const std::vector<Stock_Transaction>& transactions);

// The growth of a transaction's value over the older one listed below it:
// only between two that both have a day and a value, so a date that does
// not read whole takes part in no growth.
QString Growth_Text(const Stock_Transaction& newer, const Stock_Transaction* older);
// The growth of a value over an older one, in percent with two decimals in
// the locale's notation ("10.00%", "-10.00%"); empty when the older value is
// 0 or the ratio is beyond single precision; "Out of range" when either is
// an amount the currency cannot hold.
QString Growth_Text(double newer_value, double older_value);

// Shares, a price or a value as every list, report and chart shows it, in
// the display of its field type: the number as a stored real reads back (15
// significant digits of the double, never a single-precision rounding), so
// that one holding shows one figure to the cent wherever it shows; "Out of
// range" when the currency cannot hold it.
QString Amount_Text(double number, FieldType::Code type);
// Stored shares or a price: Amount_Text of the number it reads whole as,
// or the text as stored when it is no number whole.
QString Number_Text(const QString& stored, FieldType::Code type);
// A holding's value (shares times price) as the transaction list, both
// reports and the pie show it; empty when it was not worked out.
QString Value_Text(std::optional<double> value);

} // namespace SubRecords
