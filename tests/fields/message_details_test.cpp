#include "fields/message_details.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

// An import adds the details of every record it wrote, one record's at a
// time: those of 50,000 records end up in order, and in time that grows
// with their count (room reserved for each record's would copy the whole
// list each time: minutes, where it takes a second).
TEST(MessageDetails, DetailsAddedARecordAtATimeStayInOrderInLinearTime)
{
    constexpr int kRecords = 50'000;
    Module1::Message_Details summary;
    summary << u"The file's first line";
    QElapsedTimer clock;
    clock.start();
    int added = 0;
    for (; added < kRecords && clock.elapsed() < 20'000; ++added) {
        Module1::Message_Details record;
        record << QStringLiteral("Contact \"Ann Lee%1\": Email left out").arg(added);
        if (added % 2 == 0)
            record << QStringLiteral("Contact \"Ann Lee%1\": Website left out").arg(added);
        summary << record;
    }
    ASSERT_EQ(added, kRecords) << "only " << added << " records' details were added in 20 s";
    ASSERT_EQ(summary.size(), 1 + kRecords + kRecords / 2);
    EXPECT_EQ(summary[0], QStringLiteral("The file's first line"));
    EXPECT_EQ(summary[1], QStringLiteral("Contact \"Ann Lee0\": Email left out"));
    EXPECT_EQ(summary[2], QStringLiteral("Contact \"Ann Lee0\": Website left out"));
    EXPECT_EQ(summary[summary.size() - 1], QStringLiteral("Contact \"Ann Lee%1\": Email left out").arg(kRecords - 1));
    EXPECT_EQ(summary.Utf8(summary.size() - 2), QByteArray("Contact \"Ann Lee49998\": Website left out"));
}
