// The whole game launched headless, as a player starts it: the built game data, a temporary
// writable folder, an English desktop locale, and nothing left behind. The player has finished
// the tutorials (the shipped starting profile with every tutorial completed) unless a test sets
// `newPlayer` in its constructor.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/DictionaryCache.h"
#include "app/ResourceManager.h"
#include "app/SoundManager.h"
#include "catalogue/GameManager.h"
#include "catalogue/LocalisedStrings.h"
#include "catalogue/PowersManager.h"
#include "engine/app/Application.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/GameThread.h"
#include "engine/core/Plist.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine_core/TestSupport.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/TrainingManager.h"

namespace scenario {

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(name))
                savedLocale_[name] = value;
            ::unsetenv(name);
        }
        ::setenv("LANG", "en_US.UTF-8", 1);
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR});
        engine::Files::instance().setWritableFolder(folder.path() + "/");
        if (!newPlayer)
            writeTutorialsDone();
    }

    void TearDown() override {
        forgetApplicationOptions();
        if (driver) {
            EXPECT_TRUE(driver->stepUntilLoaded());
            driver.reset();
        }
        delegate.reset();  // destroys the game's singletons
        engine::NativeBridge::instance().clear();
        engine::GameThread::instance().runPending();
        engine::TextureCache::instance().removeAll();
        engine::ReleasePool::current().drain();
        engine::Files::instance().setResourceFolders({});
        ::unsetenv("LANG");
        for (const auto& [name, value] : savedLocale_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }

    // Launches the game through its delegate and waits until the title screen is up.
    void launchToTitle() {
        driver = std::make_unique<engine::HeadlessDriver>();
        driver->start(*delegate);
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(2);
    }

    // A run of the application leaves its options (the language) behind for the next test: an
    // empty run that stops at once puts the defaults back.
    void forgetApplicationOptions() {
        engine::AppOptions defaults;
        defaults.scriptFile = folder.file("no-such-script");
        engine::Application application("Steel Vanguard", *delegate);
        testing_support::LogCapture quiet;
        application.run(defaults);
    }

    // The shipped starting profile, saved with every tutorial completed.
    void writeTutorialsDone() {
        const engine::RefPtr<engine::Dictionary> save =
            engine::plist::readFile(std::string(SV_RESOURCE_DIR) + "/profile.plist");
        ASSERT_NE(save, nullptr);
        const engine::RefPtr<engine::Array> tutorials = engine::makeRef<engine::Array>();
        for (int tutorial = 1; tutorial <= kTutorials; ++tutorial) {
            const engine::RefPtr<engine::Dictionary> entry = engine::makeRef<engine::Dictionary>();
            entry->set("tutorial_id", tutorial);
            tutorials->add(entry);
        }
        save->set("tutorials", tutorials);
        ASSERT_TRUE(engine::plist::writeFile(*save, folder.file("profile.plist")));
    }

    // Changes the save the game will start from: the one written so far, else the shipped one.
    template <class Change>
    void editSave(Change change) {
        engine::RefPtr<engine::Dictionary> save =
            engine::plist::readFile(folder.file("profile.plist"));
        if (!save)
            save = engine::plist::readFile(std::string(SV_RESOURCE_DIR) + "/profile.plist");
        ASSERT_NE(save, nullptr);
        change(*save);
        ASSERT_TRUE(engine::plist::writeFile(*save, folder.file("profile.plist")));
    }

    engine::Node* runningLayer() const { return driver->runningScene()->getChildAt(0); }

    // Four commandos more on the starting rally grid (2 x 2), saved: an army to take to battle.
    static void putFourCommandosOnTheGrid() {
        constexpr int kCommando = 2;
        ProfileManager* manager = ProfileManager::getInstance();
        for (int cell = 0; cell < 4; ++cell) {
            manager->pushUnit(kCommando);
            manager->addGridItem(kCommando, manager->getUnits().back()->postId, cell / 2, cell % 2);
        }
        manager->getProfile()->saveToSd();
        ProfileManager::DeleteInstance();
    }

    static constexpr int kTutorials = 7;
    // Set by a test's constructor to start from the shipped profile as it is.
    bool newPlayer = false;
    testing_support::TempFolder folder;
    std::unique_ptr<AppDelegate> delegate = std::make_unique<AppDelegate>();
    std::unique_ptr<engine::HeadlessDriver> driver;

private:
    std::map<std::string, std::string> savedLocale_;
};

}  // namespace scenario
