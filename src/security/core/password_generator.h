#pragma once

#include <QRandomGenerator>
#include <QString>
#include <array>
#include <optional>

namespace modCRYPTO {

// The choices of the generator's option boxes and its length popup.
struct Generator_Options
{
    bool upper = true;
    bool lower = true;
    bool digits = true;
    bool special = false;
    bool space = false;
    bool minus = false;
    bool underline = true;
    int length = 16;
};

// The four character classes, in the order their counts are drawn.
inline constexpr int kGeneratorClasses = 4;
inline const std::array<QString, kGeneratorClasses> kGeneratorClassCharacters = {
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
    QStringLiteral("0123456789"),
    QStringLiteral("!#$%+"),
};

// How many characters of each class a password gets; 0 for a class not chosen.
using Class_Counts = std::array<int, kGeneratorClasses>;

// Builds random passwords from the chosen classes and single characters.
// Every draw is uniform over its range without modulo bias, and every
// ordering of a candidate's characters is equally likely.
class Password_Generator
{
public:
    // The operating system's random source unless a test hands in a seeded one.
    explicit Password_Generator(QRandomGenerator& source = *QRandomGenerator::system());

    // The class counts of one Generate press: each chosen class 1 or more,
    // summing to the length less the chosen single characters. None when no
    // class is chosen, or when the length leaves no room for one character
    // of each chosen class or for a space away from both ends.
    std::optional<Class_Counts> Draw_Counts(const Generator_Options& options);

    // One candidate: each chosen single character once and the counted
    // characters of each class, in random order, never starting or ending
    // with the space.
    QString Candidate(const Generator_Options& options, const Class_Counts& counts);

    // The strongest of up to 100 candidates (the earliest among equals; the
    // search stops at the first above 95), or none when the options allow no
    // password.
    std::optional<QString> Generate(const Generator_Options& options);

private:
    // A whole number from 0 to n - 1, every one equally likely.
    int Below(int n);

    QRandomGenerator& m_source;
};

} // namespace modCRYPTO
