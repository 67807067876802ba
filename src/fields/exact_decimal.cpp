#include "fields/exact_decimal.h"

#include "fields/digit_product.h"
#include "fields/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace NumberText {

namespace {

// Past this many digits before or after the point a number is written with
// an exponent: far beyond the currency's range either way.
constexpr qint64 kWrittenOutDigits = 40;
// The longest exponent read, its leading zeros aside: the sum of two such
// and the places of the digits before them fit 64 bits exactly. A longer
// one is refused, never cut to another value.
constexpr qsizetype kExponentDigits = 18;

// The exponent after an "e", sign and leading zeros allowed; nothing when
// it has more digits than are read exactly.
std::optional<qint64> exponentOf(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.sliced(1);
    qsizetype first = 0;
    while (first < text.size() && text[first] == u'0')
        ++first;
    if (text.size() - first > kExponentDigits)
        return std::nullopt;
    qint64 exponent = 0;
    for (QChar c : text.sliced(first))
        exponent = exponent * 10 + (c.unicode() - '0');
    return negative ? -exponent : exponent;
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
    // Every digit is read: a product's figure can hang on the last of them.
    number.m_digits.reserve(text.size() - i);
    bool fraction = false;
    for (; i < text.size() && text[i] != u'e' && text[i] != u'E'; ++i) {
        const char digit = char(text[i].unicode());
        if (digit == '.') {
            fraction = true;
            continue;
        }
        number.m_digits += digit;
        if (fraction)
            --number.m_exponent;
    }
    if (i < text.size()) {
        const std::optional<qint64> exponent = exponentOf(text.sliced(i + 1));
        if (!exponent)
            return std::nullopt;
        number.m_exponent += *exponent;
    }
    number.Normalise();
    return number;
}

Exact_Decimal operator*(const Exact_Decimal& a, const Exact_Decimal& b)
{
    if (a.m_digits.isEmpty() || b.m_digits.isEmpty())
        return Exact_Decimal();
    Exact_Decimal product;
    product.m_digits = Digits_Product(a.m_digits, b.m_digits);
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
