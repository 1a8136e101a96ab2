// The barracks window: trainable and locked tiles, ordering into the queue, the queue's counter,
// time bar and removal, and the tutorial hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/BarrackItemInfoView.h"
#include "buildings/BarrackUnitsView.h"
#include "buildings/BarracksController.h"
#include "buildings/BarracksModal.h"
#include "buildings/BuildingsTestSupport.h"
#include "buildings/GridUnitView.h"
#include "buildings/UnitQueueItemView.h"
#include "buildings/UnitsQueueController.h"
#include "buildings/UnitsQueueView.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/UnitInfo.h"
#include "engine/scene/Label.h"
#include "engine/ui/ListView.h"
#include "profile/Training.h"
#include "services/SoundMenuItem.h"
#include "ui/TimeProgressBar.h"

namespace {

using buildings_testing::BuildingsTest;

// The shipped new player: barracks level 1 (a queue of 3), marines trainable (20 gold, 6 s).
class BarracksTest : public BuildingsTest {
protected:
    // Catalogue ids. Tiles are tapped by name, so an id is needed just where a test reaches past
    // the window into the catalogue, the profile or the training list.
    static constexpr int kMarine = 1;
    static constexpr int kComando = 2;

    // The base goes first, since the gold is written to the profile it prepares and the controller
    // is built on its layer. The 300 gold is the starting sum behind later figures: one marine at
    // 20 leaves 280, three leave 240.
    void SetUp() override {
        BuildingsTest::SetUp();
        setCoins(300);
        barracks = makeController<BarracksController>();
    }

    // The controller goes before the base takes down the world it was built on.
    void TearDown() override {
        barracks.reset();
        BuildingsTest::TearDown();
    }

    // Asked from the controller at each call, because closing removes the window: this then gives
    // null, where a pointer kept by a test could dangle.
    BarrackUnitsView* window() const { return barracks->getUnitsView(); }
    UnitsQueueView* queue() const { return barracks->getUnitsQueueController()->getView(); }
    // Tile names in window order, with "*" after a locked one, so a single comparison covers
    // order, number and lock state.
    std::vector<std::string> tileNames() const {
        std::vector<std::string> names;
        for (const GridUnitView* tile : window()->getItems())
            names.push_back(tile->getUnitInfo()->getName() + (tile->isLock() ? "*" : ""));
        return names;
    }
    // Taps the tile showing that kind.
    void tapTile(const std::string& name) {
        for (GridUnitView* tile : window()->getItems()) {
            if (tile->getUnitInfo()->getName() == name) {
                // Returns straight after the tap, which may change or remove the list being
                // walked: the order that ends tutorial 1 closes the window.
                tapOn(tile);
                return;
            }
        }
        // FAIL() leaves just this helper; the test itself runs on, with the failure recorded.
        FAIL() << "no tile " << name;
    }
    std::string counter() const { return queue()->getCounter()->getString(); }
    static int queued() { return TrainingManager::getInstance()->getValidUnitTrainingsSize(); }
    // Writes the permission straight into the profile. The tests call it before show(), so that
    // the tiles are built with it.
    static void canBuy(int id, const std::string& name) {
        profile()->getCanBuyUnits().push_back(
            std::make_unique<Profile::ProfileCanBuy>(Profile::ProfileCanBuy{id, name}));
    }

