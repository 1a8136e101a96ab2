// The back key on every screen, pressed as a player presses it: one press does one thing, the
// thing on top closes first, and each screen keeps its own way out.
#include <gtest/gtest.h>

#include <string>

#include "app/Resources.h"
#include "app/SplashScene.h"
#include "base/BuildMenuView.h"
#include "base/MainMenuScene.h"
#include "base/MapBuildView.h"
#include "battle/BattleScene.h"
#include "battle/LevelArmyMenuView.h"
#include "battle/LevelView.h"
#include "buildings/RallyView.h"
#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsItemView.h"
#include "campaign/LevelsMapController.h"
#include "campaign/LevelsMapScene.h"
#include "campaign/LevelsMapView.h"
#include "campaign/LevelsView.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Director.h"
#include "scenario/BaseScenarioSupport.h"
#include "ui/ConfirmationWindow.h"

namespace {

using scenario::BaseScenarioTest;

constexpr engine::Vec2 kPlay{480, 215};

class BackKeyTest : public BaseScenarioTest {
protected:
    // Three marines on the rally grid, the tutorials behind the player.
    void SetUp() override {
        BaseScenarioTest::SetUp();
        editSave([](engine::Dictionary& save) {
            const engine::RefPtr<engine::Array> grid = engine::makeRef<engine::Array>();
            for (int post = 0; post < 3; ++post) {
                const engine::RefPtr<engine::Dictionary> cell =
                    engine::makeRef<engine::Dictionary>();
                cell->set("unit_id", 1);
                cell->set("post_unit_id", post);
                cell->set("x", post);
                cell->set("y", 0);
                grid->add(cell);
            }
            save.set("grid", grid);
        });
    }

    void playToBase() {
        launchToTitle();
        tap(kPlay);
        waitForNextScreen();
        ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    }
    void waitForNextScreen() {
        ASSERT_TRUE(driver->stepUntilLoaded());
        driver->step(30);
    }
    MapBuildView* building(int type) const {
        return find<MapBuildView>([type](MapBuildView& view) { return view.getType() == type; });
    }
    void tapText(const char* stringKey) {
        engine::Node* shown =
            driver->findText(ResourceManager::getInstance()->getString(stringKey));
        ASSERT_NE(shown, nullptr) << stringKey;
        tap(centre(*shown));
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
    tapText(Resources::STRING_TO_BATTLE);
    waitForNextScreen();
    auto* map = dynamic_cast<LevelsMapScene*>(runningLayer());
    ASSERT_NE(map, nullptr);
    tap(centre(*map->getController()->getView()->getItemViews().front()->getMark()));
    ASSERT_NE(find<LevelsView>(), nullptr);
    driver->pressBack();
    waitForNextScreen();
    EXPECT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
}

TEST_F(BackKeyTest, InBattleBackPausesTheFightAndThenGoesOnWithIt) {
    playToBase();
    tapText(Resources::STRING_TO_BATTLE);
    waitForNextScreen();
    auto* map = dynamic_cast<LevelsMapScene*>(runningLayer());
    ASSERT_NE(map, nullptr);
    tap(centre(*map->getController()->getView()->getItemViews().front()->getMark()));
    tap(centre(*find<LevelsView>()->getItemViews().front()));
    waitForNextScreen();
    auto* battle = dynamic_cast<BattleScene*>(runningLayer());
    ASSERT_NE(battle, nullptr);
    // While the army is arranged the back key does nothing.
    driver->pressBack();
    EXPECT_FALSE(battle->getView()->isPauseMenuShown());
    tapText(Resources::STRING_BATTLE_BEGIN);
    driver->step(60);
    driver->pressBack();
    EXPECT_TRUE(battle->getView()->isPauseMenuShown());
    driver->pressBack();
    EXPECT_FALSE(battle->getView()->isPauseMenuShown());
}

}  // namespace
