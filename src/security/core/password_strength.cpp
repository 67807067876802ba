#include "security/core/password_strength.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <string_view>

namespace modCRYPTO {

namespace {

// Exact comparison: capitals and small letters are separate classes, and a
// character outside all four (a space, an accented letter) is in none.
constexpr std::u32string_view kCapitals = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u32string_view kSmallLetters = U"abcdefghijklmnopqrstuvwxyz";
constexpr std::u32string_view kDigits = U"0123456789";
constexpr std::u32string_view kSymbols = U"!@#$%^&*()";

// The runs start at A to W and at 0 to 6 only: XYZ and 789 are not tested.
constexpr int kLetterRuns = 23;
constexpr int kDigitRuns = 7;

enum class CharClass { None, Capital, Small, Digit, Symbol };

CharClass classOf(char32_t c)
{
    if (kCapitals.find(c) != std::u32string_view::npos)
        return CharClass::Capital;
    if (kSmallLetters.find(c) != std::u32string_view::npos)
        return CharClass::Small;
    if (kDigits.find(c) != std::u32string_view::npos)
        return CharClass::Digit;
    if (kSymbols.find(c) != std::u32string_view::npos)
        return CharClass::Symbol;
    return CharClass::None;
}

struct Counts
{
    int length = 0;
    int capitals = 0;
    int smalls = 0;
    int digits = 0;
    int symbols = 0;
    int inner_digits_and_symbols = 0;
    int capital_pairs = 0;
    int small_pairs = 0;
    int digit_pairs = 0;

    int classes_present() const
    {
        return (capitals > 0) + (smalls > 0) + (digits > 0) + (symbols > 0);
    }
};

Counts countOf(const std::u32string& text)
{
    Counts n;
    n.length = int(text.size());
    CharClass previous = CharClass::None;
    for (int i = 0; i < n.length; ++i) {
        const CharClass c = classOf(text[std::size_t(i)]);
        const bool inner = i > 0 && i < n.length - 1;
        switch (c) {
        case CharClass::Capital:
            ++n.capitals;
            n.capital_pairs += previous == c;
            break;
        case CharClass::Small:
            ++n.smalls;
            n.small_pairs += previous == c;
            break;
        case CharClass::Digit:
            ++n.digits;
            n.digit_pairs += previous == c;
            n.inner_digits_and_symbols += inner;
            break;
        case CharClass::Symbol:
            ++n.symbols;
            n.inner_digits_and_symbols += inner;
            break;
        case CharClass::None:
            break;
        }
        previous = c;
    }
    return n;
}

int bonuses(const Counts& n)
{
    int score = 4 * n.length;
    if (n.capitals > 0 && n.capitals < n.length)
        score += 2 * (n.length - n.capitals);
    if (n.smalls > 0 && n.smalls < n.length)
        score += 2 * (n.length - n.smalls);
    if (n.digits < n.length && n.capitals + n.smalls > 0)
        score += 4 * n.digits;
    score += 6 * n.symbols;
    score += 2 * n.inner_digits_and_symbols;
    if (n.length >= 8)
        score += 2 * (1 + n.classes_present());
    return score;
}

int classDeductions(const Counts& n)
{
    int cost = 2 * (n.capital_pairs + n.small_pairs + n.digit_pairs);
    if (n.capitals + n.smalls == n.length)
        cost += n.length;
    if (n.digits == n.length)
        cost += n.length;
    return cost;
}

// Every occurrence is weighed against the ones after it, so a character
// seen three times costs 12 at its first and 2 at its second occurrence.
// Equal characters are brought together by sorting, so that a pasted text of
// thousands of characters is scored at once rather than in the square of its
// length, and the sum is kept in 64 bits: a long run of one character costs
// far more than 32 bits hold. It stops growing at a ceiling far above any
// bonus, where it can no longer change the score.
qint64 repeatDeduction(std::u32string folded)
{
    constexpr qint64 kCeiling = qint64(1) << 61;
    std::sort(folded.begin(), folded.end());
    qint64 cost = 0;
    // In a group of m equal characters the numbers of later equals run from
    // m - 1 down to 0: the same numbers as those of earlier equals.
    qint64 earlier = 0;
    for (std::size_t at = 0; at < folded.size() && cost < kCeiling; ++at) {
        earlier = at > 0 && folded[at] == folded[at - 1] ? earlier + 1 : 0;
        const qint64 r = 2 * earlier;
        cost += r * (r - 1);
    }
    return std::min(cost, kCeiling);
}

struct Run
{
    QString forward;
    QString backward;
};

QList<Run> runsOf(std::u32string_view alphabet, int count)
{
    QList<Run> runs;
    for (int start = 0; start < count; ++start) {
        const QString run = QString::fromStdU32String(std::u32string(alphabet.substr(std::size_t(start), 3)));
        runs.append({run, Reverse(run)});
    }
    return runs;
}

// 3 points for every tested run whose text or reverse occurs in the password
// in any letter case; a run counts once however often it occurs.
int runDeduction(const QString& password)
{
    // Made once: the score runs on every keystroke and for whole batches.
    static const QList<Run> runs = runsOf(kCapitals, kLetterRuns) + runsOf(kDigits, kDigitRuns);
    int cost = 0;
    for (const Run& run : runs) {
        const bool found = password.contains(run.forward, Qt::CaseInsensitive)
            || password.contains(run.backward, Qt::CaseInsensitive);
        cost += found ? 3 : 0;
    }
    return cost;
}

// Letter case does not count in the repeat test.
std::u32string caseFolded(const std::u32string& text)
{
    std::u32string folded(text.size(), U'\0');
    std::transform(text.begin(), text.end(), folded.begin(),
                   [](char32_t c) { return char32_t(QChar::toCaseFolded(c)); });
    return folded;
}

} // namespace

QString Reverse(const QString& text)
{
    return QString(text.at(2)) + text.at(1) + text.at(0);
}

int Password_Strength(const QString& password)
{
    if (password.isEmpty())
        return -1;
    // A character is a code point, so a sign outside the basic plane is one.
    const std::u32string text = password.toStdU32String();
    const Counts n = countOf(text);
    const qint64 score =
        qint64(bonuses(n)) - classDeductions(n) - repeatDeduction(caseFolded(text)) - runDeduction(password);
    return int(std::clamp<qint64>(score, 0, 100));
}

} // namespace modCRYPTO
