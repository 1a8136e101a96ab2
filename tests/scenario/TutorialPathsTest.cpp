// The paths just beside the tutorials' own: a player who drags one soldier and stops, taps the
// field twice, lets a battle end mid-step, cannot pay what a tutorial asks, has a window open
// when a tutorial would start, or skips. No tutorial leads to a loss, waits for what cannot
// happen, or leaves a screen where nothing answers.
#include <gtest/gtest.h>

#include <string>

#include "base/MainMenuScene.h"
#include "battle/BattleScene.h"
#include "buildings/RallyView.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/ProfileManager.h"
#include "scenario/NewPlayerSupport.h"
#include "tutorial/TutorialManager.h"

namespace {

using namespace scenario::places;

class TutorialPathsTest : public scenario::NewPlayerTest {
protected:
    static TutorialManager* tutorials() { return TutorialManager::getInstance(); }
    static int running() { return tutorials()->getNumberOfCurrentTutorial(); }
    static int step() { return tutorials()->getNumberOfCurrentStep(); }

    // Tutorials 1 and 2 as they point: a marine ordered, then finished at once.
    void playTheFirstTwoTutorials() {
        playToBase();
        tap(kBarracks);
        tap(kMenuContentOfBarracks);
        tap(kMarineTile);
        tap(kBarracksBar);
        tap(kProgressInstant);
        tap(kConfirmYes);
        ASSERT_EQ(running(), 3);
    }
    // A save past the first tutorials: those up to `done` complete, three marines on the grid.
    void editSaveTo(int done) {
        editSave([done](engine::Dictionary& save) {
            scenario::saves::completeTutorials(save, done);
            scenario::saves::fieldMarines(save, 3);
        });
    }
    // The powers tutorial's turn: the shop's tutorial done and reinforcements held.
    void editSaveToThePowersTutorial() {
        editSaveTo(5);
        editSave([](engine::Dictionary& save) { scenario::saves::giveReinforcements(save); });
    }
    // From the base to the first stage's battle, its army arranged and the fight begun.
    void beginTheFirstStage() {
        openStage(0);
        tap(kBeginBattle);
        ASSERT_NE(dynamic_cast<BattleScene*>(runningLayer()), nullptr);
    }
    static int gridSize() {
        return static_cast<int>(ProfileManager::getInstance()->getGrid().size());
    }
};

TEST_F(TutorialPathsTest, TheRallyTutorialPointsAtTheListUntilTheWholeArmyStandsOnTheGrid) {
    playTheFirstTwoTutorials();
    tap(kRally);
    tap(kMenuContentOfRally);
    ASSERT_EQ(step(), 3);
    drag(kRallyListFirstRow, kRallyBuckets[0]);
    EXPECT_EQ(step(), 3) << "three soldiers still wait in the list";
    tap(kDeploy);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    EXPECT_EQ(running(), 3) << "deploying one soldier of four is refused";
    driver->step(90);
    expectDialog(3, 3);  // the instructions come back once the finger is off the screen

    for (int bucket = 1; bucket < 4; ++bucket)
        drag(kRallyListFirstRow, kRallyBuckets[bucket]);
    EXPECT_EQ(step(), 4);
    // One taken back to the list: the arrow goes back to the list.
    drag(kRallyBuckets[3], kRallyListFirstRow);
    EXPECT_EQ(step(), 3);
    drag(kRallyListFirstRow, kRallyBuckets[3]);
    ASSERT_EQ(step(), 4);
    tap(kDeploy);
    EXPECT_EQ(gridSize(), 4);
    EXPECT_EQ(running(), 4);
}

TEST_F(TutorialPathsTest, AfterSkipOrderingAMarineStartsNoTutorial) {
    playToBase();
    ASSERT_EQ(running(), 1);
    tap(kSkip);
    ASSERT_FALSE(tutorials()->isNowTutorial());
    tap(kBarracks);
    tap(kMenuContentOfBarracks);
    tap(kMarineTile);
    EXPECT_FALSE(tutorials()->isNowTutorial());
    EXPECT_TRUE(shows(text("barracks"))) << "the window stays for more orders";
    EXPECT_EQ(savedTutorials(), upTo(1));
}

TEST_F(TutorialPathsTest, ThePowerStepTakesTheFieldTappedTwiceQuickly) {
    editSaveToThePowersTutorial();
    playToBase();
    beginTheFirstStage();
    ASSERT_EQ(running(), 6);
    tap(kPowerButton);
    ASSERT_EQ(step(), 2);
    // Two taps inside a quarter of a second.
    driver->tap(kField);
    driver->tap(kField);
    driver->step(30);
    expectDialog(6, 3);
    tap(kDialog);
    EXPECT_EQ(savedTutorials(), upTo(6));
}

TEST_F(TutorialPathsTest, TheResultsContinueWorksWhileAPowerStepStillWaits) {
    editSaveToThePowersTutorial();
    playToBase();
    beginTheFirstStage();
    tap(kPowerButton);
    ASSERT_EQ(step(), 2);
    // The player watches instead; the battle ends while the step waits, and the step goes.
    for (int second = 0; second < 90 && !shows(text("continue")); ++second)
        driver->step(60);
    ASSERT_TRUE(shows(text("continue")));
    EXPECT_FALSE(tutorials()->isNowTutorial());
    EXPECT_FALSE(shows(dialog(6, 2)));
    tap(kResultContinue);
    waitForLoading();
    EXPECT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    EXPECT_EQ(savedTutorials(), upTo(5)) << "the powers tutorial comes again next battle";
}

// A player at level 2 whose barracks is idle: the barracks tutorial's time.
class BarracksTutorialTest : public TutorialPathsTest {
protected:
    void SetUp() override {
        TutorialPathsTest::SetUp();
        editSaveTo(6);
        editSave([this](engine::Dictionary& save) {
            engine::Dictionary* user = save.dictionaryValue("user");
            user->set("level", 2);
            user->set("coins", coins);
        });
    }
    // Through the whole tutorial as it points.
    void followTheBarracksTutorial() {
        ASSERT_EQ(running(), 7);
        tap(kBarracks);
        tap(kMenuUpgradeOfBarracks);
        tap(kUpgradeWindowUpgrade);
        driver->step(60);
        expectDialog(7, 4);
        tap(kBarracksBar);
        tap(kProgressInstant);
        tap(kConfirmYes);
        tap(kDialog);
        EXPECT_EQ(savedTutorials(), upTo(7));
        EXPECT_EQ(save()->dictionaryValue("user")->intValue("barrack_id"), 2);
    }

