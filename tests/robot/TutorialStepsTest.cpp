// What the tutorial robot does with each kind of step: a drag along a moving arrow, a tap where
// the arrow points in a hole holding more than a button, the hole's middle otherwise, the
// screen's middle for a step that only talks, and nothing for an arrow with no hole.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "robot/TutorialSteps.h"

namespace {

using TutorialSteps::Gesture;
using TutorialSteps::Step;

struct Case {
    const char* name;
    Step step;
    std::optional<Gesture> expected;
};

inline void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

Step step(engine::Rect hole, bool point, bool line, engine::Vec2 start, engine::Vec2 end = {}) {
    return {3, 4, hole, point, line, start, end};
}

class TutorialStepsTest : public ::testing::TestWithParam<Case> {};

TEST_P(TutorialStepsTest, FollowsTheStepAsAPlayerWould) {
    const std::optional<Gesture> gesture = TutorialSteps::follow(GetParam().step);
    const std::optional<Gesture>& expected = GetParam().expected;
    ASSERT_EQ(gesture.has_value(), expected.has_value());
    if (!expected)
        return;
    EXPECT_EQ(gesture->drag, expected->drag);
    EXPECT_EQ(gesture->from, expected->from);
    EXPECT_EQ(gesture->to, expected->to);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialStepsTest,
    ::testing::Values(Case{"AButtonsHoleIsTappedInItsMiddle",
                           step({100, 200, 188, 40}, true, false, {270, 228}),
                           Gesture{false, {194, 220}, {194, 220}, ""}},
                      Case{"AWideHoleIsTappedWhereItsArrowPoints",
                           step({183, 29, 591, 355}, true, false, {745, 80}),
                           Gesture{false, {745, 80}, {745, 80}, ""}},
                      Case{"AWideHoleWhoseArrowPointsOutsideIsTappedInItsMiddle",
                           step({183, 29, 591, 355}, true, false, {900, 500}),
                           Gesture{false, {478.5f, 206.5f}, {478.5f, 206.5f}, ""}},
                      Case{"AMovingArrowIsDraggedAlong",
                           step({183, 152, 467, 232}, false, true, {300, 345}, {550, 252}),
                           Gesture{true, {300, 345}, {550, 252}, ""}},
                      Case{"ADialogAloneIsTappedInTheScreensMiddle", step({}, false, false, {}),
                           Gesture{false, {480, 270}, {480, 270}, ""}},
                      Case{"AnArrowWithNoHoleGivesNothingToTap", step({}, true, false, {400, 300}),
                           std::nullopt}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
