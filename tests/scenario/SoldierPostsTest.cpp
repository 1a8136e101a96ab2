// Soldiers lost in battle and soldiers trained after: every survivor keeps his place on the rally
// grid across the screens, and no two soldiers of a kind ever share one.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/MainMenuScene.h"
#include "profile/ProfileManager.h"
#include "scenario/NewPlayerSupport.h"

namespace {

using namespace scenario::places;

class SoldierPostsTest : public scenario::NewPlayerTest {
protected:
    // Four marines, all on the grid, the first stage won and the tutorials behind the player.
    void SetUp() override {
        NewPlayerTest::SetUp();
        writeTutorialsDone();
        editSave([](engine::Dictionary& save) {
            scenario::saves::fieldMarines(save, 4);
            const engine::RefPtr<engine::Dictionary> first = engine::makeRef<engine::Dictionary>();
            first->set("id", 1);
            first->set("stars", 3);
            const engine::RefPtr<engine::Array> won = engine::makeRef<engine::Array>();
            won->add(first);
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
    openStage(1);
    tap(kBeginBattle);
    fightToTheEnd();
    ASSERT_NE(dynamic_cast<MainMenuScene*>(runningLayer()), nullptr);
    ASSERT_LT(soldiers(), 4u) << "the stage costs the army soldiers";
    ASSERT_GT(soldiers(), 0u);
    EXPECT_EQ(onGrid(), soldiers());
    EXPECT_TRUE(postsAreDistinct());
}

}  // namespace
