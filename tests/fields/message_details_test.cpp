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
