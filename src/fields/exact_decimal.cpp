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
// Every half cent and the limit of the currency's range (2^63 ten-
// thousandths, rounded at the fifth decimal) are multiples of 1e-6...
constexpr qint64 kFinestPlace = -6;
// ...and a number of 1e16 or more is far past that range.
constexpr qint64 kBeyondRangePlace = 16;
// The significant digits that decide a double: a half way between two has
// at most 768 (2^-1022 - 2^-1075 has that many).
constexpr qsizetype kDoubleDigits = 800;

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
    // Written in place, as a number's text can run to megabytes.
    number.m_digits.resize(text.size() - i);
    char* const digits = number.m_digits.data();
    qsizetype count = 0;
    qsizetype point = -1;   // the digits before the point, when there is one
    for (; i < text.size() && text[i] != u'e' && text[i] != u'E'; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.')
            point = count;
        else
            digits[count++] = char(c);
    }
    number.m_digits.truncate(count);
    if (point >= 0)
        number.m_exponent -= count - point;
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

std::pair<Exact_Decimal, Exact_Decimal> Exact_Decimal::Product_Bounds(const Exact_Decimal& a, const Exact_Decimal& b,
                                                                       qsizetype kept, qint64* steps)
{
    if (a.m_digits.isEmpty() || b.m_digits.isEmpty())
        return {};
    // A number cut to its first kept digits, and that raised by a unit of
    // its last: its magnitude lies between the two.
    const auto cut = [kept](const Exact_Decimal& n) {
        const qsizetype dropped = std::max<qsizetype>(0, n.m_digits.size() - kept);
        QByteArray low = n.m_digits.first(n.m_digits.size() - dropped);
        QByteArray high = low;
        if (dropped > 0) {
            qsizetype k = high.size();
            while (k > 0 && high[k - 1] == '9')
                high[--k] = '0';
            if (k == 0)
                high.prepend('1');
            else
                ++high[k - 1];
        }
        return std::pair{std::pair{low, high}, n.m_exponent + dropped};
    };
    const auto [a_digits, a_exponent] = cut(a);
    const auto [b_digits, b_exponent] = cut(b);
    const auto product = [&](const QByteArray& x, const QByteArray& y) {
        qint64 work = 0;
        Exact_Decimal bound;
        bound.m_digits = Digits_Product(x, y, &work);
        bound.m_negative = a.m_negative != b.m_negative;
        bound.m_exponent = a_exponent + b_exponent;
        bound.Normalise();
        if (steps)
            *steps += work;
        return bound;
    };
    Exact_Decimal low = product(a_digits.first, b_digits.first);
    if (a_digits.first == a_digits.second && b_digits.first == b_digits.second)
        return {low, low};
    Exact_Decimal high = product(a_digits.second, b_digits.second);
    return {std::move(low), std::move(high)};
}

Exact_Decimal Exact_Decimal::Sum(const std::vector<Exact_Decimal>& values)
{
    std::vector<const Exact_Decimal*> terms;
    for (const Exact_Decimal& value : values) {
        if (!value.m_digits.isEmpty())
            terms.push_back(&value);
    }
    std::stable_sort(terms.begin(), terms.end(),
                     [](const Exact_Decimal* x, const Exact_Decimal* y) { return x->Top_Place() > y->Top_Place(); });
    // The terms below a place sum to less than count units of it: a gap of
    // this many places more keeps their sum under a unit of the place above.
    const qint64 carried = qint64(QByteArray::number(qulonglong(terms.size())).size()) + 2;
    Exact_Decimal first;   // the first group's sum that is not 0
    for (size_t i = 0; i < terms.size();) {
        // A group of terms near each other: the next joins across a gap of
        // at most its own digits (the work stays along the digits), and
        // every term from 1e-7 up joins a group that reaches down into the
        // currency's range, so that what it leaves below shows nowhere.
        std::vector<const Exact_Decimal*> group{terms[i]};
        qint64 low = terms[i]->m_exponent;
        for (++i; i < terms.size(); ++i) {
            const qint64 next = terms[i]->Top_Place();
            const bool near = next >= low - carried - terms[i]->m_digits.size();
            const bool shows = low <= kBeyondRangePlace && next >= kFinestPlace - carried;
            if (!near && !shows)
                break;
            group.push_back(terms[i]);
            low = std::min(low, terms[i]->m_exponent);
        }
        const Exact_Decimal sum = Near_Sum(group);
        if (sum.m_digits.isEmpty())
            continue;
        if (first.m_digits.isEmpty()) {
            first = sum;
            continue;
        }
        // All below lies within a unit of the place under first's last, on
        // sum's side: one unit there stands for it at every multiple of
        // 1e-6 in range, and far past the range either way.
        const qint64 last = first.m_exponent;
        Exact_Decimal unit;
        unit.m_digits = "1";
        unit.m_negative = sum.m_negative;
        unit.m_exponent = (last > kBeyondRangePlace ? last : std::min(last, kFinestPlace)) - 1;
        return Near_Sum({&first, &unit});
    }
    return first;
}

