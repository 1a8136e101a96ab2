// A timed job's end time, refund and instant-finish price.
#include <gtest/gtest.h>

#include "profile/Training.h"

namespace {

TEST(Training, EndsAtStartPlusTheWholeSecondsOfItsDelay) {
    Training job;
    job.setStart(1000);
    job.setDelay(59.9f);
    EXPECT_EQ(job.getEndTime(), 1059);
    EXPECT_FALSE(job.hasEnded(1058));
    EXPECT_TRUE(job.hasEnded(1059));
    job.setClose(true);
    EXPECT_TRUE(job.hasEnded(0));
}

TEST(Training, RefundIsTheCoinsLessAFifthRoundedDown) {
    const struct {
        int coins, refund;
    } cases[] = {{15, 12}, {7, 6}, {99, 80}, {150, 120}, {4, 4}, {0, 0}};
    for (const auto& c : cases) {
        Training job;
        job.setCoins(c.coins);
        EXPECT_EQ(job.getRefundCoins(), c.refund) << c.coins;
    }
}

TEST(Training, InstantFinishCostsADiamondPerStartedTwoMinutes) {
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
