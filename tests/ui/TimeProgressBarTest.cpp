// A timed job's bar: its countdown text, frame-by-frame progress and the wall clock.
#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Clock.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "profile/Training.h"
#include "profile/TrainingManager.h"
#include "ui/IProgressBarListener.h"
#include "ui/TimeProgressBar.h"

namespace {

using ui_testing::UiTest;

// Checks how a timed job's bar follows its job through frames, jumps of the wall clock,
// completion, cancelling and removal. barOf adds a job to TrainingManager, makes a bar with
// matching times and registers it with ProgressesManager. Frames advance the countdown, updateAll
// takes in a clock jump, and TrainingManager's update applies a finished job, after which the bar
// ends on a following frame. The listener counts ends that carry a result; a bar whose job was
// cancelled or removed ends without a call.
class CountingListener : public IProgressBarListener {
public:
    void end(void*) override { ++ended; }
    int ended = 0;
};

class TimeProgressBarTest : public UiTest {
protected:
    // A laboratory upgrade of `total` seconds that started `elapsed` seconds ago, with its bar.
    TimeProgressBar* barOf(int total, int elapsed) {
        TrainingManager* jobs = TrainingManager::getInstance();
        jobs->addTrainingBuild(static_cast<float>(total), MapBuildConfig::LAB, 0);
        job = jobs->getBuildTrainings().back().get();
        // Moves the start back so that job and bar agree on the elapsed time: barOf(100, 39) gives
        // a job begun 39 seconds ago with 61 left.
        job->setStart(engine::clock().wallSeconds() - elapsed);
        auto* bar = engine::makeAutoreleased<TimeProgressBar>(layer, total, elapsed);
        bar->setTraining(job);
        bar->setBuildType(job->getBuildType());
        bar->setProgressBarListener(&listener);
        bar->setDeleting(true);
        // Registration lets updateAll reach the bar after a clock jump and lets the tests see the
        // manager drop it once ended.
        ProgressesManager::getInstance()->registerProgressBar(bar);
        return bar;
    }

