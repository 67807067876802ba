#include "security/core/password_generator.h"
#include "security/core/password_strength.h"

#include <QHash>
#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using modCRYPTO::Class_Counts;
using modCRYPTO::Generator_Options;
using modCRYPTO::Password_Generator;

namespace {

constexpr quint32 kSeed = 20261212;
constexpr int kDraws = 100000;

const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kDigits = QStringLiteral("0123456789");
const QString kSpecial = QStringLiteral("!#$%+");

Generator_Options Options(const char* boxes, int length)
{
    // One letter per box: U upper, L lower, D digits, S special, ' ' space,
    // '-' minus, '_' underline.
    const QString chosen = QString::fromLatin1(boxes);
    Generator_Options options;
    options.upper = chosen.contains(u'U');
    options.lower = chosen.contains(u'L');
    options.digits = chosen.contains(u'D');
    options.special = chosen.contains(u'S');
    options.space = chosen.contains(u' ');
    options.minus = chosen.contains(u'-');
    options.underline = chosen.contains(u'_');
    options.length = length;
    return options;
}

int CountOf(const QString& text, const QString& set)
{
    int count = 0;
    for (const QChar c : text)
        count += set.contains(c);
    return count;
}

// Chi-square of observed counts against equal expectations.
double ChiSquare(const std::vector<int>& observed)
{
    double total = 0;
    for (const int o : observed)
        total += o;
    const double expected = total / double(observed.size());
    double sum = 0;
    for (const int o : observed)
        sum += (o - expected) * (o - expected) / expected;
    return sum;
}

// The chi-square value that a uniform source exceeds once in a thousand
// (Wilson and Hilferty's approximation, a little generous for few degrees).
double ChiSquareBound(int degrees)
{
    const double z = 3.0902;
    const double a = 2.0 / (9.0 * degrees);
    return degrees * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

} // namespace

// Every result has the chosen length, at least one character of each chosen
// class, each chosen single character exactly once, no character of a class
// not chosen, and never a space at either end.
TEST(PasswordGenerator, ResultsKeepLengthClassesAndSingleCharacters)
{
    const struct
    {
        const char* boxes;
        int length;
    } cases[] = {
        {"ULD_", 16}, {"ULD_", 8},  {"ULD_", 24},  {"D", 8},      {"D", 24},     {"U", 8},
        {"L", 13},    {"S", 8},     {"US", 9},     {"LDS-", 11},  {"ULDS", 8},   {"ULDS", 24},
        {"ULDS -_", 8}, {"ULDS -_", 24}, {"L -_", 8}, {"D ", 8},   {"S_-", 10},
    };
    QRandomGenerator source(kSeed);
    Password_Generator generator(source);
    for (const auto& c : cases) {
        const Generator_Options options = Options(c.boxes, c.length);
        const QString label = QStringLiteral("[%1] %2").arg(QString::fromLatin1(c.boxes)).arg(c.length);
        for (int draw = 0; draw < 200; ++draw) {
            const std::optional<QString> password = generator.Generate(options);
            ASSERT_TRUE(password) << label.toStdString();
            const QString& p = *password;
            ASSERT_EQ(p.size(), c.length) << label.toStdString();
            const std::pair<bool, const QString*> classes[] = {
                {options.upper, &kUpper}, {options.lower, &kLower}, {options.digits, &kDigits}, {options.special, &kSpecial}};
            int class_characters = 0;
            for (const auto& [chosen, set] : classes) {
                const int count = CountOf(p, *set);
                EXPECT_EQ(count > 0, chosen) << label.toStdString() << " " << p.toStdString();
                class_characters += count;
            }
            EXPECT_EQ(p.count(u' '), int(options.space)) << p.toStdString();
            EXPECT_EQ(p.count(u'-'), int(options.minus)) << p.toStdString();
            EXPECT_EQ(p.count(u'_'), int(options.underline)) << p.toStdString();
            EXPECT_EQ(class_characters + p.count(u' ') + p.count(u'-') + p.count(u'_'), c.length) << p.toStdString();
            EXPECT_NE(p.front(), u' ') << p.toStdString();
            EXPECT_NE(p.back(), u' ') << p.toStdString();
        }
    }
}

TEST(PasswordGenerator, OptionsThatAllowNoPasswordGiveNone)
{
    const struct
    {
        const char* boxes;
        int length;
        const char* why;
    } cases[] = {
        {"", 16, "no box at all"},
        {" -_", 16, "single characters only"},
        {"ULDS -_", 6, "three single characters leave three places for four classes"},
        {"L ", 2, "a space needs a place away from both ends"},
    };
    QRandomGenerator source(kSeed);
    Password_Generator generator(source);
    for (const auto& c : cases)
        EXPECT_FALSE(generator.Generate(Options(c.boxes, c.length))) << c.why;
}

// The counts are drawn until they fit: every split of the class characters
// among the chosen classes must come out equally often, each class one or more.
TEST(PasswordGenerator, EverySplitOfTheLengthAmongTheClassesIsEquallyLikely)
{
    const struct
    {
        const char* boxes;
        int length;
        int splits;   // ways to write the class characters as that many positive parts
    } cases[] = {
        {"UL", 8, 7},
        {"ULD_", 16, 91},
        {"ULDS -_", 8, 4},
    };
    QRandomGenerator source(kSeed);
    Password_Generator generator(source);
    for (const auto& c : cases) {
        const Generator_Options options = Options(c.boxes, c.length);
        std::map<Class_Counts, int> seen;
        for (int draw = 0; draw < kDraws; ++draw) {
            const std::optional<Class_Counts> counts = generator.Draw_Counts(options);
            ASSERT_TRUE(counts);
            ++seen[*counts];
        }
        ASSERT_EQ(int(seen.size()), c.splits) << c.boxes;
        std::vector<int> observed;
        for (const auto& [counts, times] : seen)
            observed.push_back(times);
        EXPECT_LT(ChiSquare(observed), ChiSquareBound(c.splits - 1)) << c.boxes;
    }
}

// 100,000 candidates with every class and single character: each class's
// characters come out equally often, and the space equally often in every
// place but the two ends.
TEST(PasswordGenerator, CharactersAndSpacePlacesAreUniformOverManyDraws)
{
    QRandomGenerator source(kSeed);
    Password_Generator generator(source);
    const Generator_Options options = Options("ULDS -_", 16);
    const Class_Counts counts = {4, 4, 3, 2};

    QHash<QChar, int> characters;
    std::vector<int> space_place(14);
    for (int draw = 0; draw < kDraws; ++draw) {
        const QString candidate = generator.Candidate(options, counts);
        ASSERT_EQ(candidate.size(), 16);
        for (const QChar c : candidate)
            ++characters[c];
        const qsizetype space = candidate.indexOf(u' ');
        ASSERT_GT(space, 0);
        ASSERT_LT(space, 15);
        ++space_place[std::size_t(space - 1)];
    }

    for (const QString* set : {&kUpper, &kLower, &kDigits, &kSpecial}) {
        std::vector<int> observed;
        for (const QChar c : *set) {
            EXPECT_GT(characters.value(c), 0) << QString(c).toStdString();
            observed.push_back(characters.value(c));
        }
        EXPECT_LT(ChiSquare(observed), ChiSquareBound(int(set->size()) - 1)) << set->toStdString();
    }
    EXPECT_LT(ChiSquare(space_place), ChiSquareBound(13));
}

// Without a space every order is equally likely, so the single characters,
// which are laid down first, end up in every place equally often.
TEST(PasswordGenerator, ShuffleLeavesNoPlaceFavoured)
{
    QRandomGenerator source(kSeed);
    Password_Generator generator(source);
    const Generator_Options options = Options("ULD-_", 16);
    const Class_Counts counts = {5, 5, 4, 0};
    std::vector<int> minus_place(16), underline_place(16);
    for (int draw = 0; draw < kDraws; ++draw) {
        const QString candidate = generator.Candidate(options, counts);
        ++minus_place[std::size_t(candidate.indexOf(u'-'))];
        ++underline_place[std::size_t(candidate.indexOf(u'_'))];
    }
    EXPECT_LT(ChiSquare(minus_place), ChiSquareBound(15));
    EXPECT_LT(ChiSquare(underline_place), ChiSquareBound(15));
}

// The same over 100,000 whole passwords as Generate gives them with the
// options a new dialog opens with.
TEST(PasswordGenerator, GeneratedPasswordsAreUniformWithinEachClass)
{
    QRandomGenerator source(kSeed);
    Password_Generator generator(source);
    const Generator_Options options = Options("ULD_", 16);
    QHash<QChar, int> characters;
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::optional<QString> password = generator.Generate(options);
        ASSERT_TRUE(password);
        for (const QString* set : {&kUpper, &kLower, &kDigits})
            ASSERT_GT(CountOf(*password, *set), 0) << password->toStdString();
        for (const QChar c : *password)
            ++characters[c];
    }
    for (const QString* set : {&kUpper, &kLower, &kDigits}) {
        std::vector<int> observed;
        for (const QChar c : *set)
            observed.push_back(characters.value(c));
        EXPECT_LT(ChiSquare(observed), ChiSquareBound(int(set->size()) - 1)) << set->toStdString();
    }
}

// The result is the strongest candidate of the press, and a first candidate
// above 95 ends the search at once. Replaying a seed gives the first
// candidate that the press itself drew.
TEST(PasswordGenerator, KeepsTheStrongestCandidateAndStopsAboveNinetyFive)
{
    int stopped_at_first = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        const Generator_Options options = Options(seed % 2 ? "ULD_" : "L", 8 + int(seed % 17));
        QRandomGenerator replay(seed);
        Password_Generator first_draw(replay);
        const std::optional<Class_Counts> counts = first_draw.Draw_Counts(options);
        ASSERT_TRUE(counts);
        const QString first = first_draw.Candidate(options, *counts);

        QRandomGenerator source(seed);
        const std::optional<QString> result = Password_Generator(source).Generate(options);
        ASSERT_TRUE(result);
        EXPECT_GE(modCRYPTO::Password_Strength(*result), modCRYPTO::Password_Strength(first)) << seed;
        if (modCRYPTO::Password_Strength(first) > 95) {
            EXPECT_EQ(*result, first) << seed;
            ++stopped_at_first;
        }
    }
    // Both ways were taken: strong first candidates and weaker searches.
    EXPECT_GT(stopped_at_first, 0);
    EXPECT_LT(stopped_at_first, 300);
}
