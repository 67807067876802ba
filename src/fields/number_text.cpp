/*
 * Reads and writes field numbers as text, working on the decimal digits themselves wherever it
 * can, so that amounts stay exact. leadingNumber scans the sign, digits, point and exponent at the
 * start of a text for Value, Whole_Value, Is_Whole_Number_Text and Two_Decimals. storedAmount
 * gives exact ten-thousandths to Currency_Amount, which Read_Amount calls. Doubles are used only
 * for an exponent or for text that is not plain digits. From_Locale turns typed text into the
 * stored notation, and Two_Decimals and Grouped write numbers back through appendGrouped.
 */
#include "fields/number_text.h"

#include <QByteArray>
#include <QList>
#include <QtNumeric>
#include <charconv>
#include <cmath>
#include <limits>

namespace NumberText {

namespace {

// Only '0' to '9': QChar::isDigit also accepts digits of other scripts, which the arithmetic and
// from_chars below cannot read.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The leading number of a text as plain ASCII (sign, digits, period,
// exponent), ready for from_chars; empty when the text starts with none.
struct LeadingNumber
{
    bool negative = false;
    QStringView integer;
    QStringView fraction;
    bool exponent = false;    // an exponent follows: read through a double
    QStringView whole;        // the number without its sign
    qsizetype end = 0;        // where the number ends in the text
};

// Skips blanks, takes one sign, then digits, an optional point with digits, and an exponent only
// when a digit follows its e and optional sign. Example: "  -12.5e3x" gives negative, integer 12,
// fraction 5, whole "12.5e3" and end 9; "5e" stops before the e.
LeadingNumber leadingNumber(QStringView text)
{
    LeadingNumber n;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && text[i].isSpace())
        ++i;
    if (i < size && (text[i] == u'-' || text[i] == u'+')) {
        n.negative = text[i] == u'-';
        ++i;
    }
    const qsizetype start = i;
    while (i < size && isAsciiDigit(text[i]))
        ++i;
    n.integer = text.sliced(start, i - start);
    if (i < size && text[i] == u'.') {
        const qsizetype fracStart = ++i;
        while (i < size && isAsciiDigit(text[i]))
            ++i;
        n.fraction = text.sliced(fracStart, i - fracStart);
    }
    // With no digit on either side of the point, as in "." or "-", there is no number and end
    // stays 0.
    if (n.integer.isEmpty() && n.fraction.isEmpty())
        return LeadingNumber();
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < size && (text[j] == u'-' || text[j] == u'+'))
            ++j;
        if (j < size && isAsciiDigit(text[j])) {
            while (j < size && isAsciiDigit(text[j]))
                ++j;
            n.exponent = true;
            i = j;
        }
    }
    n.whole = text.sliced(start, i - start);
    n.end = i;
    return n;
}

// The text holds only ASCII digits, point, e and sign, so Latin-1 loses nothing. When from_chars
// reads nothing or the number is out of range, value is left as it was, so the result is 0.
double toDouble(QStringView ascii)
{
    const QByteArray bytes = ascii.toLatin1();
    double value = 0;
    std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    return value;
}

// A separator goes before each digit that has a multiple of three digits after it: "1234567" gives
// "1,234,567".
void appendGrouped(QString& out, QStringView digits, const QString& thousand_sep)
{
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            out += thousand_sep;
        out += digits[i];
    }
}

// Rounds integer.fraction to hundredths, half away from zero, exactly on
// the decimal digits: the result is the digits of the amount in cents.
QString centsOf(QStringView integer, QStringView fraction)
{
    // Leading zeros are dropped but one digit is kept, so cents always has at least three digits.
    // Example: integer 9 and fraction 995 give "999"; the third fraction digit, 5, carries through
    // every 9 and a 1 is prepended, giving "1000", which is 10.00.
    while (integer.size() > 1 && integer.front() == u'0')
        integer = integer.sliced(1);
    QString cents;
    cents.reserve(integer.size() + 3);
    cents += integer.isEmpty() ? QStringView(u"0") : integer;
    cents += fraction.size() > 0 ? fraction[0] : QChar(u'0');
    cents += fraction.size() > 1 ? fraction[1] : QChar(u'0');
    if (fraction.size() > 2 && fraction[2] >= u'5') {
        qsizetype i = cents.size() - 1;
        while (i >= 0 && cents[i] == u'9')
            cents[i--] = u'0';
        if (i < 0)
            cents.prepend(u'1');
        else
            cents[i] = QChar(cents[i].unicode() + 1);
    }
    return cents;
}

bool isZero(QStringView digits)
{
    for (QChar c : digits) {
        if (c != u'0')
            return false;
    }
    return true;
}

// Whether every thousands separator in the integer part stands between
// groups of three digits (the first group one to three digits).
bool groupsByThree(const QList<QStringView>& groups)
{
    // An empty group, left by a separator at either end or two in a row, fails Is_Digits.
    // "1,234,567" passes; "12,5" and "1,23" do not.
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups[i].size();
        if (!Is_Digits(groups[i]) || size > 3 || (i > 0 && size != 3))
            return false;
    }
    return true;
}

