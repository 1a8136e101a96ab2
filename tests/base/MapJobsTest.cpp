// Timed jobs on the base map: bars over busy buildings from the first frame, one bar per job,
// finishing early for diamonds, cancelling with a refund, and upgrades that ended while the game
// was closed.
#include <gtest/gtest.h>

#include <limits>

#include "BaseTestSupport.h"
#include "base/BuildMenuProgressView.h"
#include "base/MapUnitView.h"
#include "catalogue/MapBuildConfig.h"
#include "engine/scene/Label.h"
#include "profile/BuildingLevels.h"
#include "ui/ProgressBar.h"

namespace {

// Jobs are put straight into TrainingManager, and the open base polls them and hangs a bar in
// ProgressesManager for a busy building. The tests then let a job end, finish it or cancel it, and
// compare the level, the building's name, the bar and the purse. Most jobs are added before
// openBase, so that the first poll already finds them. Two clocks matter: run plays frames, while
// advanceWall moves the wall clock without playing any, so a run must follow before an open base
// notices.
constexpr int kShop = MapBuildConfig::SHOP;

class MapJobsTest : public base_testing::BaseTest {
protected:
    // Skips the upgrade window and its checks. The coins are the price a cancel is worked out
    // from.
    static void upgradeShop(float seconds, int coins = 100) {
        TrainingManager::getInstance()->addTrainingBuild(seconds, kShop, coins);
    }
    // Null when the shop has no bar, as the cast of a null pointer is null. Tests that expect a
    // bar therefore check this before they use it.
    static ProgressBar* shopBar() {
        return dynamic_cast<ProgressBar*>(
            ProgressesManager::getInstance()->getProgressBarByBuildType(kShop));
    }
};

TEST_F(MapJobsTest, TheFirstFramePollsAndTwoPollsGiveOneBar) {
    upgradeShop(600);
    openBase();
    ASSERT_NE(shopBar(), nullptr);
    EXPECT_TRUE(building(kShop)->isHasBar());
    // Two seconds give the poll time to come round again; a second bar for the same job would make
    // the size 2.
    run(2);
    EXPECT_EQ(ProgressesManager::getInstance()->size(), 1u);
}

TEST_F(MapJobsTest, AJobEndingWithinASecondOfThePollGetsNoBar) {
    upgradeShop(1);
    openBase();
    EXPECT_EQ(shopBar(), nullptr);
    EXPECT_FALSE(building(kShop)->isHasBar());
}

TEST_F(MapJobsTest, TappingABusyBuildingOrItsBarOpensTheProgressMenu) {
    upgradeShop(600);
    openBase();
    builds()->getMenuListView()->goToEnd();
    tapBuilding(kShop);
    ASSERT_NE(menus()->getProgressMenu(), nullptr);
    EXPECT_EQ(menus()->getBuildMenu(), nullptr);
    // Finishing 600 seconds early costs 5 diamonds. The next two tests rest on this price: one
    // holds exactly 5 and ends with 0, the other holds 4 and is refused.
    EXPECT_EQ(menus()->getProgressMenu()->getPriceLabel()->getString(), "5");
    menus()->closeMenu();
    tapOn(shopBar());
    EXPECT_NE(menus()->getProgressMenu(), nullptr);
}

TEST_F(MapJobsTest, InstantFinishForDiamondsShowsTheNewLevelAtOnce) {
    upgradeShop(600);
    setDiamonds(5);
    openBase();
    // Called directly, as if the player had already agreed. No frame is played afterwards, so the
    // new level and name must be in place when the call returns.
    map()->confirmationProgressInstant(shopBar());
    EXPECT_EQ(BuildingLevels::currentId(kShop), 2);
    EXPECT_EQ(building(kShop)->getName(), "shop2");
    EXPECT_EQ(profile()->getDiamonds(), 0);
    EXPECT_EQ(menus()->getProgressMenu(), nullptr);
}

TEST_F(MapJobsTest, InstantFinishShortOfDiamondsChangesNothing) {
    upgradeShop(600);
    setDiamonds(4);
    openBase();
    map()->confirmationProgressInstant(shopBar());
    // Later polls must not complete the job either, so the level is read only after they have run.
    run(2);
    EXPECT_EQ(BuildingLevels::currentId(kShop), 1);
    EXPECT_EQ(building(kShop)->getName(), "shop1");
    EXPECT_EQ(profile()->getDiamonds(), 4);
    EXPECT_NE(driver->findText("Not enough deamonds."), nullptr);
}

TEST_F(MapJobsTest, CancellingGivesBackTheGoldLessAFifth) {
    upgradeShop(600, 100);
    openBase();
    const int coins = profile()->getCoins();
    map()->confirmationProgressEnd(shopBar());
    // A fifth of 100 is 20, so 80 comes back.
    EXPECT_EQ(profile()->getCoins(), coins + 80);
    // Were the job still listed, a poll in these two seconds would hang its bar again.
    run(2);
    EXPECT_EQ(BuildingLevels::currentId(kShop), 1);
    EXPECT_EQ(shopBar(), nullptr);
}

TEST_F(MapJobsTest, AnUpgradeThatEndedWhileTheGameWasClosedIsCompleteOnArrival) {
    upgradeShop(60);
    // Dropping both managers throws away what they hold in memory, so the job must come back from
    // what was saved. The clock then moves 120 seconds, past the job's 60, before the base opens.
    TrainingManager::DeleteInstance();
    ProfileManager::DeleteInstance();
    driver->advanceWall(120);
    openBase();
    EXPECT_EQ(BuildingLevels::currentId(kShop), 2);
    EXPECT_EQ(building(kShop)->getName(), "shop2");
    EXPECT_EQ(shopBar(), nullptr);
}

// The largest start and delay a save file can write: the job ends after any time the clock can
// show, so its bar hangs over the building, worked out without overflowing.
TEST_F(MapJobsTest, AnUpgradeEndingPastTheLastSecondKeepsItsBar) {
    upgradeShop(600);
    Training* job = TrainingManager::getInstance()->getBuildTrainings().back().get();
    job->setStart(std::numeric_limits<int64_t>::max());
    job->setDelay(std::numeric_limits<float>::max());
    openBase();
    ASSERT_NE(shopBar(), nullptr);
    EXPECT_TRUE(building(kShop)->isHasBar());
    EXPECT_EQ(BuildingLevels::currentId(kShop), 1);
}

TEST_F(MapJobsTest, ARunningUpgradeShowsTheNewPictureWhenItEnds) {
    upgradeShop(30);
    openBase();
    ASSERT_NE(shopBar(), nullptr);
    // The clock passes the 30 seconds in one jump; the run after it lets the poll find the job
    // over.
    driver->advanceWall(31);
    run(2);
    EXPECT_EQ(BuildingLevels::currentId(kShop), 2);
    EXPECT_EQ(building(kShop)->getName(), "shop2");
}

}  // namespace

