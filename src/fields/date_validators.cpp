/*
 * Reads loosely typed dates, times of day, date-times and durations and, on success, rewrites the
 * caller's text into display form. Separators are first turned into slashes by cleanup_slashes. A
 * date is tried in strict month/day/year form and, failing that, through a looser reading that
 * turns month words into numbers, moves a leading year to the end and takes a month with its year
 * alone as day 0. A date-time splits off its last word as the time, and its failures set the
 * shared ERROR_MESSAGE.
 */
#include "fields/date_validators.h"

#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/run_state.h"
#include "shell/core/modOPTIONS.h"

#include <QList>

namespace Module1 {

namespace {

// The backslash is escaped, so the set holds eight characters.
constexpr QStringView kSeparators = u" -.\\:,;+";
// After the first three letters of a matched month name, letters up to a slash or digit are
// dropped, so "January" shrinks to "Jan".
constexpr QStringView kMonthWordEnd = u"/0123456789";
// A number above this can be neither day nor month, so it is taken for the year: looseDate moves
// such a leading piece last, and monthWordAsNumber swaps it with the year.
constexpr int kDayOrMonthLimit = 31;

// Numbers typed into dates are small; anything longer is no date part.
int smallNumber(QStringView digits)
{
    // Clamping keeps the narrowing to int defined; a clamped value still exceeds every day, month,
    // hour and minute limit below.
    const qint64 value = NumberText::Whole_Value(digits);
    return int(std::clamp<qint64>(value, -1000000, 1000000));
}

bool isTimeSuffix(QStringView word)
{
    for (QStringView suffix : {u"am", u"pm", u"a", u"p"}) {
        if (word.compare(suffix, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString withoutSlashes(QString text)
{
    return text.remove(QLatin1Char('/'));
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 is no leap year, 2000 is. month must be 1-12, which calendarDate checks before calling.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The calendar-date reading the typed text finally goes through: month,
// day and year as numbers between slashes, the year of one to four digits
// widened to four. A month and year alone is no calendar date.
std::optional<TypedDate> calendarDate(QStringView text)
{
    const QList<QStringView> parts = text.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    for (QStringView part : parts) {
        if (!NumberText::Is_Digits(part) || part.size() > 4)
            return std::nullopt;
    }
    TypedDate date;
    date.month = smallNumber(parts[0]);
    date.day = smallNumber(parts[1]);
    // FIX_YEAR widens a short year before the leap-year test reads it.
    date.year = FIX_YEAR(smallNumber(parts[2]));
    // The month is checked first, so daysInMonth never indexes past its table: "2/29/2023" fails
    // and "2/29/2024" passes.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > daysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

// A month word (written out or abbreviated) turned into its number, with
// the day and year around it put into month/day/year order.
QString monthWordAsNumber(QString e)
{
    int month = 0;
    qsizetype at = -1;
    // The search stops at the first month whose name occurs anywhere in the text, and the code
    // below treats the match as three characters long.
    for (int m = 1; m <= 12 && at < 0; ++m) {
        at = e.indexOf(FieldType::Month_Name(m), 0, Qt::CaseInsensitive);
        month = m;
    }
    if (at < 0)
        return e;

    qsizetype end = at + 3;
    // When the letters run to the end of the text they stay.
    while (end < e.size() && !kMonthWordEnd.contains(e[end]))
        ++end;
    if (end < e.size() && end > at + 3)
        e.remove(at + 3, end - (at + 3));

    // "Jan/5/2010" gives "1/" plus "/5/2010", and cleanup_slashes collapses the doubled slash to
    // "1/5/2010".
    if (at == 0)
        return cleanup_slashes(QString::number(month) + QLatin1Char('/') + e.mid(3), true);

    // "5/Jan/2010" becomes "5//Jan//2010", cleaned to "5/Jan/2010"; the number before the month
    // (5) is read as the day and the one after it (2010) as the year.
    e = cleanup_slashes(e.left(at) + QLatin1Char('/') + e.mid(at, 3) + QLatin1Char('/') + e.mid(at + 3), true);
    at = e.indexOf(FieldType::Month_Name(month), 0, Qt::CaseInsensitive);
    const qsizetype slash = e.indexOf(QLatin1Char('/'), at);
    int day = smallNumber(withoutSlashes(e.left(at)));
    int year = slash >= 0 ? smallNumber(withoutSlashes(e.mid(slash))) : 0;
    // "2010 Jan 5" gives day 2010, which is swapped with year 5. A number before the month with
    // nothing after it, as "5 Jan", becomes the year with day 0.
    if (day > kDayOrMonthLimit || year == 0)
        std::swap(day, year);
    QString rebuilt = QString::number(month) + QLatin1Char('/');
    // With day 0 only month/year is written, which looseDate reads as a month alone.
    if (day > 0)
        rebuilt += QString::number(day) + QLatin1Char('/');
    return rebuilt + QString::number(FIX_YEAR(year));
}

// The program's own reading of a date the calendar reading refused.
std::optional<TypedDate> looseDate(const QString& typed)
{
    QString e = monthWordAsNumber(cleanup_slashes(typed, true));
    // Any leftover letter becomes a separator, so "5th" reads as 5.
    for (QChar& c : e) {
        if (!(c.unicode() >= '0' && c.unicode() <= '9') && c != u'/')
            c = u'/';
    }
    e = cleanup_slashes(e, true);

    QStringList pieces = e.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return std::nullopt;
    // "2010/1/5" becomes [1, 5, 2010]: the leading year moves last.
    if (smallNumber(pieces[0]) > kDayOrMonthLimit) {
        pieces.append(pieces.takeFirst());
        pieces = pieces.mid(0, pieces.size() == 3 ? 3 : 2);
    }
    pieces.last() = QString::number(FIX_YEAR(smallNumber(pieces.last())));
    // A zero middle piece is dropped, so "1/0/2010" reads as a month alone.
    if (pieces.size() == 3 && smallNumber(pieces[1]) == 0)
        pieces.removeAt(1);

    // A month and year is checked as its first day, then the day is set to 0 so it displays as the
    // month alone.
    if (pieces.size() == 2) {
        std::optional<TypedDate> date = calendarDate(QString(pieces[0] + QLatin1String("/1/") + pieces[1]));
        if (date)
            date->day = 0;
        return date;
    }
    // Four or more pieces fail here, as calendarDate needs exactly three.
    return calendarDate(pieces.join(QLatin1Char('/')));
}

int effectiveDateFormat(int date_format)
{
    // Any format outside 0-4 falls back to the date-format option.
    return date_format < 0 || date_format > 4 ? modOPTIONS::optionDATEFMT : date_format;
}

QString displayDate(const TypedDate& date, int date_format)
{
    // Day 0 is shown as the 1st so the QDate is valid; the last argument marks a month alone.
    return FormatDate(QDate(date.year, date.month, date.day == 0 ? 1 : date.day), date_format, date.day == 0);
}

} // namespace

QString cleanup_slashes(QString text, bool all_separators)
{
    for (QChar separator : kSeparators) {
        if (!all_separators && (separator == u':' || separator == u' '))
            continue;
        text.replace(separator, QLatin1Char('/'));
    }
    // One pass of replace turns "///" into "//" (matches don't overlap), hence the loop.
    while (text.contains(QLatin1String("//")))
        text.replace(QLatin1String("//"), QLatin1String("/"));
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    // "2:30/p" becomes "2:30/pm" and then "2:30pm": the slash three from the end is removed.
    if (text.endsWith(QLatin1String("/a"), Qt::CaseInsensitive) || text.endsWith(QLatin1String("/p"), Qt::CaseInsensitive))
        text += QLatin1Char('m');
    if (text.endsWith(QLatin1String("/am"), Qt::CaseInsensitive) || text.endsWith(QLatin1String("/pm"), Qt::CaseInsensitive))
        text.remove(text.size() - 3, 1);
    return text;
}

QString Join_Time_Suffix(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.lastIndexOf(QLatin1Char(' '));
    if (blank < 0 || !isTimeSuffix(QStringView(trimmed).sliced(blank + 1)))
        return text;
    const QString before = trimmed.left(blank).trimmed();
    // wordStart is 0 when only one word precedes the suffix.
    const qsizetype wordStart = before.lastIndexOf(QLatin1Char(' ')) + 1;
    const QStringView time = QStringView(before).sliced(wordStart);
    // "1/5/2010 pm" names no time: it stays two words and fails as one.
    if (time.isEmpty() || !time.back().isDigit() || time.contains(u'/'))
        return text;
    return before + trimmed.sliced(blank + 1);
}

std::optional<TypedDate> Read_Typed_Date(QStringView text)
{
    const QString typed = text.trimmed().toString();
    if (typed.isEmpty())
        return std::nullopt;
    // The strict reading comes first, so a plain "1/5/2010" never goes through the loose
    // reordering.
    if (std::optional<TypedDate> date = calendarDate(typed))
        return date;
    return looseDate(typed);
}

bool IsValidDate(QString& text, int date_format)
{
    const std::optional<TypedDate> date = Read_Typed_Date(text);
    if (!date)
        return false;
    // On failure text keeps what was typed.
    text = displayDate(*date, effectiveDateFormat(date_format));
    return true;
}

std::optional<TypedTime> Read_Typed_Time(QStringView text)
{
    // Colon and blank stay, so "2:30 pm" keeps its colon for the split below.
    QString e = cleanup_slashes(text.trimmed().toString(), false);
    if (NumberText::Is_Numeric(e)) {
        const double number = NumberText::Value(e);
        // "230" becomes "2:30" and "1430" becomes "14:30"; a number under 100, as "9", stays an
        // hour and gets minute 0 below.
        if (number >= 100 && number <= 2359)
            e.insert(e.size() - 2, QLatin1Char(':'));
    }

    enum class Half { None, Morning, Afternoon } half = Half::None;
    for (const auto& [ending, which] : {std::pair{QLatin1String("am"), Half::Morning}, std::pair{QLatin1String("pm"), Half::Afternoon},
                                        std::pair{QLatin1String("a"), Half::Morning}, std::pair{QLatin1String("p"), Half::Afternoon}}) {
        if (e.endsWith(ending, Qt::CaseInsensitive)) {
            e.chop(ending.size());
            half = which;
            break;
        }
    }
    e = e.trimmed();
    if (e.isEmpty())
        return std::nullopt;

    QStringList pieces = e.split(QLatin1Char(':'));
    if (pieces.size() == 1)
        pieces << QStringLiteral("0");
    // A third piece (seconds) is checked but not kept.
    if (pieces.size() > 3)
        return std::nullopt;
    for (const QString& piece : pieces) {
        // The hour also passes this 59 limit, then the tighter 24 limit below.
        if (!NumberText::Is_Digits(piece) || smallNumber(piece) > 59)
            return std::nullopt;
    }

    // A 12-hour clock: 12am is midnight, 12pm noon. Hour 24 is noon as
    // well, as in the times older versions stored (12:30pm as 2430).
    TypedTime time{smallNumber(pieces[0]), smallNumber(pieces[1])};
    if (time.hour > 24)
        return std::nullopt;
    if (time.hour == 24)
        time.hour = 12;
    else if (half == Half::Afternoon && time.hour < 12)
        time.hour += 12;
    else if (half == Half::Morning && time.hour == 12)
        time.hour = 0;
    return time;
}

bool isValidTime(QString& text)
{
    const std::optional<TypedTime> time = Read_Typed_Time(text);
    if (!time)
        return false;
    text = Display_Time(time->hour, time->minute);
    return true;
}

bool isValidDateTime(QString& text, int date_format)
{
    const QString cleaned = Join_Time_Suffix(cleanup_slashes(text.trimmed(), false));
    const QStringList words = cleaned.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Empty text is accepted unchanged, unlike in IsValidDate.
    if (words.isEmpty())
        return true;
    const int format = effectiveDateFormat(date_format);

    // A lone word is a date or else a time; three words or more that end
    // in no clock time may be a written-out date ("Jan 5 2010").
    if (words.size() == 1 || (words.size() >= 3 && !words.last().contains(QLatin1Char(':')))) {
        if (const std::optional<TypedDate> date = Read_Typed_Date(cleaned)) {
            text = displayDate(*date, format);
            return true;
        }
    }
    if (words.size() == 1) {
        if (const std::optional<TypedTime> time = Read_Typed_Time(words[0])) {
            text = Display_Time(time->hour, time->minute);
            return true;
        }
        // ERROR_MESSAGE is shared state, set only on the failing paths of this function.
        ERROR_MESSAGE = QStringLiteral("Invalid Time format");
        return false;
    }

    // The time is the last word; the date is everything before it, so the
    // "Mon DD,YYYY" form with its blank reads back too.
    const std::optional<TypedDate> date = Read_Typed_Date(words.mid(0, words.size() - 1).join(QLatin1Char(' ')));
    if (!date) {
        ERROR_MESSAGE = QStringLiteral("Invalid Date Format");
        return false;
    }
    const std::optional<TypedTime> time = Read_Typed_Time(words.last());
    if (!time) {
        ERROR_MESSAGE = QStringLiteral("Invalid Time format");
        return false;
    }
    text = displayDate(*date, format) + QLatin1Char(' ') + Display_Time(time->hour, time->minute);
    return true;
}

bool isValidDur(QString& text)
{
    QString e = cleanup_slashes(text.trimmed(), false).trimmed();
    if (e.isEmpty())
        return false;
    // A bare number is minutes: "90" becomes "0:90", i.e. 90 minutes, shown as "01:30".
    if (!e.contains(QLatin1Char(':')))
        e.prepend(QStringLiteral("0:"));
    const QStringList pieces = e.split(QLatin1Char(':'));
    // Nine digits keep the minutes far from overflowing.
    for (int i = 0; i < 2; ++i) {
        if (!NumberText::Is_Digits(pieces[i]) || pieces[i].size() > 9)
            return false;
    }
    // Minutes above 59 carry into the hours.
    const qint64 minutes = pieces[0].toLongLong() * 60 + pieces[1].toLongLong();
    // Hours are padded to at least two digits; longer hour counts are kept whole.
    text = QString::number(minutes / 60).rightJustified(2, QLatin1Char('0')) + QLatin1Char(':')
        + QString::number(minutes % 60).rightJustified(2, QLatin1Char('0'));
    return true;
}

} // namespace Module1
