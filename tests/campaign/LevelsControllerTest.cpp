// The stage window: open and locked tiles, the stars they show, the battle they start.
#include <gtest/gtest.h>

#include "battle/BattleScene.h"
#include "campaign/CampaignTestSupport.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

using campaign_testing::CampaignDataTest;

// Runs on the campaign files of tests/campaign/data with stage 1 already won at three stars. The
// win is recorded before the map opens, so the stage that depends on it is open from the start.
class LevelsControllerTest : public CampaignDataTest {
protected:
    void SetUp() override {
        CampaignDataTest::SetUp();
        winStage(1, 3);
    }

    // Leaves the first mark's stage window open, which tiles() relies on. The return type must
    // stay void, because a failed ASSERT_TRUE returns from the function it stands in.
    void openGroup() {
        openMap();
        tapMark(marks()[0]);
        ASSERT_TRUE(stages()->isShowing());
    }

    // Compares texture pointers, so it holds only when the sprite uses the very texture the
    // resource manager gives for the key. A null sprite gives false, so a missing picture fails
    // the expectation instead of crashing the test.
    static bool shows(const engine::Sprite* sprite, const char* key) {
        return sprite && sprite->getTexture() == ResourceManager::getInstance()->getTexture(key);
    }
};

TEST_F(LevelsControllerTest, StageWithoutConditionIsOpenAndLockedStageShowsOnlyItsLock) {
    openGroup();
    const LevelsItemView* open = tiles()[0];
    EXPECT_EQ(open->getLock(), nullptr);
    EXPECT_EQ(open->getGoldLabel()->getString(), "1.5K");
    EXPECT_EQ(open->getExpLabel()->getString(), "40");
    EXPECT_EQ(open->getCostLabel()->getString(), "-100");
    EXPECT_EQ(open->getStageLabel()->getString(), "Stage 1");

    // Tiles are indexed from 0, so this is the third stage. What a locked tile does not show is
    // never created: its getters return null, rather than a hidden label.
    const LevelsItemView* locked = tiles()[2];
    EXPECT_TRUE(shows(locked->getLock(), Resources::LEVELS_MAP_ITEM_LOCK));
    EXPECT_EQ(locked->getStars(), nullptr);
    EXPECT_EQ(locked->getGoldLabel(), nullptr);
    EXPECT_EQ(locked->getExpLabel(), nullptr);
    EXPECT_EQ(locked->getCostLabel(), nullptr);
}

// Every number on a tile has its caption; the cost, which a win charges twice, says so, and the
// window's note says how. A locked tile says what opens it.
TEST_F(LevelsControllerTest, TileNumbersAreLabelledAndALockedTileSaysWhatOpensIt) {
    openGroup();
    for (const char* text :
         {"Reward", "XP", "Cost", "\u00D72",
          "\u00D72: a battle's cost is paid after every battle, and once more after a win.",
          "Requires level 30"})
        EXPECT_NE(driver->findText(text), nullptr)
            << text << "\n"
            << testing::PrintToString(driver->visibleTexts());
}

TEST_F(LevelsControllerTest, TheRewardsRowKeepsClearOfTheTilesFrame) {
    openGroup();
    const LevelsItemView* tile = tiles()[0];
    const engine::Label* exp = tile->getExpLabel();
    const engine::Label* gold = tile->getGoldLabel();
    const float width = tile->getBackground()->getContentSize().width;
    // The anchor says which fraction of the scaled width lies left of the position. A label at x
    // 50, 40 wide at scale 0.5, starts at 50 with anchor 0 and at 50 - 40 * 0.5 * 0.5 = 40 with
    // anchor 0.5.
    const float expLeft = exp->getPositionX() -
                          exp->getContentSize().width * exp->getScaleX() * exp->getAnchorPoint().x;
    // The rest of the scaled width lies right of the position: the same label with anchor 0.5 ends
    // at 50 + 40 * 0.5 * 0.5 = 60.
    const float goldRight = gold->getPositionX() + gold->getContentSize().width *
                                                       gold->getScaleX() *
                                                       (1 - gold->getAnchorPoint().x);
    EXPECT_GE(expLeft, LevelsItemView::kRowInset);
    EXPECT_LE(goldRight, width - LevelsItemView::kRowInset);
}

TEST_F(LevelsControllerTest, TilesShowTheBestStarsEarned) {
    // SetUp has already won this stage with three stars. The poorer second win must not replace
    // that result.
    winStage(1, 1);
    openGroup();
    EXPECT_TRUE(shows(tiles()[0]->getStars(), Resources::LEVELS_ITEM_VIEW_STAR_3));
    // Stage 2 opens with stage 1 won, and was never won itself.
    EXPECT_EQ(tiles()[1]->getLock(), nullptr);
    // An open stage without a win has a picture of its own for no stars, whereas a locked tile has
    // no stars sprite at all.
    EXPECT_TRUE(shows(tiles()[1]->getStars(), Resources::LEVELS_ITEM_VIEW_STAR_0));
}

