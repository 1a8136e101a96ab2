// The real game's services, headless, for tests that enter the battle screen or build the game's
// battle with its views: a fresh writable folder, the shipped data, a headless platform.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameHooks.h"
#include "catalogue/DictionaryCache.h"
#include "catalogue/GameManager.h"
#include "engine/app/Platforms.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "profile/ProfileManager.h"
#include "services/MusicManager.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"
#include "tutorial/TutorialManager.h"

namespace battletest {

// Set up on construction, torn down (singletons, caches, folder) on destruction. One at a time.
class HeadlessGame {
public:
    // `name` prefixes the temporary writable folder.
    explicit HeadlessGame(const std::string& name) {
        engine::setLogSink([](const std::string&) {});
        std::string pattern = "/tmp/" + name + "_XXXXXX";
        folder_ = mkdtemp(pattern.data());
        engine::Files::instance().setWritableFolder(folder_ + "/");
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR});
        platform_ = engine::makeHeadlessPlatform();
        engine::Director::instance().setPlatform(platform_.get());
        GameHooks::install();
    }
    ~HeadlessGame() {
        GameHooks::uninstall();
        engine::Director::instance().reset();
        engine::ReleasePool::current().drain();
        TutorialManager::DeleteInstance();
        ProfileManager::DeleteInstance();
        GameManager::DeleteInstance();
        ResourceManager::DeleteInstance();
        MusicManager::DeleteInstance();
        SoundManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
        engine::AnimationCache::instance().removeAll();
        engine::SpriteFrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
        engine::Director::instance().setPlatform(nullptr);
        engine::Files::instance().setResourceFolders({});
        std::filesystem::remove_all(folder_);
        engine::setLogSink({});
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The writable folder, where the save file goes.
    const std::string& folder() const { return folder_; }

    // A soldier of the kind on the rally grid's cell.
    static void enlist(int unitId, int x, int y) {
        ProfileManager* manager = ProfileManager::getInstance();
        manager->pushUnit(unitId);
        manager->addGridItem(unitId, manager->getUnits().back()->postId, x, y);
    }

private:
    std::string folder_;
    std::unique_ptr<engine::Platform> platform_;
};

}  // namespace battletest
