// The deployment window's forecast: it follows the player's arrangement, and the battle begun
// from that arrangement fights exactly as the forecast's runs do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleForecastController.h"
#include "battle/BattleForecastView.h"
#include "battle/BattleRandom.h"
#include "battle/BattleScene.h"
#include "battle/LevelArmyMenuView.h"
#include "battle/LevelController.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "scenario/ScenarioFixture.h"
#include "services/ResourceManager.h"

namespace {

using scenario::ScenarioTest;

// The tests call prepareProfile() before enterBattle(): the first leaves the army in the save
// file, and the application started by the second finds it there. delegate and driver belong to
// the base fixture.
class BattleForecastTest : public ScenarioTest {
protected:
    // Three soldiers in column 0 of the rally grid, every tutorial done.
    void prepareProfile() {
        ProfileManager* manager = ProfileManager::getInstance();
        for (int tutorial = 1; tutorial <= 7; ++tutorial) {
            manager->setCompleteTutorial(tutorial);
        }
        // Takes the post ids of the first three soldiers in the save, so the profile needs at
        // least three. The last two arguments are column and row.
        for (int row = 0; row < 3; ++row) {
            manager->addGridItem(1, manager->getUnits()[row]->postId, 0, row);
        }
        // Saved before the instance is dropped, so that the next one created reads this
        // arrangement.
        manager->getProfile()->saveToSd();
        ProfileManager::DeleteInstance();
    }

    // Returns null when the running layer is not a battle, so the caller has to check it. A failed
    // load is only an EXPECT here, because ASSERT cannot be used in a function that returns a
    // value.
    BattleScene* enterBattle() {
        delegate = std::make_unique<AppDelegate>("levels/level_1_1.plist");
        driver = std::make_unique<engine::HeadlessDriver>();
        driver->start(*delegate);
        EXPECT_TRUE(driver->stepUntilLoaded());
        driver->step(2);
        return dynamic_cast<BattleScene*>(runningLayer());
    }

    engine::Vec2 centreOf(const engine::Node* node) const {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

TEST_F(BattleForecastTest, ADragStartsAFreshForecastAndTheBattleBegunFightsLikeItsFirstRun) {
    prepareProfile();
    BattleScene* battle = enterBattle();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->getForecast(), nullptr);
    // Held by reference, so each getTally() below sees the current count. The scene has no
    // forecast once the battle has been fought, so use this only before the begin button is
    // tapped.
    const BattleForecast& forecast = battle->getForecast()->getForecast();
    EXPECT_EQ(forecast.getTally().arrangement, 1u);

    // The soldier of row 0 is dragged to column 1 of row 1.
    GridArmyView& grid = *battle->getArmyMenu()->getUserGrid();
    // Cells are numbered row by row: with 4 columns, column 1 of row 1 is 4 + 1 = 5.
    const int target = grid.getGrid().getColumns() + 1;
    driver->drag(centreOf(grid.getIcon(0)), centreOf(grid.getCell(target)), 10);
    driver->step(1);
    EXPECT_EQ(grid.getGrid().getIconCell(0), target);
    EXPECT_EQ(forecast.getTally().arrangement, 2u);

    // The answer: all the runs, or fewer once the chance of victory is known to 5 points.
    const BattleForecast::Tally tally = forecast.waitForCompletion();
    EXPECT_EQ(tally.arrangement, 2u);
    EXPECT_TRUE(tally.done == tally.runs || (tally.settled && tally.margin() <= 0.05f));
    EXPECT_EQ(tally.unfought, 0);
    driver->step(1);
    const BattleForecastView& panel = *battle->getForecast()->getView();
    // The bar is full even when the forecast settled early with done below runs.
    EXPECT_FLOAT_EQ(panel.getBarFill(), 1.0f);
    EXPECT_EQ(panel.getCountLabel()->getString(),
              ResourceManager::getInstance()->getString("forecast_fights") + " " +
                  std::to_string(tally.done));
    // The count reads on its plate, whatever the bar's fill behind it.
    const engine::Rect count = panel.getCountLabel()->getBoundingBox();
    ASSERT_EQ(panel.getCountPlate()->getFilledPolygons().size(), 1u);
    const engine::Vec2 first = panel.getCountPlate()->getFilledPolygons()[0].front();
    // The plate's extent, grown corner by corner from the first one; starting from zero could
    // stretch it to a point outside the plate.
    float left = first.x, right = first.x, bottom = first.y, top = first.y;
    for (const engine::Vec2 corner : panel.getCountPlate()->getFilledPolygons()[0]) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    EXPECT_LE(left, count.origin.x);
    EXPECT_GE(right, count.origin.x + count.size.width);
    // A fifth of the label's height may stick out below and above: for a box from 100 to 120 the
    // plate must reach from 104 or lower to 116 or higher.
    EXPECT_LE(bottom, count.origin.y + count.size.height * 0.2f);
    EXPECT_GE(top, count.origin.y + count.size.height * 0.8f);
    char win[16];
    std::snprintf(win, sizeof win, "%.0f%%", 100.0 * tally.winChance());
    EXPECT_EQ(panel.getWinLabel()->getString(), win);
    char margin[16];
    // The margin is rounded up, so it is not understated: 0.042 shows as ±5, while a chance of
    // 0.734 is rounded to the nearest, 73%.
    std::snprintf(margin, sizeof margin, "±%.0f", std::ceil(100.0 * tally.margin()));
    EXPECT_EQ(panel.getMarginLabel()->getString(), margin);
    // The chance and its margin stand side by side, inside the panel.
    const engine::Rect value = panel.getWinLabel()->getBoundingBox();
    const engine::Rect plus = panel.getMarginLabel()->getBoundingBox();
    EXPECT_LE(value.origin.x + value.size.width, plus.origin.x);
    const float panelWidth = ResourceManager::getInstance()
                                 ->getTexture(Resources::BATTLE_FORECAST_PANEL)
                                 ->contentSize()
                                 .width;
    // x counts from the panel's middle: for a panel 200 wide the text may start no further left
    // than -92.
    EXPECT_GE(value.origin.x, -panelWidth / 2 + 8);

    // The forecast's first run, fought from the window's arrangement...
    const BattleForecastSetup setup =
        BattleForecastSetup::capture(*battle->getLevelController()->getModel());
    const auto expected = setup.fight(1, {});
    ASSERT_TRUE(expected);

    // ...and the battle begun with the same seed end the same way.
    BattleRandom::instance().seed(1);
    driver->tap(
        centreOf(driver->findText(ResourceManager::getInstance()->getString("begin_battle"))));
    LevelController& controller = *battle->getLevelController();
    // The limit of 36000 frames, ten minutes at 60 a second, ends the test if the battle never
    // does.
    for (int frame = 0; frame < 60 * 600 && !controller.isBattleEnd(); ++frame) {
        driver->step(1);
    }
    ASSERT_TRUE(controller.isBattleEnd());
    EXPECT_EQ(battle->getForecast(), nullptr);
    EXPECT_EQ(controller.isWin(), expected->won);
    EXPECT_EQ(controller.getStarsCount(), expected->stars);
    int lost = 0;
    // Dead units with a negative post id are left out of the count: ids 3, -1 and 5 make two lost.
    for (const UnitInfo* dead : controller.getModel()->getUserArmy()->getDieUnits()) {
        lost += dead->getPostId() >= 0 ? 1 : 0;
    }
    EXPECT_EQ(lost, expected->lost);
}

}  // namespace
