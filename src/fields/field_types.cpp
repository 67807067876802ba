#include "fields/field_types.h"

#include "fields/number_text.h"
#include "fields/run_state.h"
#include "shell/core/modOPTIONS.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <optional>

namespace FieldType {

bool Is_Plain_Text(Code code)
{
    switch (code) {
    case Text:
    case Telephone:
    case Password:
    case Popup:
    case WebLink:
    case Email:
    case PersonName:
        return true;
    default:
        return false;
    }
}

QStringView Month_Name(int month)
{
    static constexpr QStringView names = u"JanFebMarAprMayJunJulAugSepOctNovDec";
    if (month < 1 || month > 12)
        return {};
    return names.sliced((month - 1) * 3, 3);
}

QString Currency_Sign()
{
    const int position = modOPTIONS::optionCURRENCY;
    if (position < 1 || position > kCurrencySigns.size())
        return QString();
    return kCurrencySigns.sliced(position - 1, 1).toString();
}

} // namespace FieldType

namespace Module1 {

namespace {

// Appends a number written with leading zeros to at least min_digits.
void appendDigits(QString& out, qint64 value, int min_digits)
{
    if (value < 0) {
        out += u'-';
        value = -value;
    }
    char16_t digits[24];
    int count = 0;
    do {
        digits[count++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 24);
    for (int pad = count; pad < min_digits; ++pad)
        out += u'0';
    while (count > 0)
        out += QChar(digits[--count]);
}

QString twoDigits(qint64 value)
{
    QString out;
    appendDigits(out, value, 2);
    return out;
}

QString backquotesAsApostrophes(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('`'), QLatin1Char('\''));
    return shown;
}

// An amount or decimal as its stored number; empty when the text is no
// number whole. One the currency cannot hold shows as its totals do.
std::optional<QString> amount(const QString& stored, bool with_sign)
{
    switch (NumberText::Read_Amount(stored).reading) {
    case NumberText::Stored_Amount::Reading::Not_Whole: return std::nullopt;
    case NumberText::Stored_Amount::Reading::Out_Of_Range: return FieldType::kOutOfRange.toString();
    case NumberText::Stored_Amount::Reading::Held: break;
    }
    bool negative = false;
    QString shown = NumberText::Two_Decimals(stored, thousand_sep, decimal_sep, negative);
    if (with_sign)
        shown.prepend(FieldType::Currency_Sign());
    if (negative)
        shown.prepend(QLatin1Char('-'));
    return shown;
}

// Whether digits YYYYMMDD name a day of the calendar, or with day 00 a month.
bool isStoredDate(QStringView digits)
{
    if (digits.size() != 8 || !NumberText::Is_Digits(digits))
        return false;
    const int year = digits.first(4).toInt();
    const int month = digits.sliced(4, 2).toInt();
    const int day = digits.sliced(6, 2).toInt();
    return QDate::isValid(year, month, day == 0 ? 1 : day);
}

// Whether digits HHMM (more hour digits for a duration, up to the 18 that
// read exactly) are a clock's: the hour at most max_hour, the minutes
// below 60.
bool isStoredClock(QStringView digits, qint64 max_hour)
{
    if (digits.size() < 4 || digits.size() > 20 || !NumberText::Is_Digits(digits))
        return false;
    return NumberText::Whole_Value(digits.first(digits.size() - 2)) <= max_hour && digits.last(2).toInt() < 60;
}

// A date and time YYYYMMDDHHMM, or a date YYYYMMDD that older versions
// stored without its time.
bool isStoredDateTime(QStringView digits)
{
    if (digits.size() == 8)
        return isStoredDate(digits);
    return digits.size() == 12 && isStoredDate(digits.first(8)) && isStoredClock(digits.sliced(8), 24);
}

bool isStoredZip(QStringView digits)
{
    return (digits.size() == 5 || digits.size() == 9) && NumberText::Is_Digits(digits);
}

// Stored HHMM (more hour digits for long durations): hour and minute.
void splitClock(QStringView digits, qint64& hour, qint64& minute)
{
    hour = NumberText::Whole_Value(digits.first(digits.size() - 2));
    minute = NumberText::Whole_Value(digits.last(2));
}

// Digits YYYYMMDD that name a day or a month (isStoredDate) in a date
// format 0-4.
QString storedDate(QStringView date, int date_format)
{
    const qint64 year = NumberText::Whole_Value(date.first(4));
    const qint64 month = NumberText::Whole_Value(date.sliced(4, 2));
    const qint64 day = NumberText::Whole_Value(date.sliced(6, 2));
    const bool with_day = day >= 1;
    const QStringView mon = FieldType::Month_Name(int(month));

    QString shown;
    shown.reserve(12);
    switch (date_format) {
    case 0:
        appendDigits(shown, month, 2);
        if (with_day) {
            shown += u'/';
            appendDigits(shown, day, 2);
        }
        shown += u'/';
        appendDigits(shown, year, 4);
        break;
    case 1:
        shown += mon;
        shown += u' ';
        if (with_day) {
            appendDigits(shown, day, 2);
            shown += u',';
        }
        appendDigits(shown, year, 4);
        break;
    case 2:
        if (with_day) {
            appendDigits(shown, day, 2);
            shown += u'-';
        }
        shown += mon;
        shown += u'-';
        appendDigits(shown, year, 4);
        break;
    default:
        appendDigits(shown, year, 4);
        shown += u'-';
        if (date_format == 3)
            appendDigits(shown, month, 2);
        else
            shown += mon;
        if (with_day) {
            shown += u'-';
            appendDigits(shown, day, 2);
        }
        break;
    }
    return shown;
}

QString dateTime(const QString& stored)
{
    const QStringView digits(stored);
    qint64 hour = 0;
    qint64 minute = 0;
    if (digits.size() >= 12) {
        hour = NumberText::Whole_Value(digits.sliced(8, 2));
        minute = NumberText::Whole_Value(digits.sliced(10, 2));
    }
    return INPUT_DATE(stored.left(8), modOPTIONS::optionDATEFMT) + QLatin1Char(' ') + Display_Time(int(hour), int(minute));
}

QString clock(const QString& stored, bool time_of_day)
{
    qint64 hour = 0;
    qint64 minute = 0;
    splitClock(stored, hour, minute);
    if (time_of_day)
        return Display_Time(int(hour), int(minute));
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute);
}

} // namespace

