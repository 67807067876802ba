/*
 * Tests the validators that check typed text and rewrite it in place to its canonical form, and
 * also the e-mail, link and title-case helpers. expectAll drives most of the tests. For each case
 * it clears the shared ERROR_MESSAGE, runs the validator on a copy of the text, and checks the
 * message together with either the accepted rewrite or the text left as typed. FieldSettings sets
 * the separators for each locale test, and a State_Event_Recorder records the button states that
 * IsValidEmail and IsValidURL switch.
 */
#include "fields/field_settings.h"
#include "support/state_event_recorder.h"

#include "fields/value_validators.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace {

struct Typed_Value
{
    const char* typed;
    // A nullptr result means the validator must refuse the text and leave it as typed.
    const char* result;    // nullptr: rejected
};

// Validate may be any callable taking a QString& and returning bool, so IsValidFloat and the other
// validators are passed by name.
template <typename Validate>
void expectAll(std::initializer_list<Typed_Value> cases, Validate validate, const char* message)
{
    for (const Typed_Value& c : cases) {
        // Clearing the message first keeps a message left by the previous case from counting for
        // this one.
        ERROR_MESSAGE.clear();
        QString text = QString::fromUtf8(c.typed);
        const bool valid = validate(text);
        // The message is checked after accepted cases as well, so every validator here must set
        // its field's message whether or not it accepts.
        EXPECT_EQ(ERROR_MESSAGE, QLatin1String(message)) << c.typed;
        if (c.result) {
            EXPECT_TRUE(valid) << c.typed;
            EXPECT_EQ(text, QString::fromUtf8(c.result)) << c.typed;
        } else {
            EXPECT_FALSE(valid) << c.typed << " became " << text.toStdString();
            EXPECT_EQ(text, QString::fromUtf8(c.typed)) << c.typed;
        }
    }
}

} // namespace

TEST(NumberValidators, PeriodDecimalLocale)
{
    FieldSettings settings;
    // With a period decimal, grouping commas and a leading plus are dropped and outer blanks are
    // trimmed. "12,5" and "1,23,456" are refused because their commas do not close groups of
    // three. Exponents, doubled signs and trailing signs are refused as well.
    expectAll({{"12.5", "12.5"}, {"1,234.50", "1234.50"}, {"+5", "5"}, {" -1,234,567 ", "-1234567"}, {".5", ".5"},
               {"abc", nullptr}, {"1.2.3", nullptr}, {"", nullptr}, {"12,5", nullptr}, {"1,23,456", nullptr},
               {"1e5", nullptr}, {"--5", nullptr}, {"5-", nullptr}},
              IsValidFloat, "Invalid Numeric value");
    // An integer refuses any decimal point, even a trailing one as in "12.".
    expectAll({{"1,234", "1234"}, {"+7", "7"}, {"-42", "-42"}, {"12.5", nullptr}, {"12.", nullptr}, {"7a", nullptr}},
              IsValidInteger, "Invalid INTEGER number");
}

// Where the comma is the decimal separator, "1.234,50" is 1234.50 and a
// lone period that groups nothing is a decimal point, never a lost one.
TEST(NumberValidators, CommaDecimalLocale)
{
    FieldSettings settings(QStringLiteral("."), QStringLiteral(","));
    // Periods that form groups of three are grouping ("1.234.567" becomes 1234567), and the comma
    // becomes a period. "1.2.3" and "1,2,3" fit neither reading.
    expectAll({{"1.234,50", "1234.50"}, {"12,5", "12.5"}, {"12.5", "12.5"}, {"1.234", "1234"}, {"1.234.567", "1234567"},
               {"1.2.3", nullptr}, {"1,2,3", nullptr}},
              IsValidFloat, "Invalid Numeric value");
    expectAll({{"1.234", "1234"}, {"12.5", nullptr}, {"12,5", nullptr}}, IsValidInteger, "Invalid INTEGER number");
}

TEST(NumberValidators, NoBreakSpaceGroupingTypedWithBlanks)
{
    // The grouping character is the narrow no-break space U+202F, yet a plain space typed in its
    // place is accepted, so "1 234,5" becomes 1234.5.
    FieldSettings settings(QString(QChar(0x202F)), QStringLiteral(","));
    expectAll({{"1 234,5", "1234.5"}}, IsValidFloat, "Invalid Numeric value");
}

TEST(NumberValidators, CurrencyTakesTheOptionsSign)
{
    FieldSettings settings;
    // Whatever sign is typed, the options' sign, grouping and two decimals are written: "€12.5"
    // becomes "$12.50" and "¥-3" becomes "-$3.00". A sign on its own, trailing text and a trailing
    // sign are all refused.
    expectAll({{"€12.5", "$12.50"}, {"-$12", "-$12.00"}, {"7", "$7.00"}, {"$1,234.5", "$1,234.50"}, {"¥-3", "-$3.00"},
               {"$12x", nullptr}, {"€", nullptr}, {"12$", nullptr}},
              isValidCurrency, "Invalid Numeric value");
    // With optionCURRENCY set to 3, the same kind of input is written with "£".
    modOPTIONS::optionCURRENCY = 3;
    QString text = QStringLiteral("$5");
    ASSERT_TRUE(isValidCurrency(text));
    EXPECT_EQ(text, QStringLiteral("£5.00"));
}