    std::unique_ptr<BarracksController> barracks;
};

TEST_F(BarracksTest, OpeningShowsTrainableTilesThenEachLockedPlayerKindOnce) {
    barracks->show();
    ASSERT_NE(window(), nullptr);
    // The one trainable kind leads and the seven locked ones follow, without a second, locked
    // marine.
    EXPECT_EQ(tileNames(), (std::vector<std::string>{"marine", "comando*", "sniper*", "medic*",
                                                     "mortar*", "sapper*", "surgeon*", "cannon*"}));
    EXPECT_EQ(windows.open(), 1);
    EXPECT_EQ(counter(), "0/3");
    EXPECT_TRUE(logged({"Barrack", "", "Use"}));
}

// Counts shown rather than open(): closing and reopening would leave open() at 1 but bring shown
// to 2.
TEST_F(BarracksTest, ASecondShowKeepsTheOneWindow) {
    barracks->show();
    BarrackUnitsView* first = window();
    barracks->show();
    EXPECT_EQ(window(), first);
    EXPECT_EQ(windows.shown, 1);
}

TEST_F(BarracksTest, LockedTileNamesTheBarracksLevelThatUnlocksIt) {
    const UnitInfo* comando = GameManager::getInstance()->getUnitById(kComando);
    EXPECT_EQ(BarracksModal::getLockText(*comando), "Requires barracks level 2");
}

TEST_F(BarracksTest, AnUnknownCanBuyIdIsSkippedAndLoggedAndTheLockedTilesStay) {
    canBuy(999, "ghost");
    barracks->show();
    // The eight tiles of a plain opening: the bad entry adds none and does not cut the list short.
    EXPECT_EQ(window()->getItems().size(), 8u);
    EXPECT_EQ(tileNames().front(), "marine");
    EXPECT_EQ(tileNames().back(), "cannon*");
    EXPECT_TRUE(log->contains("999"));
}

// Follows one order through every place it must reach: the saved job with its price and delay, the
// player's gold (300 - 20 = 280), the counter, the head bar and the analytics event.
TEST_F(BarracksTest, OrderingQueuesATrainingAndTakesThePrice) {
    barracks->show();
    tapTile("marine");
    // An assertion that stops the test, as front() on an empty list is undefined.
    ASSERT_EQ(queued(), 1);
    const Training* job = TrainingManager::getInstance()->getUnitTrainings().front().get();
    EXPECT_EQ(job->getUnitId(), kMarine);
    EXPECT_EQ(job->getCoins(), 20);
    EXPECT_EQ(job->getDelay(), 6.0f);
    EXPECT_EQ(job->getBuildType(), MapBuildConfig::BARRACKS);
    EXPECT_EQ(profile()->getCoins(), 280);
    EXPECT_EQ(counter(), "1/3");
    ASSERT_NE(queue()->getHeadBar(), nullptr);
    EXPECT_EQ(queue()->getHeadBar()->getTotal(), 6.0f);
    EXPECT_TRUE(logged({"Train", "", "marine"}));
    EXPECT_EQ(windows.open(), 1);
}

TEST_F(BarracksTest, OrdersOfOneKindShowAsOneGroupWithItsCount) {
    // Without this the comando tile is locked and its tap would just show a toast.
    canBuy(kComando, "comando");
    // The first level's queue of 3 would refuse the fourth order; this level holds 10.
    setBuildId(MapBuildConfig::BARRACKS, 8);
    barracks->show();
    // The last marine comes after the comando yet joins the first group, so groups go by kind and
    // not by neighbours: x3 and x1. The counter still counts units, 3 + 1 = 4.
    for (const char* name : {"marine", "marine", "comando", "marine"})
        tapTile(name);
    ASSERT_EQ(queue()->getItems().size(), 2u);
    EXPECT_EQ(queue()->getItems()[0]->getCountLabel()->getString(), "x3");
    EXPECT_EQ(queue()->getItems()[1]->getCountLabel()->getString(), "x1");
    EXPECT_EQ(counter(), "4/10");
}

// Of four taps three are taken, 300 - 3 * 20 = 240. The fourth is refused silently, unlike a lack
// of gold, which shows a toast.
TEST_F(BarracksTest, AFullQueueTakesNoOrderAndNoGold) {
    barracks->show();
    for (int i = 0; i < 4; ++i)
        tapTile("marine");
    EXPECT_EQ(queued(), 3);
    EXPECT_EQ(profile()->getCoins(), 240);
    EXPECT_TRUE(toasts().empty());
}

// The limit is 3 and the queue holds 4, so the check has to be "at or above the limit"; a test for
// equality would let a fifth order in. The jobs are added past the window, which charges nothing,
// so the gold stays at 300.
TEST_F(BarracksTest, AQueueAlreadyPastItsLimitTakesNoMore) {
    // Saved with a longer queue, say by a level record changed since.
    for (int i = 0; i < 4; ++i)
        TrainingManager::getInstance()->addTrainingUnit(kMarine, 30, MapBuildConfig::BARRACKS, 20);
    barracks->show();
    tapTile("marine");
    EXPECT_EQ(queued(), 4);
    EXPECT_EQ(profile()->getCoins(), 300);
}

// One gold short of the marine's 20. Together with the next test this fixes the boundary: 19 is
// refused, 20 is enough.
TEST_F(BarracksTest, TooLittleGoldShowsTheResourcesToastAndChangesNothing) {
    setCoins(19);
    barracks->show();
    tapTile("marine");
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(profile()->getCoins(), 19);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Not enough resources"}));
}

TEST_F(BarracksTest, APriceOfExactlyThePlayersGoldCanBeOrdered) {
    setCoins(20);
    barracks->show();
    tapTile("marine");
    EXPECT_EQ(queued(), 1);
    EXPECT_EQ(profile()->getCoins(), 0);
}

TEST_F(BarracksTest, APriceAboveThePlayersGoldIsWrittenInRed) {
    // With 19 gold the marine's price of 20 is out of reach, and the label is found by that price.
    setCoins(19);
    barracks->show();
    const auto* price = dynamic_cast<const engine::Label*>(driver->findText("20"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getFontFile(), GameManager::getInstance()->getCurrentFontRed());
}

TEST_F(BarracksTest, ALockedTileShowsTheLockToast) {
    barracks->show();
    // The 300 gold of the setup is left alone, so that the lock is what stops the order and picks
    // the toast.
    tapTile("sniper");
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Upgrade the barracks to train this soldier"}));
}

TEST_F(BarracksTest, RemovingTheLastQueuedUnitRefundsAndShowsZero) {
    barracks->show();
    tapTile("marine");
    tapTile("marine");
    // Both marines share one group, so the first removal takes one unit out of it and the group
    // stays. The items are fetched again for the second removal, because the queue may have
    // rebuilt them.
    queue()->getItems().front()->deleteClick();
    EXPECT_EQ(counter(), "1/3");
    // Two orders leave 300 - 40 = 260. Each removal gives back 16 of the 20 paid, so the refund is
    // four fifths of the price, not all of it.
    EXPECT_EQ(profile()->getCoins(), 260 + 16);
    queue()->getItems().front()->deleteClick();
    EXPECT_EQ(counter(), "0/3");
    EXPECT_TRUE(queue()->getItems().empty());
    EXPECT_EQ(queue()->getHeadBar(), nullptr);
    EXPECT_EQ(profile()->getCoins(), 260 + 32);
    EXPECT_EQ(queued(), 0);
}

TEST_F(BarracksTest, AFinishedTrainingAddsTheSoldierAndRefreshesTheQueue) {
    // Counted before the orders, as the test rests on the increase and not on how many soldiers a
    // new player has.
    const std::size_t soldiers = profile()->getUnits().size();
    barracks->show();
    tapTile("marine");
    tapTile("marine");
    // Exactly the first job's 6 seconds: enough to end it, while the second still has its whole
    // time to run.
    driver->clock().advanceWall(6);
    TrainingManager::getInstance()->update();
    EXPECT_EQ(profile()->getUnits().size(), soldiers + 1);
    EXPECT_EQ(counter(), "1/3");
    // The next job runs from the end of the first, a moment ago.
    ASSERT_NE(queue()->getHeadBar(), nullptr);
    EXPECT_EQ(queue()->getHeadBar()->getTotal(), 6.0f);
    // Leaves some slack for time passing in the test; a bar still counting from the order would
    // already stand at 6.
    EXPECT_LE(queue()->getHeadBar()->getElapsed(), 2.0f);
}

TEST_F(BarracksTest, TrainingsThatEndedWhileTheGameWasClosedAddTheirSoldiersAtTheNextStart) {
    const std::size_t soldiers = profile()->getUnits().size();
    barracks->show();
    tapTile("marine");
    tapTile("marine");
    // Plays a restart. The controller goes before the managers it works with, and deleting both
    // managers forces the next access to build them from what was saved.
    barracks.reset();
    TrainingManager::DeleteInstance();
    ProfileManager::DeleteInstance();
    driver->clock().advanceWall(3600);
    // Called for its effect: building the manager settles the jobs that ended meanwhile. Two
    // marines need 12 seconds and 3600 have passed, so both are added without an update().
    TrainingManager::getInstance();
    EXPECT_EQ(profile()->getUnits().size(), soldiers + 2);
    EXPECT_EQ(queued(), 0);
}

TEST_F(BarracksTest, TheRunningJobsBarCatchesUpWhenTheGameComesBack) {
    barracks->show();
    tapTile("marine");
    driver->clock().advanceWall(20);
    ProgressesManager::getInstance()->updateAll();
    EXPECT_LE(queue()->getHeadBar()->getTotal() - queue()->getHeadBar()->getElapsed(), 10.0f);
}

TEST_F(BarracksTest, ClosingRemovesTheWindowAndTellsHideAndLaterEndsRefreshNothing) {
    barracks->show();
    tapTile("marine");
    tapOn(window()->getCloseButton());
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(windows.open(), 0);
    // The job outlives its window. It ends after 6 of these 30 seconds, when there is no queue
    // view left to refresh, and must still be taken off the list.
    driver->clock().advanceWall(30);
    TrainingManager::getInstance()->update();
    EXPECT_EQ(queued(), 0);
}

TEST_F(BarracksTest, TheInfoButtonOpensTheUnitsDetails) {
    barracks->show();
    window()->getItems().front()->infoCallback();
    // A count and not a flag, so that two details windows from one press would fail too.
    int details = 0;
    for (const auto& child : layer->getChildren())
        details += dynamic_cast<BarrackItemInfoView*>(child.get()) != nullptr;
    EXPECT_EQ(details, 1);
    EXPECT_NE(driver->findText("Training time:"), nullptr);
    EXPECT_NE(driver->findText("30s"), nullptr);
}

TEST_F(BarracksTest, TutorialOneMovesOnWhenTheWindowOpensAndEndsWithTheFirstOrder) {
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Starts tutorial 1 at step 2, the step that waits for the window to open; show() then moves
    // it to 3.
    tutorial->startTutorial(1, 2);
    barracks->show();
    EXPECT_EQ(tutorial->getNumberOfCurrentStep(), 3);
    tapTile("marine");
    EXPECT_TRUE(profile()->isCompliteTutorial(1));
    EXPECT_EQ(tutorial->getNumberOfCurrentTutorial(), 2);
    EXPECT_EQ(tutorial->getNumberOfCurrentStep(), 1);
    // Ending the tutorial closes the window, unlike an ordinary order, yet the marine just ordered
    // stays queued.
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(windows.open(), 0);
    EXPECT_EQ(queued(), 1);
}

TEST_F(BarracksTest, TheCloseButtonDoesNothingDuringATutorial) {
    barracks->show();
    // Started after show(), so the opening cannot move this tutorial on. close() is called
    // directly, which shows that the handler itself refuses.
    TutorialManager::getInstance()->startTutorial(6, 1);
    window()->close(nullptr);
    EXPECT_NE(window(), nullptr);
    EXPECT_EQ(windows.open(), 1);
}

}  // namespace
