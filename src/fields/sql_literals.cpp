#include "fields/sql_literals.h"

#include "exchange/person_names.h"
#include "fields/date_validators.h"
#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/rtf_writer.h"
#include "fields/run_state.h"
#include "shell/modOPTIONS.h"

#include <QFont>
#include <QTextDocument>

namespace Module1 {

namespace {

// A text literal that no typed character can end early: apostrophes become
// backquotes (the stored form of an apostrophe) and NUL characters, which
// would cut the statement short, are dropped.
QString quoted(QString text)
{
    text.replace(QLatin1Char('\''), QLatin1Char('`'));
    text.remove(QChar(u'\0'));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString digitsLiteral(const QString& digits)
{
    return QLatin1Char('\'') + digits + QLatin1Char('\'');
}

// A number in the locale's notation as a bare literal, or quoted text when
// it is no number.
QString numberLiteral(const QString& text)
{
    const std::optional<QString> number = NumberText::From_Locale(text, thousand_sep, decimal_sep);
    return number ? *number : quoted(text);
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

QString dateLiteral(const QString& text)
{
    const std::optional<TypedDate> date = Read_Typed_Date(text);
    return date ? digitsLiteral(storedDate(*date)) : quoted(text);
}

// The date part ends at the last blank when a time follows it, so the
// blank inside "Mon DD,YYYY" and "Mon YYYY" stays with the date.
QString dateTimeLiteral(const QString& text)
{
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    const QStringView last = blank >= 0 ? QStringView(text).sliced(blank + 1) : QStringView(text);
    const bool hasTime = last.contains(u':');
    if (hasTime && blank < 0)
        return quoted(text);    // a time alone: there is no date to store it with
    const QString datePart = hasTime ? text.left(blank).trimmed() : text;
    const std::optional<TypedDate> date = Read_Typed_Date(datePart);
    if (!date)
        return quoted(text);
    const QString clock = hasTime ? clockDigits(last, true) : QStringLiteral("0000");
    return digitsLiteral(storedDate(*date) + clock);
}

QString withoutCurrencySigns(QString text)
{
    for (QChar sign : FieldType::kCurrencySigns)
        text.remove(sign);
    return text;
}

} // namespace

QString OUTPUT_TEXT(const QString& display, FieldType::Code field_type)
{
    const QString text = display.trimmed();
    if (text.isEmpty())
        return QStringLiteral("NULL");
    if (field_type == FieldType::PersonName) {
        QString name = text;
        name.replace(QLatin1Char('\''), QLatin1Char('`'));
        return quoted(modTOOLS::Name_In_Option_Order(name));
    }
    if (FieldType::Is_Plain_Text(field_type))
        return quoted(text);

    switch (field_type) {
    case FieldType::Date:
        return dateLiteral(text);
    case FieldType::DateTime:
        return dateTimeLiteral(text);
    case FieldType::Time:
        return digitsLiteral(clockDigits(text, true));
    case FieldType::Duration:
        return digitsLiteral(clockDigits(text, false));
    case FieldType::Decimal:
    case FieldType::Currency:
        return numberLiteral(withoutCurrencySigns(text));
    case FieldType::Integer:
        return numberLiteral(text);
    case FieldType::ZipCode:
        return quoted(QString(text).remove(QLatin1Char('-')));
    default:
        return NumberText::Is_Numeric(text) ? text : quoted(text);
    }
}

QString OUTPUT_DATE(const QString& display)
{
    const std::optional<TypedDate> date = Read_Typed_Date(display);
    return date ? storedDate(*date) : display;
}

QString OUTPUT_NOTE(const QTextDocument& styled)
{
    return QString::fromLatin1(Rtf::Write(styled).toLatin1().toBase64());
}

QString OUTPUT_NOTE(const QString& plain)
{
    QTextDocument document;
    document.setDefaultFont(QFont(modOPTIONS::optionFONTInput, modOPTIONS::optionFONTInputSize));
    document.setPlainText(plain);
    return OUTPUT_NOTE(document);
}

} // namespace Module1
