/*
 * Tests the loading scene from two sides: the percentage it shows for a progress report, and the
 * moment it gives way to the scene asked for. The fixture makes it the running scene, the tests
 * name a next scene and step frames, and the type of the running layer then tells whether the
 * switch has happened.
 */
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/LoadScene.h"
#include "app/SceneFactory.h"
#include "battle/BattleScene.h"
#include "buildings/RallyScene.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "services/ResourceManager.h"

namespace {

using app_testing::AppTest;

struct ReportCase {
    int loaded;
    int total;
    const char* shown;
};

class LoadSceneReportTest : public AppTest, public ::testing::WithParamInterface<ReportCase> {};

// The report goes straight to the listener, with no scene running and nothing loaded, so only the
// sum and the label are tested.
TEST_P(LoadSceneReportTest, ShowsTheWholePercentage) {
    const ReportCase& c = GetParam();
    LoadScene* layer = engine::makeAutoreleased<LoadScene>();
    LoadScene::UpdateResourceListener(layer).update(c.loaded, c.total);
    EXPECT_EQ(layer->getPercentageLabel()->getString(), c.shown);
}

// Percentages are cut, not rounded: 2 of 3 is 66.67 and shows 66%. With nothing to load, 0 of 0
// counts as done and shows 100%.
INSTANTIATE_TEST_SUITE_P(Reports, LoadSceneReportTest,
                         ::testing::Values(ReportCase{1, 3, "33%"}, ReportCase{2, 3, "66%"},
                                           ReportCase{3, 3, "100%"}, ReportCase{0, 0, "100%"},
                                           ReportCase{37, 100, "37%"}, ReportCase{0, 5, "0%"}));

class LoadSceneTest : public AppTest {
protected:
    // The loading scene made the running scene, as every change of screen does.
    LoadScene* startLoading() {
        engine::Scene* scene = SceneFactory::getScene("scene_load");
        driver->start(scene);
        // The cast is unchecked and relies on the loading layer being the scene's first child.
        return static_cast<LoadScene*>(scene->getChildAt(0));
    }
    // Asked afresh on each call, since a switch replaces the running scene.
    engine::Node* runningLayer() const { return driver->runningScene()->getChildAt(0); }
};

TEST_F(LoadSceneTest, StartsAtZeroOverTheLoadingBackground) {
    startLoading();
    EXPECT_NE(driver->findText("0%"), nullptr);
    EXPECT_TRUE(logLinesWith("load/bg.png").empty());  // the picture was found
}

TEST_F(LoadSceneTest, SwitchesOnTheFrameAfterEveryTextureArrived) {
    // A list of one texture, found ahead of the built data.
    writeTextureList("rally_scene_images.plist", {{"star", "icons/star.png"}});
    LoadScene* loading = startLoading();
    loading->setNextScene("rally");
    EXPECT_EQ(loading->getProgress(), 0);
    while (loading->getProgress() < 100) {
        driver->step();
        // Holds on the frame that reaches 100 too, so the full percentage is seen before the
        // switch. The ASSERT also leaves the loop before `loading` is read again after an early
        // switch.
        ASSERT_NE(dynamic_cast<LoadScene*>(runningLayer()), nullptr);
    }
    EXPECT_NE(driver->findText("100%"), nullptr);
    driver->step();
    EXPECT_NE(dynamic_cast<RallyScene*>(runningLayer()), nullptr);
}

TEST_F(LoadSceneTest, WaitsWhileTexturesAreMissing) {
    LoadScene* loading = startLoading();
    // The title's pictures stay on their way until the checks are done (frames do not wait for
    // a decode held back on purpose).
    engine::Director::instance().setHeadlessFramesWaitForLoads(false);
    // Shared with the decoder, which keeps its own copy of the pointer and reads the flag from the
    // decoding threads.
    auto release = std::make_shared<std::atomic<bool>>(false);
    engine::TextureCache::instance().setDecoder([release](const std::string&) {
        while (!*release)
            std::this_thread::yield();
        return std::unique_ptr<engine::Image>();
    });
    loading->setNextScene("splash");
    LoadScene::UpdateResourceListener(loading).update(2, 3);
    // These checks are EXPECTs, so a failed one still reaches the release below; TearDown waits
    // for the loads and needs the decoder to return.
    driver->step(3);
    EXPECT_EQ(runningLayer(), loading);
    EXPECT_NE(driver->findText("66%"), nullptr);
    *release = true;
    engine::TextureCache::instance().setDecoder({});
}

TEST_F(LoadSceneTest, BattleGetsTheStagePathAndIdItWasGiven) {
    LoadScene* loading = startLoading();
    loading->setNextSceneBattle("levels/level_1_2.plist", 12);
    EXPECT_EQ(loading->getNextSceneName(), "battle");
    finishLoading();
    // The switch comes on a frame after the loads have arrived, so finishing them is not enough.
    driver->step(2);
    const auto* battle = dynamic_cast<BattleScene*>(runningLayer());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getLevelPath(), "levels/level_1_2.plist");
    EXPECT_EQ(battle->getLevelId(), 12);
}

TEST_F(LoadSceneTest, LoadingScreenGoingAwayEarlyStopsTheReports) {
    LoadScene* loading = startLoading();
    loading->setNextScene("splash");
    engine::Director::instance().replaceScene(SceneFactory::getScene("rally"));
    // From here on `loading` must not be used.
    driver->step();  // the loading scene is released here
    finishLoading();
    // The loads have finished by now, yet none was counted once the loading scene had gone.
    EXPECT_EQ(ResourceManager::getInstance()->getLoaded(), 0);
    EXPECT_NE(dynamic_cast<RallyScene*>(runningLayer()), nullptr);
}

}  // namespace
