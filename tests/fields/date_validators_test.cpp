/*
 * Checks the Module1 validators for dates, times, durations and date-times. Each takes the typed
 * QString by reference and returns whether it reads. On success it rewrites the text into its
 * display form; a rejection leaves the text as typed. Most tests run a table through expectAll.
 * The round-trip tests take the display form of stored values from INPUT_DATE or INPUT_TEXT and
 * require it to validate to itself. Tests that read dates make a FieldSettings first.
 */
#include "fields/field_settings.h"

#include "fields/date_validators.h"
#include "fields/field_types.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace {

struct Typed
{
    const char* typed;
    // The expected display text after an accepted read.
    const char* result;    // nullptr: rejected, the text left as typed
};

// For an accepted case the rewritten text must match `result`. For a rejected one the validator
// must return false and leave the text exactly as typed.
template <typename Validate>
void expectAll(std::initializer_list<Typed> cases, Validate validate)
{
    for (const Typed& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        const bool valid = validate(text);
        if (c.result) {
            EXPECT_TRUE(valid) << c.typed;
            EXPECT_EQ(text, QString::fromUtf8(c.result)) << c.typed;
        } else {
            EXPECT_FALSE(valid) << c.typed << " became " << text.toStdString();
            EXPECT_EQ(text, QString::fromUtf8(c.typed));
        }
    }
}

} // namespace

