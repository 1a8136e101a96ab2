// The tutorials' hooks on the base: which tutorials start here, how a building tap moves them on,
// how the building menu narrows down to the taught button, and what a tutorial keeps the player
// from doing.
#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "app/LoadScene.h"
#include "base/BuildMenuProgressView.h"
#include "base/BuildMenuView.h"
#include "buildings/BarracksController.h"
#include "buildings/BarracksUpgradeView.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Director.h"
#include "services/SoundMenuItem.h"
#include "tutorial/BlockView.h"
#include "tutorial/TutorialLayer.h"
#include "ui/ConfirmationWindow.h"
#include "ui/ProgressBar.h"

namespace {

// The fixture swaps in a data folder with tutorials, and the profile's list of completed ones
// decides which tutorial may start when the base opens or later while it runs. Tests therefore
// fill that list before openBase, or call startTutorial to jump to a given tutorial and step. From
// there a tap on a building or button moves the step on, and the overlay's hole and the buttons'
// opacity show what the player is being taught. The last tests check what holds a tutorial back
// and how it ends.
constexpr int kBarracks = MapBuildConfig::BARRACKS;

class TutorialHooksTest : public base_testing::BaseTest {
protected:
    std::vector<std::string> dataFolders() const override {
        return {SV_TEST_DATA_DIR "/tutorials"};
    }

    // Writes the numbers 1 to upTo straight into the profile, so 4 leaves tutorials 1, 2, 3 and 4
    // done. None of them is played, and no reward or other effect of playing them is set up here.
    static void completeTutorials(int upTo) {
        for (int n = 1; n <= upTo; ++n)
            profile()->getProfile()->getCompletedTutorials().push_back(n);
    }
    static TutorialManager* tutorials() { return TutorialManager::getInstance(); }
    static int running() { return tutorials()->getNumberOfCurrentTutorial(); }
    static int step() { return tutorials()->getNumberOfCurrentStep(); }
    // The scene seen as its TutorialLayer base, for asking whether the overlay is active.
    TutorialLayer* overlay() const { return base; }
};

TEST_F(TutorialHooksTest, TutorialOneStartsWhenTheBaseOpensOnANewProfile) {
    openBase();
    EXPECT_EQ(running(), 1);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(tutorials()->getTutorialLayer(), base);
}

TEST_F(TutorialHooksTest, ABuildingTapMovesOnAndLightsOnlyTheTaughtButton) {
    openBase();
    tapBuilding(kBarracks);
    EXPECT_EQ(running(), 1);
    EXPECT_EQ(step(), 2);
    const BuildMenuView* menu = menus()->getBuildMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getUpgradeButton()->getOpacity(), BuildMenuView::kLit);
    EXPECT_EQ(menu->getInfoButton()->getOpacity(), BuildMenuView::kDimmed);
    EXPECT_EQ(menu->getContentButton()->getOpacity(), BuildMenuView::kDimmed);
    // The overlay leaves its hole over the taught button, so the left edge and width of the two
    // must agree.
    const engine::Rect hole = base->getErease();
    const engine::Rect upgrade = menu->getRectOfUpgrade();
    EXPECT_FLOAT_EQ(hole.origin.x, upgrade.origin.x);
    EXPECT_FLOAT_EQ(hole.size.width, upgrade.size.width);
}

TEST_F(TutorialHooksTest, AStepWithoutAMenuEntryOpensADimmedMenuThatStaysOpen) {
    completeTutorials(2);
    openBase();
    // Tutorial 3 is started by hand at its first step, so the tap on the barracks brings it to
    // step 2, the step that names no button of the menu. All three buttons are then dimmed.
    tutorials()->startTutorial(3, 1);
    tapBuilding(kBarracks);
    EXPECT_EQ(running(), 3);
    EXPECT_EQ(step(), 2);
    const BuildMenuView* menu = menus()->getBuildMenu();
    ASSERT_NE(menu, nullptr);
    for (const SoundMenuItem* button :
         {menu->getInfoButton(), menu->getUpgradeButton(), menu->getContentButton()})
        EXPECT_EQ(button->getOpacity(), BuildMenuView::kDimmed);
    // A tap beside the menu, with twenty steps for any closing to finish. The same pointer
    // afterwards means the menu was neither closed nor built again.
    driver->tap({480, 420});
    driver->step(20);
    EXPECT_EQ(menus()->getBuildMenu(), menu);
}

// The menu a tutorial opened had no way to close: once the tutorial was skipped, back went past
// it to the question and a tap beside it did nothing.
TEST_F(TutorialHooksTest, AMenuATutorialOpenedClosesOnceTheTutorialIsSkipped) {
    openBase();
    tapBuilding(kBarracks);
    ASSERT_NE(menus()->getBuildMenu(), nullptr);
    // The tap needs world coordinates, so the middle of the skip button, half its width and
    // height, is converted from the button's own space.
    driver->tap(base->getBlockView()->getSkipButton()->convertToWorldSpace(
        {base->getBlockView()->getSkipButton()->getContentSize().width / 2,
         base->getBlockView()->getSkipButton()->getContentSize().height / 2}));
    driver->step(5);
    ASSERT_FALSE(tutorials()->isNowTutorial());
    ASSERT_NE(menus()->getBuildMenu(), nullptr);
    // With the tutorial gone, back works again, and it must close the menu first instead of asking
    // about leaving.
    driver->pressBack();
    driver->step(5);
    EXPECT_EQ(menus()->getBuildMenu(), nullptr);
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
}

