// The base screen played as a person would: from the title to the base with its status bar, an
// upgrade of the gold mine that runs out on the wall clock, the mine's gold collected, and the
// way out through the exit question.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "base/BuildMenuController.h"
#include "base/BuildMenuProgressView.h"
#include "base/BuildMenuView.h"
#include "base/LevelUpView.h"
#include "base/MainController.h"
#include "base/MainMenuScene.h"
#include "base/MapBuildsController.h"
#include "base/MapController.h"
#include "buildings/MapBuildView.h"
#include "buildings/MappesControllers.h"
#include "buildings/MineBuildController.h"
#include "buildings/MineBuildView.h"
#include "buildings/MineUpgradeView.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "profile/BuildingLevels.h"
#include "profile/TrainingManager.h"
#include "scenario/BaseScenarioSupport.h"
#include "services/SoundMenuItem.h"
#include "ui/CoinsView.h"
#include "ui/ConfirmationWindow.h"
#include "ui/DiamondView.h"
#include "ui/ProgressBar.h"
#include "ui/WindowView.h"

namespace {

using scenario::BaseScenarioTest;

constexpr engine::Vec2 kPlay{480, 215};
constexpr int kMine = MapBuildConfig::MINE;

class BaseScreenTest : public BaseScenarioTest {
protected:
    void expectText(const std::string& text) { EXPECT_NE(driver->findText(text), nullptr) << text; }

