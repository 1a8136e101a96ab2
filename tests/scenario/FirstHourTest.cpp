// A new player's first hour, played only with taps, drags, back keys and the wall clock at design
// points: the title, the seven tutorials in order, the first stage won, a soldier trained and a
// second stage won with a power, the barracks upgraded, the game quit and started again. Run in
// English and in Russian; the save file and the analytics file are checked at the end.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Director.h"
#include "scenario/NewPlayerSupport.h"

namespace {

using namespace scenario::places;

using FirstHourTest = scenario::NewPlayerInEachLanguageTest;

TEST_P(FirstHourTest, TheTutorialsLeadANewPlayerFromTheTitleThroughTwoWonBattlesAndAnUpgrade) {
    launchToTitle();
    tap(kPlay);
    waitForLoading();

    // 1: the barracks, its menu, a marine ordered.
    expectDialog(1, 1);
    tap(kBarracks);
    expectDialog(1, 2);
    tap(kMenuContentOfBarracks);
    expectDialog(1, 3);
    tap(kBarracksClose);  // the window stays until the tutorial's order is placed
    EXPECT_TRUE(shows(text("barracks")));
    tap(kMarineTile);
    EXPECT_EQ(savedTutorials(), upTo(1));

    // 2: the training's bar, finished at once for a diamond.
    expectDialog(2, 1);
    tap(kBarracks);  // the hole is over the bar: the barracks itself does not open
    EXPECT_FALSE(shows(text("barracks")));
    tap(kBarracksBar);
    expectDialog(2, 2);
    tap(kProgressInstant);
    expectDialog(2, 3);
    tap(kConfirmYes);
    EXPECT_EQ(savedTutorials(), upTo(2));
    EXPECT_EQ(save()->dictionaryValue("user")->intValue("diamonds"), 9);

    // 3: the new soldier onto the rally grid, the army deployed.
    expectDialog(3, 1);
    tap(kRally);
    tap(kMenuContentOfRally);
    expectDialog(3, 3);
    tap(kDeploy);  // refused until a soldier stands on the grid
    EXPECT_TRUE(shows(text("rally")));
    // The first soldier opens the whole window: the others follow him, then the army deploys.
    for (engine::Vec2 bucket : kRallyBuckets)
        drag(kRallyListFirstRow, bucket);
    tap(kDeploy);
    EXPECT_EQ(savedTutorials(), upTo(3));
    EXPECT_EQ(save()->arrayValue("grid")->size(), 4u);

    // 4 begins at the battle button; closing the game there loses nothing: the campaign map
    // takes the tutorial up again at its own step.
    expectDialog(4, 1);
    driver->pressBack();  // no exit question during a tutorial
    EXPECT_FALSE(shows(text("confirm_leave_game")));
    restartToBase();
    tap(kToBattle);
    waitForLoading();
    expectDialog(4, 2);
    tap(kFirstGroup);
    expectDialog(4, 3);
    tap(kStageTiles[0]);
    waitForLoading();
    EXPECT_TRUE(shows(text("begin_battle")));  // the last step only points at the button
    tap(kBeginBattle);
    EXPECT_EQ(savedTutorials(), upTo(4));
    fightToTheEnd();
    ASSERT_EQ(save()->arrayValue("levels")->size(), 1u);

    // 5: the shop, where a power is bought for gold.
    expectDialog(5, 1);
    tap(kShop);
    tap(kMenuContentOfShop);
    expectDialog(5, 3);
    tap(kDialog);
    expectDialog(5, 4);
    tap(kReinforcementsOffer);
    expectDialog(5, 5);
    tap(kDialog);
    EXPECT_EQ(savedTutorials(), upTo(5));
    EXPECT_EQ(save()->arrayValue("powers")->size(), 1u);

    // Without a tutorial: the strip dragged back, a marine trained against the wall clock and
    // the rally grid filled.
    drag({100, 100}, {570, 100});
    tap(kBarracks);
    tap(kMenuContentOfBarracks);
    tap(kMarineTile);
    tap(kBarracksClose);
    driver->advanceWall(40);
    driver->step(90);
    fillTheRallyGrid();
    EXPECT_FALSE(save()->arrayValue("grid")->empty());

    // 6: the second stage, the reinforcements called in from their button and the field.
    openStage(1);
    tap(kBeginBattle);
    expectDialog(6, 1);
    tap(kPowerButton);
    expectDialog(6, 2);
    tap(kField);
    expectDialog(6, 3);
    tap(kDialog);
    EXPECT_EQ(savedTutorials(), upTo(6));
    fightToTheEnd();
    ASSERT_EQ(save()->arrayValue("levels")->size(), 2u);

    // 7: the new level's notice first, then the barracks upgraded and finished at once.
    EXPECT_TRUE(shows(text("level_up")));
    tap(kLevelUpContinue);
    EXPECT_FALSE(shows(text("level_up")));
    driver->step(60);
    expectDialog(7, 1);
    tap(kBarracks);
    tap(kMenuUpgradeOfBarracks);
    expectDialog(7, 3);
    tap(kUpgradeWindowUpgrade);
    driver->step(60);
    expectDialog(7, 4);
    tap(kBarracksBar);
    tap(kProgressInstant);
    expectDialog(7, 6);
    tap(kConfirmYes);
    expectDialog(7, 7);
    tap(kDialog);
    EXPECT_EQ(savedTutorials(), upTo(7));

    // Quit through the exit question, start again: the progress is kept.
    driver->pressBack();
    tap(kExitYes);
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    restartToBase();
    EXPECT_FALSE(shows(dialog(1, 1)));
    const auto kept = save();
    const engine::Dictionary* user = kept->dictionaryValue("user");
    EXPECT_EQ(user->intValue("level"), 2);
    EXPECT_EQ(user->intValue("barrack_id"), 2);
    EXPECT_EQ(savedTutorials(), upTo(7));
    EXPECT_EQ(kept->arrayValue("levels")->size(), 2u);
    EXPECT_FALSE(kept->arrayValue("grid")->empty());
    EXPECT_EQ(kept->arrayValue("trainings")->size(), 0u);

    const std::string events = analytics();
    for (const char* event :
         {"BarrackTap", "RallyTap", "ShopTap", "Map", "Select stage", "Train", "ExitGame"}) {
        EXPECT_NE(events.find(std::string("\"") + event + "\""), std::string::npos)
            << event << " in " << events;
    }
}

TEST_P(FirstHourTest, SkipEndsTheRunningTutorialAndGivesTheBaseBackToThePlayer) {
    launchToTitle();
    tap(kPlay);
    waitForLoading();
    expectDialog(1, 1);
    // While the tutorial runs the back key asks nothing and the strip does not scroll.
    driver->pressBack();
    EXPECT_FALSE(shows(text("confirm_leave_game")));
    drag({600, 100}, {200, 100});
    tap(kSkip);
    EXPECT_EQ(savedTutorials(), upTo(1));
    EXPECT_FALSE(shows(text("skip")));
    // The barracks stood where it was: its menu opens from the same place.
    tap(kBarracks);
    tap(kMenuContentOfBarracks);
    EXPECT_TRUE(shows(text("barracks")));
    tap(kBarracksClose);
    driver->pressBack();
    EXPECT_TRUE(shows(text("confirm_leave_game")));
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstHourTest,
                         ::testing::Values(scenario::kEnglish, scenario::kRussian),
                         scenario::languageName);

}  // namespace
