#include "fields/sql_literals.h"

#include "fields/date_validators.h"
#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/person_names.h"
#include "fields/rtf_writer.h"
#include "fields/run_state.h"
#include "fields/stored_value.h"
#include "shell/core/modOPTIONS.h"

#include <QFont>

namespace Module1 {

namespace {

// Text as it is stored: apostrophes become backquotes (the stored form of
// an apostrophe) and NUL characters, which would cut a statement or a C
// string short, are dropped.
StoredValue storedText(QString text)
{
    text.replace(QLatin1Char('\''), QLatin1Char('`'));
    text.remove(QChar(u'\0'));
    return StoredValue::FromText(text);
}

// A number in the stored notation as SQLite would store its literal: a
// whole number of 64 bits as an integer, any other as a real. A number
// that would not come back unchanged is kept as text, every digit intact.
StoredValue numberValue(const QString& number)
{
    if (!NumberText::Fits_Column(number))
        return StoredValue::FromText(number);
    if (const std::optional<qint64> whole = NumberText::Whole_Number(number))
        return StoredValue::FromInteger(*whole);
    return StoredValue::FromReal(NumberText::Value(number), number);
}

// A numeric field left with nothing but signs and separators holds no number.
bool holdsNoNumber(QStringView text)
{
    for (QChar c : text) {
        const bool mark = FieldType::kCurrencySigns.contains(c) || thousand_sep.contains(c) || decimal_sep.contains(c)
            || c == u'+' || c == u'-' || c.isSpace();
        if (!mark)
            return false;
    }
    return true;
}

// Typed text in the locale's notation: its number, NULL for no number at
// all, else the text itself.
StoredValue typedNumber(const QString& text, StoredValue (*asStored)(const QString& number))
{
    if (const std::optional<QString> number = NumberText::From_Locale(text, thousand_sep, decimal_sep))
        return asStored(*number);
    return holdsNoNumber(text) ? StoredValue() : storedText(text);
}

QString twoDigits(qint64 value)
{
    return QString::number(std::max<qint64>(0, value)).rightJustified(2, QLatin1Char('0'));
}

// The stored HHMM of a display time or duration: the hour before the
// colon, the minutes after it; on the 12-hour clock a trailing "pm" moves
// hours 1-11 into the afternoon and "am" makes 12 midnight.
QString clockDigits(QStringView time, bool twelve_hour)
{
    const qsizetype colon = time.indexOf(u':');
    qint64 hour = NumberText::Whole_Value(colon >= 0 ? time.first(colon) : time);
    const qint64 minute = colon >= 0 ? NumberText::Whole_Value(time.sliced(colon + 1)) : 0;
    if (twelve_hour) {
        if (time.endsWith(u"pm", Qt::CaseInsensitive) && hour < 12)
            hour += 12;
        else if (time.endsWith(u"am", Qt::CaseInsensitive) && hour == 12)
            hour = 0;
    }
    return twoDigits(hour) + twoDigits(minute);
}

QString storedDate(const TypedDate& date)
{
    return QString::number(date.year).rightJustified(4, QLatin1Char('0')) + twoDigits(date.month) + twoDigits(date.day);
}

StoredValue dateValue(const QString& text)
{
    const std::optional<TypedDate> date = Read_Typed_Date(text);
    return date ? StoredValue::FromText(storedDate(*date)) : storedText(text);
}

// The date part ends at the last blank when a time follows it, so the
// blank inside "Mon DD,YYYY" and "Mon YYYY" stays with the date.
StoredValue dateTimeValue(const QString& typed)
{
    const QString text = Join_Time_Suffix(typed);
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    const QStringView last = blank >= 0 ? QStringView(text).sliced(blank + 1) : QStringView(text);
    const bool hasTime = last.contains(u':');
    if (hasTime && blank < 0)
        return storedText(text);    // a time alone: there is no date to store it with
    const QString datePart = hasTime ? text.left(blank).trimmed() : text;
    const std::optional<TypedDate> date = Read_Typed_Date(datePart);
    if (!date)
        return storedText(text);
    const QString clock = hasTime ? clockDigits(last, true) : QStringLiteral("0000");
    return StoredValue::FromText(storedDate(*date) + clock);
}

QString withoutCurrencySigns(QString text)
{
    for (QChar sign : FieldType::kCurrencySigns)
        text.remove(sign);
    return text;
}

// RTF as a note is stored: Base64, no line breaks.
QString storedNote(const QString& rtf)
{
    return QString::fromLatin1(rtf.toLatin1().toBase64());
}

} // namespace

StoredValue OUTPUT_VALUE(const QString& display, FieldType::Code field_type)
{
    const QString text = display.trimmed();
    if (text.isEmpty())
        return StoredValue();
    if (field_type == FieldType::PersonName)
        return storedText(modTOOLS::Name_In_Option_Order(QString(text).replace(QLatin1Char('\''), QLatin1Char('`'))));
    if (FieldType::Is_Plain_Text(field_type))
        return storedText(text);

    switch (field_type) {
    case FieldType::Date:
        return dateValue(text);
    case FieldType::DateTime:
        return dateTimeValue(text);
    case FieldType::Time:
        return StoredValue::FromText(clockDigits(text, true));
    case FieldType::Duration:
        return StoredValue::FromText(clockDigits(text, false));
    case FieldType::Decimal:
    case FieldType::Currency:
        return typedNumber(withoutCurrencySigns(text), numberValue);
    case FieldType::Integer:
        // The digits as typed, leading zeros and all: an integer field holds
        // codes and numbers of any length.
        return typedNumber(text, StoredValue::FromText);
    case FieldType::ZipCode:
        return storedText(QString(text).remove(QLatin1Char('-')));
    default:
        return NumberText::Is_Numeric(text) ? numberValue(text) : storedText(text);
    }
}

QString OUTPUT_TEXT(const QString& display, FieldType::Code field_type)
{
    return OUTPUT_VALUE(display, field_type).Literal();
}

QString OUTPUT_DATE(const QString& display)
{
    const std::optional<TypedDate> date = Read_Typed_Date(display);
    return date ? storedDate(*date) : display;
}

QString OUTPUT_NOTE(const QTextDocument& styled)
{
    return storedNote(Rtf::Write(styled));
}

QString OUTPUT_NOTE(const QString& plain)
{
    return Plain_Notes().Stored(plain);
}

Plain_Notes::Plain_Notes()
    : m_writer(QFont(modOPTIONS::optionFONTInput, modOPTIONS::optionFONTInputSize))
{
}

QString Plain_Notes::Stored(const QString& plain) const
{
    return storedNote(m_writer.Write(plain));
}

QString Yes_No_Sql(const QString& column)
{
    return QStringLiteral("IFNULL(NULLIF(%1,''),'False')").arg(column);
}

} // namespace Module1