// An amount the column would give back rounded (or as Inf) is refused with
// the field's message; an integer keeps its digits as typed, any number of them.
TEST(NumberValidators, RefuseWhatTheColumnWouldChange)
{
    FieldSettings settings;
    const std::string many(400, '9');
    const std::string zeros(400, '0');
    const std::string twenty = "12345678901234567890";
    // A decimal keeps at most 15 significant digits. "12345678901234.5" (15 digits) passes, while
    // "123456789012345.6" and "1234567890123456" (16 digits) are refused.
    expectAll({{"123,456,789,012,345", "123456789012345"}, {"12345678901234.5", "12345678901234.5"},
               {"1234567890123456", nullptr}, {"12345678901234567.89", nullptr},
               {"123456789012345.6", nullptr}, {twenty.c_str(), nullptr}, {many.c_str(), nullptr}},
              IsValidFloat, "Invalid Numeric value");
    // Nor is an amount past the currency's range, which shows only as that.
    expectAll({{"$1,234,567,890,123.45", "$1,234,567,890,123.45"}, {"$12345678901234567", nullptr},
               {"-€12345678901234.567", nullptr}, {"$922,337,203,685,477", "$922,337,203,685,477.00"},
               {"$1,000,000,000,000,000", nullptr}, {"-1000000000000000", nullptr}},
              isValidCurrency, "Invalid Numeric value");
    const std::string leadingZeros = "000" + many;
    const std::string power = "1" + zeros;
    // Integers accept any length and keep leading zeros, including 400 nines behind three zeros
    // and a one followed by 400 zeros.
    expectAll({{"012", "012"}, {twenty.c_str(), twenty.c_str()}, {leadingZeros.c_str(), leadingZeros.c_str()},
               {power.c_str(), power.c_str()}},
              IsValidInteger, "Invalid INTEGER number");
}

TEST(PhoneValidator, SevenOrTenDigits)
{
    // Seven digits become 555-1234 and ten become (555) 123-4567. Spaces, dashes and parentheses
    // may separate the digits, but dots and letters may not, and eight or eleven digits are
    // refused.
    expectAll({{"555 1234", "555-1234"}, {"5551234", "555-1234"}, {"5551234567", "(555) 123-4567"},
               {"555-123-4567", "(555) 123-4567"}, {"(555)123 4567", "(555) 123-4567"}, {"55512345", nullptr},
               {"15551234567", nullptr}, {"555.123.4567", nullptr}, {"55.1234", nullptr}, {"555-CALL", nullptr}},
              isValidPhone, "Invalid Phone Number format");
}

TEST(ZipValidator, FiveOrNineDigits)
{
    // Nine digits become 12345-6789 and a trailing dash is dropped. A dash anywhere but after the
    // fifth digit, a dot, a letter or too few digits is refused.
    expectAll({{"12345", "12345"}, {"02134", "02134"}, {"123456789", "12345-6789"}, {"12345-6789", "12345-6789"},
               {"12345-", "12345"}, {"1234-56789", nullptr}, {"12345-67-89", nullptr}, {"12345.6", nullptr},
               {"1234", nullptr}, {"1234a", nullptr}},
              IsValidZipcode, "Invalid Zipcode format.");
}

TEST(EmailValidator, RulesOfTheAddress)
{
    // A local part of 65 characters and a domain label of 64 are each one past the limit this test
    // accepts.
    const QString label64(64, QLatin1Char('a'));
    const QString local65(65, QLatin1Char('a'));
    const struct
    {
        QString address;
        bool valid;
    } cases[] = {
        {QStringLiteral("ann@example.com"), true},
        {QStringLiteral("Ann.Lee+notes@Mail.Example.COM"), true},
        {QStringLiteral("a\\b@x.com"), true},
        {QStringLiteral("\"ann lee\"@x.com"), true},
        {QStringLiteral("\"a@b\"@x.com"), true},
        {QStringLiteral("jörg@x.com"), true},
        {QStringLiteral("ann@xn--bcher-kva.com"), true},
        {QStringLiteral("ann@192.168.0.1"), true},
        {QStringLiteral("a@bc"), false},
        {QStringLiteral("a@b.c"), false},
        {local65 + QStringLiteral("@x.com"), false},
        {QStringLiteral("ann@") + label64 + QStringLiteral(".com"), false},
        {QStringLiteral("ann@example"), false},
        {QStringLiteral(".ann@x.com"), false},
        {QStringLiteral("ann.@x.com"), false},
        {QStringLiteral("an..n@x.com"), false},
        {QStringLiteral("ann@x..com"), false},
        {QStringLiteral("ann@-x.com"), false},
        {QStringLiteral("ann@x-.com"), false},
        {QStringLiteral("ann@bücher.com"), false},
        {QStringLiteral("\"ann@x.com"), false},
        {QStringLiteral("a@b@x.com"), false},
        {QStringLiteral("ann lee@x.com"), false},
        {QStringLiteral("ann@x.168.0.1"), false},
        {QStringLiteral("annexample.com"), false},
    };
    // Quoted local parts, backslashes and non-ASCII local parts pass, as do punycode domains and
    // numeric IP addresses. A raw non-ASCII domain, leading, trailing or doubled dots, hyphens at
    // the edge of a label and a one-letter top label are refused.
    for (const auto& c : cases)
        EXPECT_EQ(Is_Email_Address(c.address), c.valid) << c.address.toStdString();
}

