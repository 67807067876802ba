#include "security/core/password_strength.h"

#include <gtest/gtest.h>

namespace {

struct Scored
{
    const char* password;   // UTF-8
    int score;
    const char* why;
};

// Each score is worked out by hand from the rules, not taken from a run.
const Scored kScores[] = {
    {"", -1, "empty text"},
    {"abc", 2, "start 12, letters only -3, two small pairs -4, run ABC -3"},
    {"Hello", 17, "capitals and small bonus, letters only, l twice, three small pairs"},
    {"Notebook", 20, "length bonus with two classes, o three times costs 14"},
    {"a", 3, "one small letter: letters only"},
    {"A", 3, "one capital: letters only"},
    {"5", 3, "one digit: digits only"},
    {"!", 10, "one symbol, first character so not inner"},
    {"a1b", 20, "inner digit earns the inner bonus"},
    {"ab1", 16, "last digit earns its own points but no inner bonus"},
    {"a!b", 22, "inner symbol earns the inner bonus"},
    {"ab!", 18, "last symbol earns its own points but no inner bonus"},
    {"ab", 4, "two small letters"},
    {"a b", 14, "a space is in no class: not letters only, and it breaks the pair"},
    {"Aa", 8, "a capital and the same small letter: a repeat, not a pair"},
    {"aBc", 12, "a run in mixed case counts"},
    {"cba", 2, "the reverse of a run counts like the run"},
    {"xyz", 5, "XYZ is not a tested run"},
    {"678", 4, "inner digit +2, digits only -3, two digit pairs -4, run 678 -3"},
    {"789", 7, "789 is not a tested run"},
    {"987", 7, "nor is its reverse"},
    {"abc!cba", 21, "a run and its reverse together count once"},
    {"abcabc", 0, "the run ABC counts once; the total -1 is shown as 0"},
    {"aaaa", 0, "repeats far outweigh the length"},
    {" a", 10, "the text is not trimmed"},
    {"-", 4, "a hyphen is in no class"},
    {"+_", 8, "plus sign and underscore are in no class"},
    {"\xc3\xa9", 4, "an accented letter is in no class"},
    {"\xc3\xa9\xc3\x89", 6, "accented capital and small letter are a repeat"},
    {"\xf0\x9f\x94\x91", 4, "a sign outside the basic plane is one character"},
    {"K7#mQ2!xP9@w", 100, "136 points are limited to 100"},
};

} // namespace

TEST(PasswordStrength, ScoresEveryCaseExactly)
{
    for (const Scored& c : kScores)
        EXPECT_EQ(modCRYPTO::Password_Strength(QString::fromUtf8(c.password)), c.score)
            << '"' << c.password << "\": " << c.why;
}

// Three different letters in a row score 5 (start 12, letters only -3, two
// pairs -4), three digits 7 (their middle one is inner, +2); a tested run
// takes 3 more, whichever its direction and letter case. XYZ and 789 are
// past the tested runs.
TEST(PasswordStrength, EveryTestedRunCostsThreeInEitherDirectionAndAnyCase)
{
    const auto expectRuns = [](const QString& alphabet, int tested, int without_run) {
        for (int start = 0; start + 3 <= alphabet.size(); ++start) {
            const QString run = alphabet.mid(start, 3);
            const int expected = start < tested ? without_run - 3 : without_run;
            for (const QString& text : {run, modCRYPTO::Reverse(run), run.toLower()})
                EXPECT_EQ(modCRYPTO::Password_Strength(text), expected) << text.toStdString();
        }
    };
    expectRuns(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 23, 5);
    expectRuns(QStringLiteral("0123456789"), 7, 7);
}

// A whole pasted text is scored at once and exactly: one character repeated
// 10,240 times costs far more than 32 bits hold, and 10,240 different
// characters of no class cost nothing.
TEST(PasswordStrength, TenKilobyteTextsScoreAtTheLimits)
{
    constexpr int kLength = 10240;
    QString distinct;
    for (int i = 0; i < kLength; ++i)
        distinct += QChar(char16_t(0x4E00 + i));
    const struct
    {
        QString text;
        int score;
        const char* why;
    } cases[] = {
        {QString(kLength, u'a'), 0, "one letter: the repeats outweigh every point"},
        {QStringLiteral("Ab1!").repeated(kLength / 4), 0, "four characters repeated"},
        {distinct, 100, "no repeat, no pair, no run: the length alone"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modCRYPTO::Password_Strength(c.text), c.score) << c.why;
}
