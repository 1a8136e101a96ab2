// Progress bars: filling and ending, taps, and finishing a timed job early or cancelling it.
#include <vector>

#include "UiTestSupport.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/Training.h"
#include "profile/TrainingManager.h"
#include "ui/IProgressBarListener.h"
#include "ui/ProgressBar.h"

namespace {

using ui_testing::UiTest;

// Checks how a progress bar fills, ends, is finished early for diamonds or is cancelled, and what
// that does to its job and to the player's balances. jobOf adds a job to the timed-job manager and
// returns the manager's own object; makeBar ties a bar to that job and to the fixture's listener.
// The tests then drive the bar with setProgress, perfomeEnd, close or taps. Afterwards they
// compare the listener's list, the job's state and the profile's coins or diamonds.
class CountingListener : public IProgressBarListener {
public:
    void end(void* bar) override { ended.push_back(bar); }
    // Holds addresses for comparison and counting; they are not dereferenced, so an entry may
    // outlive its bar.
    std::vector<void*> ended;
};

class ProgressBarTest : public UiTest {
protected:
    // The bar is autoreleased and held by the layer, so a test that expects it to leave the screen
    // keeps a RefPtr to it.
    ProgressBar* makeBar(Training& job) {
        auto* bar = engine::makeAutoreleased<ProgressBar>(layer);
        bar->setTraining(&job);
        bar->setProgressBarListener(&listener);
        bar->setPosition(400, 300);
        return bar;
    }

    // A mine upgrade of the timed-job manager, the only kind of job a bar follows.
    static Training& jobOf(float delay, int coins) {
        TrainingManager* jobs = TrainingManager::getInstance();
        jobs->addTrainingBuild(delay, MapBuildConfig::MINE, coins);
        // The job just added is the last in the list. The reference is to the manager's object, so
        // changes made through the bar show up in it.
        return *jobs->getBuildTrainings().back();
    }

