#include "fields/exact_decimal.h"

#include "fields/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

namespace NumberText {

namespace {

// Past this many digits before or after the point a number is written with
// an exponent: far beyond the currency's range either way.
constexpr qint64 kWrittenOutDigits = 40;
// An exponent beyond this stands for the same overflow or underflow as any
// larger one, and keeps the sums of exponents far from overflowing.
constexpr qint64 kLargestExponent = 1'000'000'000;
// 18 digits always fit 64 bits, a rounding up included.
constexpr qsizetype kWholeDigits = 18;
// The significant digits a stored number is read to. Only an import brings
// more (up to the size of a value); past these a nonzero digit stands as a
// 1 just below them, so that a long multiplication stays short while no
// product in the currency's range moves by so much as 1e-80 of a cent, and
// a value just past a half cent stays past it.
constexpr qsizetype kSignificantDigits = 100;

qint64 exponentOf(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.sliced(1);
    qint64 exponent = 0;
    for (QChar c : text)
        exponent = std::min(kLargestExponent, exponent * 10 + (c.unicode() - '0'));
    return negative ? -exponent : exponent;
}

qint64 wholeOf(QByteArrayView digits)
{
    qint64 whole = 0;
    for (char c : digits)
        whole = whole * 10 + (c - '0');
    return whole;
}

} // namespace

Exact_Decimal::Exact_Decimal(qint64 units, int exponent)
    : m_negative(units < 0)
    , m_exponent(exponent)
{
    // The magnitude of the smallest qint64 has no qint64 of its own.
    m_digits = QByteArray::number(units < 0 ? quint64(0) - quint64(units) : quint64(units));
    Normalise();
}

std::optional<Exact_Decimal> Exact_Decimal::Read(QStringView stored)
{
    const QStringView text = stored.trimmed();
    if (text.isEmpty())
        return Exact_Decimal();
    if (!Is_Whole_Number_Text(text))
        return std::nullopt;
    Exact_Decimal number;
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+')
        number.m_negative = text[i++] == u'-';
    bool fraction = false;
    qsizetype significant = 0;
    bool beyond = false;   // a nonzero digit past the significant ones
    for (; i < text.size() && text[i] != u'e' && text[i] != u'E'; ++i) {
        const char digit = char(text[i].unicode());
        if (digit == '.') {
            fraction = true;
        } else if (significant == kSignificantDigits) {
            beyond = beyond || digit != '0';
            if (!fraction)
                ++number.m_exponent;
        } else {
            if (significant > 0 || digit != '0')
                ++significant;
            number.m_digits += digit;
            if (fraction)
                --number.m_exponent;
        }
    }
    if (beyond) {
        number.m_digits += '1';
        --number.m_exponent;
    }
    if (i < text.size())
        number.m_exponent += exponentOf(text.sliced(i + 1));
    number.Normalise();
    return number;
}

Exact_Decimal operator*(const Exact_Decimal& a, const Exact_Decimal& b)
{
    if (a.m_digits.isEmpty() || b.m_digits.isEmpty())
        return Exact_Decimal();
    // Each column of the long multiplication summed whole, carried once:
    // a column holds at most 81 for each digit of the shorter number.
    std::vector<quint64> columns(size_t(a.m_digits.size() + b.m_digits.size()), 0);
    for (qsizetype i = 0; i < a.m_digits.size(); ++i) {
        const quint64 digit = quint64(a.m_digits[i] - '0');
        for (qsizetype j = 0; j < b.m_digits.size(); ++j)
            columns[size_t(i + j + 1)] += digit * quint64(b.m_digits[j] - '0');
    }
    Exact_Decimal product;
    product.m_digits.resize(qsizetype(columns.size()));
    quint64 carry = 0;
    for (size_t k = columns.size(); k-- > 0;) {
        const quint64 sum = columns[k] + carry;
        product.m_digits[qsizetype(k)] = char('0' + sum % 10);
        carry = sum / 10;
    }
    product.m_negative = a.m_negative != b.m_negative;
    product.m_exponent = a.m_exponent + b.m_exponent;
    product.Normalise();
    return product;
}

Exact_Decimal operator+(const Exact_Decimal& a, const Exact_Decimal& b)
{
    if (a.m_digits.isEmpty())
        return b;
    if (b.m_digits.isEmpty())
        return a;
    // Both written to the lowest place of either, with a place to spare
    // for a carry, so that their digits stand under each other.
    const qint64 low = std::min(a.m_exponent, b.m_exponent);
    const qint64 width = std::max(a.Digits_Before_Point(), b.Digits_Before_Point()) - low + 1;
    const auto aligned = [low, width](const Exact_Decimal& n) {
        const QByteArray digits = n.m_digits + QByteArray(qsizetype(n.m_exponent - low), '0');
        return QByteArray(qsizetype(width) - digits.size(), '0') + digits;
    };
    QByteArray larger = aligned(a);
    QByteArray smaller = aligned(b);
    Exact_Decimal sum;
    sum.m_negative = a.m_negative;
    const bool subtract = a.m_negative != b.m_negative;
    if (subtract && larger < smaller) {
        std::swap(larger, smaller);
        sum.m_negative = b.m_negative;
    }
    sum.m_digits.resize(qsizetype(width));
    int carry = 0;
    for (qsizetype k = qsizetype(width); k-- > 0;) {
        const int other = smaller[k] - '0';
        int digit = larger[k] - '0' + (subtract ? -other : other) + carry;
        carry = digit < 0 ? -1 : digit / 10;
        digit = digit < 0 ? digit + 10 : digit % 10;
        sum.m_digits[k] = char('0' + digit);
    }
    sum.m_exponent = low;
    sum.Normalise();
    return sum;
}

QString Exact_Decimal::Text() const
{
    if (m_digits.isEmpty())
        return QStringLiteral("0");
    QString text = m_negative ? QStringLiteral("-") : QString();
    const qint64 before = Digits_Before_Point();
    if (before > kWrittenOutDigits || before < -kWrittenOutDigits)
        return text + QLatin1StringView(m_digits) + QLatin1Char('e') + QString::number(m_exponent);
    if (m_exponent >= 0)
        return text + QLatin1StringView(m_digits) + QString(qsizetype(m_exponent), QLatin1Char('0'));
    if (before > 0)
        return text + QLatin1StringView(m_digits.first(before)) + QLatin1Char('.')
            + QLatin1StringView(m_digits.sliced(before));
    return text + QStringLiteral("0.") + QString(qsizetype(-before), QLatin1Char('0')) + QLatin1StringView(m_digits);
}

double Exact_Decimal::Number() const
{
    const QByteArray text = m_digits + 'e' + QByteArray::number(m_exponent);
    double value = 0;
    if (!m_digits.isEmpty()
        && std::from_chars(text.constData(), text.constData() + text.size(), value).ec == std::errc::result_out_of_range)
        value = Digits_Before_Point() > 0 ? std::numeric_limits<double>::infinity() : 0;
    return m_negative ? -value : value;
}

std::optional<qint64> Exact_Decimal::Cents() const
{
    const qint64 before = Digits_Before_Point() + 2;   // the digits of the whole cents
    if (before > kWholeDigits)
        return std::nullopt;
    if (before < 0)
        return 0;   // its first cut digit is a leading zero
    qint64 cents = 0;
    if (m_exponent + 2 >= 0) {
        cents = wholeOf(m_digits);
        for (qint64 n = 0; n < m_exponent + 2; ++n)
            cents *= 10;
    } else {
        cents = wholeOf(QByteArrayView(m_digits).first(before));
        if (m_digits[before] >= '5')
            ++cents;
    }
    return m_negative ? -cents : cents;
}

qint64 Exact_Decimal::Digits_Before_Point() const
{
    return m_digits.size() + m_exponent;
}

void Exact_Decimal::Normalise()
{
    qsizetype leading = 0;
    while (leading < m_digits.size() && m_digits[leading] == '0')
        ++leading;
    m_digits.remove(0, leading);
    qsizetype trailing = 0;
    while (trailing < m_digits.size() && m_digits[m_digits.size() - 1 - trailing] == '0')
        ++trailing;
    m_digits.chop(trailing);
    m_exponent += trailing;
    if (m_digits.isEmpty()) {
        m_negative = false;
        m_exponent = 0;
    }
}

} // namespace NumberText
