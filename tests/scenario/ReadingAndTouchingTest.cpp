// Every screen a seasoned player sees, in each language, held to what a phone needs: no text
// below a 14-point line (18 for numbers a player compares), no button that takes touches over
// less than 48 x 48 points.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BuildMenuController.h"
#include "base/MainController.h"
#include "base/MainMenuScene.h"
#include "base/MapBuildsController.h"
#include "base/MapController.h"
#include "battle/BattleScene.h"
#include "battle/LevelController.h"
#include "battle/LevelWinView.h"
#include "buildings/MapBuildView.h"
#include "buildings/MappesControllers.h"
#include "buildings/RallyController.h"
#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsController.h"
#include "campaign/LevelsItemView.h"
#include "campaign/LevelsMapController.h"
#include "campaign/LevelsMapScene.h"
#include "campaign/LevelsMapView.h"
#include "campaign/LevelsView.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "engine/ui/Menu.h"
#include "scenario/BaseScenarioSupport.h"
#include "scenario/ReadingAudit.h"
#include "ui/WindowView.h"

namespace {

// Walks one player session from the title through the base, its building windows, the campaign and
// a battle to the level-up notice, auditing each screen on the way, once per language. Every
// screen is reached from the one before it, so the order of the steps matters. Audit faults are
// recorded without stopping the walk, and one run can report several screens; the assertions stop
// it where the next step would use a null pointer.
struct Language {
    const char* name;
    const char* locale;
};

// WithParamInterface adds only the parameter, because the fixture already brings its own
// ::testing::Test base; TestWithParam would add a second one.
class ReadingAndTouchingTest : public scenario::BaseScenarioTest,
                               public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        // Has to come first: the scenario set-up puts LANG to en_US.UTF-8 and would overwrite the
        // language chosen here.
        BaseScenarioTest::SetUp();
        ::setenv("LANG", GetParam().locale, 1);
        // The tour's seasoned player: every building up, soldiers on the grid, stages won.
        const std::filesystem::path tour =
            std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path() /
            "tools/tour/veteran.plist";
        // The set-up may have written a profile already, and without overwrite_existing the copy
        // would then fail.
        std::filesystem::copy_file(tour, folder.file("profile.plist"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The faults of the screen as it stands now, under `screen` in the messages.
    void audit(const std::string& screen) {
        driver->step(30);
        std::vector<std::string> faults;
        // Sizes are judged after scaling: a 28-point line under a scale of 0.5 comes to 14, enough
        // for a word but too small for "250", which needs 18.
        scenario::auditReading(*driver->runningScene(), faults);
        for (const std::string& fault : faults)
            ADD_FAILURE() << screen << ": " << fault;
    }

    void waitForNextScreen() {
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(5);
    }

    void closeTopWindow() {
        driver->pressBack();
        driver->step(5);
    }
};

TEST_P(ReadingAndTouchingTest, EveryScreenReadsAndEveryButtonTakesAFinger) {
    launchToTitle();
    audit("title");
    tap({480, 215});
    waitForNextScreen();
    auto* base = dynamic_cast<MainMenuScene*>(runningLayer());
    // The cast gives null when another screen is up.
    ASSERT_NE(base, nullptr);
    audit("base");

    MapController* map = base->getMainController()->getMapController();
    tap(centre(*map->getBuildsController()->getItemByType(MapBuildConfig::BARRACKS)));
    audit("building menu");
    map->getBuildMenuController()->closeMenu();
    const int kinds[] = {MapBuildConfig::BARRACKS, MapBuildConfig::MINE, MapBuildConfig::SHOP,
                         MapBuildConfig::LAB, MapBuildConfig::RALLY};
    for (const int kind : kinds) {
        MappesControllers* building = map->getController(kind);
        // Three windows for each of five buildings, opened through the controller instead of the
        // menu: fifteen audits.
        for (void (MappesControllers::*open)() :
             {&MappesControllers::show, &MappesControllers::showUpgrade,
              &MappesControllers::showInfo}) {
            (building->*open)();
            audit("building " + std::to_string(kind) + " window");
            if (kind == MapBuildConfig::RALLY)
                static_cast<RallyController*>(building)->close();
            // No frame is stepped in this loop, so it ends only once find() stops returning the
            // windows just closed.
            while (WindowView* window = find<WindowView>())
                window->close(nullptr);
            driver->step(5);
        }
    }
    audit("base again");

    // The campaign: the map, a group's stages, the deployment, the battle and its result.
    tap(centre(*base->getBattleMenu()->getChildAt(0)));
    waitForNextScreen();
    auto* campaign = dynamic_cast<LevelsMapScene*>(runningLayer());
    ASSERT_NE(campaign, nullptr);
    audit("campaign map");
    tap(centre(*campaign->getController()->getView()->getItemViews().front()->getMark()));
    audit("stage window");
    tap(centre(
        *campaign->getController()->getLevelsController()->getView()->getItemViews().front()));
    waitForNextScreen();
    auto* battle = dynamic_cast<BattleScene*>(runningLayer());
    ASSERT_NE(battle, nullptr);
    audit("deployment");
    battle->getLevelController()->begin();
    driver->step(120);
    audit("battle");
    // Waits at most 200 x 60 = 12000 frames. The window is null until the battle ends, hence the
    // test before isContinueShown(), and waiting for the continue button lets the audit see it
    // too.
    for (int second = 0; second < 200 && !(battle->getResultWindow() &&
                                           battle->getResultWindow()->isContinueShown());
         ++second)
        driver->step(60);
    ASSERT_NE(battle->getResultWindow(), nullptr);
    audit("result");
    battle->getLevelController()->continueCallback();
    waitForNextScreen();
    // Adding the whole maximum reaches it however little experience the player holds.
    ProfileManager::getInstance()->addExp(ProfileManager::getInstance()->getMaxExp());
    driver->step(5);
    audit("level-up notice");
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingAndTouchingTest,
                         ::testing::Values(Language{"English", "en_US.UTF-8"},
                                           Language{"Russian", "ru_RU.UTF-8"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // Becomes the test name's suffix, so it must be unique and made of
                             // letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
