/*
 * Builds a fresh scene for a screen name by comparing it with the known names in turn, each match
 * picking the layer class to construct. No scene is cached, so asking twice for one name gives two
 * independent scenes.
 */
#include "app/SceneFactory.h"

#include <string_view>

#include "app/LoadScene.h"
#include "app/SplashScene.h"
#include "base/MainMenuScene.h"
#include "battle/BattleScene.h"
#include "buildings/RallyScene.h"
#include "campaign/LevelsMapScene.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace {

template <class ScreenLayer>
engine::Scene* sceneWith() {
    engine::Scene* scene = engine::Scene::create();
    // The layer is the scene's first child, so a caller can fetch it with getChildAt(0) and cast
    // it, as SplashScene::play does.
    scene->addChild(engine::makeAutoreleased<ScreenLayer>());
    return scene;
}

}  // namespace

namespace SceneFactory {

engine::Scene* getScene(const char* name) {
    // A string_view must not be built from a null pointer; null becomes empty text here and falls
    // through to the null result.
    const std::string_view screen = name ? name : "";
    if (screen == "rally")
        return sceneWith<RallyScene>();
    if (screen == "main")
        return sceneWith<MainMenuScene>();
    if (screen == "battle")
        return sceneWith<BattleScene>();
    if (screen == "levels_map")
        return sceneWith<LevelsMapScene>();
    if (screen == "scene_load")
        return sceneWith<LoadScene>();
    if (screen == "splash")
        return sceneWith<SplashScene>();
    return nullptr;
}

}  // namespace SceneFactory
