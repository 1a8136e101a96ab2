/*
 * Checks values that the building level records derive or correct in their setters and getters:
 * the diamond price of an upgrade, the anchor point and the training queue length.
 */
#include <gtest/gtest.h>

#include "catalogue/Barrack.h"
#include "catalogue/UpgradeBuildModel.h"

namespace {

TEST(UpgradeBuildModel, DiamondsCostIsOnePerStartedTwoMinutes) {
    // Seconds are divided by 120 and rounded up: 120 gives 1, 121 gives 2, 3601 gives 31. Zero
    // seconds cost nothing.
    const std::pair<int, int> cases[] = {{0, 0},   {1, 1},     {120, 1},
                                         {121, 2}, {3600, 30}, {3601, 31}};
    for (const auto& [seconds, diamonds] : cases) {
        UpgradeBuildModel level;
        level.setUpgradeTime(seconds);
        EXPECT_EQ(level.getUpgradeTime(), seconds);
        EXPECT_EQ(level.getDiamondsCost(), diamonds) << seconds << " s";
    }
}

TEST(UpgradeBuildModel, ZeroAnchorPointKeepsTheCentre) {
    UpgradeBuildModel level;
    // Zero counts as not given and leaves 0.5 in place. Negative values are real offsets and are
    // stored.
    level.setAnchorPointX(0.0f);
    level.setAnchorPointY(0.0f);
    EXPECT_FLOAT_EQ(level.getAnchorPointX(), 0.5f);
    EXPECT_FLOAT_EQ(level.getAnchorPointY(), 0.5f);
    level.setAnchorPointX(0.25f);
    level.setAnchorPointY(-0.1f);
    EXPECT_FLOAT_EQ(level.getAnchorPointX(), 0.25f);
    EXPECT_FLOAT_EQ(level.getAnchorPointY(), -0.1f);
}

TEST(Barrack, QueueLengthOfZeroOrLessKeepsTen) {
    Barrack level;
    // Zero and negative lengths are ignored, so the default of 10 stays.
    level.setMaxQueueTraining(0);
    EXPECT_EQ(level.getMaxQueueTraining(), 10);
    level.setMaxQueueTraining(-2);
    EXPECT_EQ(level.getMaxQueueTraining(), 10);
    level.setMaxQueueTraining(4);
    EXPECT_EQ(level.getMaxQueueTraining(), 4);
}

}  // namespace
