// A new player trains a soldier in the barracks, waits for it, places it on the rally grid,
// deploys, and the base's battle button leads to the campaign map.
#include <gtest/gtest.h>

#include <string>

#include "base/MainMenuScene.h"
#include "buildings/BarrackUnitsView.h"
#include "buildings/GridUnitView.h"
#include "buildings/MapBuildView.h"
#include "buildings/RallyGridView.h"
#include "buildings/RallyUnitView.h"
#include "buildings/RallyView.h"
#include "campaign/LevelsMapScene.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/ui/MenuItem.h"
#include "profile/ProfileManager.h"
#include "scenario/BaseScenarioSupport.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"

namespace {

using scenario::BaseScenarioTest;

class TrainAndDeployTest : public BaseScenarioTest {
protected:
    // Taps a building on the strip, then its menu's content button.
    void openBuilding(int buildType) {
        MapBuildView* building = find<MapBuildView>(
            [buildType](MapBuildView& view) { return view.getType() == buildType; });
        ASSERT_NE(building, nullptr);
        tap(centre(*building));
        tapContent();
    }
    // A person who knows the way skips the tutorial that runs, if any, with its skip button.
    void skipTutorial() {
        if (!TutorialManager::getInstance()->isNowTutorial())
            return;
        engine::Node* skip = driver->findText("Skip");
        ASSERT_NE(skip, nullptr);
        tap(skip->convertToWorldSpace({0, 0}));
        EXPECT_FALSE(TutorialManager::getInstance()->isNowTutorial());
    }
    static std::size_t soldiers() { return ProfileManager::getInstance()->getUnits().size(); }
    static std::size_t onGrid() { return ProfileManager::getInstance()->getGrid().size(); }
};

TEST_F(TrainAndDeployTest, ANewPlayerTrainsPlacesAndDeploysASoldierAndGoesToBattle) {
    launchToTitle();
    engine::Node* play = driver->findText("Play");
    ASSERT_NE(play, nullptr);
    tap(centre(*play));
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(30);
    ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    const std::size_t before = soldiers();
    skipTutorial();

    openBuilding(MapBuildConfig::BARRACKS);
    auto* barracks = find<BarrackUnitsView>();
    ASSERT_NE(barracks, nullptr);
    EXPECT_NE(driver->findText("0/3"), nullptr);
    tap(centre(*find<GridUnitView>([](GridUnitView& tile) { return !tile.isLock(); })));
    EXPECT_EQ(TrainingManager::getInstance()->getValidUnitTrainingsSize(), 1);
    // The first order leads on to the next tutorial, which closes the window; else close it.
    if (find<BarrackUnitsView>()) {
        EXPECT_NE(driver->findText("1/3"), nullptr);
        tap(centre(*barracks->getCloseButton()));
    }
    EXPECT_EQ(find<BarrackUnitsView>(), nullptr);
    skipTutorial();

    // The game is put away while the soldier trains.
    driver->sendToBackground();
    driver->advanceWall(31);
    driver->bringToForeground();
    driver->step(90);
    EXPECT_EQ(soldiers(), before + 1);

    openBuilding(MapBuildConfig::RALLY);
    auto* rally = find<RallyView>();
    ASSERT_NE(rally, nullptr);
    EXPECT_NE(driver->findText("x" + std::to_string(before + 1)), nullptr);
    const RallyGridView* grid = rally->getGridView();
    driver->drag(centre(*find<RallyUnitView>()),
                 grid->convertToWorldSpace(grid->getBucketPosition(0)), 20);
    driver->step(10);
    EXPECT_NE(driver->findText("x" + std::to_string(before)), nullptr);
    tap(centre(*rally->getDeployButton()));
    EXPECT_EQ(find<RallyView>(), nullptr);
    EXPECT_EQ(onGrid(), 1u);

    engine::Node* toBattle = driver->findText("To battle");
    ASSERT_NE(toBattle, nullptr);
    tap(toBattle->convertToWorldSpace({0, 0}));
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(5);
    EXPECT_NE(dynamic_cast<LevelsMapScene*>(runningLayer()), nullptr);
}

}  // namespace
