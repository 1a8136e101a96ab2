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
#include "catalogue/DictionaryCache.h"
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
#include "services/ResourceManager.h"
#include "services/SoundManager.h"

namespace scenario {

// Changes to a save file that set a player up where a test starts.
namespace saves {

// The tutorials 1 to `last` completed, and no other.
inline void completeTutorials(engine::Dictionary& save, int last) {
    const engine::RefPtr<engine::Array> tutorials = engine::makeRef<engine::Array>();
    for (int tutorial = 1; tutorial <= last; ++tutorial) {
        const engine::RefPtr<engine::Dictionary> entry = engine::makeRef<engine::Dictionary>();
        entry->set("tutorial_id", tutorial);
        tutorials->add(entry);
    }
    save.set("tutorials", tutorials);
}

// `count` marines, post ids 0 up, every one on the rally grid, two to a row.
inline void fieldMarines(engine::Dictionary& save, int count) {
    const engine::RefPtr<engine::Array> units = engine::makeRef<engine::Array>();
    const engine::RefPtr<engine::Array> grid = engine::makeRef<engine::Array>();
    for (int post = 0; post < count; ++post) {
        const engine::RefPtr<engine::Dictionary> unit = engine::makeRef<engine::Dictionary>();
        unit->set("id", 1);
        unit->set("post_id", post);
        units->add(unit);
        const engine::RefPtr<engine::Dictionary> cell = engine::makeRef<engine::Dictionary>();
        cell->set("unit_id", 1);
        cell->set("post_unit_id", post);
        cell->set("x", post % 2);
        cell->set("y", post / 2);
        grid->add(cell);
    }
    save.set("units", units);
    save.set("grid", grid);
}

// One power held: the shop's reinforcements.
inline void giveReinforcements(engine::Dictionary& save) {
    const engine::RefPtr<engine::Array> powers = engine::makeRef<engine::Array>();
    const engine::RefPtr<engine::Dictionary> reinforcements = engine::makeRef<engine::Dictionary>();
    reinforcements->set("id", 1);
    reinforcements->set("count", 1);
    reinforcements->set("type", 1);
    powers->add(reinforcements);
    save.set("powers", powers);
}

}  // namespace saves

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
        editSave([](engine::Dictionary& save) { saves::completeTutorials(save, kTutorials); });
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