    // The manager's; gone once it has ended.
    Training* job = nullptr;
    CountingListener listener;
};

TEST_F(TimeProgressBarTest, TextIsMinutesAndSecondsOrSecondsAlone) {
    struct Case {
        float remaining;
        const char* text;
    };
    // Seconds are cut, not rounded, so 59.98 reads "59s". Negative time shows as "0s", and there
    // is no hour part: 3600 stays "60m 0s".
    for (const Case c : {Case{245, "4m 5s"}, Case{60, "1m 0s"}, Case{59.98f, "59s"},
                         Case{0.5f, "0s"}, Case{-3, "0s"}, Case{3600, "60m 0s"}}) {
        EXPECT_EQ(TimeProgressBar::formatRemaining(c.remaining), c.text) << c.remaining;
    }
}

TEST_F(TimeProgressBarTest, CountsDownAndFillsWithTheFrames) {
    TimeProgressBar* bar = barOf(100, 39);
    // 100 - 39 leaves 61 seconds.
    EXPECT_EQ(bar->getTimeText(), "1m 1s");
    run(1.0);
    EXPECT_EQ(bar->getTimeText(), "1m 0s");
    // One frame past the full minute is enough: slightly under 60 seconds remain, and the cut
    // turns that into "59s".
    driver->step();
    EXPECT_EQ(bar->getTimeText(), "59s");
    // A little over 40 of 100 seconds have passed, yet the value is exactly 40, because progress
    // moves in whole percent.
    EXPECT_FLOAT_EQ(bar->getProgress(), 40);
    EXPECT_FALSE(bar->isEnd());
}

TEST_F(TimeProgressBarTest, AfterAWallClockJumpTheRemainingTimeIsRecomputed) {
    TimeProgressBar* bar = barOf(600, 0);
    run(1.0);
    driver->advanceWall(300);
    ProgressesManager::getInstance()->updateAll();
    // One second of frames plus the jump of 300 gives 301; the jump must be added once and must
    // not replace the time already counted.
    EXPECT_NEAR(bar->getElapsed(), 301, 0.01);
    driver->step();
    // After one more frame a little less than 299 seconds remain, cut to 298, which is 4 minutes
    // and 58 seconds.
    EXPECT_EQ(bar->getTimeText(), "4m 58s");
    // 301 of 600 is about 50.2 percent, shown as 50.
    EXPECT_FLOAT_EQ(bar->getProgress(), 50);
}

TEST_F(TimeProgressBarTest, ABarWhoseJobEndedWhileAwayEndsWithTheCheckThatAppliesIt) {
    engine::RefPtr<TimeProgressBar> bar = barOf(120, 100);
    driver->advanceWall(3600);
    ProgressesManager::getInstance()->updateAll();
    driver->step();
    EXPECT_FLOAT_EQ(bar->getProgress(), 100);
    // A full bar with a job does not end by itself, so the listener cannot hear of a result before
    // the job's check has applied it.
    EXPECT_FALSE(bar->isEnd()) << "full, waiting for the job's check";
    EXPECT_EQ(listener.ended, 0);
    // The order matters: this update applies the finished job, and the bar notices on the frame
    // after it.
    TrainingManager::getInstance()->update();
    driver->step();
    EXPECT_TRUE(bar->isEnd());
    EXPECT_EQ(listener.ended, 1);
    EXPECT_EQ(bar->getParent(), nullptr);
    ProgressesManager::getInstance()->update();
    EXPECT_EQ(ProgressesManager::getInstance()->size(), 0u);
}

TEST_F(TimeProgressBarTest, ABarEndsWhenItsJobsTimeRunsOut) {
    engine::RefPtr<TimeProgressBar> bar = barOf(2, 0);
    run(1.5);
    EXPECT_FALSE(bar->isEnd());
    // The job ends on the wall clock's whole seconds; its check comes within a second.
    run(2.0);
    // 3.5 seconds have run for a job of 2, which leaves room for the check that comes after the
    // time is up.
    EXPECT_TRUE(bar->isEnd());
    EXPECT_EQ(listener.ended, 1);
    // The key is taken from the bar, not from the job pointer, which is no longer valid once the
    // manager has dropped the job.
    EXPECT_EQ(TrainingManager::findTraining(bar->getTrainingKey()), nullptr);
}

TEST_F(TimeProgressBarTest, ABarWithoutAJobEndsWhenItsTimeIsFull) {
    // This bar has no job and is not registered with the manager, so frames alone bring it to its
    // end: 1.5 + 0.6 seconds passes the 2 it was given.
    engine::RefPtr<TimeProgressBar> bar = engine::makeAutoreleased<TimeProgressBar>(layer, 2, 0);
    bar->setProgressBarListener(&listener);
    run(1.5);
    EXPECT_FALSE(bar->isEnd());
    run(0.6);
    EXPECT_TRUE(bar->isEnd());
    EXPECT_EQ(listener.ended, 1);
}

TEST_F(TimeProgressBarTest, ABarFollowsItsJobByKeyAndNeverReadsItOnceFreed) {
    engine::RefPtr<TimeProgressBar> bar = barOf(600, 0);
    // The id is copied first because the job pointer must not be read after the removal.
    const int id = job->getId();
    TrainingManager::getInstance()->removeTrainingById(id, Training::BUILD, false);
    // The bar looks its job up by key, so a removed job gives null instead of a stale pointer, and
    // the maximum time falls to 0.
    EXPECT_EQ(bar->getTraining(), nullptr);
    EXPECT_EQ(bar->getMaxTime(), 0);
    ProgressesManager::getInstance()->updateAll();
    driver->step();
    EXPECT_TRUE(bar->isEnd());
    EXPECT_EQ(listener.ended, 0) << "a job that left without its result";
}

TEST_F(TimeProgressBarTest, ABarTakenOffTheScreenHasEndedAndItsManagerLetsItGo) {
    engine::RefPtr<TimeProgressBar> bar = barOf(600, 0);
    // Leaving the layer counts as an end in itself, without a frame and without a call to the
    // listener.
    bar->removeFromParent();
    EXPECT_TRUE(bar->isEnd());
    ProgressesManager::getInstance()->update();
    EXPECT_EQ(ProgressesManager::getInstance()->size(), 0u);
    // Updating after the last bar has been dropped must be harmless and must not report a late
    // end.
    ProgressesManager::getInstance()->updateAll();
    EXPECT_EQ(listener.ended, 0);
}

TEST_F(TimeProgressBarTest, ACancelledJobsBarGoesAtTheNextFrameWithoutEnding) {
    engine::RefPtr<TimeProgressBar> bar = barOf(600, 60);
    // This sets nothing but the job's flag; the bar is not told and finds out when the next frame
    // runs.
    job->setClose(true);
    driver->step();
    EXPECT_TRUE(bar->isEnd());
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_EQ(listener.ended, 0);
}

TEST_F(TimeProgressBarTest, AJobCancelledWhenNearlyDoneEndsItsBarWithoutTellingTheListener) {
    engine::RefPtr<TimeProgressBar> bar = barOf(100, 99);
    // At 99 of 100 seconds the bar is almost full, but the cancel decides how it ends, not the
    // progress.
    job->setClose(true);
    driver->step();
    EXPECT_EQ(listener.ended, 0) << "a cancelled job gives no result, however far it came";
    EXPECT_TRUE(bar->isEnd());
}

TEST_F(TimeProgressBarTest, ShowsTheUpgradeMarkOrTheTrainedUnitsIcon) {
    TimeProgressBar* bar = barOf(60, 0);
    ASSERT_NE(bar->getIcon(), nullptr);
    ASSERT_NE(bar->getIcon()->getTexture(), nullptr);
    EXPECT_EQ(bar->getIcon()->getTexture()->path(), "buildings_bar/upgrade2_progressbar.png");

    const UnitInfo* unit = GameManager::getInstance()->getAllUnits().front().get();
    // This job is a local that the manager does not know. The icon is checked right after
    // setTraining, with no frame in between, so setting the job must already choose it.
    Training training;
    training.setTrainingType(Training::UNIT);
    training.setUnitId(unit->getId());
    bar->setTraining(&training);
    ASSERT_NE(bar->getIcon(), nullptr);
    const std::string file = "icon_units/" + unit->getName() + ".png";
    // If the picture loaded, its path is compared; if the icon has no texture, the file name must
    // appear in a log line, so the test does not depend on the unit's picture being among the
    // data.
    const bool named =
        bar->getIcon()->getTexture()
            ? bar->getIcon()->getTexture()->path() == file
            : std::any_of(log->lines.begin(), log->lines.end(), [&](const std::string& line) {
                  return line.find(file) != std::string::npos;
              });
    EXPECT_TRUE(named) << file;

    training.setUnitId(987654);
    bar->setTraining(&training);
    // The icon of the previous unit must not stay behind when the new id is unknown.
    EXPECT_EQ(bar->getIcon(), nullptr) << "a unit kind the catalogue does not know";
}

}  // namespace
