/*
 * Reads stored YYYYMMDD texts as calendar days, steps a date forward by the stock date option,
 * writes a date back in stored form and gives the id of a new row. The functions share no state. A
 * new transaction's date takes the newest day from Transaction_Day, is stepped by Step_Stock_Date
 * and is written back with Stored_Text.
 */
#include "subrecords/core/stock_date.h"

#include <QRegularExpression>
#include <algorithm>

namespace SubRecords {

qint64 Next_Row_ID(qint64 highest_id)
{
    // An empty table (highest id 0), or one whose ids are all at most 1000, gives 1001; otherwise
    // the next id is one above the highest, so 1500 gives 1501.
    return std::max(kLowestRowID, highest_id) + 1;
}

QDate Stored_Date(const QString& stored)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{8}$"));
    if (!digits.match(stored).hasMatch())
        return {};
    // QDate is invalid for a day 00 or a month 13, so eight digits alone are not enough to give a
    // valid date.
    return QDate(stored.left(4).toInt(), stored.mid(4, 2).toInt(), stored.mid(6, 2).toInt());
}

std::optional<QDate> Transaction_Day(QStringView stored)
{
    const QStringView text = stored.trimmed();
    // Unlike Stored_Date, blanks around the text are dropped before the eight digits are checked.
    if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int day = text.sliced(6, 2).toInt();
    // Day 00 stands for a whole month and is read as its first day, so 20240300 gives 1 March
    // 2024.
    const QDate date(text.first(4).toInt(), text.sliced(4, 2).toInt(), day == 0 ? 1 : day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

namespace {
// Months are counted from the first of the month and the day added back,
// so a day the target month lacks carries into the month after.
QDate Add_Months_Carrying(const QDate& date, int months)
{
    // For 31 January plus one month, 1 January becomes 1 February, and adding the 30 days gives 3
    // March.
    return QDate(date.year(), date.month(), 1).addMonths(months).addDays(date.day() - 1);
}
} // namespace

QDate Step_Stock_Date(const QDate& latest, int step)
{
    switch (step) {
    case StepDay: return latest.addDays(1);
    case StepWeek: return latest.addDays(7);
    case StepMonth: return Add_Months_Carrying(latest, 1);
    case StepQuarter: return Add_Months_Carrying(latest, 3);
    case StepYear: return Add_Months_Carrying(latest, 12);
    default: return latest;
    }
}

QString Stored_Text(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace SubRecords
