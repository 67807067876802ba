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

} // namespace
