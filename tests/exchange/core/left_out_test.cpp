#include "exchange/core/left_out.h"

#include <gtest/gtest.h>

using namespace modTOOLS;

namespace {

// A value as a summary quotes it: one line, single blanks, at most 60
// characters as the user sees them, never cut inside one. Values that need
// no change are quoted as they are; each of the others differs from such a
// value by one character only.
TEST(LeftOut, AValueIsQuotedOnOneLineWithSingleBlanksAndShortened)
{
    const QString sixty(60, u'x');
    const struct
    {
        QString given;
        QString quoted;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("Ann Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Zoë 日本 Ελ"), QStringLiteral("Zoë 日本 Ελ")},
        {QStringLiteral(" Ann Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann Lee "), QStringLiteral("Ann Lee")},
        {QStringLiteral(" "), QString()},
        {QStringLiteral("Ann  Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\tLee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\nLee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u00A0Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u3000Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u2028Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u0085Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u001ELee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u001FLee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u0007Lee"), QStringLiteral("AnnLee")},
        {QStringLiteral("Ann\u007FLee"), QStringLiteral("AnnLee")},
        {QStringLiteral("Ann\u009BLee"), QStringLiteral("AnnLee")},
        {sixty, sixty},
        {sixty + u'y', QString(59, u'x') + QChar(0x2026)},
        {QString(58, u'x') + QStringLiteral(" y z"), QString(58, u'x') + QChar(0x2026)},
        {QString(58, u'x') + QStringLiteral("\U0001F600\U0001F600\U0001F600"),
         QString(58, u'x') + QStringLiteral("\U0001F600") + QChar(0x2026)},
        {QString(58, u'x') + QStringLiteral("e\u0301yz"), QString(58, u'x') + QStringLiteral("e\u0301") + QChar(0x2026)},
        {QString(58, u'x') + QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA"),
         QString(58, u'x') + QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Short_Value(c.given), c.quoted) << c.given.toStdString();
}

// A quote is short in the characters the user sees (60, the ellipsis
// included), in its length (240 UTF-16 units) and in the length of each
// character (32 units: more marks are drawn as a column through the lines
// above), whatever the value holds, and cut between characters: a letter
// under a million marks is none that a quote shows.
TEST(LeftOut, AQuoteIsShortWhateverTheValueHolds)
{
    const QString ellipsis(QChar(0x2026));
    const QString accented = QStringLiteral("e\u0301\u0301\u0301");   // one character of 4 units
    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");      // one of 4 units
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");   // one of 11
    const struct
    {
        const char* what;
        QString given;
        QString quoted;
    } cases[] = {
        {"a letter under a million marks", u'4' + QString(1'000'000, QChar(0x0301)), ellipsis},
        {"a word, then a letter under a million marks", QStringLiteral("Ann 4") + QString(1'000'000, QChar(0x0301)),
         QStringLiteral("Ann") + ellipsis},
        {"a letter under 31 marks, the most of one character", u'4' + QString(31, QChar(0x0301)),
         u'4' + QString(31, QChar(0x0301))},
        {"a letter under 32 marks", QStringLiteral("Ann 4") + QString(32, QChar(0x0301)), QStringLiteral("Ann") + ellipsis},
        {"ten megabytes of one letter", QString(10 * 1024 * 1024, u'4'), QString(59, u'4') + ellipsis},
        {"a megabyte of blanks before a word", QString(1024 * 1024, u' ') + QStringLiteral("Ann\n"),
         QStringLiteral("Ann")},
        {"60 characters of 240 units", accented.repeated(60), accented.repeated(60)},
        {"61 characters of 4 units", accented.repeated(61), accented.repeated(59) + ellipsis},
        {"60 flags", flag.repeated(60), flag.repeated(60)},
        {"characters of 11 units, 240 units reached before 60 characters", family.repeated(50),
         family.repeated(21) + ellipsis},
    };
    for (const auto& c : cases) {
        const QString quoted = Short_Value(c.given);
        // Checked for its length first: a quote that is not short is not printed.
        ASSERT_LE(quoted.size(), 240) << c.what;
        EXPECT_EQ(quoted, c.quoted) << c.what;
    }
}

} // namespace
