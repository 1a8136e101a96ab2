// The tutorial file, the steps of a tutorial and the manager that runs them.
#include "TutorialTestSupport.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialModel.h"

namespace {

using tutorial_testing::TutorialTest;

// Checks the tutorial data and the manager without touching the screen: the file is read into
// models, a model steps through its steps, and the manager runs one tutorial at a time and records
// finished ones in the profile. The manager, the profile and the overlay are shared state, so a
// test reads all three after a start, a continue or a stop. List and step indexes in the models
// count from 0, while the numbers given to and returned by the manager count from 1.
class TutorialManagerTest : public TutorialTest {
protected:
    // Fetches the profile manager anew at each call, so it still works after a test has deleted
    // the instance.
    static bool completed(int n) { return ProfileManager::getInstance()->isCompliteTutorial(n); }
};

TEST_F(TutorialManagerTest, ReadsEveryTutorialAndStepOfTheFile) {
    TutorialConfig config("tutorials_en.plist");
    const auto list = config.createTutorials();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->getStepCount(), 3);
    // A tutorial without steps is at its end from the beginning, which is what lets the manager
    // complete it at once.
    EXPECT_EQ(list[3]->getStepCount(), 0);
    EXPECT_TRUE(list[3]->isEnd());

    TutorialModel& first = *list[0];
    // A copy, so it keeps the first step's values when the model moves on below.
    const TutorialStep dialog = first.getCurrentStep();
    EXPECT_EQ(dialog.getDialog(), "Welcome, commander.");
    EXPECT_TRUE(dialog.isTutorMan());
    EXPECT_TRUE(dialog.getArrowType().empty());
    EXPECT_EQ(dialog.getErease(), engine::Rect());

    first.continueStep();
    EXPECT_EQ(first.getNumberOfCurrentStep(), 2);
    const TutorialStep hole = first.getCurrentStep();
    EXPECT_EQ(hole.getErease(), engine::Rect(100, 100, 200, 100));
    EXPECT_EQ(hole.getArrowType(), "point");
    EXPECT_EQ(hole.getArrowStartPoint(), engine::Vec2(300, 100));
    EXPECT_EQ(hole.getArrowAligment(), "left");
    EXPECT_TRUE(hole.isBuildMenu());
    EXPECT_EQ(hole.getBuildMenuBtn(), "upgrade");
    EXPECT_FALSE(hole.isTutorMan());
    EXPECT_TRUE(hole.getDialog().empty());

    // The first call goes from step 2 to step 3 and the second goes past it, which is the state
    // that counts as the end.
    first.continueStep();
    first.continueStep();
    EXPECT_TRUE(first.isEnd());

    // setCurrentStep takes an index from 0, so 1 selects the second step. The comma makes sure the
    // step is selected before it is read.
    const TutorialStep moving = (list[2]->setCurrentStep(1), list[2]->getCurrentStep());
    EXPECT_EQ(moving.getArrowType(), "move");
    EXPECT_EQ(moving.getArrowAligment(), "right") << "an empty alignment reads as right";
    EXPECT_EQ(moving.getArrowEndPoint(), engine::Vec2(500, 300));
    EXPECT_TRUE((list[2]->setCurrentStep(0), list[2]->getCurrentStep().isTutorMan()))
        << "present, even empty, shows the guide";
}

TEST_F(TutorialManagerTest, UnknownTutorialsAreIgnored) {
    // The file holds tutorials 1 to 4, so these are the numbers just outside both ends and a
    // negative one. None may be recorded as complete, or the save would hold tutorials that do not
    // exist.
    for (int n : {0, -1, 5}) {
        tutorials()->startTutorial(n, 1);
        EXPECT_FALSE(tutorials()->isNowTutorial()) << n;
        EXPECT_FALSE(completed(n)) << n;
    }
    EXPECT_FALSE(overlay->isActive());
}

TEST_F(TutorialManagerTest, AStartBeyondTheStepsCompletesAtOnceShowingNothing) {
    struct Case {
        int tutorial;
        int step;
    };
    // Tutorial 2 has one step, tutorial 4 has none and tutorial 1 has three, so each start is past
    // the end. Unlike an unknown number, this counts as completing the tutorial.
    for (const Case c : {Case{2, 2}, Case{4, 1}, Case{1, 9}}) {
        tutorials()->startTutorial(c.tutorial, c.step);
        EXPECT_TRUE(completed(c.tutorial)) << c.tutorial;
        EXPECT_FALSE(tutorials()->isNowTutorial()) << c.tutorial;
        EXPECT_FALSE(overlay->isActive()) << c.tutorial;
    }
}

TEST_F(TutorialManagerTest, StepsRunInOrderAndTheLastCompletesAndSaves) {
    tutorials()->startTutorial(1, 1);
    EXPECT_TRUE(tutorials()->isNowTutorial());
    EXPECT_EQ(tutorials()->getNumberOfCurrentTutorial(), 1);
    EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), 1);
    EXPECT_TRUE(overlay->isActive());

    tutorials()->continueTutorial();
    EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), 2);
    EXPECT_EQ(tutorials()->getCurrentTutorialStep().getBuildMenuBtn(), "upgrade");
    tutorials()->continueTutorial();
    tutorials()->continueTutorial();
    EXPECT_FALSE(tutorials()->isNowTutorial());
    EXPECT_FALSE(overlay->isActive());
    // Step numbers start at 1, so 0 means that nothing runs.
    EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), 0);

    // Dropping the instance makes the next call build a new one from the save file. The test never
    // saves by itself, so completing the tutorial must have done it.
    ProfileManager::DeleteInstance();
    EXPECT_TRUE(completed(1)) << "read back from the save file";
    EXPECT_FALSE(completed(2));
}

// Only reaching the end or skipping completes a tutorial. One that is replaced or stopped stays
// open and can be started again.
TEST_F(TutorialManagerTest, StartingAnotherReplacesTheRunningOneWithoutCompletingIt) {
    tutorials()->startTutorial(1, 2);
    tutorials()->startTutorial(3, 1);
    EXPECT_EQ(tutorials()->getNumberOfCurrentTutorial(), 3);
    EXPECT_FALSE(completed(1));
    tutorials()->stopTutorial();
    EXPECT_FALSE(tutorials()->isNowTutorial());
    EXPECT_FALSE(completed(3));
    // Nothing runs: continuing does nothing.
    tutorials()->continueTutorial();
    EXPECT_FALSE(tutorials()->isNowTutorial());
}

// The profile's list takes duplicates, so its length is not the number of tutorials done.
// Completing also works with no tutorial running.
TEST_F(TutorialManagerTest, CompletingTwiceRecordsTwiceAndStillReadsAsComplete) {
    tutorials()->completeTutorial(3);
    tutorials()->completeTutorial(3);
    const auto& done = ProfileManager::getInstance()->getProfile()->getCompletedTutorials();
    EXPECT_EQ(std::count(done.begin(), done.end(), 3), 2);
    EXPECT_TRUE(completed(3));
}

TEST_F(TutorialManagerTest, AnOverlayThatGoesIsForgotten) {
    // The scene kept the overlay, so the fixture's pointer must not be used once this replaces it.
    // The manager has to drop its own pointer too, and can then run a tutorial with no layer to
    // show it.
    startWith(engine::Layer::create());
    driver->step(2);
    EXPECT_EQ(tutorials()->getTutorialLayer(), nullptr);
    tutorials()->startTutorial(1, 1);
    EXPECT_TRUE(tutorials()->isNowTutorial());
}

}  // namespace
