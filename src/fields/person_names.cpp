/*
 * Splits a typed person name into the five semicolon-joined parts of a name value and joins parts
 * back into display text. String_to_Vcard_Name moves the part before a comma to the end, takes off
 * a suffix and a prefix, makes the last word left the family name and the rest given names, and
 * recases words typed in one case; it never fills the additional part. Vcard_Name_to_String adds
 * periods to prefix and suffix and orders the parts. Normal_Name and Name_In_Option_Order run text
 * through both.
 */
#include "fields/person_names.h"

#include "fields/value_validators.h"
#include "shell/core/modOPTIONS.h"

#include <QStringList>

namespace modTOOLS {

namespace {

// Each value is the position of its part in the joined name value.
enum Part { kFamily = 0, kGiven = 1, kAdditional = 2, kPrefix = 3, kSuffix = 4, kPartCount = 5 };

const QStringList kTitleCaseSuffixes = {QStringLiteral("JR"), QStringLiteral("SR"), QStringLiteral("JR."), QStringLiteral("SR.")};
const QStringList kUpperCaseSuffixes = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                        QStringLiteral("IV"), QStringLiteral("PHD"), QStringLiteral("MD")};
const QStringList kPrefixes = {QStringLiteral("MR"), QStringLiteral("MRS"), QStringLiteral("MS"), QStringLiteral("MISS"),
                               QStringLiteral("MASTER"), QStringLiteral("DR"), QStringLiteral("REV"), QStringLiteral("PVT"),
                               QStringLiteral("CPL"), QStringLiteral("LT"), QStringLiteral("CAPT"), QStringLiteral("MAJ"),
                               QStringLiteral("COL"), QStringLiteral("GEN")};

// A name word is recased only when it was typed all in small or all in
// capital letters; "DeVito" or "Mack" typed so is the person's own spelling.
// The title case only raises letters, so a word is lowered first.
QString nameCase(const QString& word, bool mc_mac)
{
    bool upper = false;
    bool lower = false;
    for (QChar c : word) {
        upper = upper || c.isUpper();
        lower = lower || c.isLower();
    }
    if (upper && lower)
        return word;
    return Module1::myTITLECASE(word.toLower(), mc_mac);
}

QString plainTitleCase(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1).toLower();
}

std::optional<QString> asSuffix(const QString& word)
{
    if (kTitleCaseSuffixes.contains(word, Qt::CaseInsensitive))
        return Module1::myTITLECASE(word.toLower(), false);
    // Any other word with a period is also a suffix, written in capitals.
    if (kUpperCaseSuffixes.contains(word, Qt::CaseInsensitive) || word.contains(QLatin1Char('.')))
        return word.toUpper();
    return std::nullopt;
}

std::optional<QString> asPrefix(const QString& word)
{
    if (kPrefixes.contains(word, Qt::CaseInsensitive))
        return plainTitleCase(word);
    // A word with a period and more than two characters, such as "dr.", is a prefix; an initial
    // such as "k." is not.
    if (word.contains(QLatin1Char('.')) && word.size() > 2)
        return Module1::myTITLECASE(word.toLower(), false);
    return std::nullopt;
}

// Prefixes and suffixes are shown with a period ("Mr." "III.").
QString withPeriod(const QString& part)
{
    return part.contains(QLatin1Char('.')) ? part : part + QLatin1Char('.');
}

} // namespace

QString String_to_Vcard_Name(const QString& typed)
{
    // Example: "dr robert k. brown jr" gives a suffix from "jr", prefix "Dr", a family name from
    // "brown" and given names from "robert k.".
    QString text = typed;
    const qsizetype semicolon = text.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        text[semicolon] = u' ';
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // "Lee, Ann" becomes "Ann Lee", so the family name comes last, as in typed order.
    if (comma >= 0)
        text = (text.mid(comma + 1).trimmed() + QLatin1Char(' ') + text.left(comma).trimmed()).trimmed();
    if (text.isEmpty())
        return QString();

    // Two blanks in a row leave an empty word; the display trims it away.
    QStringList words = text.split(QLatin1Char(' '));
    QStringList parts(kPartCount);
    // A suffix is looked for only among three or more words, so a name of two words keeps its last
    // word as the family name.
    if (words.size() >= 3) {
        if (const std::optional<QString> suffix = asSuffix(words.last())) {
            parts[kSuffix] = *suffix;
            words.removeLast();
        }
    }
    // words is never empty here, because split returns at least one word. A lone prefix such as
    // "Dr" leaves no family name.
    if (const std::optional<QString> prefix = asPrefix(words.first())) {
        parts[kPrefix] = *prefix;
        words.removeFirst();
    }
    if (!words.isEmpty())
        parts[kFamily] = nameCase(words.takeLast(), true);
    for (QString& word : words)
        word = nameCase(word, false);
    parts[kGiven] = words.join(QLatin1Char(' '));
    return parts.join(QLatin1Char(';'));
}

QString Vcard_Name_to_String(const QString& name_value, bool last_name_first)
{
    // value() reads missing parts as empty, so a name value with fewer than five parts is
    // accepted.
    const QStringList parts = name_value.split(QLatin1Char(';'));
    const auto part = [&parts](Part which) { return parts.value(which).trimmed(); };

    QString text = part(kFamily);
    if (!part(kSuffix).isEmpty())
        text = text.trimmed() + QLatin1Char(' ') + withPeriod(part(kSuffix));
    const QString prefix = part(kPrefix).isEmpty() ? QString() : withPeriod(part(kPrefix));
    if (last_name_first) {
        if (!text.isEmpty())
            text += QLatin1String(", ");
        // Parts Brown;Robert;;Dr;Jr give "Brown Jr., Dr. Robert".
        for (const QString& p : {prefix, part(kGiven), part(kAdditional)}) {
            if (!p.isEmpty())
                text += p + QLatin1Char(' ');
        }
    } else {
        // Each part is put in front of the text, so going through the list in reverse gives "Dr.
        // Robert Brown Jr.".
        for (const QString& p : {part(kAdditional), part(kGiven), prefix}) {
            if (!p.isEmpty())
                text = p + QLatin1Char(' ') + text;
        }
    }
    text = text.trimmed();
    // A family name with no prefix, given or additional part leaves a comma at the end.
    if (text.endsWith(QLatin1Char(','))) {
        text.chop(1);
        text = text.trimmed();
    }
    return text;
}

QString Normal_Name(const QString& text)
{
    if (text.isEmpty())
        return text;
    return Vcard_Name_to_String(String_to_Vcard_Name(text), false);
}

QString Name_In_Option_Order(const QString& text)
{
    return Vcard_Name_to_String(String_to_Vcard_Name(text), modOPTIONS::optionLASTNAME_FIRST);
}

} // namespace modTOOLS