QString Display_Time(int hour, int minute)
{
    const bool afternoon = hour >= 12;
    int shown = hour > 12 ? hour - 12 : hour;
    if (hour == 0 || hour == 24)
        shown = 12;
    QString time;
    time.reserve(7);
    appendDigits(time, shown, 2);
    time += u':';
    appendDigits(time, minute, 2);
    time += afternoon ? QLatin1String("pm") : QLatin1String("am");
    return time;
}

QString INPUT_TEXT(const QString& stored, FieldType::Code field_type)
{
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return text;
    if (FieldType::Is_Plain_Text(field_type))
        return backquotesAsApostrophes(text);

    // A value not whole in its stored form (a date the user left unreadable,
    // data from elsewhere) is shown as it was written, never as a value read
    // from a part of it.
    const QString as_written = backquotesAsApostrophes(text);
    switch (field_type) {
    case FieldType::Date:
        return isStoredDate(text) ? INPUT_DATE(text, modOPTIONS::optionDATEFMT) : as_written;
    case FieldType::DateTime:
        return isStoredDateTime(text) ? dateTime(text) : as_written;
    case FieldType::Time:
        return text.size() == 4 && isStoredClock(text, 24) ? clock(text, true) : as_written;
    case FieldType::Duration:
        return isStoredClock(text, std::numeric_limits<qint64>::max()) ? clock(text, false) : as_written;
    case FieldType::Decimal:
    case FieldType::Currency:
        return amount(text, field_type == FieldType::Currency).value_or(as_written);
    case FieldType::ZipCode:
        if (!isStoredZip(text))
            return as_written;
        return text.size() == 9 ? QString(text.left(5) + QLatin1Char('-') + text.mid(5)) : text;
    default:
        return text;
    }
}

QString INPUT_DATE(const QString& stored, int date_format)
{
    if (date_format < 0 || date_format > 4)
        return QString();
    const QString date = stored.trimmed();
    return isStoredDate(date) ? storedDate(date, date_format) : backquotesAsApostrophes(date);
}

bool Is_Stored_Date_Time(QStringView text)
{
    return isStoredDateTime(text);
}

QString INPUT_NOTE(const QString& stored)
{
    return INPUT_NOTE(stored.toLatin1(), nullptr);
}

QString INPUT_NOTE(QByteArrayView stored, const std::atomic<bool>* stop)
{
    // Each piece holds whole groups of four digits, so that the pieces
    // decode to what the whole would; whatever is not a digit is skipped.
    constexpr qsizetype kPiece = 1 << 16;
    const auto is_digit = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    };
    QByteArray rtf;
    rtf.reserve(stored.size() / 4 * 3);
    QString text;
    text.reserve(rtf.capacity());
    QStringDecoder utf8(QStringDecoder::Utf8);
    for (qsizetype at = 0, end; at < stored.size(); at = end) {
        if (stop && stop->load(std::memory_order_relaxed))
            return text;
        end = std::min(at + kPiece, stored.size());
        qsizetype digits = std::count_if(stored.begin() + at, stored.begin() + end, is_digit);
        for (; digits % 4 != 0 && end < stored.size(); ++end)
            digits += is_digit(stored.at(end));
        const QByteArray piece = QByteArray::fromBase64(QByteArray::fromRawData(stored.data() + at, end - at));
        rtf += piece;
        text += utf8(piece);
    }
    // Notes are ASCII RTF; anything else of 8 bits is read byte for byte.
    return utf8.hasError() ? QString::fromLatin1(rtf) : text;
}

QString FormatDate(const QDate& date, int date_format, bool without_day)
{
    QString stored;
    appendDigits(stored, date.year(), 4);
    appendDigits(stored, date.month(), 2);
    appendDigits(stored, without_day ? 0 : date.day(), 2);
    return INPUT_DATE(stored, date_format);
}

QString FormatDate(const QDateTime& moment, int date_format, bool without_day)
{
    return FormatDate(moment.date(), date_format, without_day);
}

QString FormatTime(const QDateTime& moment)
{
    return Display_Time(moment.time().hour(), moment.time().minute());
}

QString Stamp_Text(const QDateTime& moment)
{
    return FormatDate(moment, 0, false) + QLatin1Char(' ') + FormatTime(moment);
}

int FIX_YEAR(int year)
{
    if (year < 50)
        return year + 2000;
    if (year < 100)
        return year + 1900;
    return year;
}

QString TRUE_FALSE(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

} // namespace Module1
