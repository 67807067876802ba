#include "support/test_environment.h"

#include "fields/run_state.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

Seam<int()> g_file_seam([] { return 1; });

Seam<int()>& localSeam()
{
    static Seam<int()> seam([] { return 2; });
    return seam;
}

} // namespace

// Wherever a seam lives, one call puts it back; a seam that has ended is
// left alone.
TEST(Seams, OneCallRestoresEverySeamWhereverItWasMade)
{
    auto member = std::make_unique<Seam<int()>>([] { return 3; });
    auto ended = std::make_unique<Seam<int()>>([] { return 4; });
    g_file_seam.Install([] { return 10; });
    localSeam().Install([] { return 20; });
    member->Install([] { return 30; });
    ended->Install([] { return 40; });
    Module1::Clock().Install([] { return QDateTime(QDate(1999, 12, 31), QTime(23, 59)); });
    ended.reset();

    Seams::Restore_Defaults();

    EXPECT_EQ(g_file_seam(), 1);
    EXPECT_EQ(localSeam()(), 2);
    EXPECT_EQ((*member)(), 3);
    EXPECT_NE(Module1::Clock()().date().year(), 1999);
}

// Seams are made on first use from whatever thread gets there first.
TEST(Seams, SeamsMadeAndEndedOnSeveralThreadsAtOnce)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i)
                Seam<int()> seam([] { return 5; });
        });
    }
    for (int i = 0; i < 200; ++i)
        Seams::Restore_Defaults();
    for (std::thread& thread : threads)
        thread.join();
    Seam<int()> seam([] { return 7; });
    seam.Install([] { return 8; });
    Seams::Restore_Defaults();
    EXPECT_EQ(seam(), 7);
}