namespace {

class BarracksJobTest : public base_testing::BaseTest {
protected:
    static void trainMarine(float seconds) {
        TrainingManager::getInstance()->addTrainingUnit(1, seconds, MapBuildConfig::BARRACKS, 10);
    }
    // Stays with the interface, since most callers only ask whether there is a bar. The one that
    // taps it casts it first.
    static ITrackedBar* barracksBar() {
        return ProgressesManager::getInstance()->getProgressBarByBuildType(
            MapBuildConfig::BARRACKS);
    }
};

TEST_F(BarracksJobTest, ATrainedSoldierWalksOutOfTheBarracks) {
    trainMarine(3);
    openBase();
    ASSERT_NE(barracksBar(), nullptr);
    // Soldiers already stand on the strip, so the newcomer is counted against this number.
    const std::size_t standing = builds()->getWalkers().size();
    run(3.5);
    ASSERT_EQ(builds()->getWalkers().size(), standing + 1);
    EXPECT_TRUE(builds()->getWalkers().back()->isWalking());
    EXPECT_FALSE(building(MapBuildConfig::BARRACKS)->isHasBar());
    EXPECT_EQ(barracksBar(), nullptr);
}

TEST_F(BarracksJobTest, ATapOnItsBarOpensTheProgressMenuAndOnTheBarracksItsWindow) {
    trainMarine(600);
    openBase();
    tapOn(dynamic_cast<ProgressBar*>(barracksBar()));
    ASSERT_NE(menus()->getProgressMenu(), nullptr);
    EXPECT_EQ(menus()->getProgressMenu()->getParent(), building(MapBuildConfig::BARRACKS));
    menus()->closeMenu();
    tapBuilding(MapBuildConfig::BARRACKS);
    // Unlike an upgrade, a training does not turn a tap on the building into the progress menu.
    // The barracks opens its own window, and only the bar leads to the menu.
    EXPECT_EQ(menus()->getBuildMenu(), nullptr);
    EXPECT_EQ(menus()->getProgressMenu(), nullptr);
    EXPECT_TRUE(map()->isModalOpen());
}

TEST_F(BarracksJobTest, ATrainingOverByTheWallClockEndsItsBarAtOnce) {
    // Two equal jobs for one building share one bar, which passes to the second when the first is
    // over.
    trainMarine(60);
    trainMarine(60);
    openBase();
    ASSERT_NE(barracksBar(), nullptr);
    driver->advanceWall(61);
    run(1.5);
    EXPECT_TRUE(builds()->getWalkers().back()->isWalking());
    // The second soldier's training now has the bar.
    ASSERT_NE(barracksBar(), nullptr);
    driver->advanceWall(61);
    run(1.5);
    // The profile starts with three soldiers, and both trainings have added one.
    EXPECT_EQ(profile()->getUnits().size(), 5u);
}

}  // namespace
