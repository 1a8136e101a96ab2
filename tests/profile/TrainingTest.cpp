// A timed job's end time, refund and instant-finish price.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "profile/Training.h"

namespace {

// Checks Training alone, with plain numbers and no clock or save file. The end time and the
// instant-finish price both use the delay cut to whole seconds, while the refund depends on the
// coins only.
TEST(Training, EndsAtStartPlusTheWholeSecondsOfItsDelay) {
    Training job;
    job.setStart(1000);
    job.setDelay(59.9f);
    EXPECT_EQ(job.getEndTime(), 1059);
    EXPECT_FALSE(job.hasEnded(1058));
    EXPECT_TRUE(job.hasEnded(1059));
    // A closed job counts as ended at any time, even before its start.
    job.setClose(true);
    EXPECT_TRUE(job.hasEnded(0));
}

// A save file can hold any start and delay: the end time and the price stay defined.
TEST(Training, DelaysAndStartsBeyondTheIntegersStopAtTheBounds) {
    constexpr int64_t kLast = std::numeric_limits<int64_t>::max();
    constexpr int64_t kFirst = std::numeric_limits<int64_t>::min();
    constexpr int kMaxDelay = std::numeric_limits<int>::max();
    // The delay is first held within the range of int, with NaN taken as 0, and the sum then stops
    // at the ends of int64_t.
    const struct {
        int64_t start;
        float delay;
        int64_t end;
    } cases[] = {
        {1000, 3e38f, 1000 + int64_t{kMaxDelay}},
        {1000, std::numeric_limits<float>::quiet_NaN(), 1000},
        {kLast - 10, 60, kLast},
        {kFirst + 10, -60, kFirst},
        {1000, -3e38f, 1000 - int64_t{kMaxDelay}},
    };
    for (const auto& c : cases) {
        Training job;
        job.setStart(c.start);
        job.setDelay(c.delay);
        EXPECT_EQ(job.getEndTime(), c.end) << c.start << " + " << c.delay;
    }
    Training job;
    job.setDelay(3e38f);
    // Rounds up to the next 120 s. The LL suffix keeps the sum in 64 bits, as adding 119 to the
    // largest int would overflow.
    EXPECT_EQ(job.getInstantFinishCost(), (kMaxDelay + 119LL) / 120);
}

TEST(Training, RefundIsTheCoinsLessAFifthRoundedDown) {
    const struct {
        // The fifth is rounded down: 99 gives up 19, and 4 gives up nothing.
        int coins, refund;
    } cases[] = {{15, 12}, {7, 6}, {99, 80}, {150, 120}, {4, 4}, {0, 0}};
    for (const auto& c : cases) {
        Training job;
        job.setCoins(c.coins);
        EXPECT_EQ(job.getRefundCoins(), c.refund) << c.coins;
    }
}

TEST(Training, InstantFinishCostsADiamondPerStartedTwoMinutes) {
    // The fraction goes first, so 120.9 still costs 1 and 121 costs 2.
    const struct {
        float delay;
        int cost;
    } cases[] = {{0, 0}, {1, 1}, {120, 1}, {120.9f, 1}, {121, 2}, {3600, 30}, {3601, 31}};
    for (const auto& c : cases) {
        Training job;
        job.setDelay(c.delay);
        EXPECT_EQ(job.getInstantFinishCost(), c.cost) << c.delay;
    }
}

}  // namespace
