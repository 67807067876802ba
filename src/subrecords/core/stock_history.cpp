/*
 * Builds Stock_Transaction values from stored rows, orders them newest first, finds the newest
 * dated one and turns values and numbers into the text the lists show. Read_Transaction works out
 * each value through Shown_Value. Read_Unvalued_Transaction leaves the value empty, so a caller
 * values only the transaction it needs. Growth_Text compares two values as doubles, and only after
 * Held_Amount has ruled out any value the currency cannot hold.
 */
#include "subrecords/core/stock_history.h"

#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/run_state.h"
#include "subrecords/core/stock_amounts.h"
#include "subrecords/core/stock_date.h"

#include <algorithm>
#include <cmath>

namespace SubRecords {

Stock_Transaction Read_Transaction(qint64 id, const QString& date, const QString& shares, const QString& price)
{
    return {id, date, shares, price, Transaction_Day(date), Shown_Value(shares, price)};
}

Stock_Transaction Read_Unvalued_Transaction(qint64 id, const QString& date, const QString& shares,
                                            const QString& price)
{
    return {id, date, shares, price, Transaction_Day(date), std::nullopt};
}

bool Lists_Above(const Stock_Transaction& a, const Stock_Transaction& b)
{
    // A dated transaction lists above an undated one, whatever their ids.
    if (a.day.has_value() != b.day.has_value())
        return a.day.has_value();
    if (a.day && *a.day != *b.day)
        return *a.day > *b.day;
    // When both have the same day, or neither has a day, the higher id lists first.
    return a.id > b.id;
}

void Sort_Newest_First(std::vector<Stock_Transaction>& transactions)
{
    std::sort(transactions.begin(), transactions.end(), Lists_Above);
}

const Stock_Transaction* Newest(const std::vector<Stock_Transaction>& transactions)
{
    // Under Lists_Above the smallest element is the one that lists first, the newest. Undated rows
    // list last, so a newest without a day means that no row is dated.
    const auto newest = std::min_element(transactions.begin(), transactions.end(), Lists_Above);
    return newest != transactions.end() && newest->day ? &*newest : nullptr;
}

QString Growth_Text(const Stock_Transaction& newer, const Stock_Transaction* older)
{
    if (!older || !newer.day || !older->day || !newer.value || !older->value)
        return QString();
    return Growth_Text(*newer.value, *older->value);
}

QString Growth_Text(const NumberText::Exact_Decimal& newer_value, const NumberText::Exact_Decimal& older_value)
{
    const double older = older_value.Number();
    // A zero older value would divide by zero, so no growth is shown.
    if (older == 0)
        return QString();
    if (!Held_Amount(newer_value) || !Held_Amount(older_value))
        return FieldType::kOutOfRange.toString();
    // A newer value of 110 over an older 100 gives (1.1 - 1) * 100 = 10, shown as 10.00%.
    const float percent = float((newer_value.Number() / older - 1.0) * 100.0);
    if (!std::isfinite(percent))
        return QString();
    bool negative = false;
    // Two_Decimals hands back the sign through negative, and the minus is put in front here.
    const QString text = NumberText::Two_Decimals(QString::number(double(percent), 'f', 8), Module1::thousand_sep,
                                                  Module1::decimal_sep, negative);
    return (negative ? QStringLiteral("-") : QString()) + text + QLatin1Char('%');
}

QString Number_Text(const QString& stored, FieldType::Code type)
{
    const std::optional<NumberText::Exact_Decimal> number = NumberText::Exact_Decimal::Read(stored);
    // A text that does not read as a number is passed on as stored.
    return Module1::INPUT_TEXT(number ? number->Shortened().Text() : stored, type);
}

QString Value_Text(const std::optional<NumberText::Exact_Decimal>& value)
{
    return value ? Module1::INPUT_TEXT(value->Shortened().Text(), FieldType::Currency) : QString();
}

} // namespace SubRecords
