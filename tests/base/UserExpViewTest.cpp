// The experience bar: the share of the level's needed experience, full at the last level.
#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "engine/scene/Label.h"
#include "ui/ProgressBar.h"
#include "ui/UserExpView.h"

namespace {

using UserExpViewTest = base_testing::BaseTest;

// fillPercent needs no scene, so it is tested by plain calls; the tests after these two read the
// same share from the bar of an open base.
TEST(UserExpFill, IsTheShareOfTheNeededExperience) {
    EXPECT_FLOAT_EQ(UserExpView::fillPercent(0, 200), 0);
    EXPECT_FLOAT_EQ(UserExpView::fillPercent(50, 200), 25);
}

// A need of 0 marks the last level. It must give 100 for any experience, as dividing by it has no
// usable result.
TEST(UserExpFill, IsFullWhenTheLevelNeedsNothing) {
    EXPECT_FLOAT_EQ(UserExpView::fillPercent(0, 0), 100);
    EXPECT_FLOAT_EQ(UserExpView::fillPercent(12345, 0), 100);
}

TEST_F(UserExpViewTest, ShowsLevelExperienceAndBarAndFollowsGains) {
    openBase();
    UserExpView* view = base->getMainController()->getUserExpView();
    EXPECT_EQ(view->getLevelLabel()->getString(), "1");
    EXPECT_EQ(view->getExpLabel()->getString(), "0");
    EXPECT_FLOAT_EQ(view->getProgressBar()->getProgress(), 0);
    const int needed = profile()->getMaxExp();
    ASSERT_GT(needed, 2);
    // Whole-number halving: a need of 101 would add 50 and fill the bar to about 49.5, hence the
    // same division in the expected value.
    profile()->addExp(needed / 2);
    EXPECT_EQ(view->getExpLabel()->getString(), std::to_string(needed / 2));
    EXPECT_NEAR(view->getProgressBar()->getProgress(), 100.0f / needed * (needed / 2), 0.01);
}

TEST_F(UserExpViewTest, LastLevelShowsAFullBar) {
    profile()->getProfile()->setLevel(1000);
    // Level 1000 lies beyond the levels that need experience, which the bar's full state depends
    // on.
    ASSERT_EQ(profile()->getMaxExp(), 0);
    openBase();
    UserExpView* view = base->getMainController()->getUserExpView();
    EXPECT_EQ(view->getLevelLabel()->getString(), "1000");
    EXPECT_FLOAT_EQ(view->getProgressBar()->getProgress(), 100);
}

}  // namespace