Exact_Decimal Exact_Decimal::Near_Sum(const std::vector<const Exact_Decimal*>& terms)
{
    if (terms.empty())
        return {};
    qint64 top = terms.front()->Top_Place();
    qint64 low = terms.front()->m_exponent;
    for (const Exact_Decimal* term : terms) {
        top = std::max(top, term->Top_Place());
        low = std::min(low, term->m_exponent);
    }
    // One column a place, the lowest first, each the signed sum of the
    // digits there; carried into digits 0-9 and what is carried out of the
    // top, which is negative when the sum is.
    std::vector<qint64> columns(size_t(top - low + 1), 0);
    for (const Exact_Decimal* term : terms) {
        const qint64 sign = term->m_negative ? -1 : 1;
        const qsizetype size = term->m_digits.size();
        const size_t offset = size_t(term->m_exponent - low);
        for (qsizetype k = 0; k < size; ++k)
            columns[offset + size_t(size - 1 - k)] += sign * (term->m_digits[k] - '0');
    }
    const auto carry = [&columns]() {
        qint64 out = 0;
        for (qint64& column : columns) {
            const qint64 value = column + out;
            out = value >= 0 ? value / 10 : -((9 - value) / 10);
            column = value - 10 * out;
        }
        return out;
    };
    qint64 out = carry();
    Exact_Decimal sum;
    if (out < 0) {
        sum.m_negative = true;
        for (qint64& column : columns)
            column = -column;
        out = -out + carry();
    }
    for (; out > 0; out /= 10)
        columns.push_back(out % 10);
    sum.m_digits.reserve(qsizetype(columns.size()));
    for (auto column = columns.rbegin(); column != columns.rend(); ++column)
        sum.m_digits += char('0' + *column);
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
    if (before > kWrittenOutDigits || before < -kWrittenOutDigits) {
        // An exponent longer than Read() takes (a product of two long ones)
        // is written as the farthest one it takes, on the same side: as far
        // out of range, or as near 0 with the same sign, in every use.
        if (QString::number(m_exponent).size() - (m_exponent < 0 ? 1 : 0) > kExponentDigits)
            return text + (before > 0 ? QStringLiteral("1e") : QStringLiteral("1e-")) + QString(kExponentDigits, u'9');
        return text + QLatin1StringView(m_digits) + QLatin1Char('e') + QString::number(m_exponent);
    }
    if (m_exponent >= 0)
        return text + QLatin1StringView(m_digits) + QString(qsizetype(m_exponent), QLatin1Char('0'));
    if (before > 0)
        return text + QLatin1StringView(m_digits.first(before)) + QLatin1Char('.')
            + QLatin1StringView(m_digits.sliced(before));
    return text + QStringLiteral("0.") + QString(qsizetype(-before), QLatin1Char('0')) + QLatin1StringView(m_digits);
}

double Exact_Decimal::Number() const
{
    const Exact_Decimal cut = Shortened();
    const QByteArray text = cut.m_digits + 'e' + QByteArray::number(cut.m_exponent);
    double value = 0;
    if (!m_digits.isEmpty()
        && std::from_chars(text.constData(), text.constData() + text.size(), value).ec == std::errc::result_out_of_range)
        value = Digits_Before_Point() > 0 ? std::numeric_limits<double>::infinity() : 0;
    return m_negative ? -value : value;
}

Exact_Decimal Exact_Decimal::Shortened() const
{
    // Every point where the nearest double changes (a half way between two,
    // an edge of the range) has fewer significant digits than are kept, so
    // the cut number lies on the same side of each.
    if (m_digits.size() <= kDoubleDigits + 1)
        return *this;
    Exact_Decimal cut;
    cut.m_negative = m_negative;
    cut.m_digits = m_digits.first(kDoubleDigits);
    cut.m_digits += '1';
    cut.m_exponent = m_exponent + (m_digits.size() - kDoubleDigits - 1);
    return cut;
}

qint64 Exact_Decimal::Digits_Before_Point() const
{
    return m_digits.size() + m_exponent;
}

qint64 Exact_Decimal::Top_Place() const
{
    return Digits_Before_Point() - 1;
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
