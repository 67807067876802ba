/*
 * Reads the update server's reply into a Reply_Reading: a version, a date and a format, separated
 * by single spaces. It then turns that reading, with the Check_Facts of the running program, into
 * the dialog that tells the outcome. Versions are compared as fixed-width text keys. Major and
 * minor are rounded to three decimals with at least two integer digits, followed by a three-digit
 * build, so string comparison orders keys of equal width. All rounding works on digit strings
 * through Decimal, numberOf, increment and formatted, so no version overflows an integer type.
 */
#include "shell/UpdateReply.h"

#include "fields/messages.h"

#include <algorithm>

namespace modUPDATE {

namespace {

const QChar kPoint = QLatin1Char('.');

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool hasNonZeroDigit(const QString& digits)
{
    return std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c > QLatin1Char('0'); });
}

// A number exactly as its text gives it, however long, so that rounding
// is decimal rounding and no version overflows.
struct Decimal
{
    bool negative = false;
    QString integer;   // digits
    QString fraction;  // digits

    // Zero whatever the sign, so -0 and 0.000 both count as zero.
    bool isZero() const { return !hasNonZeroDigit(integer) && !hasNonZeroDigit(fraction); }
    bool isPositive() const { return !negative && !isZero(); }
};

// The decimal number at the start of a text, with a point as the decimal
// separator; 0 when the text does not begin with one.
Decimal numberOf(const QString& text)
{
    Decimal number;
    qsizetype i = 0;
    // Reads an optional sign, then digits, then the digits after one point, stopping at the first
    // other character. So 1.2.3 gives 1 and 2, and abc gives empty digits, which is zero.
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number.negative = text[i++] == QLatin1Char('-');
    while (i < text.size() && isDigit(text[i]))
        number.integer += text[i++];
    if (i < text.size() && text[i] == kPoint) {
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            number.fraction += text[i];
    }
    return number;
}

// Adds one to a run of digits.
void increment(QString& digits)
{
    // Carries from the right: 199 becomes 200, 99 becomes 100 through the prepended 1, and empty
    // digits become 1.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = QLatin1Char('0');
    }
    digits.prepend(QLatin1Char('1'));
}

// A number rounded half up to a fixed number of decimals, with at least
// min_integer digits before the point (leading zeros); no digit grouping.
QString formatted(const Decimal& number, int min_integer, int decimals)
{
    // Example with 1.2345, min_integer 2 and decimals 3: the fraction pads to at least four digits
    // and digits is 1234. The fourth fraction digit, 5, rounds it up to 1235, and the text is
    // 01.235.
    const QString fraction = number.fraction.leftJustified(decimals + 1, QLatin1Char('0'));
    QString digits = number.integer + fraction.left(decimals);
    if (fraction[decimals] >= QLatin1Char('5'))
        increment(digits);
    QString integer = digits.left(digits.size() - decimals);
    qsizetype zeros = 0;
    while (zeros < integer.size() && integer[zeros] == QLatin1Char('0'))
        ++zeros;
    // Leading zeros are stripped and then padded back to min_integer, so an empty integer part
    // still gives min_integer zeros.
    integer = integer.mid(zeros).rightJustified(min_integer, QLatin1Char('0'));
    const QString text = decimals > 0 ? integer + kPoint + digits.right(decimals) : integer;
    // The minus goes only before a non-zero result, so -0.0001 at three decimals gives 00.000.
    return number.negative && hasNonZeroDigit(digits) ? QLatin1Char('-') + text : text;
}

QString versionKey(const QString& version)
{
    QStringList parts = version.split(kPoint);
    // Missing parts count as 0, so 3 reads as 3.0.0; parts after the third are ignored.
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    // The minor part is read as decimal digits after the point: 1.9 gives 01.900 and 1.10 gives
    // 01.100.
    const QString mm = formatted(numberOf(parts[0] + kPoint + parts[1]), 2, 3);
    // A released version's build never counts, so a rebuild is never an update.
    const QString build = numberOf(mm).isPositive() ? QStringLiteral("0") : parts[2];
    return mm + kPoint + formatted(numberOf(build), 3, 0);
}

QString readableVersion(const QString& key)
{
    const QStringList k = key.split(kPoint);
    const QString mm = formatted(numberOf(k.value(0) + kPoint + k.value(1)), 2, 3);
    // Example: 02.500.000 reads as version 02.500, and 00.000.012 reads as PreRelease 12.
    if (!numberOf(mm).isZero())
        return QStringLiteral("version ") + mm;
    return QStringLiteral("PreRelease ") + formatted(numberOf(k.value(2)), 1, 0);
}

bool isReplySpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString dateText(const Reply_Reading& reading)
{
    return reading.date.value_or(QStringLiteral("an unknown date"));
}

Update_Dialog cannotConnect(const Check_Facts& facts)
{
    Update_Dialog d;
    d.icon = Dialog_Icon::Caution;
    d.message = QStringLiteral("Unable to connect to remote server");
    d.explanation = QStringLiteral("In order to obtain current version information") + Module1::EOL() + facts.address;
    return d;
}

Update_Dialog upToDate(const Check_Facts& facts)
{
    Update_Dialog d;
    d.message = QStringLiteral("You are up to date...");
    d.explanation = facts.program + QLatin1Char(' ') + facts.current_version
                    + QStringLiteral(" is currently the latest version available.");
    return d;
}

