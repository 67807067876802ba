/*
 * Validates typed field values. The number, currency, integer, phone and zip checks rewrite the
 * caller's text only when they accept it. The e-mail and link checks also announce through
 * Events() whether the entry page's matching button may be used. Each check that can refuse sets
 * ERROR_MESSAGE before deciding. The title-case helpers only raise letters; after an apostrophe
 * they look at the length of the word before it.
 */
#include "fields/value_validators.h"

#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/run_state.h"
#include "fields/state_events.h"

#include <QList>
#include <QRegularExpression>

namespace Module1 {

namespace {

// Characters an unquoted local part may hold, matched case-insensitively; only ASCII characters
// are tested, so any other character passes.
constexpr QStringView kLocalPartCharacters = u"abcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-/=?^_`.{\\}~";
// Marks after which myTITLECASE may raise the next letter; an apostrophe or backquote is first put
// to raisesAfterMark.
constexpr QStringView kTitleCaseMarks = u"\".(_-*)[]/&'`";

// Indexes of Entry_Button_Enabled for the two buttons switched here.
enum EntryButton { kSendEmailButton = 0, kWebLinkButton = 1 };

std::optional<QString> localeNumber(QStringView text)
{
    return NumberText::From_Locale(text, thousand_sep, decimal_sep);
}

bool isDomainLabelByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// The label is tested as UTF-8 bytes, so a non-ASCII character fails the byte test unless the
// label is in xn-- form; 63 bytes is the most one label may have.
bool isValidDomainLabel(QStringView label, bool numeric_domain)
{
    const QByteArray bytes = label.toUtf8();
    if (bytes.isEmpty() || bytes.size() > 63)
        return false;
    // An internationalised label in its ASCII form.
    if (!numeric_domain && bytes.size() >= 5 && bytes.left(4).toLower() == "xn--")
        return true;
    if (bytes.front() == '-' || bytes.back() == '-')
        return false;
    for (char c : bytes) {
        if (!isDomainLabelByte(c))
            return false;
    }
    return true;
}

// A backslash lets any local part pass, and a quote passes when quotes come in pairs; otherwise
// each ASCII character must be in kLocalPartCharacters.
bool isValidLocalPart(QStringView local)
{
    if (local.contains(u'\\'))
        return true;
    if (local.contains(u'"'))
        return local.count(u'"') % 2 == 0;
    for (QChar c : local) {
        if (c.unicode() < 128 && !kLocalPartCharacters.contains(c, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'`';
}

// A word runs to a blank or a title-case mark; apostrophes stand inside it.
bool startsWordAfter(QChar c)
{
    // Apostrophes are left out here so that the backward scan in raisesAfterMark stays inside a
    // word like O'Brien.
    return c.isSpace() || (kTitleCaseMarks.contains(c) && !isApostrophe(c));
}

// What stands before an apostrophe (or the backquote it is stored as) in
// its word: a lone letter makes a name part follow (O'Brien, L'Ecole), a
// word opened by it is quoted ('Twas); anything longer ends a possessive or
// a contraction (Luke's, don't), whose letter stays as typed.
bool raisesAfterMark(const QString& t, qsizetype mark)
{
    // Any mark but an apostrophe always raises the next letter.
    if (!isApostrophe(t[mark]))
        return true;
    // Walks back to the word's start; before counts what stands ahead of the mark. For "luke's"
    // before is 4, so the s stays small; for "o'brien" before is 1 and o is a letter, so the b is
    // raised.
    qsizetype start = mark;
    while (start > 0 && !startsWordAfter(t[start - 1]))
        --start;
    const qsizetype before = mark - start;
    return before == 0 || (before == 1 && t[start].isLetter());
}

} // namespace

bool IsValidFloat(QString& text)
{
    ERROR_MESSAGE = QStringLiteral("Invalid Numeric value");
    const std::optional<QString> number = localeNumber(text);
    // An amount is shown with decimals and so stored as a real: one that the
    // column would give back rounded is refused, never stored changed.
    if (!number || !NumberText::Fits_Real(*number))
        return false;
    // The text is replaced only on success, by the number From_Locale returned.
    text = *number;
    return true;
}

bool isValidCurrency(QString& text)
{
    const QString typed = text;
    QString amount = text.trimmed();
    // One leading currency sign goes, and another right after a minus: "$5" becomes "5", "-$5"
    // becomes "-5".
    if (!amount.isEmpty() && FieldType::kCurrencySigns.contains(amount.front()))
        amount.remove(0, 1);
    if (amount.size() > 1 && amount[0] == u'-' && FieldType::kCurrencySigns.contains(amount[1]))
        amount.remove(1, 1);
    // An amount the currency cannot hold would show only as out of range.
    if (!IsValidFloat(amount) || !NumberText::Currency_Amount(amount)) {
        text = typed;
        return false;
    }
    text = INPUT_TEXT(amount, FieldType::Currency);
    return true;
}

bool IsValidInteger(QString& text)
{
    ERROR_MESSAGE = QStringLiteral("Invalid INTEGER number");
    const std::optional<QString> number = localeNumber(text);
    // A point in the number means a fractional part, which an integer refuses.
    if (!number || number->contains(QLatin1Char('.')))
        return false;
    text = *number;
    return true;
}

bool isValidPhone(QString& text)
{
    ERROR_MESSAGE = QStringLiteral("Invalid Phone Number format");
    QString digits = text;
    // Brackets, dashes and blanks are dropped; exactly seven or ten digits must remain.
    for (QChar punctuation : {u'(', u')', u'-', u' '})
        digits.remove(punctuation);
    if ((digits.size() != 7 && digits.size() != 10) || !NumberText::Is_Digits(digits))
        return false;
    // Ten digits get the first three in brackets, then a dash goes four from the end: 5551234567
    // becomes (555) 555-1234, and 5551234 becomes 555-1234.
    if (digits.size() == 10)
        digits = QLatin1Char('(') + digits.left(3) + QLatin1String(") ") + digits.mid(3);
    digits.insert(digits.size() - 4, QLatin1Char('-'));
    text = digits;
    return true;
}

bool IsValidZipcode(QString& text)
{
    ERROR_MESSAGE = QStringLiteral("Invalid Zipcode format.");
    QString digits = text;
    const qsizetype dash = digits.indexOf(QLatin1Char('-'));
    if (dash >= 0) {
        // At most one dash, and only after the fifth digit: 12345-6789 passes, 1234-56789 fails.
        if (dash != 5 || digits.indexOf(QLatin1Char('-'), dash + 1) >= 0)
            return false;
        digits.remove(dash, 1);
    }
    if (!NumberText::Is_Digits(digits))
        return false;
    // Nine digits get the dash back at position 5, five stay as they are; any other count, such as
    // the eight of 12345-678, fails.
    if (digits.size() == 9)
        digits.insert(5, QLatin1Char('-'));
    else if (digits.size() != 5)
        return false;
    text = digits;
    return true;
}

bool Is_Email_Address(QStringView text)
{
    // Between 5 and 256 characters; the last @ splits the local part from the domain.
    if (text.size() < 5 || text.size() > 256)
        return false;
    const qsizetype at = text.lastIndexOf(u'@');
    if (at < 0)
        return false;
    const QStringView local = text.first(at);
    const QStringView domain = text.sliced(at + 1);
    if (local.isEmpty() || local.size() > 64 || !domain.contains(u'.'))
        return false;
    if (local.startsWith(u'.') || local.endsWith(u'.'))
        return false;
    if (local.contains(u"..") || domain.contains(u".."))
        return false;

    const QList<QStringView> labels = domain.split(u'.');
    const bool numeric = NumberText::Is_Numeric(labels.last());
    if (!numeric && labels.last().size() < 2)
        return false;
    for (QStringView label : labels) {
        if (numeric && !NumberText::Is_Numeric(label))
            return false;
        if (!isValidDomainLabel(label, numeric))
            return false;
    }
    return isValidLocalPart(local);
}

bool IsValidEmail(const QString& text)
{
    // Disabled first and enabled only once the address passes, so every refusal leaves the button
    // off.
    Q_EMIT Events().Entry_Button_Enabled(kSendEmailButton, false);
    ERROR_MESSAGE = QStringLiteral("Invalid Email Address");
    if (!Is_Email_Address(text))
        return false;
    Q_EMIT Events().Entry_Button_Enabled(kSendEmailButton, true);
    return true;
}

bool Contains_Web_Link(QStringView text)
{
    static const QRegularExpression link(
        QStringLiteral(R"((?i)\b(?:(?:https?|ftp):\/\/|www\.)[-a-z0-9+&@#\/%?=~_|!:,.;]*[-a-z0-9+&@#\/%=~_|])"));
    return link.match(text).hasMatch();
}

bool IsValidURL(const QString& text)
{
    // A blank link is accepted and leaves the button and ERROR_MESSAGE as they were.
    if (text.trimmed().isEmpty())
        return true;
    ERROR_MESSAGE = QStringLiteral("Invalid WEB link");
    Q_EMIT Events().Entry_Button_Enabled(kWebLinkButton, false);
    const bool found = Contains_Web_Link(text);
    Q_EMIT Events().Entry_Button_Enabled(kWebLinkButton, found);
    return found;
}

QString Title_Case_Words(const QString& text)
{
    // Everything is lowered first, then each character after a blank is raised: "BANK NAME" gives
    // "Bank Name", and an underscore starts no word.
    QString t = text.toLower();
    bool wordStart = true;
    for (QChar& c : t) {
        if (wordStart)
            c = c.toUpper();
        wordStart = c.isSpace();
    }
    return t;
}

QString myTITLECASE(const QString& text, bool mc_mac)
{
    // Letters are only ever raised: capitals the user typed ("IBM",
    // "O'Brien") stay as they are.
    QString t = text;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Raised at the start, after a blank, or after a mark that raisesAfterMark allows; toUpper
        // leaves non-letters as they are. "o'brien" becomes "O'Brien", while "luke's" becomes
        // "Luke's".
        if (i == 0 || t[i - 1].isSpace() || (kTitleCaseMarks.contains(t[i - 1]) && raisesAfterMark(t, i - 1)))
            t[i] = t[i].toUpper();
    }
    if (mc_mac) {
        // Only the start of the whole text is checked, and the length test keeps the letter after
        // the prefix in range: "mcdonald" becomes "McDonald", "macleod" becomes "MacLeod".
        if (t.startsWith(QLatin1String("mc"), Qt::CaseInsensitive) && t.size() > 2) {
            t.replace(0, 2, QLatin1String("Mc"));
            t[2] = t[2].toUpper();
        }
        if (t.startsWith(QLatin1String("mac"), Qt::CaseInsensitive) && t.size() > 3) {
            t.replace(0, 3, QLatin1String("Mac"));
            t[3] = t[3].toUpper();
        }
    }
    return t;
}

} // namespace Module1
