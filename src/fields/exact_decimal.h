#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

namespace NumberText {

// A number to its last decimal digit: digits times a power of ten. An
// amount worked out from stored numbers (a holding's shares times its
// price) is carried so and rounded once, where it shows, never through a
// double, whose nearest value of 110135.025 is 110135.02499...
class Exact_Decimal
{
public:
    Exact_Decimal() = default;   // zero
    // units times ten to the power exponent ("12345, -2" is 123.45).
    Exact_Decimal(qint64 units, int exponent);

    // A stored number as Read_Whole() reads it, to its last digit: the
    // whole text, blanks around it aside, an empty text as 0; nothing for
    // any other text, and for an exponent of more than 18 digits (leading
    // zeros aside), which is far beyond any amount or far below a cent
    // and is refused rather than read as another.
    static std::optional<Exact_Decimal> Read(QStringView stored);

    // Every digit of it, however long either is (Digits_Product).
    friend Exact_Decimal operator*(const Exact_Decimal& a, const Exact_Decimal& b);
    // Bounds of a * b from the two cut to their first kept digits: the
    // product of the cut ones, and that of the cut ones each raised by a
    // unit of their last digit, both with the product's sign; a * b lies
    // between them. Twice a * b when neither has more than kept digits.
    // steps, when given, adds the multiply-adds done (Digits_Product).
    static std::pair<Exact_Decimal, Exact_Decimal> Product_Bounds(const Exact_Decimal& a, const Exact_Decimal& b,
                                                                   qsizetype kept, qint64* steps = nullptr);
    // The sum of the values, in work along the digits they hold and never
    // along the places between them: exact where they lie near each other.
    // Where a gap wider than any carry across it parts them (values down to
    // well below 1e-6 join those that reach into the currency's range),
    // what lies below the gap is taken as one unit of its sign a place under
    // the last digit above it, and under 1e-6 unless that digit is far past
    // the range: every half cent and the range's limit are multiples of
    // 1e-5, so the total rounds to the cent, and falls in or out of range,
    // as the exact sum does.
    static Exact_Decimal Sum(const std::vector<Exact_Decimal>& values);

    // The number in the stored notation, every digit of it written out
    // ("122630285.45499974", "-0.5", "0"), as the amount fields read and
    // round it exactly. One too large for any amount (1e40 and up) or too
    // small to round to anything but 0 (below 1e-40) is written with an
    // exponent ("2e400"), which reads as the same beyond-range or zero
    // amount, so that a stored exponent never writes out as endless zeros.
    QString Text() const;
    // The nearest double, for what only places or compares values.
    double Number() const;
    // The number cut to its first few hundred digits, a nonzero one after
    // them when more follow: it has the same nearest double and shows the
    // same figure (which takes its digits down to the 1e-5 place at most),
    // and its text is short however long the number is.
    Exact_Decimal Shortened() const;

private:
    // The count of digits before the point: digits' size plus exponent.
    qint64 Digits_Before_Point() const;
    // The place of its first digit (0 for units, -1 for tenths).
    qint64 Top_Place() const;
    // Drops leading and trailing zeros; zero has no sign.
    void Normalise();
    // The exact sum of terms that lie near each other: written out from the
    // first place of any to the last, so the work is along those places.
    static Exact_Decimal Near_Sum(const std::vector<const Exact_Decimal*>& terms);

    bool m_negative = false;
    QByteArray m_digits;     // '0'-'9', neither leading nor trailing zeros; empty for zero
    qint64 m_exponent = 0;   // the value is digits times 10^exponent
};

} // namespace NumberText