// A row holds five tiles, so index 4 ends the first row and index 5 stands under index 0. Y grows
// upwards, which is why the second row's position is the first row's minus a tile height and the
// gap.
TEST_F(LevelsControllerTest, SixthStageStartsASecondRow) {
    openGroup();
    const engine::Size tile = tiles()[0]->getContentSize();
    EXPECT_FLOAT_EQ(tiles()[4]->getPositionY(), tiles()[0]->getPositionY());
    EXPECT_FLOAT_EQ(tiles()[5]->getPositionX(), tiles()[0]->getPositionX());
    EXPECT_FLOAT_EQ(tiles()[5]->getPositionY(),
                    tiles()[0]->getPositionY() - tile.height - LevelsView::kVerticalGap);
    EXPECT_FLOAT_EQ(tiles()[1]->getPositionX() - tiles()[0]->getPositionX(),
                    tile.width + LevelsView::kHorizontalGap);
}

TEST_F(LevelsControllerTest, TappingALockedTileOnlyLogsSelectStage) {
    openGroup();
    tapOn(tiles()[2]);
    driver->step();
    EXPECT_EQ(eventsNamed("Select stage").size(), 1u);
    // The map is the first child of the running scene. Finding it still there after a frame shows
    // that the tap started no change to a battle.
    EXPECT_EQ(driver->runningScene()->getChildAt(0), map);
}

TEST_F(LevelsControllerTest, TappingAnOpenTileOpensItsBattleThroughTheLoadingScreen) {
    openGroup();
    tapOn(tiles()[1]);
    EXPECT_EQ(eventsNamed("Select stage").size(), 1u);
    // The tap leads to the loading screen first. The battle is looked for only once loading has
    // ended and one more frame has run.
    ASSERT_TRUE(driver->stepUntilLoaded());
    driver->step();
    auto* battle = dynamic_cast<BattleScene*>(driver->runningScene()->getChildAt(0));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getLevelPath(), "campaign_test/stage_2.plist");
}

TEST_F(LevelsControllerTest, CloseButtonClosesAndTheMapTakesTapsAgain) {
    openGroup();
    stages()->getView()->close(nullptr);
    EXPECT_FALSE(stages()->isShowing());
    // The controller drops its view on closing, so tiles() must not be called again until another
    // mark has opened a window. The second mark's group has a single stage, which tells its window
    // from the first one's.
    EXPECT_EQ(stages()->getView(), nullptr);
    tapMark(marks()[1]);
    ASSERT_TRUE(stages()->isShowing());
    EXPECT_EQ(tiles().size(), 1u);
}

TEST_F(LevelsControllerTest, CloseButtonDoesNothingWhileATutorialRuns) {
    openGroup();
    TutorialManager::getInstance()->startTutorial(1, 1);
    stages()->close();
    EXPECT_TRUE(stages()->isShowing());
}

// One amount with the text expected for it. The name becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
struct ShortForm {
    const char* name;
    float amount;
    const char* text;
};

class FilterNumberTest : public ::testing::TestWithParam<ShortForm> {};

TEST_P(FilterNumberTest, GivesTheShortForm) {
    EXPECT_EQ(LevelsItemView::filterNumber(GetParam().amount), GetParam().text);
}

// The cases pin the limits. Up to 1000 the number stays as it is. Between 1000 and 10000 one
// decimal is cut, not rounded, so 9999 gives "9.9K", and it appears only when more than 100 is
// left over: 1100 gives "1K" but 1101 gives "1.1K". From 10000 on only whole thousands remain, so
// 25300 gives "25K".
INSTANTIATE_TEST_SUITE_P(
    Amounts, FilterNumberTest,
    ::testing::Values(ShortForm{"Plain", 250, "250"}, ShortForm{"Thousand", 1000, "1000"},
                      ShortForm{"Fraction", 0.5f, "0.5"}, ShortForm{"OneAndAHalf", 1500, "1.5K"},
                      ShortForm{"HundredDropped", 1100, "1K"},
                      ShortForm{"JustOverHundred", 1101, "1.1K"},
                      ShortForm{"NearlyTen", 9999, "9.9K"}, ShortForm{"Ten", 10000, "10K"},
                      ShortForm{"OverTen", 10001, "10K"}, ShortForm{"Large", 25300, "25K"}),
    [](const ::testing::TestParamInfo<ShortForm>& info) { return std::string(info.param.name); });

}  // namespace
