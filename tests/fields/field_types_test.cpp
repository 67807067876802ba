/*
 * Tests how stored field values become display text. INPUT_TEXT dispatches on a field-type code,
 * while INPUT_DATE, INPUT_NOTE, FormatDate, FormatTime, FIX_YEAR and TRUE_FALSE are called
 * directly. Most tests build a table of stored and expected pairs and loop over it, streaming the
 * code and stored text into the failure message so a failing row can be found. Tests that depend
 * on the separators or options create a FieldSettings first, so their changes to the date format
 * or currency option are undone when they return.
 */
#include "fields/every_field_type.h"
#include "fields/field_settings.h"

#include "fields/field_types.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace {

// One table row: a field code, the text as stored, and the exact string INPUT_TEXT must return for
// it.
struct Shown
{
    FieldType::Code code;
    const char* stored;
    const char* display;
};

} // namespace

TEST(StoredToDisplay, EveryFieldTypeInDateFormatZeroAndDollars)
{
    // The default guard gives "," for thousands, "." for decimals, date format 0 and currency 1,
    // which every expected string below assumes.
    FieldSettings settings;
    // Text-like codes trim surrounding spaces and turn a backtick into an apostrophe, while
    // Integer keeps the backtick. A date stored with day 00 shows month and year only, and a
    // DateTime without a time part shows 12:00am. Decimals accept exponent notation and round to
    // two places, so -0.004 becomes 0.00 with no minus sign and 0.995 carries to 1.00. A
    // nine-digit zip splits 5-4 while five digits stay as they are, and Notes text is shown as
    // stored.
    const Shown cases[] = {
        {FieldType::Text, "  it`s here  ", "it's here"},
        {FieldType::Telephone, "(555) 123-4567", "(555) 123-4567"},
        {FieldType::Password, "pa`ss", "pa'ss"},
        {FieldType::Popup, "Checking", "Checking"},
        {FieldType::WebLink, "www.x.com", "www.x.com"},
        {FieldType::Email, "o`brien@x.com", "o'brien@x.com"},
        {FieldType::PersonName, "Ann O`Neil", "Ann O'Neil"},
        {FieldType::Integer, "12`3", "12`3"},
        {FieldType::Date, "20240305", "03/05/2024"},
        {FieldType::Date, "20240300", "03/2024"},
        {FieldType::DateTime, "202403051345", "03/05/2024 01:45pm"},
        {FieldType::DateTime, "20240305", "03/05/2024 12:00am"},
        {FieldType::Decimal, "1234567.891", "1,234,567.89"},
        {FieldType::Decimal, "-0.004", "0.00"},
        {FieldType::Decimal, "0.995", "1.00"},
        {FieldType::Decimal, "1.5e+3", "1,500.00"},
        {FieldType::Currency, "-1234.5", "-$1,234.50"},
        {FieldType::Currency, "7", "$7.00"},
        {FieldType::ZipCode, "123456789", "12345-6789"},
        {FieldType::ZipCode, "01234", "01234"},
        {FieldType::Duration, "1345", "13:45"},
        {FieldType::Duration, "10000", "100:00"},
        {FieldType::StarRating, " 4 ", "4"},
        {FieldType::Notes, "e3J0ZjF9", "e3J0ZjF9"},
        {kUnknownFieldType, " anything ", "anything"},
    };
    // All rows share one assertion, so the streamed code and stored text are what identify a
    // failing row.
    for (const Shown& c : cases)
        EXPECT_EQ(INPUT_TEXT(QString::fromUtf8(c.stored), c.code), QString::fromUtf8(c.display)) << c.code << " " << c.stored;
}

