#include "fields/message_details.h"

#include <gtest/gtest.h>

// An import adds the details of every record it wrote, one record's at a
// time: those of 200,000 records end up in order. Room reserved for each
// record's would copy the whole list each time, which takes this case past
// the suite's time limit; bench/vcard_bench.cpp shows the cost beside the
// same cards clean.
TEST(MessageDetails, DetailsAddedARecordAtATimeStayInOrder)
{
    constexpr int kRecords = 200'000;
    Module1::Message_Details summary;
    summary << u"The file's first line";
    for (int added = 0; added < kRecords; ++added) {
        Module1::Message_Details record;
        record << QStringLiteral("Contact \"Ann Lee%1\": Email left out").arg(added);
        if (added % 2 == 0)
            record << QStringLiteral("Contact \"Ann Lee%1\": Website left out").arg(added);
        summary << record;
    }
    ASSERT_EQ(summary.size(), 1 + kRecords + kRecords / 2);
    EXPECT_EQ(summary[0], QStringLiteral("The file's first line"));
    EXPECT_EQ(summary[1], QStringLiteral("Contact \"Ann Lee0\": Email left out"));
    EXPECT_EQ(summary[2], QStringLiteral("Contact \"Ann Lee0\": Website left out"));
    EXPECT_EQ(summary[summary.size() - 1], QStringLiteral("Contact \"Ann Lee%1\": Email left out").arg(kRecords - 1));
    EXPECT_EQ(summary.Utf8(summary.size() - 2), QByteArray("Contact \"Ann Lee199998\": Website left out"));
}

// A message added to another keeps its lines in order in both, whether they
// are copied (a few) or its blocks are shared (more than a small block
// holds), and a message added to itself holds its lines twice. Lines added
// after go only to the message they are added to.
TEST(MessageDetails, AMessageAddedToAnotherOrToItselfKeepsItsLines)
{
    const struct
    {
        const char* what;
        int lines;
        bool to_itself;
    } cases[] = {
        {"a few lines to another", 3, false},
        {"more than a small block holds, to another", 200, false},
        {"a few lines to itself", 3, true},
        {"more than a small block holds, to itself", 200, true},
        {"blocks of the largest size, to itself", 20'000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList added;
        for (int line = 0; line < c.lines; ++line)
            added << QStringLiteral("Contact \"Ann Lee%1\": Email left out, \"nowhere\" is no address").arg(line);
        Module1::Message_Details message(added);
        Module1::Message_Details summary{QStringLiteral("The file's first line")};
        Module1::Message_Details& into = c.to_itself ? message : summary;
        QStringList expected = into.Lines() + added;
        into << message;
        into << u"The file's last line";
        expected << QStringLiteral("The file's last line");
        EXPECT_EQ(into.Lines(), expected);
        if (c.to_itself)
            continue;
        message << u"A line of its own";
        EXPECT_EQ(message.Lines(), added + QStringList{QStringLiteral("A line of its own")});
        EXPECT_EQ(summary.Lines(), expected);
    }
}
