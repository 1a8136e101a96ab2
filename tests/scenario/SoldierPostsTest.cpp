// Soldiers lost in battle and soldiers trained after: every survivor keeps his place on the rally
// grid across the screens, and no two soldiers of a kind ever share one.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/MainMenuScene.h"
#include "buildings/RallyUnitsView.h"
#include "buildings/RallyView.h"
#include "profile/ProfileManager.h"
#include "scenario/BaseScenarioSupport.h"
#include "scenario/NewPlayerSupport.h"

namespace {

using namespace scenario::places;

class SoldierPostsTest : public scenario::NewPlayerTest {
protected:
    // Four marines, all on the grid, and the tutorials behind the player.
    void SetUp() override {
        NewPlayerTest::SetUp();
        writeTutorialsDone();
        editSave([](engine::Dictionary& save) {
            const engine::RefPtr<engine::Array> units = engine::makeRef<engine::Array>();
            const engine::RefPtr<engine::Array> grid = engine::makeRef<engine::Array>();
            for (int post = 0; post < 4; ++post) {
                const engine::RefPtr<engine::Dictionary> unit =
                    engine::makeRef<engine::Dictionary>();
                unit->set("id", 1);
                unit->set("post_id", post);
                units->add(unit);
                const engine::RefPtr<engine::Dictionary> cell =
                    engine::makeRef<engine::Dictionary>();
                cell->set("unit_id", 1);
                cell->set("post_unit_id", post);
                cell->set("x", post % 2);
                cell->set("y", post / 2);
                grid->add(cell);
            }
            save.set("units", units);
            save.set("grid", grid);
            // The first two stages won: the third is open.
            const engine::RefPtr<engine::Array> won = engine::makeRef<engine::Array>();
            for (int stage = 1; stage <= 2; ++stage) {
                const engine::RefPtr<engine::Dictionary> level =
                    engine::makeRef<engine::Dictionary>();
                level->set("id", stage);
                level->set("stars", 3);
                won->add(level);
            }
            save.set("levels", won);
        });
    }
    static std::size_t soldiers() { return ProfileManager::getInstance()->getUnits().size(); }
    static std::size_t onGrid() { return ProfileManager::getInstance()->getGrid().size(); }
    static bool postsAreDistinct() {
        std::set<std::pair<int, int>> seen;
        for (const auto& unit : ProfileManager::getInstance()->getUnits()) {
            if (!seen.insert({unit->id, unit->postId}).second)
                return false;
        }
        return true;
    }
};

TEST_F(SoldierPostsTest, AfterABattleWithLossesEverySurvivorStandsOnTheGrid) {
    playToBase();
    tap(kToBattle);
    waitForLoading();
    tap(kFirstGroup);
    tap(kStageTiles[1]);
    waitForLoading();
    tap(kBeginBattle);
    fightToTheEnd();
    ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    ASSERT_LT(soldiers(), 4u) << "the stage costs the army soldiers";
    ASSERT_GT(soldiers(), 0u);
    EXPECT_EQ(onGrid(), soldiers());
    EXPECT_TRUE(postsAreDistinct());
}

}  // namespace
