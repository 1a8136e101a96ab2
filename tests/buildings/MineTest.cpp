// The gold mine: gold due by the hour, the coin, collection up to the limit, and its windows.
#include <gtest/gtest.h>

#include "buildings/BuildingsTestSupport.h"
#include "buildings/GetCoinAnimation.h"
#include "buildings/MineBuildController.h"
#include "buildings/MineBuildView.h"
#include "buildings/MineInformationView.h"
#include "buildings/MineUpgradeView.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Mine.h"
#include "engine/scene/Label.h"
#include "engine/ui/MenuItem.h"

namespace {

using buildings_testing::BuildingsTest;

// The shipped first mine level earns 60 gold an hour and holds 300; a collection gives 1 exp.
class MineTest : public BuildingsTest {
protected:
    // The last collection is set to the present before the controller is made, so the gold due
    // starts from zero and a test's later() alone decides the amount.
    void SetUp() override {
        BuildingsTest::SetUp();
        collectedAt(now());
        mine = makeController<MineBuildController>();
        // The mine's view stands on the map all the time, so it is put on the layer here and not
        // by a show().
        layer->addChild(mine->getView());
    }

    // The controller goes first, while the base's scene still exists.
    void TearDown() override {
        mine.reset();
        BuildingsTest::TearDown();
    }

    // The test clock, which moves by later(), so the expected start times can be compared exactly.
    int64_t now() { return driver->clock().wallSeconds(); }
    void collectedAt(int64_t time) { profile()->getProfile()->setMineStartTime(time); }
    // Takes negative seconds too, which is how a clock set back is played.
    void later(int64_t seconds) { driver->clock().advanceWall(seconds); }
    // One coin check, as the frame after the check period.
    void check() { mine->update(MineBuildController::kCheckPeriod); }
    // Calls the coin's listener directly, so a tap can be played even when no coin is shown.
    void tapMine() { mine->getOnCoinClickListener()->onCLick(nullptr); }
    int exp() { return profile()->getProfile()->getExp(); }

