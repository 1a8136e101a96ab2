// The campaign map: which groups it shows, their marks, the stage window they open, and leaving.
#include <gtest/gtest.h>

#include "app/LoadScene.h"
#include "campaign/CampaignTestSupport.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Sprite.h"
#include "tutorial/TutorialManager.h"

namespace {

using campaign_testing::CampaignDataTest;
using campaign_testing::CampaignTest;

TEST_F(CampaignDataTest, GroupWhoseConditionFailsIsNeitherDrawnNorCountedForTheRoad) {
    openMap();
    ASSERT_EQ(marks().size(), 2u);
    EXPECT_EQ(marks()[0]->getId(), 1);
    // The group after the hidden one is shown: its own condition holds (it has none).
    EXPECT_EQ(marks()[1]->getId(), 3);
    // The road picture follows the number of groups shown, not their ids: two marks give map_p2
    // although the second has id 3.
    EXPECT_EQ(ResourceManager::getInstance()->getTexturePath(Resources::LEVELS_ROAD_IMAGE),
              "mainmenu/levels_map/map_p2.png");
    EXPECT_NE(marks()[0]->getFlag(), nullptr);
    EXPECT_EQ(marks()[1]->getFlag(), nullptr);
    // The pulse is an action running on the mark's sprite. Only the last mark has one, and it is
    // also the one without a flag.
    EXPECT_EQ(marks()[1]->getMark()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(marks()[0]->getMark()->getNumberOfRunningActions(), 0u);
}

TEST_F(CampaignDataTest, MarkCentreStandsOnItsShareOfTheMap) {
    openMap();
    const engine::Size map = controller()->getView()->getMap()->getContentSize();
    const engine::Sprite* mark = marks()[1]->getMark();
    // The mark's position is relative to its item, so the two are added to get the centre in map
    // coordinates.
    const engine::Vec2 centre = marks()[1]->getPosition() + mark->getPosition();
    EXPECT_FLOAT_EQ(centre.x, map.width * 0.75f);
    EXPECT_FLOAT_EQ(centre.y, map.height * 0.25f);
    // The touch area is twice the mark's size, from the mark's lower-left corner.
    EXPECT_FLOAT_EQ(marks()[1]->getContentSize().width, 2 * mark->getContentSize().width);
}

TEST_F(CampaignTest, OnlyOpenGroupHasNoFlagAndPulses) {
    openMap();
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_EQ(marks()[0]->getFlag(), nullptr);
    // The resting scale is read before time runs, since the pulse has to come back to it. It peaks
    // after about 0.7 seconds and is back after another 0.7; the tolerance of 0.02 leaves room for
    // where the steps fall.
    const float start = marks()[0]->getMark()->getScale();
    run(0.7);
    EXPECT_NEAR(marks()[0]->getMark()->getScale(), LevelesMapItemView::kPulseScale, 0.02);
    run(0.7);
    EXPECT_NEAR(marks()[0]->getMark()->getScale(), start, 0.02);
    EXPECT_EQ(ResourceManager::getInstance()->getTexturePath(Resources::LEVELS_ROAD_IMAGE),
              "mainmenu/levels_map/map_p1.png");
}

TEST_F(CampaignTest, OpeningTheMapLogsMap) {
    openMap();
    EXPECT_EQ(eventsNamed("Map").size(), 1u);
}

TEST_F(CampaignDataTest, TappingAMarkOpensItsStagesAndTapsWhileOpenAreIgnored) {
    openMap();
    tapMark(marks()[0]);
    ASSERT_TRUE(stages()->isShowing());
    EXPECT_EQ(tiles().size(), 7u);
    EXPECT_EQ(eventsNamed("Map point").size(), 1u);
    // Reading back() of an empty list is undefined, so this check has to stop the test first.
    ASSERT_FALSE(driver->playedSounds().empty());
    EXPECT_NE(driver->playedSounds().back().find("btn_click"), std::string::npos);

    // The controller is called directly, not through a tap, so the click must be refused by the
    // controller itself and not merely be covered by the window. Group 3 has one stage, so a
    // switch to it would change the tile count from 7.
    controller()->itemClicked(3);
    EXPECT_EQ(tiles().size(), 7u);
    EXPECT_EQ(eventsNamed("Map point").size(), 1u);
}

TEST_F(CampaignTest, BackButtonAndBackKeyReturnToTheBase) {
    openMap();
    map->backClick();
    // The change of scene takes effect with the next step; before it the map is still the running
    // scene's child.
    driver->step();
    auto* loading = dynamic_cast<LoadScene*>(driver->runningScene()->getChildAt(0));
    ASSERT_NE(loading, nullptr);
    // The way back leads through the loading screen, which carries the name of the scene to open
    // next.
    EXPECT_EQ(loading->getNextSceneName(), "main");
    EXPECT_EQ(eventsNamed("Back").size(), 1u);
}

TEST_F(CampaignTest, BackKeyLeavesWithoutTheBackEvent) {
    openMap();
    // The key leads to the same scene as the button, but only the button's click is logged as
    // "Back".
    driver->pressBack();
    driver->step();
    auto* loading = dynamic_cast<LoadScene*>(driver->runningScene()->getChildAt(0));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getNextSceneName(), "main");
    EXPECT_TRUE(eventsNamed("Back").empty());
}

TEST_F(CampaignDataTest, BackButtonAndKeyDoNothingWhileATutorialRuns) {
    openMap();
    TutorialManager::getInstance()->startTutorial(1, 1);
    // Confirms that the tutorial did start; otherwise the checks below would not be testing the
    // block.
    ASSERT_TRUE(TutorialManager::getInstance()->isNowTutorial());
    map->backClick();
    driver->pressBack();
    driver->step();
    // Both ways out are tried before one step, so either of them getting through would replace the
    // map here.
    EXPECT_EQ(driver->runningScene()->getChildAt(0), map);
    EXPECT_TRUE(eventsNamed("Back").empty());
}

TEST_F(CampaignDataTest, AfterTheRallyTutorialTheMapRunsTheStageTutorialFromItsSecondStep) {
    // The completed tutorial must be in the profile before the map opens, because the map decides
    // on opening whether to start the next one.
    ProfileManager::getInstance()->getProfile()->getCompletedTutorials().push_back(3);
    openMap();
    const TutorialManager* tutorials = TutorialManager::getInstance();
    ASSERT_TRUE(tutorials->isNowTutorial());
    EXPECT_EQ(tutorials->getNumberOfCurrentTutorial(), 4);
    EXPECT_EQ(tutorials->getNumberOfCurrentStep(), 2);
    // The stage window moves it on to the step that points at a stage.
    controller()->itemClicked(1);
    ASSERT_TRUE(stages()->isShowing());
    EXPECT_EQ(tutorials->getNumberOfCurrentStep(), 3);
}

TEST_F(CampaignDataTest, WithTheStageTutorialDoneTheMapStartsNone) {
    // Both numbers are needed: with 3 alone completed, opening the map would start tutorial 4, as
    // the test above shows.
    for (int tutorial : {3, 4})
        ProfileManager::getInstance()->getProfile()->getCompletedTutorials().push_back(tutorial);
    openMap();
    EXPECT_FALSE(TutorialManager::getInstance()->isNowTutorial());
}

}  // namespace