// A stored amount or decimal that the currency cannot hold, as its totals
// decide it, shows as they show it, whatever the number's size, not a wrong
// amount.
TEST(StoredToDisplay, AnAmountTheCurrencyCannotHoldShowsOutOfRange)
{
    FieldSettings settings;
    // Every value too large for the currency expects this text rather than a clipped or wrapped
    // number, including 1e309, which is beyond the range of a double.
    const char* out_of_range = "Out of range";
    // 922337203685477.5807 is the largest amount expected to show and .5808 is refused, one
    // ten-thousandth apart, so the limit is checked on both sides; the shown form is rounded to
    // cents. Spaces around 9.3e18 are trimmed before the size test. Decimal values are held to a
    // limit too, as 1.5e+20 shows.
    const Shown cases[] = {
        {FieldType::Currency, "1e309", out_of_range},
        {FieldType::Currency, "1e300", out_of_range},
        {FieldType::Currency, "-1e300", out_of_range},
        {FieldType::Currency, " 9.3e18 ", out_of_range},
        {FieldType::Currency, "1000000000000000", out_of_range},
        {FieldType::Currency, "922337203685477.5808", out_of_range},
        {FieldType::Currency, "922337203685477.5807", "$922,337,203,685,477.58"},
        {FieldType::Currency, "-922337203685477", "-$922,337,203,685,477.00"},
        {FieldType::Currency, "1.5e3", "$1,500.00"},
        {FieldType::Decimal, "1e300", out_of_range},
        {FieldType::Decimal, "-1e309", out_of_range},
        {FieldType::Decimal, "1.5e+20", out_of_range},
        {FieldType::Decimal, "-922337203685477", "-922,337,203,685,477.00"},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(INPUT_TEXT(QString::fromUtf8(c.stored), c.code), QString::fromUtf8(c.display)) << c.stored;
}

// A stored value that is not whole in its field's stored form (typed
// elsewhere, imported) shows as it was written, never as a value read from
// a part of it.
TEST(StoredToDisplay, AValueThatDoesNotReadWholeShowsAsStored)
{
    FieldSettings settings;
    // Each row is in another locale's form, carries extra characters, names an infinity or NaN, or
    // is no real date or clock value (month 13, 30 February, seven digits, minute 75, hour 25,
    // three or two digits). Each is expected back unchanged apart from the backtick-to-apostrophe
    // swap, so no value read from part of the text can appear.
    const Shown cases[] = {
        {FieldType::Currency, "€12", "€12"},
        {FieldType::Currency, "$1,200.50", "$1,200.50"},
        {FieldType::Currency, "1.234,56", "1.234,56"},
        {FieldType::Currency, "1e300 dollars", "1e300 dollars"},
        {FieldType::Currency, "abc", "abc"},
        {FieldType::Currency, "inf", "inf"},
        {FieldType::Currency, "-inf", "-inf"},
        {FieldType::Currency, "nan", "nan"},
        {FieldType::Decimal, "-Inf", "-Inf"},
        {FieldType::Decimal, "NaN", "NaN"},
        {FieldType::Currency, "it`s 5", "it's 5"},
        {FieldType::Decimal, "50k", "50k"},
        {FieldType::Decimal, "1,000", "1,000"},
        {FieldType::Decimal, "12.5.1", "12.5.1"},
        {FieldType::Decimal, "- 5", "- 5"},
        {FieldType::ZipCode, "SW1A 2AA", "SW1A 2AA"},
        {FieldType::ZipCode, "123456", "123456"},
        {FieldType::ZipCode, "12345-6789", "12345-6789"},
        {FieldType::ZipCode, "AB12 3CDE", "AB12 3CDE"},
        {FieldType::Date, "20241399", "20241399"},
        {FieldType::Date, "20240230", "20240230"},
        {FieldType::Date, "2024030", "2024030"},
        {FieldType::DateTime, "1968-03-07T10:30", "1968-03-07T10:30"},
        {FieldType::DateTime, "196803071075", "196803071075"},
        {FieldType::DateTime, "196803072530", "196803072530"},
        {FieldType::DateTime, "1968030710", "1968030710"},
        {FieldType::Time, "2561", "2561"},
        {FieldType::Time, "930", "930"},
        {FieldType::Duration, "0175", "0175"},
        {FieldType::Duration, "45", "45"},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(INPUT_TEXT(QString::fromUtf8(c.stored), c.code), QString::fromUtf8(c.display)) << c.code << " " << c.stored;
}

TEST(StoredToDisplay, BlankValuesShowEmptyForEveryCode)
{
    FieldSettings settings;
    // The loop takes its codes from kEveryFieldType, so a code added there is covered without
    // editing this test; whitespace alone must give an empty string.
    for (FieldType::Code code : kEveryFieldType)
        EXPECT_EQ(INPUT_TEXT(QStringLiteral("   "), code), QString()) << code;
}

// A true 12-hour clock: noon is pm, midnight is 12am; an hour of 24 written
// by older versions for noon still shows as noon.
TEST(StoredToDisplay, TimesOfDayOnTheTwelveHourClock)
{
    FieldSettings settings;
    // Hours 00 and 12 both show as 12, with am before noon and pm from noon on; 2430 shows as
    // 12:30pm, the hour-24 form read as noon.
    const Shown cases[] = {
        {FieldType::Time, "0000", "12:00am"}, {FieldType::Time, "0030", "12:30am"}, {FieldType::Time, "0005", "12:05am"},
        {FieldType::Time, "1159", "11:59am"}, {FieldType::Time, "1230", "12:30pm"}, {FieldType::Time, "1345", "01:45pm"},
        {FieldType::Time, "2359", "11:59pm"}, {FieldType::Time, "2430", "12:30pm"},
        {FieldType::DateTime, "202403050030", "03/05/2024 12:30am"}, {FieldType::DateTime, "202403051200", "03/05/2024 12:00pm"},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(INPUT_TEXT(QString::fromUtf8(c.stored), c.code), QString::fromUtf8(c.display)) << c.stored;
    // FormatTime takes a QDateTime and follows the same clock, checked at 12:10 and 00:10.
    EXPECT_EQ(FormatTime(QDateTime(QDate(2024, 3, 5), QTime(12, 10))), QStringLiteral("12:10pm"));
    EXPECT_EQ(FormatTime(QDateTime(QDate(2024, 3, 5), QTime(0, 10))), QStringLiteral("12:10am"));
}

TEST(StoredToDisplay, ValuesNotInStoredFormShowAsWritten)
{
    FieldSettings settings;
    // Backticks still become apostrophes in text that is no stored date, and a time-like string in
    // a DateTime field is not reinterpreted.
    EXPECT_EQ(INPUT_TEXT(QStringLiteral("next `spring`"), FieldType::Date), QStringLiteral("next 'spring'"));
    EXPECT_EQ(INPUT_TEXT(QStringLiteral("02:30pm"), FieldType::DateTime), QStringLiteral("02:30pm"));
    EXPECT_EQ(INPUT_TEXT(QStringLiteral("soon"), FieldType::Time), QStringLiteral("soon"));
}

TEST(StoredToDisplay, EveryDateFormatWithAndWithoutDay)
{
    FieldSettings settings;
    // Each date format code is paired with its full form and its form when the day is unknown.
    // INPUT_DATE on a day-00 string and FormatDate with its month-only flag set must both give the
    // second form.
    const struct
    {
        int format;
        const char* full;
        const char* monthOnly;
    } cases[] = {
        {0, "03/05/2024", "03/2024"},  {1, "Mar 05,2024", "Mar 2024"},    {2, "05-Mar-2024", "Mar-2024"},
        {3, "2024-03-05", "2024-03"}, {4, "2024-Mar-05", "2024-Mar"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(INPUT_DATE(QStringLiteral("20240305"), c.format), QLatin1String(c.full));
        EXPECT_EQ(INPUT_DATE(QStringLiteral("20240300"), c.format), QLatin1String(c.monthOnly));
        EXPECT_EQ(FormatDate(QDate(2024, 3, 5), c.format, false), QLatin1String(c.full));
        EXPECT_EQ(FormatDate(QDate(2024, 3, 5), c.format, true), QLatin1String(c.monthOnly));
        // Setting the global option inside the loop checks that INPUT_TEXT for a Date follows it;
        // the guard restores the option afterwards.
        modOPTIONS::optionDATEFMT = c.format;
        EXPECT_EQ(INPUT_TEXT(QStringLiteral("20240305"), FieldType::Date), QLatin1String(c.full));
    }
    // Format codes outside 0 to 4 give an empty string rather than falling back to a default
    // format.
    EXPECT_EQ(INPUT_DATE(QStringLiteral("20240305"), 7), QString());
    EXPECT_EQ(INPUT_DATE(QStringLiteral("20240305"), -1), QString());
}

// A date given a fixed format (as a printout gives it) is read as whole as
// the date field reads it: what is no stored date, or no day of the
// calendar, prints as stored in every format.
TEST(StoredToDisplay, AFixedDateFormatShowsWhatIsNoStoredDateAsStored)
{
    FieldSettings settings;
    const struct
    {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"31.12.1960", "31.12.1960"},   {"12-31-2010", "12-31-2010"}, {"spring 2010", "spring 2010"},
        {"20241399", "20241399"},       {"20240230", "20240230"},     {"2024030", "2024030"},
        {"202403051345", "202403051345"}, {" it`s soon ", "it's soon"}, {"", ""},
    };
    // For each of the five formats, INPUT_DATE must first show non-dates as stored, then match
    // INPUT_TEXT once the global option is set to the same format, so the two paths agree case by
    // case, the empty row included.
    for (int format = 0; format <= 4; ++format) {
        for (const auto& c : cases)
            EXPECT_EQ(INPUT_DATE(QString::fromUtf8(c.stored), format), QString::fromUtf8(c.shown))
                << c.stored << " in format " << format;
        modOPTIONS::optionDATEFMT = format;
        for (const auto& c : cases)
            EXPECT_EQ(INPUT_DATE(QString::fromUtf8(c.stored), format), INPUT_TEXT(QString::fromUtf8(c.stored), FieldType::Date))
                << c.stored << " in format " << format;
    }
}

TEST(StoredToDisplay, CurrencySignAndLocaleSeparators)
{
    // Dot for thousands and comma for decimals, the reverse of the defaults, so the expected
    // results can only come from the separators the converter reads.
    FieldSettings settings(QStringLiteral("."), QStringLiteral(","));
    // Option values 1 to 4 index this array at option - 1, and the sign is expected after the
    // minus sign.
    const char* signs[] = {"$", "€", "£", "¥"};
    for (int option = 1; option <= 4; ++option) {
        modOPTIONS::optionCURRENCY = option;
        EXPECT_EQ(INPUT_TEXT(QStringLiteral("-1234.5"), FieldType::Currency),
                  QStringLiteral("-") + QString::fromUtf8(signs[option - 1]) + QStringLiteral("1.234,50"));
    }
    EXPECT_EQ(INPUT_TEXT(QStringLiteral("1234.5"), FieldType::Decimal), QStringLiteral("1.234,50"));
}

TEST(StoredToDisplay, YearsAndBooleans)
{
    // Pairs of input and expected year: 0 to 49 move into the 2000s, 50 to 99 into the 1900s, 100
    // and 2024 stay as given, and -1 gives 1999.
    const int years[][2] = {{0, 2000}, {49, 2049}, {50, 1950}, {99, 1999}, {100, 100}, {-1, 1999}, {2024, 2024}};
    for (const auto& y : years)
        EXPECT_EQ(FIX_YEAR(y[0]), y[1]) << y[0];
    EXPECT_EQ(TRUE_FALSE(true), QStringLiteral("TRUE"));
    EXPECT_EQ(TRUE_FALSE(false), QStringLiteral("FALSE"));
}

TEST(StoredToDisplay, NoteDecodesBase64ToItsRtf)
{
    // Encoding this text as Base64 and decoding it must give back the same RTF; a null input
    // decodes to empty.
    const QString rtf = QStringLiteral("{\\rtf1 caf\\'e9}");
    EXPECT_EQ(INPUT_NOTE(QString::fromLatin1(rtf.toLatin1().toBase64())), rtf);
    EXPECT_EQ(INPUT_NOTE(QString()), QString());
}

// A long note is decoded a piece at a time: wherever characters that are
// no digits of Base64 fall (line breaks, padding, other bytes), it reads as
// the whole text would, and a stop leaves the rest undecoded.
TEST(StoredToDisplay, ALongNoteDecodesInPiecesAsWhole)
{
    // About 60,000 repeats of a UTF-8 fragment make a note long enough to be decoded in pieces.
    const QByteArray rtf = QByteArray("{\\rtf1 caf\xc3\xa9 ").repeated(60'000) + '}';
    const QByteArray base64 = rtf.toBase64();
    QByteArray broken = base64;
    // Every 7001 bytes from offset 1000, either a line break or padding plus non-ASCII bytes is
    // inserted, alternating with the offset's parity. The stray characters therefore fall at
    // shifting positions within Base64 groups.
    for (qsizetype at = 1000; at < broken.size(); at += 7001)
        broken.insert(at, at % 2 ? "\r\n" : "=\xc3\xa9");
    struct Case
    {
        const char* what;
        QByteArray stored;
    };
    const Case cases[] = {{"digits only", base64}, {"with other characters", broken}};
    // A false flag lets decoding run to the end. Both the byte-array overload with a flag and the
    // QString overload must equal QByteArray::fromBase64 of the same input, which skips characters
    // outside the Base64 alphabet.
    const std::atomic<bool> go{false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString whole = QString::fromUtf8(QByteArray::fromBase64(c.stored));
        ASSERT_EQ(INPUT_NOTE(c.stored, &go), whole);
        EXPECT_EQ(INPUT_NOTE(QString::fromLatin1(c.stored)), whole);
    }
    // A flag already set means stop at once: nothing is decoded and an empty string comes back.
    const std::atomic<bool> stopped{true};
    EXPECT_EQ(INPUT_NOTE(base64, &stopped), QString());
}