TEST_F(TutorialHooksTest, TheProgressMenuTeachesTheInstantFinish) {
    completeTutorials(1);
    // The barracks must be busy before the tap, or the tap would open the building menu and not
    // the progress menu this tutorial teaches.
    TrainingManager::getInstance()->addTrainingBuild(600, kBarracks, 100);
    openBase();
    tutorials()->startTutorial(2, 1);
    tapBuilding(kBarracks);
    ASSERT_EQ(step(), 2);
    BuildMenuProgressView* menu = menus()->getProgressMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(base->getErease().origin.x, menu->getRectOfInstant().origin.x);
    tapOn(menu->getInstantButton());
    // One tap does both: it moves the tutorial on and opens the question about paying.
    EXPECT_EQ(step(), 3);
    EXPECT_TRUE(ConfirmationWindow::hasWindowOnScreen());
}

TEST_F(TutorialHooksTest, BackDuringATutorialDoesNothing) {
    openBase();
    ASSERT_TRUE(tutorials()->isNowTutorial());
    driver->pressBack();
    driver->pressBackspace();
    EXPECT_FALSE(ConfirmationWindow::hasWindowOnScreen());
    EXPECT_FALSE(engine::Director::instance().hasEnded());
}

TEST_F(TutorialHooksTest, TheBattleButtonWaitsForTutorialFourAtItsFirstStep) {
    // A soldier on the grid rules out the empty-grid refusal. The first call is then held back by
    // tutorial 1 alone, which a new profile starts on opening; the second passes because tutorial
    // 4 is at step 1.
    profile()->addGridItem(1, 0, 0, 0);
    openBase();
    base->battle(nullptr);
    EXPECT_TRUE(eventsNamed("To Battle").empty());
    tutorials()->startTutorial(4, 1);
    base->battle(nullptr);
    driver->step();
    EXPECT_NE(dynamic_cast<LoadScene*>(driver->runningScene()->getChildAt(0)), nullptr);
    EXPECT_TRUE(driver->stepUntilLoaded());
}

TEST_F(TutorialHooksTest, TutorialFiveFollowsFourAndShowsTheEndOfTheStrip) {
    completeTutorials(4);
    openBase();
    EXPECT_EQ(running(), 5);
    const MapMenuList* strip = builds()->getMenuListView();
    // The strip's right edge lies at 960 when its left edge is at 960 less its width. A strip 1500
    // wide, for example, would stand at -540.
    EXPECT_FLOAT_EQ(strip->getPositionX(), 960 - strip->getContentSize().width);
}

TEST_F(TutorialHooksTest, TutorialSevenWaitsForAnIdleBarracksAfterTheFirstLevelUp) {
    completeTutorials(6);
    profile()->getProfile()->setLevel(2);
    TrainingManager::getInstance()->addTrainingBuild(600, kBarracks, 100);
    openBase();
    run(1);
    EXPECT_FALSE(tutorials()->isNowTutorial());
    // Cancelling the upgrade makes the barracks idle, the last condition still open.
    map()->confirmationProgressEnd(dynamic_cast<ProgressBar*>(
        ProgressesManager::getInstance()->getProgressBarByBuildType(kBarracks)));
    // Moves the strip away from its start, so that position 0 at the end can only come from the
    // tutorial scrolling it back.
    builds()->getMenuListView()->goToEnd();
    run(2);
    EXPECT_EQ(running(), 7);
    EXPECT_EQ(step(), 1);
    EXPECT_FLOAT_EQ(builds()->getMenuListView()->getPositionX(), 0);
}

TEST_F(TutorialHooksTest, TutorialSevenWaitsForTheGoldAndDiamondsItsUpgradeCosts) {
    completeTutorials(6);
    profile()->getProfile()->setLevel(2);
    // One coin short of the 250 needed. The test then mends one shortage at a time, so each
    // refusal has a single cause: 249 coins first, then 250 coins with no diamond.
    profile()->getProfile()->setCoins(249);
    openBase();
    run(1);
    EXPECT_FALSE(tutorials()->isNowTutorial()) << "the next barracks costs 250";
    profile()->addCoins(1);
    profile()->getProfile()->setDiamonds(0);
    run(1);
    EXPECT_FALSE(tutorials()->isNowTutorial()) << "its instant finish costs a diamond";
    profile()->addDiamonds(1);
    run(1);
    EXPECT_EQ(running(), 7);
}

TEST_F(TutorialHooksTest, AnUpgradeRefusedDuringTutorialSevenEndsItAndTheWindowClosesAgain) {
    completeTutorials(6);
    profile()->getProfile()->setLevel(2);
    openBase();
    run(1);
    ASSERT_EQ(running(), 7);
    auto* barracks = static_cast<BarracksController*>(map()->getController(kBarracks));
    barracks->showUpgrade();
    // The window is opened first, then the running tutorial is set to step 3, where the upgrade
    // button is the one to tap.
    tutorials()->startTutorial(7, 3);
    // The gold went meanwhile.
    profile()->getProfile()->setCoins(0);
    tapOn(barracks->getUpgradeView()->getUpgradeButton());
    EXPECT_FALSE(tutorials()->isNowTutorial());
    // An overlay still active could swallow the tap on the close button below, leaving the player
    // stuck in the window.
    EXPECT_FALSE(overlay()->isActive());
    ASSERT_NE(barracks->getUpgradeView(), nullptr) << "the window stays, to pay with diamonds";
    tapOn(barracks->getUpgradeView()->getCloseButton());
    EXPECT_EQ(barracks->getUpgradeView(), nullptr);
    EXPECT_FALSE(map()->isModalOpen());
}

}  // namespace
