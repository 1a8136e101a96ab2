/*
 * Checks that SceneFactory turns each known name into a scene whose single child is the right
 * layer, and gives null for names it does not know. Other tests here take a scene's first child as
 * its layer, so they depend on this arrangement.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/LoadScene.h"
#include "app/SceneFactory.h"
#include "app/SplashScene.h"
#include "base/MainMenuScene.h"
#include "battle/BattleScene.h"
#include "buildings/RallyScene.h"
#include "campaign/LevelsMapScene.h"
#include "engine/scene/Scene.h"

namespace {

using app_testing::AppTest;

struct SceneCase {
    const char* name;
    // Hides the layer type behind a plain function, so cases for unrelated classes fit in one
    // parameter list.
    std::function<bool(engine::Node*)> isExpectedLayer;
};

template <class Layer>
SceneCase sceneOf(const char* name) {
    return {name, [](engine::Node* node) { return dynamic_cast<Layer*>(node) != nullptr; }};
}

class SceneFactoryTest : public AppTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneFactoryTest, NameGivesASceneWithItsLayerFirst) {
    engine::Scene* scene = SceneFactory::getScene(GetParam().name);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_TRUE(GetParam().isExpectedLayer(scene->getChildAt(0)));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SceneFactoryTest,
    ::testing::Values(sceneOf<RallyScene>("rally"), sceneOf<MainMenuScene>("main"),
                      sceneOf<BattleScene>("battle"), sceneOf<LevelsMapScene>("levels_map"),
                      sceneOf<LoadScene>("scene_load"), sceneOf<SplashScene>("splash")));

TEST_F(AppTest, UnknownOrMiscasedNamesGiveNoScene) {
    // Names match exactly: a capital letter, a trailing space or a hyphen instead of an underscore
    // is enough to miss. A null name is accepted and treated as unknown.
    for (const char* name : {"Main", "", "title", "splash ", "scene-load"})
        EXPECT_EQ(SceneFactory::getScene(name), nullptr) << name;
    EXPECT_EQ(SceneFactory::getScene(nullptr), nullptr);
}

}  // namespace