    int coins = 1000;
};

class TooLittleGoldTest : public BarracksTutorialTest {
protected:
    TooLittleGoldTest() { coins = 100; }
};

TEST_F(TooLittleGoldTest, TheBarracksTutorialWaitsUntilThePlayerCanPayTheUpgrade) {
    playToBase();
    driver->step(60);
    EXPECT_FALSE(tutorials()->isNowTutorial()) << "the upgrade costs 250, the player has 100";
    // Gold earned meanwhile (the battles pay it).
    ProfileManager::getInstance()->addCoins(200);
    driver->step(60);
    followTheBarracksTutorial();
}

TEST_F(BarracksTutorialTest, NeverStartsOverAnOpenWindowAndStartsOnceItCloses) {
    // Seven seconds of work keep the barracks busy while the rally window is opened.
    editSave([](engine::Dictionary& save) {
        const engine::RefPtr<engine::Array> jobs = engine::makeRef<engine::Array>();
        const engine::RefPtr<engine::Dictionary> job = engine::makeRef<engine::Dictionary>();
        job->set("id", 1);
        job->set("type", 0);
        job->set("unit_id", 1);
        job->set("build_type", MapBuildConfig::BARRACKS);
        job->set("delay", 7);
        job->set("coins", 20);
        job->set("start_time", std::to_string(1'700'000'000));
        jobs->add(job);
        save.set("trainings", jobs);
    });
    playToBase();
    ASSERT_FALSE(tutorials()->isNowTutorial());
    tap(kRally);
    tap(kMenuContentOfRally);
    ASSERT_TRUE(shows(text("rally")));
    driver->advanceWall(10);
    driver->step(120);
    EXPECT_FALSE(tutorials()->isNowTutorial()) << "the barracks is idle, but a window is open";
    driver->pressBack();
    driver->step(60);
    followTheBarracksTutorial();
}

}  // namespace
