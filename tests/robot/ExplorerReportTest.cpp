// What the explorer reports when a rule breaks: the rule, the step, the screen and a picture of
// that moment beside the save; and that it stops there unless told to play on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/cache/TextureCache.h"
#include "engine/core/Files.h"
#include "engine/core/GameThread.h"
#include "engine/core/Ref.h"
#include "engine/native/NativeBridge.h"
#include "engine_core/TestSupport.h"
#include "profile/ProfileManager.h"
#include "robot/Explorer.h"

namespace {

// Each test plays a real Explorer run in a temporary folder, breaks one known rule at a chosen
// step through the beforeStep hook, and then compares the returned Outcome and the text in log
// with that step.
class ExplorerReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("LANG", "en_US.UTF-8", 1);
        engine::Files::instance().setResourceFolders({std::string(SV_RESOURCE_DIR) + "/"});
        engine::Files::instance().setWritableFolder(folder.path() + "/");
    }
    void TearDown() override {
        // These are process-wide instances that outlive the fixture, so what one run leaves in
        // them would still be there for the next test. The resource folders are reset last, once
        // the pending calls have run and the pool has drained.
        engine::NativeBridge::instance().clear();
        engine::GameThread::instance().runPending();
        engine::TextureCache::instance().removeAll();
        engine::ReleasePool::current().drain();
        engine::Files::instance().setResourceFolders({});
    }

    // A run of `actions` in which diamonds go below zero just before step `step`.
    Explorer::Outcome runBreakingAt(int step, int actions, bool keepGoing) {
        Explorer::Options options;
        options.seed = 5;
        options.actions = actions;
        options.folder = folder.path();
        options.keepGoing = keepGoing;
        // The hook runs before the step's action, and the equality test ties the deduction to one
        // step number, so a run that plays on isn't charged again at every later step.
        options.beforeStep = [step](int now) {
            if (now == step)
                ProfileManager::getInstance()->addDiamonds(-1000);
        };
        Explorer explorer(options, log);
        return explorer.run();
    }

    testing_support::TempFolder folder;
    std::ostringstream log;
};

TEST_F(ExplorerReportTest, StopsAtTheBrokenRuleWithItsStepAndAPictureBesideTheSave) {
    const Explorer::Outcome outcome = runBreakingAt(6, 20, false);
    ASSERT_FALSE(outcome.findings.empty()) << log.str();
    const Explorer::Finding& finding = outcome.findings.front();
    EXPECT_EQ(finding.fault.invariant, "diamonds never negative");
    EXPECT_EQ(finding.step, 6);
    EXPECT_EQ(outcome.stepsRun, 6);
    EXPECT_FALSE(finding.screen.empty());
    // The picture's name is made of the seed and the step: seed 5 breaking at step 6 gives
    // explore-5-6.png.
    EXPECT_EQ(finding.screenshot, folder.file("explore-5-6.png"));
    EXPECT_TRUE(std::filesystem::exists(finding.screenshot));
    EXPECT_NE(log.str().find("step 6: "), std::string::npos);
    // Of 20 actions allowed, step 6 is logged and step 7 must not be, which shows that the run
    // ended at the fault and not at its limit.
    EXPECT_EQ(log.str().find("step 7: "), std::string::npos);
}

TEST_F(ExplorerReportTest, PlaysOnAfterAFaultWhenTold) {
    const Explorer::Outcome outcome = runBreakingAt(6, 12, true);
    // All 12 actions are played although the rule broke at step 6. Later steps may add findings of
    // their own, so only the first is checked.
    EXPECT_EQ(outcome.stepsRun, 12);
    ASSERT_FALSE(outcome.findings.empty());
    EXPECT_EQ(outcome.findings.front().step, 6);
}

}  // namespace
