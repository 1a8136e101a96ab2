/*
 * Launching with a level path must show the loading screen first and, once loading is over, that
 * level's battle, with no title screen or map to tap through.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/LoadScene.h"
#include "battle/BattleScene.h"
#include "scenario/ScenarioFixture.h"

namespace {

using scenario::ScenarioTest;

TEST_F(ScenarioTest, AStageGivenAtLaunchOpensItsBattleThroughTheLoadingScreen) {
    delegate = std::make_unique<AppDelegate>("levels/level_1_1.plist");
    driver = std::make_unique<engine::HeadlessDriver>();
    driver->start(*delegate);
    EXPECT_NE(dynamic_cast<LoadScene*>(runningLayer()), nullptr);
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(2);
    EXPECT_NE(dynamic_cast<BattleScene*>(runningLayer()), nullptr);
}

}  // namespace
