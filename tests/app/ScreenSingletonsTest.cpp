/*
 * Checks which shared managers go away together with a screen. Each case builds a scene, makes
 * sure that every listed singleton exists, lets the scene die and then asks each singleton to be
 * destroyed: a refusal means the scene had already done it. The scene must hold the last reference
 * when its block ends, or its layers would outlive the check.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/SceneFactory.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/TrainingManager.h"

namespace {

using app_testing::AppTest;

// Each singleton a screen may tear down: its name, how to make it, how to destroy it.
struct Singleton {
    const char* name;
    std::function<void()> make;
    // Returns false when there was no instance left to destroy, which is how the test tells who
    // was torn down.
    std::function<bool()> destroy;
};

const std::vector<Singleton>& singletons() {
    static const std::vector<Singleton> all = {
        // Training works on the profile's lists: it goes first.
        {"TrainingManager", [] { TrainingManager::getInstance(); },
         &TrainingManager::DeleteInstance},
        {"GameManager", [] { GameManager::getInstance(); }, &GameManager::DeleteInstance},
        {"ProfileManager", [] { ProfileManager::getInstance(); }, &ProfileManager::DeleteInstance},
        {"ProgressesManager", [] { ProgressesManager::getInstance(); },
         &ProgressesManager::DeleteInstance},
        {"DictionaryCache", [] { DictionaryCache::getInstance(); },
         &DictionaryCache::DeleteInstance},
    };
    return all;
}

// A scene's name for SceneFactory and the singletons expected to be gone once that scene is.
struct TeardownCase {
    const char* scene;
    std::vector<std::string> destroyed;
};

class ScreenSingletonsTest : public AppTest, public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(ScreenSingletonsTest, LayerGoingAwayDestroysItsScreensSingletonsOnly) {
    {
        engine::RefPtr<engine::Scene> scene = SceneFactory::getScene(GetParam().scene);
        // Draining the pool drops its pending references, so that the RefPtr alone keeps the scene
        // alive until the block closes.
        engine::ReleasePool::current().drain();
        // Building a scene need not create every singleton. One that never existed would also
        // answer false below and look destroyed.
        for (const Singleton& singleton : singletons())
            singleton.make();
    }
    std::vector<std::string> destroyed;
    for (const Singleton& singleton : singletons()) {
        // This call also destroys whatever the scene left behind, so nothing is carried into the
        // next case.
        if (!singleton.destroy())
            destroyed.push_back(singleton.name);
    }
    std::vector<std::string> expected = GetParam().destroyed;
    // Both lists are sorted because the cases need not name the singletons in table order.
    std::sort(expected.begin(), expected.end());
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, expected);
}

// The loading scene has an empty list: it must leave all five in place for the screen that
// follows.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenSingletonsTest,
    ::testing::Values(TeardownCase{"splash", {"ProfileManager", "ProgressesManager"}},
                      TeardownCase{"main",
                                   {"TrainingManager", "ProfileManager", "ProgressesManager"}},
                      TeardownCase{"rally", {"GameManager", "ProfileManager"}},
                      TeardownCase{"levels_map", {"ProfileManager", "DictionaryCache"}},
                      TeardownCase{"battle", {"ProfileManager", "DictionaryCache"}},
                      TeardownCase{"scene_load", {}}));

}  // namespace