    CountingListener listener;
};

TEST_F(ProgressBarTest, FullAt100OrMoreNeverDrawnBeyondFull) {
    for (float full : {100.0f, 101.0f, 250.0f}) {
        auto* bar = engine::makeAutoreleased<ProgressBar>(layer);
        bar->setProgressBarListener(&listener);
        bar->setProgress(40);
        EXPECT_FLOAT_EQ(bar->getProgress(), 40);
        EXPECT_FALSE(bar->isEnd());
        // Values past the end are cut to 100: 250 reads back as 100, and the bar ends just as it
        // does at exactly 100.
        bar->setProgress(full);
        EXPECT_TRUE(bar->isEnd()) << full;
        EXPECT_FLOAT_EQ(bar->getProgress(), 100) << full;
        EXPECT_EQ(bar->getParent(), layer) << "not deleting: stays on screen";
    }
    // Three bars were filled, so three entries mean that each reported its end exactly once.
    EXPECT_EQ(listener.ended.size(), 3u);
}

TEST_F(ProgressBarTest, ADeletingBarLeavesTheScreenWhenFullAndItsManagerDropsIt) {
    Training& job = jobOf(60, 10);
    engine::RefPtr<ProgressBar> bar = makeBar(job);
    bar->setDeleting(true);
    ProgressesManager::getInstance()->registerProgressBar(bar.get());
    bar->setProgress(100);
    EXPECT_EQ(bar->getParent(), nullptr);
    // Filling the bar takes it off the layer, but the manager lets go of ended bars in its own
    // update.
    ProgressesManager::getInstance()->update();
    EXPECT_EQ(ProgressesManager::getInstance()->size(), 0u);
}

TEST_F(ProgressBarTest, DiamondPriceIsOnePerStartedTwoMinutesOfTheWholeJob) {
    struct Case {
        float delay;
        int diamonds;
    };
    // The price is the delay divided by 120 seconds, rounded up: 120 gives 1, 121 already gives 2,
    // and 3600 gives 30. A job of no length costs nothing.
    for (const Case c :
         {Case{0, 0}, Case{1, 1}, Case{59.9f, 1}, Case{120, 1}, Case{121, 2}, Case{3600, 30}}) {
        Training& job = jobOf(c.delay, 0);
        EXPECT_EQ(makeBar(job)->getNeededDaemonds(), c.diamonds) << c.delay;
    }
    // Without a job there is no delay to price, so the answer is 0.
    auto* bare = engine::makeAutoreleased<ProgressBar>(layer);
    EXPECT_EQ(bare->getNeededDaemonds(), 0);
}

TEST_F(ProgressBarTest, InstantFinishWithEnoughDiamondsPaysAndEndsTheJob) {
    setDiamonds(5);
    Training& job = jobOf(300, 100);
    engine::RefPtr<ProgressBar> bar = makeBar(job);
    bar->setDeleting(true);
    driver->step();
    // 300 seconds cost 3 diamonds, leaving 2 of the 5. Pricing the remaining half, 150 seconds,
    // would cost 2 and leave 3.
    bar->setProgress(50);  // the price does not fall as the job runs
    bar->perfomeEnd();

    EXPECT_EQ(ProfileManager::getInstance()->getDiamonds(), 2);
    EXPECT_EQ(job.getDelay(), 0);
    EXPECT_TRUE(job.getPerfomEnd());
    EXPECT_TRUE(bar->isEnd());
    EXPECT_EQ(listener.ended, std::vector<void*>{bar.get()});
    EXPECT_EQ(bar->getParent(), nullptr);
    // A second request on the ended bar charges nothing.
    bar->perfomeEnd();
    EXPECT_EQ(ProfileManager::getInstance()->getDiamonds(), 2);
}

TEST_F(ProgressBarTest, InstantFinishOfAJobTheClockHasAlreadyEndedChargesNothing) {
    setDiamonds(5);
    Training& job = jobOf(300, 100);
    ProgressBar* bar = makeBar(job);
    driver->step();
    // The clock jumps past the job's end; the timed jobs have not been checked since.
    driver->advanceWall(400);
    // The job's 300 seconds have passed on the wall clock although no check has applied its end,
    // so the request must compare with the clock before charging.
    bar->perfomeEnd();
    EXPECT_EQ(ProfileManager::getInstance()->getDiamonds(), 5);
    // The job is left as it was, for the regular check to finish.
    EXPECT_EQ(job.getDelay(), 300);
    EXPECT_FALSE(job.getPerfomEnd());
}

TEST_F(ProgressBarTest, InstantFinishWithTooFewDiamondsOnlySaysSo) {
    setDiamonds(2);
    Training& job = jobOf(300, 100);
    ProgressBar* bar = makeBar(job);
    // The price is 3 and the player has 2, so the request must leave the balance, the job and the
    // bar untouched.
    bar->perfomeEnd();
    driver->step(70);

    EXPECT_NE(driver->findText("Not enough deamonds."), nullptr);
    EXPECT_EQ(ProfileManager::getInstance()->getDiamonds(), 2);
    EXPECT_EQ(job.getDelay(), 300);
    EXPECT_FALSE(job.getPerfomEnd());
    EXPECT_FALSE(bar->isEnd());
    EXPECT_TRUE(listener.ended.empty());
}

TEST_F(ProgressBarTest, CancellingGivesBackTheGoldLessAFifthRoundedDown) {
    struct Case {
        int coins;
        int refund;
    };
    // The part kept is a fifth in whole coins: 99 loses 19 and returns 80, and 7 loses 1 and
    // returns 6.
    for (const Case c : {Case{99, 80}, Case{150, 120}, Case{15, 12}, Case{7, 6}, Case{0, 0}}) {
        // Read anew in each round because the refunds add up in the same profile.
        const int before = ProfileManager::getInstance()->getCoins();
        Training& job = jobOf(600, c.coins);
        engine::RefPtr<ProgressBar> bar = makeBar(job);
        bar->close();
        EXPECT_EQ(ProfileManager::getInstance()->getCoins() - before, c.refund) << c.coins;
        EXPECT_TRUE(job.isClose());
        EXPECT_TRUE(bar->isEnd());
        EXPECT_EQ(bar->getParent(), nullptr);
        // The RefPtr makes this second call possible after the bar has left the layer; an ended
        // bar must not refund again.
        bar->close();
        EXPECT_EQ(ProfileManager::getInstance()->getCoins() - before, c.refund) << "once only";
    }
    // Cancelling sets the bar's ended state but is not reported as an end, so listeners do not
    // mistake it for a finished job.
    EXPECT_TRUE(listener.ended.empty());
}

TEST_F(ProgressBarTest, TapsReachTheClickCallbackOnlyOnABarOfTheJobPictures) {
    Training& job = jobOf(60, 0);
    ProgressBar* timed = makeBar(job);
    auto* keyed = engine::makeAutoreleased<ProgressBar>(layer, "user_view_star", "user_view_star");
    keyed->setPosition(100, 100);
    std::vector<ProgressBar*> clicked;
    timed->setBarClickListener([&](ProgressBar* bar) { clicked.push_back(bar); });
    keyed->setBarClickListener([&](ProgressBar* bar) { clicked.push_back(bar); });
    driver->step();

    // The bar built with two picture names ignores the tap although it has a callback; the one
    // built from the layer alone reports it.
    tapOn(keyed);
    EXPECT_TRUE(clicked.empty());
    tapOn(timed);
    EXPECT_EQ(clicked, std::vector<ProgressBar*>{timed});
    driver->tap({10, 500});
    driver->step(20);
    EXPECT_EQ(clicked.size(), 1u) << "a tap outside the bar";
}

}  // namespace
