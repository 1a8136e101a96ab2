// Headless frames are game time: a run of N frames shows the same thing however long the
// machine takes to decode the pictures.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/LoadScene.h"
#include "app/SplashScene.h"
#include "battle/BattleScene.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "scenario/ScenarioFixture.h"

namespace {

using scenario::ScenarioTest;

// A machine whose every picture takes a while to decode.
void decodeSlowly() {
    engine::TextureCache::instance().setDecoder([](const std::string& path) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        return engine::Director::instance().getPlatform()->decodeImage(path);
    });
}

class HeadlessFramesTest : public ScenarioTest {
protected:
    void TearDown() override {
        ScenarioTest::TearDown();
        engine::TextureCache::instance().setDecoder({});
    }

    // Launches the game and runs `frames` frames in all, with no wait for loads.
    void run(int frames) {
        driver = std::make_unique<engine::HeadlessDriver>();
        driver->start(*delegate);
        driver->step(frames - 1);
    }
};

TEST_F(HeadlessFramesTest, TwoHundredFortyFramesOnASlowMachineEndPastTheLoadingScreen) {
    decodeSlowly();
    run(240);
    EXPECT_EQ(dynamic_cast<LoadScene*>(runningLayer()), nullptr);
    EXPECT_NE(dynamic_cast<SplashScene*>(runningLayer()), nullptr);
}

TEST_F(HeadlessFramesTest, AStageGivenAtLaunchReachesItsBattleOnASlowMachine) {
    delegate = std::make_unique<AppDelegate>("levels/level_1_1.plist");
    decodeSlowly();
    run(120);
    EXPECT_NE(dynamic_cast<BattleScene*>(runningLayer()), nullptr);
}

TEST_F(HeadlessFramesTest, TheSameFramesShowTheSamePictureWhateverTheDecodingSpeed) {
    run(30);
    const engine::Image fast = driver->capture();
    driver.reset();
    delegate = std::make_unique<AppDelegate>();
    decodeSlowly();
    run(30);
    const engine::Image slow = driver->capture();
    ASSERT_FALSE(fast.empty());
    EXPECT_TRUE(fast.rgba == slow.rgba);
}

}  // namespace