// Runs of separators become one slash, and leading or trailing ones are dropped, so "///" becomes
// empty. With `all` false a space or ':' is kept, while ',', '-', '.', '\', ';' and '+' still
// become slashes. A lone a or p after a separator becomes am or pm in its own case ("9.A" to
// "9Am"). A full AM or PM only loses its separator.
TEST(CleanupSlashes, SeparatorsBecomeOneSlash)
{
    const struct
    {
        const char* text;
        bool all;
        const char* result;
    } cases[] = {
        {"Jan 5, 2010", true, "Jan/5/2010"}, {"2.30 p", true, "2/30pm"},   {"2:30 p", false, "2:30 p"},
        {"2.30-p", false, "2/30pm"},         {"1--5..2010//", true, "1/5/2010"}, {"a\\b;c+d", false, "a/b/c/d"},
        {"9 am", true, "9am"},               {"///", true, ""},               {"2:30-P", false, "2:30Pm"},
        {"2:30,PM", false, "2:30PM"},        {"9.A", true, "9Am"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanup_slashes(QString::fromUtf8(c.text), c.all), QString::fromUtf8(c.result)) << c.text;
}

TEST(DateValidator, AcceptsLooselyTypedDates)
{
    FieldSettings settings;
    // Format 0 shows MM/DD/YYYY. A two-digit year takes a century ("10" to 2010, "75" to 1975). A
    // two-part date is month and year, so "1/5" is January 2005. A zero day drops the day and
    // leaves MM/YYYY.
    expectAll({{"1/5/2010", "01/05/2010"},      {"1-5-2010", "01/05/2010"},      {"1.5.2010", "01/05/2010"},
               {"01 05 2010", "01/05/2010"},    {"1/5/10", "01/05/2010"},        {"2010-01-05", "01/05/2010"},
               {"2010.1.5", "01/05/2010"},      {"Jan 5, 2010", "01/05/2010"},   {"January 5 2010", "01/05/2010"},
               {"JAN-05-2010", "01/05/2010"},   {"5 Jan 2010", "01/05/2010"},    {"5 January 2010", "01/05/2010"},
               {"2010 Jan 5", "01/05/2010"},    {"5 Sept 2010", "09/05/2010"},   {"  2/29/2024  ", "02/29/2024"},
               {"January 2010", "01/2010"},     {"Jan-2010", "01/2010"},         {"1/2010", "01/2010"},
               {"2010/1", "01/2010"},           {"1/0/2010", "01/2010"},         {"1/00/2010", "01/2010"},
               {"3/75", "03/1975"},             {"1/5", "01/2005"},              {"5/Jan", "01/2005"},
               {"March 2010", "03/2010"}},
              [](QString& t) { return IsValidDate(t, 0); });
}

TEST(DateValidator, RejectsWhatIsNoDate)
{
    FieldSettings settings;
    // The rejections include a bare month or number, eight unseparated digits, month 13, 30
    // February, and 29 February in the non-leap year 2023.
    expectAll({{"", nullptr},          {"   ", nullptr},       {"March", nullptr},      {"5", nullptr},
               {"2010", nullptr},      {"20100105", nullptr},  {"13/2010", nullptr},    {"2/30/2024", nullptr},
               {"2/29/2023", nullptr}, {"hello", nullptr},     {"1/5/2010/7", nullptr}, {"99999999999/1/1", nullptr}},
              [](QString& t) { return IsValidDate(t, 0); });
}

TEST(DateValidator, EveryDisplayFormReadsBackAsTheSameDate)
{
    FieldSettings settings;
    // For formats 0 to 4, the display form of a full date, a month-only date ("00" day) and a
    // year-end date must read back unchanged in the same format.
    for (int format = 0; format <= 4; ++format) {
        for (const char* stored : {"20100105", "20100100", "19991231"}) {
            QString shown = INPUT_DATE(QLatin1String(stored), format);
            const QString before = shown;
            ASSERT_TRUE(IsValidDate(shown, format)) << before.toStdString();
            EXPECT_EQ(shown, before);
        }
    }
}

TEST(DateValidator, NegativeFormatUsesTheOption)
{
    FieldSettings settings;
    modOPTIONS::optionDATEFMT = 2;
    QString text = QStringLiteral("1/5/2010");
    // A format of -1 takes modOPTIONS::optionDATEFMT. Format 2 is shown as DD-Mon-YYYY.
    ASSERT_TRUE(IsValidDate(text, -1));
    EXPECT_EQ(text, QStringLiteral("05-Jan-2010"));
}

// A true 12-hour clock: 12am is midnight and 12pm noon; hour 24 is noon
// too, as older versions stored it.
TEST(TimeValidator, ReadsTypedTimes)
{
    // Four digits read as HHMM, and seconds are dropped. An hour past 12 is afternoon even with
    // "am". A suffix must follow a separated time, so "230pm" and "2.30pm" fail.
    expectAll({{"2:30p", "02:30pm"},   {"2:30 PM", "02:30pm"}, {"1430", "02:30pm"},   {"14:30:59", "02:30pm"},
               {"930", "09:30am"},     {"9", "09:00am"},       {"12", "12:00pm"},     {"12pm", "12:00pm"},
               {"12:30pm", "12:30pm"}, {"12:30am", "12:30am"}, {"12a", "12:00am"},    {"0:30", "12:30am"},
               {"0:30 pm", "12:30pm"}, {"24:00", "12:00pm"},   {"14:30am", "02:30pm"}, {"11:59 p", "11:59pm"},
               {"2:30-P", "02:30pm"},  {"2:30,PM", "02:30pm"}, {"2:30-p", "02:30pm"}, {"9.A", "09:00am"},
               {"24:30", "12:30pm"},
               {"", nullptr},          {"pm", nullptr},        {"230pm", nullptr},    {"2.30pm", nullptr},
               {"25:00", nullptr},     {"14:60", nullptr},     {"1:2:3:4", nullptr},  {"24:60", nullptr},
               {"1:30:75", nullptr},   {"noon", nullptr}},
              [](QString& t) { return isValidTime(t); });
}

// Whatever hour 24 means, a typed one must mean what a stored one shows.
TEST(TimeValidator, TypedHour24IsStoredHour24)
{
    FieldSettings settings;
    const struct
    {
        FieldType::Code code;
        const char* typed;
        const char* stored;
    } cases[] = {
        {FieldType::Time, "24:00", "2400"},
        {FieldType::Time, "24:30", "2430"},
        {FieldType::DateTime, "1/5/2010 24:00", "201001052400"},
    };
    for (const auto& c : cases) {
        QString typed = QLatin1String(c.typed);
        ASSERT_TRUE(c.code == FieldType::Time ? isValidTime(typed) : isValidDateTime(typed, 0)) << c.typed;
        // The typed hour 24 must rewrite to exactly what INPUT_TEXT shows for the stored 24xx
        // value.
        EXPECT_EQ(typed, INPUT_TEXT(QLatin1String(c.stored), c.code)) << c.typed;
    }
}

TEST(DurationValidator, MinutesCarryIntoHours)
{
    // A bare number counts minutes (90 is 01:30), and minutes past 59 carry into the hours (1:75
    // is 02:15). The hours can pass 99, as 6000 gives 100:00. Seconds are dropped. Signs, decimals
    // and overlong numbers fail.
    expectAll({{"90", "01:30"},      {"1:30", "01:30"},     {"1:75", "02:15"}, {"0:5", "00:05"}, {"1:30:15", "01:30"},
               {"6000", "100:00"},   {" 45 ", "00:45"},     {"-5", nullptr},   {"1.5", nullptr}, {"", nullptr},
               {"abc", nullptr},     {"9999999999", nullptr}},
              [](QString& t) { return isValidDur(t); });
}

TEST(DateTimeValidator, DateAndTimeOrEitherAlone)
{
    FieldSettings settings;
    // A date or a time alone passes. "2:30pm" reads as a date, month 2 of 2030, not as a time.
    // Blank text is accepted and left as it is.
    expectAll({{"1/5/2010 2:30p", "01/05/2010 02:30pm"},
               {"1/5/2010 12:15pm", "01/05/2010 12:15pm"},
               {"1/5/2010", "01/05/2010"},
               {"14:30", "02:30pm"},
               {"2:30pm", "02/2030"},
               {"Jan 5 2010", "01/05/2010"},
               {"Jan 5 2010 2:30pm", "01/05/2010 02:30pm"},
               {"1/5/2010 2:30 PM", "01/05/2010 02:30pm"},
               {"1/5/2010 2:30 p", "01/05/2010 02:30pm"},
               {"Jan 5 2010 2:30 PM", "01/05/2010 02:30pm"},
               {"1/5/2010 2:30-P", "01/05/2010 02:30pm"},
               {"1/5/2010 2 pm", "01/05/2010 02:00pm"},
               {"   ", "   "}},
              [](QString& t) { return isValidDateTime(t, 0); });
}

TEST(DateTimeValidator, ItsOwnDisplayFormReadsBackInEveryDateFormat)
{
    FieldSettings settings;
    // Like the date round trip, but each optionDATEFMT is set in turn and -1 makes the validator
    // take it. The cases include a time just after midnight and a month-only date.
    for (int format = 0; format <= 4; ++format) {
        modOPTIONS::optionDATEFMT = format;
        for (const char* stored : {"201001051430", "201001050005", "201001001200"}) {
            QString shown = INPUT_TEXT(QLatin1String(stored), FieldType::DateTime);
            const QString before = shown;
            ASSERT_TRUE(isValidDateTime(shown, -1)) << before.toStdString();
            EXPECT_EQ(shown, before);
        }
    }
}

TEST(DateTimeValidator, RejectionsLeaveAMessage)
{
    FieldSettings settings;
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {
        {"x 2:30pm", "Invalid Date Format"},
        {"1/5/2010 25:00", "Invalid Time format"},
        {"noon", "Invalid Time format"},
        {"x y 2:30pm", "Invalid Date Format"},
        {"1/5/2010 PM", "Invalid Time format"},
    };
    for (const auto& c : cases) {
        // Cleared so that the message compared below comes from this call alone. A bad date part
        // leaves "Invalid Date Format", and a bad or lone time part leaves "Invalid Time format".
        ERROR_MESSAGE.clear();
        QString text = QLatin1String(c.typed);
        EXPECT_FALSE(isValidDateTime(text, 0)) << c.typed;
        EXPECT_EQ(text, QLatin1String(c.typed));
        EXPECT_EQ(ERROR_MESSAGE, QLatin1String(c.message)) << c.typed;
    }
}
