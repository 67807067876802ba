#include "fields/digit_product.h"

#include <algorithm>
#include <vector>

namespace NumberText {

namespace {

// Four digits a limb: a column of one piece's transform then holds at most
// 2^22 * 9999^2 < 4.2e14, below the product of its two primes (7.9e16), so
// that the two residues give it exactly.
constexpr int kLimbDigits = 4;
constexpr quint64 kLimbBase = 10'000;
// A long multiplication does better while the shorter number is this short.
constexpr size_t kShortLimbs = 64;
// Longer numbers are multiplied piece by piece, each transform at most 2^23
// long (both primes allow 2^25), which keeps its memory to a few tens of MB.
constexpr size_t kPieceLimbs = size_t(1) << 22;

struct Prime
{
    quint64 modulus;
    quint64 root;   // a generator of its multiplicative group
};
// 7 * 2^26 + 1 and 5 * 2^25 + 1.
constexpr Prime kPrimes[] = {{469762049, 3}, {167772161, 3}};

quint64 powerMod(quint64 base, quint64 exponent, quint64 modulus)
{
    quint64 result = 1;
    base %= modulus;
    for (; exponent; exponent >>= 1) {
        if (exponent & 1)
            result = result * base % modulus;
        base = base * base % modulus;
    }
    return result;
}

// The limbs of the digits, the least significant first.
std::vector<quint32> limbsOf(QByteArrayView digits)
{
    std::vector<quint32> limbs(size_t((digits.size() + kLimbDigits - 1) / kLimbDigits), 0);
    qsizetype end = digits.size();
    for (quint32& limb : limbs) {
        const qsizetype start = std::max<qsizetype>(0, end - kLimbDigits);
        for (qsizetype i = start; i < end; ++i)
            limb = limb * 10 + quint32(digits[i] - '0');
        end = start;
    }
    return limbs;
}

// Writes the columns' limbs as digits, carried from the least significant
// up; column(i) gives the sum of column i before its carry.
template<typename Column>
QByteArray carried(qsizetype size, size_t columns, Column column)
{
    QByteArray product(size, '0');
    quint64 carry = 0;
    qsizetype place = size;
    for (size_t i = 0; i < columns && place > 0; ++i) {
        quint64 limb = column(i) + carry;
        carry = limb / kLimbBase;
        limb %= kLimbBase;
        for (int d = 0; d < kLimbDigits && place > 0; ++d, limb /= 10)
            product[--place] = char('0' + limb % 10);
    }
    return product;
}

// In place, natural order in and out: the bit-reversal is done first (or
// back, inverted).
void transform(std::vector<quint32>& values, const Prime& prime, bool inverse, qint64& steps)
{
    const quint64 p = prime.modulus;
    const size_t n = values.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        quint64 step = powerMod(prime.root, (p - 1) / length, p);
        if (inverse)
            step = powerMod(step, p - 2, p);
        std::vector<quint64> twiddles(length / 2);
        twiddles[0] = 1;
        for (size_t k = 1; k < length / 2; ++k)
            twiddles[k] = twiddles[k - 1] * step % p;
        for (size_t start = 0; start < n; start += length) {
            for (size_t k = 0; k < length / 2; ++k) {
                const quint64 u = values[start + k];
                const quint64 v = values[start + k + length / 2] * twiddles[k] % p;
                values[start + k] = quint32(u + v < p ? u + v : u + v - p);
                values[start + k + length / 2] = quint32(u >= v ? u - v : u + p - v);
            }
        }
        steps += qint64(n / 2);
    }
    if (inverse) {
        const quint64 scale = powerMod(n, p - 2, p);
        for (quint32& value : values)
            value = quint32(value * scale % p);
        steps += qint64(n);
    }
}

// The cyclic convolution of a and b modulo one prime, long enough to wrap
// nothing.
std::vector<quint32> convolution(const std::vector<quint32>& a, const std::vector<quint32>& b, size_t n,
                                 const Prime& prime, qint64& steps)
{
    std::vector<quint32> fa(a), fb(b);
    fa.resize(n, 0);
    fb.resize(n, 0);
    transform(fa, prime, false, steps);
    transform(fb, prime, false, steps);
    for (size_t i = 0; i < n; ++i)
        fa[i] = quint32(quint64(fa[i]) * fb[i] % prime.modulus);
    steps += qint64(n);
    transform(fa, prime, true, steps);
    return fa;
}

// Adds the product of two pieces of limbs into the columns from offset on:
// each column exact, as one residue per prime joined again.
void addTransformed(const std::vector<quint32>& a, const std::vector<quint32>& b, std::vector<quint64>& columns,
                    size_t offset, qint64& steps)
{
    size_t n = 1;
    while (n < a.size() + b.size())
        n <<= 1;
    const std::vector<quint32> first = convolution(a, b, n, kPrimes[0], steps);
    const std::vector<quint32> second = convolution(a, b, n, kPrimes[1], steps);
    const quint64 p = kPrimes[0].modulus;
    const quint64 q = kPrimes[1].modulus;
    const quint64 pInverse = powerMod(p, q - 2, q);
    for (size_t i = 0; i + 1 < a.size() + b.size(); ++i) {
        const quint64 lift = (second[i] + q - first[i] % q) % q * pInverse % q;
        columns[offset + i] += first[i] + p * lift;
    }
    steps += qint64(a.size() + b.size());
}

std::vector<quint32> piece(const std::vector<quint32>& limbs, size_t start)
{
    const size_t end = std::min(limbs.size(), start + kPieceLimbs);
    return std::vector<quint32>(limbs.begin() + qsizetype(start), limbs.begin() + qsizetype(end));
}

} // namespace

QByteArray Digits_Product(QByteArrayView a, QByteArrayView b, qint64* steps)
{
    qint64 work = 0;
    const std::vector<quint32> x = limbsOf(a);
    const std::vector<quint32> y = limbsOf(b);
    const std::vector<quint32>& longer = x.size() >= y.size() ? x : y;
    const std::vector<quint32>& shorter = x.size() >= y.size() ? y : x;
    const size_t columns = x.size() + y.size();
    QByteArray product;
    if (shorter.size() <= kShortLimbs) {
        // Column by column, each at most 64 * 9999^2 before its carry.
        product = carried(a.size() + b.size(), columns, [&](size_t k) {
            quint64 sum = 0;
            const size_t first = k >= longer.size() ? k - longer.size() + 1 : 0;
            for (size_t j = first; j < shorter.size() && j <= k; ++j)
                sum += quint64(longer[k - j]) * shorter[j];
            return sum;
        });
        work += qint64(x.size() * y.size());
    } else {
        std::vector<quint64> sums(columns, 0);
        for (size_t i = 0; i < x.size(); i += kPieceLimbs) {
            const std::vector<quint32> xs = piece(x, i);
            for (size_t j = 0; j < y.size(); j += kPieceLimbs)
                addTransformed(xs, piece(y, j), sums, i + j, work);
        }
        product = carried(a.size() + b.size(), columns, [&sums](size_t k) { return sums[k]; });
    }
    if (steps)
        *steps = work;
    return product;
}

} // namespace NumberText