    std::unique_ptr<MineBuildController> mine;
};

// 60 gold an hour is one each 60 seconds: at 59 the sum due is about 0.98 and there is no coin, at
// 60 it is 1.
TEST_F(MineTest, CoinShowsOnceAFullGoldPieceIsDue) {
    later(59);
    check();
    EXPECT_FALSE(mine->getView()->hasCoin());
    later(1);
    check();
    EXPECT_TRUE(mine->getView()->hasCoin());
    EXPECT_TRUE(mine->getView()->getCoinButton()->isVisible());
}

TEST_F(MineTest, FirstFrameChecksAtOnceThenOncePerPeriod) {
    later(3600);
    // A second controller that has had no frame yet. Its first one, just 0.016 s long, must check
    // without waiting for the period.
    MineBuildController fresh(layer);
    fresh.update(0.016f);
    EXPECT_TRUE(fresh.getView()->hasCoin());

    // Takes the clock back to 120 seconds after the start, 2 gold due. The fixture's controller
    // has not had a frame either, so half a second is enough.
    later(-3600 + 120);
    mine->update(0.5f);
    EXPECT_TRUE(mine->getView()->hasCoin()) << "the controller's first frame checks at once";
}

TEST_F(MineTest, CollectingADayGivesTheLimitAndRestartsTheClock) {
    const int coins = profile()->getCoins();
    const int experience = exp();
    // A day earns 24 * 60 = 1440 gold, and the limit cuts it to 300.
    later(24 * 3600);
    check();
    tapMine();
    EXPECT_EQ(profile()->getCoins(), coins + 300);
    EXPECT_EQ(exp(), experience + 1);
    // The profile and the controller each report a start time. Both must move to now, or the same
    // gold would be due again.
    EXPECT_EQ(profile()->getMineStartTime(), now());
    EXPECT_EQ(mine->getStartTime(), now());
    EXPECT_FALSE(mine->getView()->hasCoin());
    EXPECT_TRUE(logged({"Collect coin"}));
    // The rising label over the coin.
    bool rising = false;
    // The label is found by its type among the view's children, as the view is not asked for it by
    // name.
    for (const auto& child : mine->getView()->getChildren())
        rising |= dynamic_cast<GetCoinAnimation*>(child.get()) != nullptr;
    EXPECT_TRUE(rising);
}

TEST_F(MineTest, PartOfAGoldPieceIsNotPaid) {
    // 474 s at 60 an hour is 7.9 gold.
    const int coins = profile()->getCoins();
    later(474);
    check();
    tapMine();
    // Rounded down: 7.9 pays 7, where rounding to the nearest would pay 8.
    EXPECT_EQ(profile()->getCoins(), coins + 7);
}

TEST_F(MineTest, TapWithoutCoinCollectsNothing) {
    // 60 gold are due, but without check() no coin has appeared. The tap must then pay nothing and
    // leave the start time alone, so the gold is still there to collect.
    later(3600);
    const int coins = profile()->getCoins();
    tapMine();
    EXPECT_EQ(profile()->getCoins(), coins);
    EXPECT_EQ(profile()->getMineStartTime(), now() - 3600);
}

// The coin appears for 10 gold, then the clock falls to 6600 seconds before the start. The tap
// finds nothing due, so it gives neither gold nor experience, and it removes the coin.
TEST_F(MineTest, ClockSetBackCollectsAndRewardsNothing) {
    later(600);
    check();
    ASSERT_TRUE(mine->getView()->hasCoin());
    const int coins = profile()->getCoins();
    const int experience = exp();
    later(-7200);
    tapMine();
    EXPECT_EQ(profile()->getCoins(), coins);
    EXPECT_EQ(exp(), experience);
    EXPECT_FALSE(mine->getView()->hasCoin());
}

TEST_F(MineTest, ClockSetBackEarnsAgainFromNow) {
    later(-7200);
    check();
    // The check moves a start time lying in the future back to now. Otherwise the mine would earn
    // nothing until the 7200 seconds had passed again.
    EXPECT_EQ(mine->getStartTime(), now());
    later(60);
    check();
    EXPECT_TRUE(mine->getView()->hasCoin());
}

// A plain TEST, as these static functions need neither profile nor scene. At 3600 an hour one
// second is one gold: 1000 to 2000 gives 1000 due, of which 500 can be collected, and an end
// before the start gives 0.
TEST(MineDueCoins, NeverNegativeAndLimitedOnlyWhenCollected) {
    Mine level;
    level.setEarningCoins(3600);
    level.setMaxCoins(500);
    EXPECT_FLOAT_EQ(MineBuildController::dueCoins(level, 1000, 900), 0);
    EXPECT_FLOAT_EQ(MineBuildController::dueCoins(level, 1000, 2000), 1000);
    EXPECT_EQ(MineBuildController::collectableCoins(level, 1000, 2000), 500);
    EXPECT_EQ(MineBuildController::collectableCoins(level, 1000, 900), 0);
}

TEST_F(MineTest, UpgradeWithExactlyThePriceStartsTheJob) {
    // The next mine level asks for player level 2; below it the window has no buttons.
    profile()->getProfile()->setLevel(2);
    setCoins(300);
    mine->showUpgrade();
    MineUpgradeView* window = mine->getUpgradeView();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windows.open(), 1);
    EXPECT_EQ(window->getTitleLabel()->getString(), "Upgrade Gold mine to level 2");
    EXPECT_EQ(window->getCoinText(), "300");
    EXPECT_EQ(window->getTimeText(), "2M");
    EXPECT_TRUE(logged({"Mine", "", "Upgrade"}));

