// The standalone rally scene: its own rally controller, and backspace straight back to the base.
#include <gtest/gtest.h>

#include "app/LoadScene.h"
#include "app/SceneFactory.h"
#include "base/MainMenuScene.h"
#include "buildings/BuildingsTestSupport.h"
#include "buildings/RallyController.h"
#include "buildings/RallyScene.h"
#include "engine/scene/Director.h"

namespace {

using buildings_testing::BuildingsTest;

// Runs the scene from the factory under the driver, so key presses reach it as they would in the
// game.
class RallySceneTest : public BuildingsTest {
protected:
    void SetUp() override {
        BuildingsTest::SetUp();
        driver->start(SceneFactory::getScene("rally"));
        // Two frames pass before a test looks, here and after each key press, to give a change of
        // scene time to take effect.
        driver->step(2);
    }

    // The screen classes are the scene's first child, so the tests tell which screen is on by
    // casting this node.
    engine::Node* runningLayer() const { return driver->runningScene()->getChildAt(0); }
};

TEST_F(RallySceneTest, HoldsItsOwnRallyControllerWithNoWindowOpen) {
    auto* scene = dynamic_cast<RallyScene*>(runningLayer());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getRallyController(), nullptr);
    EXPECT_EQ(scene->getRallyController()->getRallyView(), nullptr);
}

TEST_F(RallySceneTest, BackspaceGoesStraightToTheBaseWithoutTheLoadingScreen) {
    driver->pressBackspace();
    driver->step(2);
    // The first check rules out the loading screen, the second proves where the key led.
    EXPECT_EQ(dynamic_cast<LoadScene*>(runningLayer()), nullptr);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
}

TEST_F(RallySceneTest, TheBackKeyStaysOnTheScene) {
    // The back key is a different key from backspace, and here it leads nowhere.
    driver->pressBack();
    driver->step(2);
    EXPECT_NE(dynamic_cast<RallyScene*>(runningLayer()), nullptr);
}

}  // namespace
