#include "fields/one_line_text.h"

#include <gtest/gtest.h>

using namespace Module1;

// Each character between two words, as one line shows it and whether text
// that wraps starts a new line at it: every separator keeps the words apart
// by one blank, and of them the line and paragraph separators, and those of
// records, groups and files, end a line; the other control characters,
// which have no look of their own, are dropped.
TEST(OneLineText, EachSeparatorIsOneBlankAndOtherControlsAreDropped)
{
    const struct
    {
        const char16_t* between;
        const char16_t* one_line;
        bool ends_line;
    } cases[] = {
        {u"\n", u"a b", true},       {u"\r", u"a b", true},       {u"\r\n", u"a b", true},
        {u"\v", u"a b", true},       {u"\f", u"a b", true},       {u"\u0085", u"a b", true},
        {u"\u2028", u"a b", true},   {u"\u2029", u"a b", true},   {u"\u001C", u"a b", true},
        {u"\u001D", u"a b", true},   {u"\u001E", u"a b", true},   {u"\u001F", u"a b", false},
        {u"\t", u"a b", false},      {u"\u0007", u"ab", false},   {u"\u0001", u"ab", false},
        {u"\u007F", u"ab", false},   {u"\u009B", u"ab", false},   {u" ", u"a b", false},
        {u"\u00A0", u"a\u00A0b", false}, {u"\n\n", u"a  b", true},
    };
    for (const auto& c : cases) {
        const QString between = QString::fromUtf16(c.between);
        SCOPED_TRACE(QString::number(between.front().unicode(), 16).toStdString());
        EXPECT_EQ(One_Line_Text(QLatin1Char('a') + between + QLatin1Char('b')), QString::fromUtf16(c.one_line));
        EXPECT_EQ(Ends_Line(between.front()), c.ends_line);
        EXPECT_EQ(Breaks_One_Line(between.front()), QString::fromUtf16(c.one_line) != QLatin1Char('a') + between + QLatin1Char('b'));
    }
}