Update_Dialog newerVersion(const Reply_Reading& reading, const Check_Facts& facts)
{
    Update_Dialog d;
    d.message = QStringLiteral("An update to ") + facts.program + QStringLiteral(" is available");
    // The note about a mounted image goes into the explanation, and the same condition keeps the
    // Download button off below.
    const QString note = facts.mounted ? Mounted_Image_Note(facts.program) : QString();
    d.explanation = Trim_Reply(QStringLiteral("You currently have ") + facts.current_version + QStringLiteral(" and ")
                               + Module1::EOL() + reading.version + QStringLiteral(" was made available on ")
                               + dateText(reading) + note + Module1::EOL() + QStringLiteral("Download file is in ")
                               + reading.format + QStringLiteral(" format."));
    // The Download button is offered only when no image is mounted and the format is in the
    // offered list.
    if (!facts.mounted && Format_Can_Be_Downloaded(reading.format)) {
        d.alternate_shown = true;
        d.alternate_caption = QStringLiteral("Download");
        d.action_caption = QStringLiteral("Not Now");
    }
    return d;
}

Update_Dialog olderVersion(const Reply_Reading& reading, const Check_Facts& facts)
{
    Update_Dialog d;
    d.message = QStringLiteral("Somebody screwed up....");
    d.explanation = QStringLiteral("You currently have ") + facts.current_version + QStringLiteral(", but the Server has ")
                    + reading.version + QStringLiteral(" created on ") + dateText(reading);
    d.action_caption = QStringLiteral("Opps");
    return d;
}

} // namespace

QString format_version(const QString& version, bool for_display)
{
    const QString key = versionKey(version);
    return for_display ? readableVersion(key) : key;
}

QString Trim_Reply(const QString& body)
{
    qsizetype from = 0;
    qsizetype to = body.size();
    while (from < to && isReplySpace(body[from]))
        ++from;
    while (to > from && isReplySpace(body[to - 1]))
        --to;
    return body.mid(from, to - from);
}

Reply_Reading Read_Reply(const QString& reply, const QString& current_key)
{
    Reply_Reading reading;
    // An empty reply keeps the outcome that Reply_Reading starts with.
    if (reply.isEmpty())
        return reading;
    if (reply == QStringLiteral("*")) {
        reading.outcome = kNoVersionAvailable;
        return reading;
    }
    // Split on single spaces, so two spaces in a row give an empty field.
    const QStringList fields = reply.split(QLatin1Char(' '));
    const QString key = format_version(fields[0], false);
    // The key with its points removed, for example 02500000, is positive for any non-zero version.
    if (numberOf(QString(key).remove(kPoint)).isPositive()) {
        // Keys of equal width order as text, so 02.600.000 against 02.500.000 answers newer.
        const int order = QString::compare(key, current_key, Qt::CaseInsensitive);
        reading.outcome = order == 0 ? kUpToDate : (order > 0 ? kNewerVersion : kOlderVersion);
    } else {
        // Not a version: a two-field reply still reads as "up to date".
        reading.outcome = fields.size() == 2 ? kUpToDate : kCannotConnect;
    }
    if (fields.size() >= 2)
        reading.date = fields[1];
    if (fields.size() >= 3)
        reading.format = fields[2];
    reading.version = format_version(key, true);
    // A newer version whose format is not among the downloadable ones reads as no version
    // available, which Check_for_Update reports with its own message.
    if (reading.outcome == kNewerVersion && !Format_Can_Be_Downloaded(reading.format))
        reading.outcome = kNoVersionAvailable;
    return reading;
}

bool Image_Is_Mounted(const QString& program, const QStringList& volume_names)
{
    // An exact, case-insensitive match of a volume's display name against the program name.
    return volume_names.contains(program, Qt::CaseInsensitive);
}

QString Mounted_Image_Note(const QString& program)
{
    const QString eol = Module1::EOL();
    return eol + eol + QLatin1Char('\'') + program + QStringLiteral("' is already mounted on your desktop, please") + eol
           + QStringLiteral("eject this file and try again.");
}

bool Format_Can_Be_Downloaded(const QString& format)
{
    static const QStringList offered{QStringLiteral("dmg"),    QStringLiteral("pkg"),    QStringLiteral("zip"),
                                     QStringLiteral("tar.gz"), QStringLiteral("tgz"),    QStringLiteral("tar.xz"),
                                     QStringLiteral("deb"),    QStringLiteral("rpm")};
    // Case-insensitive; an empty or unlisted format is not offered.
    return offered.contains(format, Qt::CaseInsensitive);
}

std::optional<Update_Dialog> Compose_Dialog(const Reply_Reading& reading, const Check_Facts& facts,
                                            bool report_up_to_date)
{
    // Up-to-date and older outcomes give a dialog only when report_up_to_date asks for one. A
    // newer version always gives one, and any other outcome gives the cannot-connect dialog.
    switch (reading.outcome) {
    case kUpToDate:
        if (!report_up_to_date)
            return std::nullopt;
        return upToDate(facts);
    case kNewerVersion:
        return newerVersion(reading, facts);
    case kOlderVersion:
        if (!report_up_to_date)
            return std::nullopt;
        return olderVersion(reading, facts);
    case kNoVersionAvailable:
        return std::nullopt;
    default:
        return cannotConnect(facts);
    }
}

QString Download_File_Name(const QString& program, const QString& format)
{
    // Example: Prog and DMG give prog.dmg.
    return (program + kPoint + format).toLower();
}

QString Download_Failure_Text(int http_status)
{
    return QStringLiteral("Error #") + QString::number(http_status) + QStringLiteral(" during download");
}

QString Download_Error_Message(int code)
{
    // The code is padded to three digits, so 5 gives [#005].
    return QStringLiteral("An Error occurred [#") + formatted(numberOf(QString::number(code)), 3, 0)
           + QStringLiteral("]^Make sure any previous downloaded images for this application have been ejected.");
}

} // namespace modUPDATE
