// A new player who does only what the game shows: each tap goes where the running tutorial lets
// a tap through (and is checked to be there), each drag along its arrow; between tutorials the
// player takes the one way on (the battle button, the open group, the next stage, its Begin, the
// result's Continue). From the title through the seven tutorials and two won battles to the end
// of the third stage's battle and back to the base, in English and in Russian, without a crash
// or a screen that stops answering.
#include <gtest/gtest.h>

#include <string>

#include "base/MainMenuScene.h"
#include "battle/BattleScene.h"
#include "campaign/LevelsMapScene.h"
#include "scenario/NewPlayerSupport.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialManager.h"

namespace {

using namespace scenario::places;

class ToTheThirdStageTest : public scenario::NewPlayerInEachLanguageTest {
protected:
    static TutorialManager* tutorials() { return TutorialManager::getInstance(); }
    const TutorialLayer* overlay() const { return dynamic_cast<TutorialLayer*>(runningLayer()); }

    // A tap where the game points: inside the running step's tap-through rectangle, or anywhere
    // when the step waits for any tap; with no tutorial running, the player's own way on.
    void follow(engine::Vec2 point) {
        const TutorialLayer* shown = overlay();
        if (shown != nullptr && shown->isActive() && !shown->isTapContinues()) {
            EXPECT_TRUE(shown->getErease().contains(point))
                << "tutorial " << tutorials()->getNumberOfCurrentTutorial() << " step "
                << tutorials()->getNumberOfCurrentStep() << " lets no tap through at " << point.x
                << "," << point.y << "; on screen: " << screenTexts();
        }
        tap(point);
    }
    // A drag along the arrow of the running step.
    void followTheArrow() {
        const TutorialStep step = tutorials()->getCurrentTutorialStep();
        ASSERT_EQ(step.getArrowType(), "line");
        drag(step.getArrowStartPoint(), step.getArrowEndPoint());
    }
    void expectStep(int tutorial, int step) {
        EXPECT_EQ(tutorials()->getNumberOfCurrentTutorial(), tutorial) << screenTexts();
        EXPECT_EQ(tutorials()->getNumberOfCurrentStep(), step) << screenTexts();
    }
    // A stage from the base, by its tile on the first group's window, and its battle begun.
    void toBattle(int stage) {
        follow(kToBattle);
        waitForLoading();
        ASSERT_NE(dynamic_cast<LevelsMapScene*>(runningLayer()), nullptr) << screenTexts();
        follow(kFirstGroup);
        follow(kStageTiles[stage]);
        waitForLoading();
        ASSERT_NE(dynamic_cast<BattleScene*>(runningLayer()), nullptr) << screenTexts();
        follow(kBeginBattle);
    }
    void expectBase() {
        ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr) << screenTexts();
    }
};

TEST_P(ToTheThirdStageTest, DoingOnlyWhatTheGameShowsLeadsThroughThreeStages) {
    launchToTitle();
    follow(kPlay);
    waitForLoading();
    expectBase();

    // 1 and 2: a marine ordered and finished at once.
    expectStep(1, 1);
    follow(kBarracks);
    follow(kMenuContentOfBarracks);
    follow(kMarineTile);
    expectStep(2, 1);
    follow(kBarracksBar);
    follow(kProgressInstant);
    follow(kConfirmYes);

    // 3: every soldier dragged where the arrow shows, then deployed.
    expectStep(3, 1);
    follow(kRally);
    follow(kMenuContentOfRally);
    for (int drags = 0; drags < 8 && tutorials()->getNumberOfCurrentStep() == 3; ++drags)
        followTheArrow();
    expectStep(3, 4);
    follow(kDeploy);
    EXPECT_EQ(save()->arrayValue("grid")->size(), 4u) << "the whole army";

    // 4: the first stage, won by the army the tutorials gave.
    expectStep(4, 1);
    toBattle(0);
    fightToTheEnd();
    expectBase();
    ASSERT_EQ(save()->arrayValue("levels")->size(), 1u) << "the first stage is won";

    // 5: the shop, a power bought.
    expectStep(5, 1);
    follow(kShop);
    follow(kMenuContentOfShop);
    follow(kDialog);
    follow(kReinforcementsOffer);
    follow(kDialog);
    EXPECT_FALSE(tutorials()->isNowTutorial());

    // 6: the second stage, the power called in.
    toBattle(1);
    expectStep(6, 1);
    follow(kPowerButton);
    follow(kField);
    follow(kDialog);
    fightToTheEnd();
    expectBase();
    ASSERT_EQ(save()->arrayValue("levels")->size(), 2u) << "the second stage is won";

    // 7: the new level's notice, then the barracks upgraded and finished at once.
    ASSERT_TRUE(shows(text("level_up"))) << screenTexts();
    follow(kLevelUpContinue);
    driver->step(60);
    expectStep(7, 1);
    follow(kBarracks);
    follow(kMenuUpgradeOfBarracks);
    follow(kUpgradeWindowUpgrade);
    driver->step(60);
    follow(kBarracksBar);
    follow(kProgressInstant);
    follow(kConfirmYes);
    follow(kDialog);
    EXPECT_EQ(savedTutorials(), upTo(7));

    // The third stage with the soldiers left, played to its end and back to the base.
    toBattle(2);
    fightToTheEnd();
    expectBase();
    EXPECT_FALSE(tutorials()->isNowTutorial());
}

INSTANTIATE_TEST_SUITE_P(Languages, ToTheThirdStageTest,
                         ::testing::Values(scenario::kEnglish, scenario::kRussian),
                         scenario::languageName);

}  // namespace
