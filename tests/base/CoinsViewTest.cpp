// The gold counter: thousands set off by one space, and the count redrawn on every change.
#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "engine/scene/Label.h"
#include "ui/CoinsView.h"
#include "ui/DiamondView.h"
#include "ui/UserExpView.h"

namespace {

// Two kinds of test share these checks. The GoldCase table calls formatCoins directly, with no
// scene, and each row gives a test name, a count and the exact text expected. The StatusBarTest
// tests open the base, change the profile and read the live views, which shows that a change in
// the profile reaches the labels without any redraw call from the test.
struct GoldCase {
    const char* name;
    int coins;
    const char* text;
};

class CoinsTextTest : public ::testing::TestWithParam<GoldCase> {};

TEST_P(CoinsTextTest, WritesTheThousandsApart) {
    EXPECT_EQ(CoinsView::formatCoins(GetParam().coins), GetParam().text);
}

// Only the last three digits are split off, so 2500000 gives "2500 000" and 1234567 gives "1234
// 567". That group keeps its leading zeros: 1005 gives "1 005".
INSTANTIATE_TEST_SUITE_P(
    Counts, CoinsTextTest,
    ::testing::Values(GoldCase{"Zero", 0, "0"}, GoldCase{"Below1000", 999, "999"},
                      GoldCase{"Thousand", 1000, "1 000"}, GoldCase{"LeadingZeros", 1005, "1 005"},
                      GoldCase{"Twelve045", 12045, "12 045"},
                      GoldCase{"HundredThousand", 100000, "100 000"},
                      GoldCase{"TwoAndAHalfMillion", 2500000, "2500 000"},
                      GoldCase{"OneSeparatorOnly", 1234567, "1234 567"}),
    [](const ::testing::TestParamInfo<GoldCase>& info) { return std::string(info.param.name); });

using StatusBarTest = base_testing::BaseTest;

TEST_F(StatusBarTest, GoldAndDiamondsFollowTheProfile) {
    openBase();
    EXPECT_NE(driver->findText("300"), nullptr);
    EXPECT_NE(driver->findText("10"), nullptr);
    // The profile starts at 300, so this adds 11745 to reach 12045.
    profile()->addCoins(12045 - profile()->getCoins());
    setDiamonds(7);
    EXPECT_EQ(base->getMainController()->getCoinsView()->getLabel()->getString(), "12 045");
    EXPECT_NE(driver->findText("12 045"), nullptr);
    EXPECT_NE(driver->findText("7"), nullptr);
}

TEST_F(StatusBarTest, StatusViewsLineUpAlongTheTop) {
    openBase();
    const MainController* main = base->getMainController();
    const float y = main->getUserExpView()->getPositionY();
    EXPECT_GT(y, 540 - 60);
    EXPECT_FLOAT_EQ(main->getCoinsView()->getPositionY(), y);
    EXPECT_FLOAT_EQ(main->getDiamondView()->getPositionY(), y);
    EXPECT_FLOAT_EQ(main->getCoinsView()->getPositionX(), 480);
    EXPECT_GT(main->getDiamondView()->getPositionX(),
              480 + main->getCoinsView()->getContentSize().width);
}

}  // namespace
