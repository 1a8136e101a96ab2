// The interface test world for the building windows: the fixtures of this folder (a tutorial
// file of seven plain tutorials) before the game data, recorded analytics events, and listeners
// that count what a controller tells the map.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "buildings/MappesControllers.h"
#include "engine/native/NativeBridge.h"
#include "profile/ProfileFixture.h"
#include "ui/IOnClickListener.h"
#include "ui/IShowHideListener.h"
#include "ui/Toast.h"
#include "ui/UiTestSupport.h"

namespace buildings_testing {

// Counts the windows a controller opens and closes.
class CountingShowHide : public IShowHideListener {
public:
    void show() override { ++shown; }
    void hide() override { ++hidden; }
    int open() const { return shown - hidden; }
    int shown = 0;
    int hidden = 0;
};

// Counts calls, as the map's builds-need-update listener.
class CountingClick : public IOnClickListener {
public:
    void onCLick(void*) override { ++calls; }
    int calls = 0;
};

class BuildingsTest : public ui_testing::UiTest {
protected:
    std::vector<std::string> dataFolders() const override { return {SV_TEST_DATA_DIR}; }

    void SetUp() override {
        UiTest::SetUp();
        engine::NativeBridge::instance().registerService(
            std::string(engine::analytics::kService),
            std::make_unique<profile_test::RecordingAnalytics>(events));
    }

    void TearDown() override {
        UiTest::TearDown();
        engine::NativeBridge::instance().clear();
    }

    // Reads the catalogue again with `folder` (under this folder's data) before the game data.
    void useCatalogue(const std::string& folder) {
        engine::Files::instance().setResourceFolders(
            {std::string(SV_TEST_DATA_DIR) + "/" + folder, SV_TEST_DATA_DIR, SV_RESOURCE_DIR});
        GameManager::DeleteInstance();
        DictionaryCache::DeleteInstance();
    }

    // A controller of that kind on the test layer, telling `windows` and `redraws`.
    template <class Controller>
    std::unique_ptr<Controller> makeController() {
        auto controller = std::make_unique<Controller>(layer);
        listenTo(*controller);
        return controller;
    }
    void listenTo(MappesControllers& controller) {
        controller.setShowHideListener(&windows);
        controller.setBuildsNeedUpdateListener(&redraws);
    }

    static ProfileManager* profile() { return ProfileManager::getInstance(); }
    static void setCoins(int coins) { profile()->addCoins(coins - profile()->getCoins()); }
    static void setBuildId(int type, int id) { profile()->getProfile()->setBuildId(type, id); }
    static int buildId(int type) { return profile()->getProfile()->getBuildId(type); }

    bool logged(const std::vector<std::string>& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // The texts of the toasts shown anywhere in the running scene, in drawing order.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        collectToasts(*driver->runningScene(), texts);
        return texts;
    }

    std::vector<std::vector<std::string>> events;
    CountingShowHide windows;
    CountingClick redraws;

private:
    static void collectToasts(const engine::Node& node, std::vector<std::string>& texts) {
        for (const auto& child : node.getChildren()) {
            if (const auto* toast = dynamic_cast<const Toast*>(child.get()))
                texts.push_back(toast->getText());
            collectToasts(*child, texts);
        }
    }
};

}  // namespace buildings_testing
