// The base screen in the interface test world: the game data (with optional folders of test
// data before it), the main screen's pictures, a recording analytics service, and helpers to open
// the base, find its buildings and tap them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/BuildMenuController.h"
#include "base/MainController.h"
#include "base/MainMenuScene.h"
#include "base/MapBuildsController.h"
#include "base/MapController.h"
#include "base/MapMenuList.h"
#include "buildings/MapBuildView.h"
#include "engine/native/NativeBridge.h"
#include "profile/ProfileFixture.h"
#include "ui/UiTestSupport.h"

namespace base_testing {

class BaseTest : public ui_testing::UiTest {
protected:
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

    // Opens the base screen on the current profile and runs its first frame.
    MainMenuScene* openBase() {
        base = engine::makeAutoreleased<MainMenuScene>();
        startWith(base);
        driver->step();
        return base;
    }

    MapController* map() const { return base->getMainController()->getMapController(); }
    MapBuildsController* builds() const { return map()->getBuildsController(); }
    BuildMenuController* menus() const { return map()->getBuildMenuController(); }
    MapBuildView* building(int type) const { return builds()->getItemByType(type); }
    void tapBuilding(int type) { tapOn(building(type)); }

    // The events logged under that name, in order.
    std::vector<std::vector<std::string>> eventsNamed(const std::string& name) const {
        std::vector<std::vector<std::string>> found;
        for (const auto& event : events) {
            if (!event.empty() && event.front() == name)
                found.push_back(event);
        }
        return found;
    }

    static ProfileManager* profile() { return ProfileManager::getInstance(); }

    std::vector<std::vector<std::string>> events;
    // The running scene's layer (kept by the scene).
    MainMenuScene* base = nullptr;
};

}  // namespace base_testing
