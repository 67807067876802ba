#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Reading and writing numbers as the fields store and show them. The stored
// form always uses the period as decimal point; only the display form and
// what the user types follow the locale's separators.
namespace NumberText {

// Whether the whole text is a decimal number: digits with an optional
// leading minus and at most one period, at least one digit.
bool Is_Numeric(QStringView text);

// Whether the text is one or more digits and nothing else.
bool Is_Digits(QStringView text);

// The decimal number at the start of the text (period as decimal point,
// leading blanks and a sign allowed, an exponent too); 0 when there is none.
double Value(QStringView text);

// The whole number at the start of the text, as Value() reads it but
// without fraction; saturates instead of overflowing.
qint64 Whole_Value(QStringView text);

// A number in the stored notation without a point that fits 64 bits.
std::optional<qint64> Whole_Number(QStringView number);

// Whether a number in the stored notation comes back from a column with
// its value unchanged when it is written as a real: SQLite gives back 15
// significant digits of a double, so more would come back rounded, and a
// number past the range of a double as Inf.
bool Fits_Real(QStringView number);

// The same for a number written as it stands: SQLite keeps a whole number
// of 64 bits as it is and reads any other as a real.
bool Fits_Column(QStringView number);

// A currency amount in ten-thousandths, exact and rounded half away from
// zero, as amounts are added up. Text that is no number reads as 0 (a
// stored amount is read through Read_Amount(), which tells such text
// apart); nothing when the number is one that the currency cannot hold:
// beyond its range (about 9.2e14 either way), infinite or not a number.
std::optional<qint64> Currency_Amount(QStringView text);

// Whether the whole text, blanks around it aside, is one number as a real
// column gives it back: an optional sign, digits with at most one point and
// an optional exponent. The words of an infinite or not-a-number value
// ("inf", "nan") name no number.
bool Is_Whole_Number_Text(QStringView text);

// A stored number as every list, report, chart and total reads it: the
// whole text as Is_Whole_Number_Text() reads it, an empty text as 0; a
// number past a double's range as infinite, which no amount holds. Nothing
// for any other text ("1,000", "€12.50", "12 shares", "inf", "nan"): that
// shows as stored, and nothing is worked out from it.
std::optional<double> Read_Whole(QStringView stored);

// A stored amount as a total adds it up, read whole as Read_Whole() reads
// it: in ten-thousandths as Currency_Amount() has it; out of range when the
// currency cannot hold it; or not whole, which no total counts.
struct Stored_Amount
{
    enum class Reading { Held, Out_Of_Range, Not_Whole };
    Reading reading = Reading::Held;
    qint64 amount = 0;   // when held
};
Stored_Amount Read_Amount(QStringView stored);

// Typed text in the locale's notation (thousands separators, decimal
// separator, a leading "+") turned into the stored notation: an optional
// "-", digits and an optional period with digits. Nothing when the text is
// no number. A thousands separator counts only where it groups digits by
// three, so "12,5" never becomes 125; where the locale's decimal separator
// is not a period, a lone period that groups nothing is read as the decimal
// point ("12.5" is twelve and a half, not 125).
std::optional<QString> From_Locale(QStringView text, const QString& thousand_sep, const QString& decimal_sep);

// The amount of a number text rounded half away from zero to two decimals,
// written with the thousands separator every three digits and the decimal
// separator ("###,###,###,##0.00"), without sign. Sets negative when the
// rounded amount is below zero.
QString Two_Decimals(QStringView text, const QString& thousand_sep, const QString& decimal_sep, bool& negative);

// Whole-number digits with the thousands separator every three digits from
// the right.
QString Grouped(QStringView digits, const QString& thousand_sep);

} // namespace NumberText
