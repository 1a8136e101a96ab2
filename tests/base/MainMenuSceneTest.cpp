// The base scene: the battle button with its toast, the back key's question and "ExitGame", and
// the level-up notice shown once.
#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "app/LoadScene.h"
#include "base/LevelUpView.h"
#include "base/ShowShopView.h"
#include "buildings/MappesControllers.h"
#include "buildings/RallyController.h"
#include "buildings/ShopController.h"
#include "campaign/LevelsMapScene.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "ui/ConfirmationWindow.h"

namespace {

// Each test opens the base on a prepared profile, acts through taps, keys or direct calls, then
// looks at three traces: the first child of the running scene, the logged events and the open
// windows. Anything the opening itself must see, such as a soldier on the grid or the level-up
// mark, has to be set before openBase. Scene changes are checked only after the driver has
// stepped.
class MainMenuSceneTest : public base_testing::BaseTest {
protected:
    void pressBattle() { tapOn(base->getBattleMenu()->getChildAt(0)); }

    // Counts only direct children of the base; a notice nested deeper would not be found.
    int levelUpViews() const {
        int count = 0;
        for (const auto& child : base->getChildren())
            count += dynamic_cast<LevelUpView*>(child.get()) != nullptr ? 1 : 0;
        return count;
    }
};

TEST_F(MainMenuSceneTest, OpeningLogsBuildingsAndShowsTheBattleLabel) {
    openBase();
    EXPECT_EQ(eventsNamed("Buildings").size(), 1u);
    EXPECT_NE(driver->findText("To battle"), nullptr);
}

TEST_F(MainMenuSceneTest, AnEmptyRallyGridKeepsThePlayerAtTheBase) {
    openBase();
    pressBattle();
    EXPECT_NE(driver->findText("Place at least one soldier on the rally grid first"), nullptr);
    EXPECT_EQ(driver->runningScene()->getChildAt(0), base);
    const auto logged = eventsNamed("To Battle");
    ASSERT_EQ(logged.size(), 1u);
    // The last field is the number of soldiers on the grid, as text. An attempt that fails is
    // logged too.
    EXPECT_EQ(logged[0], (std::vector<std::string>{"To Battle", "", "0"}));
}

TEST_F(MainMenuSceneTest, OneSoldierOnTheGridLeadsToTheCampaignMap) {
    profile()->addGridItem(1, 0, 0, 0);
    openBase();
    base->battle(nullptr);
    // The battle call leads first to a LoadScene that names its target. The campaign map is there
    // only after loading has finished and two more steps have passed.
    driver->step();
    const auto* loading = dynamic_cast<LoadScene*>(driver->runningScene()->getChildAt(0));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getNextSceneName(), "levels_map");
    EXPECT_EQ(eventsNamed("To Battle")[0].back(), "1");
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step(2);
    EXPECT_NE(dynamic_cast<LevelsMapScene*>(driver->runningScene()->getChildAt(0)), nullptr);
}

TEST_F(MainMenuSceneTest, TheBattleButtonIsIgnoredWhileABuildingWindowIsOpen) {
    // With a soldier on the grid, the open window is the only thing left that can hold the battle
    // back. The empty log shows that the call stops before the grid is looked at, since an empty
    // grid would still log an event.
    profile()->addGridItem(1, 0, 0, 0);
    openBase();
    map()->getController(MapBuildConfig::MINE)->showInfo();
    ASSERT_TRUE(map()->isModalOpen());
    base->battle(nullptr);
    driver->step();
    EXPECT_EQ(driver->runningScene()->getChildAt(0), base);
    EXPECT_TRUE(eventsNamed("To Battle").empty());
}

TEST_F(MainMenuSceneTest, TheShopButtonIsIgnoredWhileABuildingWindowIsOpen) {
    openBase();
    map()->getController(MapBuildConfig::MINE)->showInfo();
    ASSERT_TRUE(map()->isModalOpen());
    map()->getShowShopView()->click(nullptr);
    auto* shop = static_cast<ShopController*>(map()->getController(MapBuildConfig::SHOP));
    // The flag stays unset, which shows that the click never reached the shop's controller.
    EXPECT_FALSE(shop->isPurchaseOnly());
}

TEST_F(MainMenuSceneTest, BackOverTheRallyGridClosesItAndAsksNothing) {
    openBase();
    map()->getController(MapBuildConfig::RALLY)->show();
    ASSERT_TRUE(map()->isModalOpen());
    driver->pressBack();
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_FALSE(map()->isModalOpen());
    EXPECT_EQ(
        static_cast<RallyController*>(map()->getController(MapBuildConfig::RALLY))->getRallyView(),
        nullptr);
    // The first press was used up by closing the grid, so only this second one brings the
    // question.
    driver->pressBack();
    EXPECT_TRUE(ConfirmationWindow::hasWindowOnScreen()) << "on the bare base, the question";
}

TEST_F(MainMenuSceneTest, BackAsksAndYesLogsExitGameAndEnds) {
    openBase();
    driver->pressKey(engine::kKeyEnter);
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    driver->pressBack();
    ASSERT_TRUE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    // Nothing is passed for this window, yet its yes button ends the game: it is the one the back
    // key has already put up, not a new one.
    ConfirmationWindow* window = ConfirmationWindow::create(nullptr);
    tapOn(window->getYesMenu()->getChildAt(0));
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    const auto exits = eventsNamed("ExitGame");
    ASSERT_EQ(exits.size(), 1u);
    // After the event's name come pairs of key and value, all as text. These are the values of the
    // profile every test here starts from.
    EXPECT_EQ(exits[0], (std::vector<std::string>{"ExitGame", "level", "1", "gold", "300",
                                                  "diamonds", "10", "units", "3"}));
}

TEST_F(MainMenuSceneTest, TheProfileForgetsTheListenersOfAStatusBarAndMapThatAreGone) {
    auto controller = std::make_unique<MainController>(layer);
    driver->step();
    controller.reset();
    // Each would reach a view or map freed with the controller.
    profile()->addCoins(5);
    profile()->addDiamonds(1);
    profile()->addExp(1);
    profile()->upgradeBuild(MapBuildConfig::MINE);
    EXPECT_EQ(profile()->getCoins(), 305);
}

TEST_F(MainMenuSceneTest, ALevelUpIsAnnouncedOnce) {
    // The profile is at level 1. With the mark also at 1, opening shows the notice and moves the
    // mark on to 2, so later frames find nothing left to announce.
    profile()->getProfile()->setLevelNotified(1);
    openBase();
    EXPECT_EQ(levelUpViews(), 1);
    EXPECT_EQ(profile()->getProfile()->getLevelNotified(), 2);
    run(0.5);
    EXPECT_EQ(levelUpViews(), 1);
}

}  // namespace
