// A player with an army on the rally grid goes from the base through the campaign map to the
// first stage, wins its battle, and finds the stars on the stage's tile afterwards.
#include <gtest/gtest.h>

#include "base/MainMenuScene.h"
#include "battle/BattleScene.h"
#include "battle/LevelController.h"
#include "battle/LevelWinView.h"
#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsController.h"
#include "campaign/LevelsItemView.h"
#include "campaign/LevelsMapController.h"
#include "campaign/LevelsMapScene.h"
#include "campaign/LevelsMapView.h"
#include "campaign/LevelsView.h"
#include "catalogue/Resources.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "scenario/ScenarioFixture.h"
#include "services/SoundMenuItem.h"
#include "ui/ConfirmationWindow.h"

namespace {

using scenario::ScenarioTest;

class CampaignRouteTest : public ScenarioTest {
protected:
    // Four commandos on the starting rally grid (2 x 2); the tutorials are behind the player.
    void SetUp() override {
        ScenarioTest::SetUp();
        putFourCommandosOnTheGrid();
    }

    void tapCentre(const engine::Node* node) {
        // A fatal assertion leaves only this helper, not the test that called it, so a missing
        // node is reported and no tap is sent.
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        driver->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        driver->step(30);
    }
    void tapText(const char* stringKey) {
        // The screen is searched by the displayed text, so the key is turned into its string
        // first. A text that is not found arrives as null and fails in tapCentre.
        tapCentre(driver->findText(ResourceManager::getInstance()->getString(stringKey)));
    }
    void waitForNextScreen() {
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(5);
    }

    // From the base, the battle button, then the first group's window.
    LevelsController* openFirstGroup() {
        tapText(Resources::STRING_TO_BATTLE);
        waitForNextScreen();
        auto* map = dynamic_cast<LevelsMapScene*>(runningLayer());
        // ASSERT macros need a void function; this one returns a pointer, so it records the
        // failure and returns null for the caller to assert on.
        EXPECT_NE(map, nullptr);
        if (!map)
            return nullptr;
        tapCentre(map->getController()->getView()->getItemViews().front()->getMark());
        LevelsController* stages = map->getController()->getLevelsController();
        EXPECT_TRUE(stages->isShowing());
        return stages;
    }
};

TEST_F(CampaignRouteTest, BaseMapFirstStageWonAndItsStarsOnTheTile) {
    launchToTitle();
    tapText(Resources::STRING_PLAY);
    waitForNextScreen();
    ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);

    LevelsController* stages = openFirstGroup();
    ASSERT_NE(stages, nullptr);
    const LevelsItemView* first = stages->getView()->getItemViews().front();
    // The tile starts with no stars, which makes the check after the battle prove a change.
    EXPECT_EQ(first->getStars()->getTexture(),
              ResourceManager::getInstance()->getTexture(Resources::LEVELS_ITEM_VIEW_STAR_0));
    tapCentre(first);
    waitForNextScreen();
    auto* battle = dynamic_cast<BattleScene*>(runningLayer());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getLevelPath(), "levels/level_1_1.plist");

    tapText(Resources::STRING_BATTLE_BEGIN);
    const LevelController* fight = battle->getLevelController();
    ASSERT_TRUE(fight->isStarted());
    // At most 180 rounds of 60 frames, 10800 in all, and the loop ends early once the result
    // window exists.
    for (int second = 0; second < 180 && !battle->getResultWindow(); ++second)
        driver->step(60);
    ASSERT_NE(battle->getResultWindow(), nullptr);
    ASSERT_TRUE(fight->isWin());
    // The count is copied now because the battle scene is left before the tile is checked.
    const int stars = fight->getStarsCount();
    // With zero stars the tile would look as it did before the battle, and the last check would
    // prove nothing.
    ASSERT_GT(stars, 0);

    // The result window's continue button, once it has dropped in, leads to the base.
    for (int wait = 0; wait < 10 && !battle->getResultWindow()->isContinueShown(); ++wait)
        driver->step(60);
    tapText(Resources::STRING_CONTINUE);
    waitForNextScreen();
    ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);

    stages = openFirstGroup();
    ASSERT_NE(stages, nullptr);
    const char* starKeys[] = {
        Resources::LEVELS_ITEM_VIEW_STAR_0, Resources::LEVELS_ITEM_VIEW_STAR_1,
        Resources::LEVELS_ITEM_VIEW_STAR_2, Resources::LEVELS_ITEM_VIEW_STAR_3};
    // The star count is the index into the keys: a win with 2 stars expects the
    // LEVELS_ITEM_VIEW_STAR_2 texture.
    EXPECT_EQ(stages->getView()->getItemViews().front()->getStars()->getTexture(),
              ResourceManager::getInstance()->getTexture(starKeys[stars]));
    // The second stage opened with the win.
    EXPECT_EQ(stages->getView()->getItemViews()[1]->getLock(), nullptr);
}

// A player with less gold than the stage costs is asked first, with both sums; no leaves the
// window as it was, yes goes to the battle.
TEST_F(CampaignRouteTest, AStageThePlayerCannotPayForAsksFirst) {
    ProfileManager* manager = ProfileManager::getInstance();
    manager->addCoins(15 - manager->getCoins());
    ProfileManager::DeleteInstance();
    launchToTitle();
    tapText(Resources::STRING_PLAY);
    waitForNextScreen();
    LevelsController* stages = openFirstGroup();
    ASSERT_NE(stages, nullptr);

    tapCentre(stages->getView()->getItemViews().front());
    ASSERT_TRUE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_NE(driver->findText("This battle costs 25 gold and you have 15: it will take all your "
                               "gold. Fight anyway?"),
              nullptr);
    tapCentre(ConfirmationWindow::create(nullptr)->getCloseButton());
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_NE(dynamic_cast<LevelsMapScene*>(runningLayer()), nullptr);

    tapCentre(stages->getView()->getItemViews().front());
    tapCentre(ConfirmationWindow::create(nullptr)->getYesMenu()->getChildAt(0));
    waitForNextScreen();
    auto* battle = dynamic_cast<BattleScene*>(runningLayer());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getLevelPath(), "levels/level_1_1.plist");
}

}  // namespace
