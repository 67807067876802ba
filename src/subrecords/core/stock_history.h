#pragma once

#include "fields/exact_decimal.h"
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
    // Shown_Value(shares, price), for what shows it; nothing when read unvalued.
    std::optional<NumberText::Exact_Decimal> value;
};
Stock_Transaction Read_Transaction(qint64 id, const QString& date, const QString& shares, const QString& price);
// The same without its value, for a caller that shows at most one of the
// transactions' values (the newest's) and works that one out alone.
Stock_Transaction Read_Unvalued_Transaction(qint64 id, const QString& date, const QString& shares,
                                            const QString& price);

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
// an amount the currency cannot hold (Held_Amount).
QString Growth_Text(const NumberText::Exact_Decimal& newer_value, const NumberText::Exact_Decimal& older_value);

// Stored shares or a price as every list, report and chart shows it, in the
// display of its field type: the number it reads whole as, to its last
// digit, rounded once; "Out of range" when the currency cannot hold it; the
// text as stored when it is no number whole.
QString Number_Text(const QString& stored, FieldType::Code type);
// A holding's value (shares times price) as the transaction list, both
// reports and the pie show it: the exact value rounded once to the cent, so
// that one holding shows one figure wherever it shows; "Out of range" when
// the currency cannot hold it; empty when it was not worked out.
QString Value_Text(const std::optional<NumberText::Exact_Decimal>& value);

} // namespace SubRecords