// An amount in the stored form (an optional minus, digits and a point) in
// ten-thousandths, exactly and rounded half away from zero; nothing when it
// needs more than 64 bits.
std::optional<qint64> storedAmount(QStringView text)
{
    // Expects text that Is_Numeric accepts. The fraction is cut or padded to four digits and
    // joined to the integer digits, and then the fifth fraction digit rounds: "-12.34567" gives
    // "123456", the 7 raises it to 123457, and the sign makes it -123457; ".5" gives 5000.
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    const qsizetype point = digits.indexOf(u'.');
    const QStringView fraction = point < 0 ? QStringView() : digits.sliced(point + 1);
    const QString scaled = (point < 0 ? digits : digits.first(point)).toString()
        + fraction.first(std::min<qsizetype>(4, fraction.size())).toString().leftJustified(4, QLatin1Char('0'));
    bool ok = false;
    qint64 amount = scaled.toLongLong(&ok);
    // toLongLong fails past 64 bits, and qAddOverflow catches a round-up from the largest value.
    if (!ok || (fraction.size() > 4 && fraction[4] >= u'5' && qAddOverflow(amount, qint64(1), &amount)))
        return std::nullopt;
    return negative ? -amount : amount;
}

} // namespace

// Accepts no plus, blanks or exponent: "1." and ".5" pass; "-", "." and "1.2.3" do not.
bool Is_Numeric(QStringView text)
{
    qsizetype i = 0;
    if (!text.isEmpty() && text[0] == u'-')
        i = 1;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool Is_Digits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

double Value(QStringView text)
{
    const LeadingNumber n = leadingNumber(text);
    if (n.whole.isEmpty())
        return 0;
    const double value = toDouble(n.whole);
    if (!std::isfinite(value))
        return 0;
    return n.negative ? -value : value;
}

qint64 Whole_Value(QStringView text)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    const LeadingNumber n = leadingNumber(text);
    // With an exponent the digits alone do not give the size, so the double is read and truncated
    // toward zero.
    if (n.exponent) {
        // Converting a double outside the range of qint64 is undefined;
        // 2^63 itself is already outside.
        const double value = Value(text);
        constexpr double outside = 9223372036854775808.0;
        if (std::fabs(value) >= outside)
            return value < 0 ? -largest : largest;
        return qint64(value);
    }
    constexpr qint64 limit = largest / 10;
    qint64 value = 0;
    // Only integer digits count, so "12.9" gives 12. Once value reaches largest / 10, any further
    // digit returns the saturated result, so value * 10 never overflows.
    for (QChar c : n.integer) {
        if (value >= limit)
            return n.negative ? -largest : largest;
        value = value * 10 + (c.unicode() - '0');
    }
    return n.negative ? -value : value;
}

std::optional<qint64> Whole_Number(QStringView number)
{
    bool whole = false;
    // A point, or a number past 64 bits, makes toLongLong fail: "12.0" gives nothing.
    const qint64 value = number.toLongLong(&whole);
    return whole ? std::optional<qint64>(value) : std::nullopt;
}

bool Fits_Real(QStringView number)
{
    const QStringView digits = number.startsWith(u'-') ? number.sliced(1) : number;
    const qsizetype point = digits.contains(u'.') ? digits.indexOf(u'.') : digits.size();
    QString all = digits.first(point).toString();
    all += digits.sliced(std::min(point + 1, digits.size()));
    qsizetype first = 0;
    while (first < all.size() && all[first] == u'0')
        ++first;
    if (first == all.size())
        return true;    // zero
    qsizetype last = all.size() - 1;
    while (all[last] == u'0')
        --last;
    // The power of ten of the first significant digit must keep the double
    // normal: from 1e-307 up to 9.99...e307.
    constexpr int kRealDigits = 15;
    constexpr qsizetype kLargestPower = 307;
    // The power of ten of the first significant digit. "-0012.3400" has point 4, all "00123400",
    // first 2 and last 5, which gives power 1 and four significant digits. ".000123" gives 0 - 1 -
    // 3 = -4.
    const qsizetype power = point - 1 - first;
    return last - first < kRealDigits && power >= -kLargestPower && power <= kLargestPower;
}

bool Fits_Column(QStringView number)
{
    return Whole_Number(number) || Fits_Real(number);
}

std::optional<qint64> Currency_Amount(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (Is_Numeric(trimmed))
        return storedAmount(trimmed);
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    // A number too large for a double reads as infinite, but not as ok.
    if (!ok && !std::isinf(number))
        return 0;
    // 2^63 ten-thousandths: the first amount past the range, either way.
    constexpr double kOutside = 9223372036854775808.0;
    const double scaled = std::round(number * 10000.0);
    // A NaN fails every comparison, so the negated test gives nothing for it as it does for
    // infinity.
    if (!(std::fabs(scaled) < kOutside))
        return std::nullopt;
    return qint64(scaled);
}

