// The back key on every screen, pressed as a player presses it: one press does one thing, the
// thing on top closes first, and each screen keeps its own way out.
#include <gtest/gtest.h>

#include "base/BuildMenuView.h"
#include "base/MainMenuScene.h"
#include "battle/BattleScene.h"
#include "battle/LevelView.h"
#include "buildings/MapBuildView.h"
#include "buildings/RallyView.h"
#include "campaign/LevelsMapScene.h"
#include "campaign/LevelsView.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Director.h"
#include "scenario/NewPlayerSupport.h"
#include "ui/ConfirmationWindow.h"

namespace {

using namespace scenario::places;

class BackKeyTest : public scenario::NewPlayerTest {
protected:
    // Three marines on the rally grid, the tutorials behind the player.
    void SetUp() override {
        NewPlayerTest::SetUp();
        writeTutorialsDone();
        editSave([](engine::Dictionary& save) { scenario::saves::fieldMarines(save, 3); });
    }

    MapBuildView* building(int type) const {
        return find<MapBuildView>([type](MapBuildView& view) { return view.getType() == type; });
    }
    static bool asks() { return ConfirmationWindow::hasWindowOnScreen(); }
};

TEST_F(BackKeyTest, OnTheTitleTheFirstPressAsksAndTheNextTakesTheQuestionBack) {
    launchToTitle();
    driver->pressBack();
    EXPECT_TRUE(asks());
    driver->pressBack();
    EXPECT_FALSE(asks());
    EXPECT_FALSE(engine::Director::instance().hasEnded());
}

TEST_F(BackKeyTest, OnTheBaseWhatIsOpenClosesOnePressAtATimeBeforeTheQuestion) {
    playToBase();
    // A building's menu.
    tap(centre(*building(MapBuildConfig::BARRACKS)));
    ASSERT_NE(find<BuildMenuView>(), nullptr);
    driver->pressBack();
    EXPECT_EQ(find<BuildMenuView>(), nullptr);
    EXPECT_FALSE(asks()) << "closing the menu is the press's one thing";

    // The rally window, which has a close button of its own kind.
    tap(centre(*building(MapBuildConfig::RALLY)));
    tapContent();
    ASSERT_NE(find<RallyView>(), nullptr);
    driver->pressBack();
    EXPECT_EQ(find<RallyView>(), nullptr);
    EXPECT_FALSE(asks());

    // The bare base asks; the next press takes the question back and frees the map.
    driver->pressBack();
    EXPECT_TRUE(asks());
    driver->pressBack();
    EXPECT_FALSE(asks());
    tap(centre(*building(MapBuildConfig::BARRACKS)));
    EXPECT_NE(find<BuildMenuView>(), nullptr);
}

TEST_F(BackKeyTest, OnTheCampaignMapBackLeavesForTheBaseEvenFromTheStageWindow) {
    playToBase();
    tap(kToBattle);
    waitForLoading();
    ASSERT_NE(dynamic_cast<LevelsMapScene*>(runningLayer()), nullptr);
    tap(kFirstGroup);
    ASSERT_NE(find<LevelsView>(), nullptr);
    driver->pressBack();
    waitForLoading();
    EXPECT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
}

TEST_F(BackKeyTest, InBattleBackPausesTheFightAndThenGoesOnWithIt) {
    playToBase();
    openStage(0);
    auto* battle = dynamic_cast<BattleScene*>(runningLayer());
    ASSERT_NE(battle, nullptr);
    // While the army is arranged the back key does nothing.
    driver->pressBack();
    EXPECT_FALSE(battle->getView()->isPauseMenuShown());
    tap(kBeginBattle);
    driver->step(60);
    driver->pressBack();
    EXPECT_TRUE(battle->getView()->isPauseMenuShown());
    driver->pressBack();
    EXPECT_FALSE(battle->getView()->isPauseMenuShown());
}

}  // namespace
