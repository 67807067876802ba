#include "security/core/password_generator.h"

#include "security/core/password_strength.h"

#include <algorithm>
#include <random>

namespace modCRYPTO {

namespace {

constexpr int kCandidates = 100;
// A candidate scoring above this ends the search.
constexpr int kStrongEnough = 95;
// A space takes a place away from both ends, so it needs three places.
constexpr int kShortestWithSpace = 3;
const QChar kSpace(u' ');

std::array<bool, kGeneratorClasses> chosenClasses(const Generator_Options& options)
{
    return {options.upper, options.lower, options.digits, options.special};
}

int singleCharacters(const Generator_Options& options)
{
    return int(options.space) + int(options.minus) + int(options.underline);
}

} // namespace

Password_Generator::Password_Generator(QRandomGenerator& source)
    : m_source(source)
{
}

int Password_Generator::Below(int n)
{
    // QRandomGenerator::bounded() scales one 32-bit draw without rejecting
    // any, which favours some values by up to n in 2^32; the standard
    // distribution rejects the surplus draws, so it is exactly uniform.
    return std::uniform_int_distribution<int>(0, n - 1)(m_source);
}

std::optional<Class_Counts> Password_Generator::Draw_Counts(const Generator_Options& options)
{
    const auto chosen = chosenClasses(options);
    const int classes = int(std::count(chosen.begin(), chosen.end(), true));
    const int class_characters = options.length - singleCharacters(options);
    if (classes == 0 || class_characters < classes || (options.space && options.length < kShortestWithSpace))
        return std::nullopt;

    // Drawing every count from 1 to the total until the counts happen to sum
    // to it makes each split of the total among the chosen classes equally
    // likely, and gives every chosen class at least one character.
    Class_Counts counts{};
    int total = 0;
    do {
        total = 0;
        for (int c = 0; c < kGeneratorClasses; ++c) {
            counts[std::size_t(c)] = chosen[std::size_t(c)] ? 1 + Below(class_characters) : 0;
            total += counts[std::size_t(c)];
        }
    } while (total != class_characters);
    return counts;
}

QString Password_Generator::Candidate(const Generator_Options& options, const Class_Counts& counts)
{
    QString characters;
    if (options.space)
        characters += kSpace;
    if (options.minus)
        characters += u'-';
    if (options.underline)
        characters += u'_';
    for (int c = 0; c < kGeneratorClasses; ++c) {
        const QString& set = kGeneratorClassCharacters[std::size_t(c)];
        for (int i = 0; i < counts[std::size_t(c)]; ++i)
            characters += set.at(Below(int(set.size())));
    }

    // Orders with the space at an end are thrown away whole, which leaves
    // the remaining orders equally likely.
    do
        std::shuffle(characters.begin(), characters.end(), m_source);
    while (characters.front() == kSpace || characters.back() == kSpace);
    return characters;
}

std::optional<QString> Password_Generator::Generate(const Generator_Options& options)
{
    const std::optional<Class_Counts> counts = Draw_Counts(options);
    if (!counts)
        return std::nullopt;
    QString best;
    int best_score = -1;
    for (int candidate = 0; candidate < kCandidates && best_score <= kStrongEnough; ++candidate) {
        const QString text = Candidate(options, *counts);
        const int score = Password_Strength(text);
        // Only a stronger candidate replaces the best: among equals the earliest stays.
        if (score > best_score) {
            best = text;
            best_score = score;
        }
    }
    return best;
}

} // namespace modCRYPTO