    std::string analyticsFile() const {
        std::ifstream in(folder.file("analytics.jsonl"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The title, Play, and the base's first frames; null unless the base shows.
    MainMenuScene* playToBase() {
        launchToTitle();
        driver->tap(kPlay);
        EXPECT_TRUE(driver->stepUntilLoaded());
        driver->step(2);
        return dynamic_cast<MainMenuScene*>(runningLayer());
    }

    LevelUpView* levelUpView(MainMenuScene* base) const {
        for (const auto& child : base->getChildren()) {
            if (auto* view = dynamic_cast<LevelUpView*>(child.get()))
                return view;
        }
        return nullptr;
    }
};

TEST_F(BaseScreenTest, FromTheTitleThroughAMineUpgradeToTheExitQuestion) {
    // A new profile: the title, Play, and the base with its status bar.
    auto* base = playToBase();
    ASSERT_NE(base, nullptr);
    expectText("300");
    expectText("10");
    expectText("To battle");
    MapController* map = base->getMainController()->getMapController();
    MapBuildsController* builds = map->getBuildsController();
    for (int type : {1, 2, 3, 5, 6})
        ASSERT_NE(builds->getItemByType(type), nullptr) << type;

    // The experience of the first battles: the mine's next level needs level 2. The level-up
    // notice comes up and is put away.
    ProfileManager::getInstance()->addExp(ProfileManager::getInstance()->getMaxExp());
    driver->step(2);
    expectText("2");
    LevelUpView* notice = levelUpView(base);
    ASSERT_NE(notice, nullptr);
    tap(centre(*notice->getContinueMenu()->getChildAt(0)));
    ASSERT_EQ(levelUpView(base), nullptr);

    // Tap the mine, then the upgrade button of its menu, then the window's upgrade.
    MineBuildView* mine = builds->getMineController()->getView();
    tap(centre(*mine));
    BuildMenuView* menu = map->getBuildMenuController()->getBuildMenu();
    ASSERT_NE(menu, nullptr);
    tap(centre(*menu->getUpgradeButton()));
    MineUpgradeView* window = builds->getMineController()->getUpgradeView();
    ASSERT_NE(window, nullptr);
    const int coinsBefore = ProfileManager::getInstance()->getCoins();
    tap(centre(*window->getUpgradeButton()));
    EXPECT_EQ(ProfileManager::getInstance()->getCoins(), coinsBefore - 300);
    expectText(std::to_string(coinsBefore - 300));
    driver->step(40);
    EXPECT_TRUE(mine->isHasBar());

    // The wall clock passes the upgrade's end: the new level's picture.
    driver->advanceWall(125);
    driver->step(90);
    EXPECT_EQ(BuildingLevels::currentId(kMine), 2);
    EXPECT_EQ(mine->getName(), "mine/mine2");
    ASSERT_NE(mine->getSprite(), nullptr);

    // An hour later the mine's coin shows; a tap on it collects the gold.
    driver->advanceWall(3600);
    driver->step(90);
    ASSERT_TRUE(mine->hasCoin());
    const int coinsBeforeCollecting = ProfileManager::getInstance()->getCoins();
    tap(centre(*mine->getCoinButton()));
    EXPECT_FALSE(mine->hasCoin());
    EXPECT_GT(ProfileManager::getInstance()->getCoins(), coinsBeforeCollecting);

    // Back, yes: the game ends and the analytics file says so.
    driver->pressBack();
    ASSERT_TRUE(ConfirmationWindow::hasWindowOnScreen());
    ConfirmationWindow* question = ConfirmationWindow::create(nullptr);
    tap(centre(*question->getYesMenu()->getChildAt(0)));
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    EXPECT_NE(analyticsFile().find("ExitGame"), std::string::npos) << analyticsFile();
}

TEST_F(BaseScreenTest, TheBackKeyClosesTheWindowOnTopAndTheExitQuestionHoldsTheMapStill) {
    auto* base = playToBase();
    ASSERT_NE(base, nullptr);
    MapController* map = base->getMainController()->getMapController();
    MineBuildController* mine = map->getBuildsController()->getMineController();

    // The mine's information window: the back key closes it and asks nothing.
    tap(centre(*mine->getView()));
    BuildMenuView* menu = map->getBuildMenuController()->getBuildMenu();
    ASSERT_NE(menu, nullptr);
    tap(centre(*menu->getInfoButton()));
    ASSERT_NE(mine->getInformationView(), nullptr);
    ASSERT_TRUE(map->isModalOpen());
    driver->pressBack();
    driver->step(2);
    EXPECT_FALSE(map->isModalOpen());
    EXPECT_EQ(mine->getInformationView(), nullptr);
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());

    // On the bare base it asks; a building tapped beside the question opens no menu.
    driver->pressBack();
    ASSERT_TRUE(ConfirmationWindow::hasWindowOnScreen());
    tap(centre(*mine->getView()));
    EXPECT_EQ(map->getBuildMenuController()->getBuildMenu(), nullptr);

    // Back again closes the question and the map answers taps once more.
    driver->pressBack();
    driver->step(2);
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    tap(centre(*mine->getView()));
    EXPECT_NE(map->getBuildMenuController()->getBuildMenu(), nullptr);
}

TEST_F(BaseScreenTest, TheBattleButtonsLabelStaysOnTheButton) {
    auto* base = playToBase();
    ASSERT_NE(base, nullptr);
    const engine::Node* label = driver->findText("To battle");
    ASSERT_NE(label, nullptr);
    const engine::Node* button = base->getBattleMenu()->getChildAt(0);
    const float labelRight = label->convertToWorldSpace({label->getContentSize().width, 0}).x;
    const float buttonRight = button->convertToWorldSpace({button->getContentSize().width, 0}).x;
    EXPECT_LE(labelRight, buttonRight - MainMenuScene::kBattleLabelPadding + 0.5f);
}

// The questions over a running job say what they cost and what they give back, and their buttons
// keep off the menu button that asked them.
TEST_F(BaseScreenTest, TheQuestionsOverAJobNameTheirPriceAndTheRefund) {
    auto* base = playToBase();
    ASSERT_NE(base, nullptr);
    ProfileManager::getInstance()->addExp(ProfileManager::getInstance()->getMaxExp());
    driver->step(2);
    tap(centre(*levelUpView(base)->getContinueMenu()->getChildAt(0)));
    MapController* map = base->getMainController()->getMapController();
    MineBuildController* mine = map->getBuildsController()->getMineController();
    tap(centre(*mine->getView()));
    tap(centre(*map->getBuildMenuController()->getBuildMenu()->getUpgradeButton()));
    tap(centre(*mine->getUpgradeView()->getUpgradeButton()));
    driver->step(40);
    ASSERT_TRUE(mine->getView()->isHasBar());

    // The mine's next level takes 120 s and costs 300 gold: one diamond now, or 240 back.
    struct Question {
        bool instant;
        const char* text;
    };
    for (const Question& asked : {Question{true, "Finish now? Price in diamonds: 1"},
                                  Question{false, "Cancel the upgrade? 240 gold comes back."}}) {
        tap(centre(*mine->getView()));
        BuildMenuProgressView* menu = map->getBuildMenuController()->getProgressMenu();
        ASSERT_NE(menu, nullptr);
        // Both buttons on the screen, also over the mine near its right edge.
        for (const engine::Rect& shown : {menu->getRectOfInstant(), menu->getRectOfEnd()}) {
            EXPECT_GE(shown.minX(), 0) << asked.text;
            EXPECT_LE(shown.maxX(), 960) << asked.text;
        }
        const engine::Rect button = asked.instant ? menu->getRectOfInstant() : menu->getRectOfEnd();
        tap({button.midX(), button.midY()});
        ASSERT_TRUE(ConfirmationWindow::hasWindowOnScreen()) << asked.text;
        EXPECT_NE(driver->findText(asked.text), nullptr) << asked.text;
        ConfirmationWindow* question = ConfirmationWindow::create(nullptr);
        EXPECT_FALSE(
            question->getYesMenu()->getChildAt(0)->getWorldBoundingBox().intersects(button))
            << asked.text;
        tap(centre(*question->getCloseButton()));
        EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    }
}

// The windows that spend gold and diamonds leave the status bar's counters in view.
TEST_F(BaseScreenTest, TheWindowsThatSpendLeaveTheGoldAndDiamondsInView) {
    auto* base = playToBase();
    ASSERT_NE(base, nullptr);
    MainController* main = base->getMainController();
    MapController* map = main->getMapController();
    const engine::Rect counters[] = {main->getCoinsView()->getWorldBoundingBox(),
                                     main->getDiamondView()->getWorldBoundingBox()};
    for (const int type : {MapBuildConfig::BARRACKS, MapBuildConfig::SHOP, MapBuildConfig::LAB}) {
        map->getController(type)->show();
        driver->step(2);
        const WindowView* window = find<WindowView>();
        ASSERT_NE(window, nullptr) << type;
        for (const engine::Rect& counter : counters) {
            EXPECT_FALSE(window->getWorldBoundingBox().intersects(counter)) << type;
            EXPECT_FALSE(window->getTitleBackground()->getWorldBoundingBox().intersects(counter))
                << type;
            EXPECT_FALSE(window->getCloseButton()->getWorldBoundingBox().intersects(counter))
                << type;
        }
        EXPECT_GE(window->getWorldBoundingBox().minY(), 0) << type;
        driver->pressBack();
        driver->step(2);
    }
}

// The bar over a busy building is a target a finger can hit: a tap a little below the thin bar,
// over the building, still opens the bar's menu, not the building's window.
TEST_F(BaseScreenTest, ATapJustBelowTheBarOverABuildingIsTheBars) {
    auto* base = playToBase();
    ASSERT_NE(base, nullptr);
    TrainingManager::getInstance()->addTrainingUnit(1, 30, MapBuildConfig::BARRACKS, 20);
    driver->step(40);
    MapController* map = base->getMainController()->getMapController();
    engine::Node* barracks = dynamic_cast<engine::Node*>(
        map->getBuildsController()->getItemByType(MapBuildConfig::BARRACKS));
    ASSERT_NE(barracks, nullptr);
    const ProgressBar* bar = find<ProgressBar>([](const ProgressBar&) { return true; }, barracks);
    ASSERT_NE(bar, nullptr);
    const engine::Rect box = bar->getWorldBoundingBox();
    ASSERT_LT(box.size.height, 48) << "a thin bar";
    tap({box.midX(), box.minY() - 10});
    EXPECT_NE(map->getBuildMenuController()->getProgressMenu(), nullptr);
    EXPECT_FALSE(map->isModalOpen()) << "the barracks window stays shut";
}

}  // namespace