TEST(EmailValidator, SwitchesTheSendButtonByTheLastAddress)
{
    State_Event_Recorder window;
    EXPECT_TRUE(IsValidEmail(QStringLiteral("ann@example.com")));
    // buttons[0] follows the result of the last call, on for a valid address and off for an
    // invalid one, and the message is set on refusal.
    EXPECT_TRUE(window.buttons[0]);
    ERROR_MESSAGE.clear();
    EXPECT_FALSE(IsValidEmail(QStringLiteral("ann@")));
    EXPECT_FALSE(window.buttons[0]);
    EXPECT_EQ(ERROR_MESSAGE, QStringLiteral("Invalid Email Address"));
}

TEST(LinkValidator, FindsALinkAnywhereInTheText)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        {"http://example.com", true}, {"see https://x.org/a?b=1 today", true}, {"ftp://files.x.org", true},
        {"WWW.Example.com", true},    {"www.", false},                          {"example.com", false},
        {"mailto:ann@x.com", false},  {"http:/x.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Contains_Web_Link(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(LinkValidator, EmptyLinkTouchesNothing)
{
    State_Event_Recorder window;
    window.buttons[1] = false;
    ERROR_MESSAGE = QStringLiteral("before");
    // Blank text is accepted without switching buttons[1] and without changing the message left
    // from before.
    EXPECT_TRUE(IsValidURL(QStringLiteral("  ")));
    EXPECT_FALSE(window.buttons[1]);
    EXPECT_EQ(ERROR_MESSAGE, QStringLiteral("before"));

    // A link anywhere in the text turns buttons[1] on, and text without one turns it off and sets
    // "Invalid WEB link".
    EXPECT_TRUE(IsValidURL(QStringLiteral("go to www.x.com.")));
    EXPECT_TRUE(window.buttons[1]);
    EXPECT_FALSE(IsValidURL(QStringLiteral("no link")));
    EXPECT_FALSE(window.buttons[1]);
    EXPECT_EQ(ERROR_MESSAGE, QStringLiteral("Invalid WEB link"));
}

TEST(TitleCase, WordsAndMarks)
{
    // The second argument turns on the Mc/Mac rule. The cases show it also raises a short word
    // like "mack" to "MacK", but leaves "mc" alone unchanged, and without the rule "mcdonald"
    // becomes just "Mcdonald".
    const struct
    {
        const char* text;
        bool mcMac;
        const char* result;
    } cases[] = {
        {"o'brien", false, "O'Brien"}, {"smith-jones", false, "Smith-Jones"}, {"j.r.", false, "J.R."},
        {"don't", false, "Don't"},     {"SMITH", false, "SMITH"},             {"mary (jo) ann", false, "Mary (Jo) Ann"},
        {"mcdonald", true, "McDonald"}, {"macdonald", true, "MacDonald"},     {"mack", true, "MacK"},
        {"mcintosh-smith", true, "McIntosh-Smith"}, {"mcdonald", false, "Mcdonald"}, {"mc", true, "Mc"},
        // Only raised, never lowered: capitals typed by the user stay.
        {"IBM corp", false, "IBM Corp"}, {"O'Brien", false, "O'Brien"}, {"eBay  inc.", false, "EBay  Inc."},
        {"DeVito", true, "DeVito"},
        // After an apostrophe (or its stored backquote) a letter is raised
        // only behind a lone letter of its word, or where it opens the word.
        {"st. luke's clinic", false, "St. Luke's Clinic"}, {"mary's bakery", false, "Mary's Bakery"},
        {"d'angelo", false, "D'Angelo"}, {"l'ecole", false, "L'Ecole"}, {"o`brien", false, "O`Brien"},
        {"mary`s", false, "Mary`s"}, {"smith-o'brien", false, "Smith-O'Brien"}, {"o'neil's pub", false, "O'Neil's Pub"},
        {"rock'n'roll", false, "Rock'n'roll"}, {"the 'good' shop", false, "The 'Good' Shop"}, {"80's", false, "80's"},
        {"mcdonald's", true, "McDonald's"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(myTITLECASE(QLatin1String(c.text), c.mcMac), QLatin1String(c.result)) << c.text;
}