bool Is_Whole_Number_Text(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const LeadingNumber n = leadingNumber(trimmed);
    // The number must end where the text ends: "12 shares" ends at 2 of 9, and "inf" has no
    // digits.
    return !n.whole.isEmpty() && n.end == trimmed.size();
}

std::optional<double> Read_Whole(QStringView stored)
{
    const QStringView trimmed = stored.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    if (!Is_Whole_Number_Text(trimmed))
        return std::nullopt;
    // A number too large for a double reads as infinite, but not as ok.
    const double whole = trimmed.toDouble();
    if (std::isinf(whole))
        return whole;
    return Value(trimmed);
}

// Example: "1e20" is whole text, but 1e20 times 10000 is past 2^63, so the reading is
// Out_Of_Range. Empty text is held as 0.
Stored_Amount Read_Amount(QStringView stored)
{
    const QStringView trimmed = stored.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (!Is_Whole_Number_Text(trimmed))
        return {Stored_Amount::Reading::Not_Whole, 0};
    const std::optional<qint64> amount = Currency_Amount(trimmed);
    if (!amount)
        return {Stored_Amount::Reading::Out_Of_Range, 0};
    return {Stored_Amount::Reading::Held, *amount};
}

std::optional<QString> From_Locale(QStringView text, const QString& thousand_sep, const QString& decimal_sep)
{
    const QString point = decimal_sep.isEmpty() ? QStringLiteral(".") : decimal_sep;
    // A thousands separator equal to the decimal separator is dropped, so that character reads as
    // the point.
    const QString group = thousand_sep == point ? QString() : thousand_sep;

    QStringView s = text.trimmed();
    if (s.startsWith(u'+'))
        s = s.sliced(1).trimmed();
    QString sign;
    if (s.startsWith(u'-')) {
        sign = QStringLiteral("-");
        s = s.sliced(1);
    }

    QString normal = s.toString();
    // A locale that groups with a no-break space is typed with plain blanks.
    if (group.size() == 1 && group[0].isSpace() && group[0] != u' ')
        normal.replace(QLatin1Char(' '), group);

    // With "," and ".": "+1,234.5" splits into "1,234" and "5", whose groups go by three, giving
    // "1234.5".
    const QList<QStringView> halves = QStringView(normal).split(point);
    if (halves.size() > 2)
        return std::nullopt;
    QStringView integer = halves[0];
    QStringView fraction = halves.size() == 2 ? halves[1] : QStringView();
    if (!group.isEmpty() && fraction.contains(group))
        return std::nullopt;
    QString digits;
    if (!group.isEmpty() && integer.contains(group)) {
        const QList<QStringView> groups = integer.split(group);
        // With "." as group and "," as point, "12.5" holds no decimal separator and its two groups
        // are not by three, so it reads as 12.5; "1.234" reads as 1234.
        const bool loneDecimalPeriod = point != u"." && group == u"." && halves.size() == 1
            && groups.size() == 2 && !groupsByThree(groups);
        if (loneDecimalPeriod) {
            integer = groups[0];
            fraction = groups[1];
        } else if (groupsByThree(groups)) {
            for (QStringView g : groups)
                digits += g;
            integer = digits;
        } else {
            return std::nullopt;
        }
    }
    QString result = sign + integer.toString();
    if (halves.size() == 2 || !fraction.isEmpty())
        result += QLatin1Char('.') + fraction.toString();
    // Refuses letters, empty text, a lone "-", and a "+" after the minus.
    if (!Is_Numeric(result))
        return std::nullopt;
    return result;
}

QString Two_Decimals(QStringView text, const QString& thousand_sep, const QString& decimal_sep, bool& negative)
{
    const LeadingNumber n = leadingNumber(text);
    QString cents;
    // With an exponent the digits are not the amount, so the double is written with two decimals
    // and its point is removed.
    if (n.exponent) {
        const double value = Value(text);
        const QString fixed = QString::number(std::fabs(value), 'f', 2);
        const qsizetype dot = fixed.indexOf(QLatin1Char('.'));
        cents = fixed.left(dot) + fixed.mid(dot + 1);
    } else {
        cents = centsOf(n.integer, n.fraction);
    }
    // An amount that rounds to zero is not negative: "-0.004" gives cents "000".
    negative = n.negative && !isZero(cents);

    const QStringView all(cents);
    QString out;
    out.reserve(cents.size() + cents.size() / 3 + 2);
    // With "," and ".", "-1234.567" gives cents "123457", written "1,234.57" with negative set.
    appendGrouped(out, all.first(all.size() - 2), thousand_sep);
    out += decimal_sep.isEmpty() ? QStringLiteral(".") : decimal_sep;
    out += all.last(2);
    return out;
}

QString Grouped(QStringView digits, const QString& thousand_sep)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3 * thousand_sep.size());
    appendGrouped(out, digits, thousand_sep);
    return out;
}

} // namespace NumberText