    // The window is gone after this call, so from here on the controller is asked and the local
    // pointer is not used again.
    window->updgradeClick(nullptr);
    EXPECT_EQ(profile()->getCoins(), 0);
    ASSERT_EQ(TrainingManager::getInstance()->getBuildTrainings().size(), 1u);
    const Training& job = *TrainingManager::getInstance()->getBuildTrainings().front();
    EXPECT_EQ(job.getBuildType(), MapBuildConfig::MINE);
    EXPECT_EQ(job.getCoins(), 300);
    // The "2M" of the window in seconds.
    EXPECT_FLOAT_EQ(job.getDelay(), 120);
    EXPECT_EQ(mine->getUpgradeView(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

// One gold short. The window closes here as well, but with a toast, no job and the gold untouched.
TEST_F(MineTest, UpgradeShortOfGoldPaysNothingAndCloses) {
    profile()->getProfile()->setLevel(2);
    setCoins(299);
    mine->showUpgrade();
    mine->getUpgradeView()->updgradeClick(nullptr);
    EXPECT_EQ(profile()->getCoins(), 299);
    EXPECT_TRUE(TrainingManager::getInstance()->getBuildTrainings().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough resources"});
    EXPECT_EQ(windows.open(), 0);
}

TEST_F(MineTest, InstantRaisesTheLevelAndTheRateAtOnce) {
    profile()->getProfile()->setLevel(2);
    setDiamonds(10);
    mine->showUpgrade();
    // Read before the click, because the click closes the window that knows the price.
    const int price = static_cast<int>(mine->getUpgradeView()->getDiamondPrice());
    mine->getUpgradeView()->instantClick(nullptr);
    EXPECT_EQ(buildId(MapBuildConfig::MINE), 2);
    EXPECT_EQ(profile()->getDiamonds(), 10 - price);
    // The controller must load the new level's record: 120 an hour in place of 60.
    EXPECT_EQ(mine->getMine()->getEarningCoins(), 120);
    EXPECT_EQ(redraws.calls, 1);
    EXPECT_EQ(windows.open(), 0);
    EXPECT_TRUE(toasts().empty()) << "an instant upgrade shows no completion toast";
}

// Contrast to the paid case: the level stays at 1 and the map is not told to redraw.
TEST_F(MineTest, InstantShortOfDiamondsChangesNothing) {
    profile()->getProfile()->setLevel(2);
    setDiamonds(0);
    mine->showUpgrade();
    mine->getUpgradeView()->instantClick(nullptr);
    EXPECT_EQ(buildId(MapBuildConfig::MINE), 1);
    EXPECT_EQ(profile()->getDiamonds(), 0);
    EXPECT_EQ(redraws.calls, 0);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not enough resources"});
}

TEST_F(MineTest, LockedLevelShowsWhatUnlocksItAndItsPriceInsteadOfButtons) {
    // The player's level is left as a new player has it, below the 2 this upgrade needs.
    mine->showUpgrade();
    MineUpgradeView* window = mine->getUpgradeView();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->hasErrorNote());
    EXPECT_EQ(window->getInstantButton(), nullptr);
    EXPECT_EQ(window->getUpgradeButton(), nullptr);
    // Price and time stand in the note, as the buttons that would show them are absent.
    EXPECT_EQ(window->getNoteText(), "Requires level 2\nPrice: 300 gold\nTime: 2M");
}

TEST_F(MineTest, InformationWindowShowsTheCurrentLevelAndCloses) {
    mine->showInfo();
    ASSERT_NE(mine->getInformationView(), nullptr);
    EXPECT_TRUE(logged({"Mine", "", "Info"}));
    // Both numbers are those of the first level, looked up as texts anywhere in the scene.
    EXPECT_TRUE(driver->findText("300")) << "hold max";
    EXPECT_TRUE(driver->findText("60")) << "gold per hour";
    mine->getInformationView()->close(nullptr);
    EXPECT_EQ(mine->getInformationView(), nullptr);
    EXPECT_EQ(windows.open(), 0);
}

}  // namespace
