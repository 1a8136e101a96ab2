// A seed and a frame time replay the same battle, frame for frame.
#include <gtest/gtest.h>

#include "battle/BattleSimulator.h"
#include "catalogue/DictionaryCache.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"

namespace {

// Every body's place and every unit's health and state, frame by frame.
std::vector<float> trace(long seed, float frameTime) {
    // The folder has to be set before the run, since the simulator receives the stage as a bare
    // file name while the army is read by its full path.
    engine::Files::instance().setResourceFolders({SV_TEST_DATA_DIR});
    const engine::RefPtr<engine::Dictionary> army =
        engine::plist::readFile(std::string(SV_TEST_DATA_DIR) + "/army_skirmish.plist");
    BattleSimulator::Options options;
    options.seed = seed;
    options.frameTime = frameTime;
    options.timeLimit = 120;
    std::vector<float> values;
    const BattleSimulator::Result result = BattleSimulator::run(
        "stage_skirmish.plist", army.get(), options, [&](const LevelController& battle) {
            // The number of bodies may change during the fight, so frames need not add equally
            // many values. Box2D puts new bodies at the head of its list, so a different order of
            // creation shows up in the trace too.
            for (b2Body* b = battle.getWorld()->GetBodyList(); b; b = b->GetNext()) {
                values.push_back(b->GetPosition().x);
                values.push_back(b->GetPosition().y);
            }
            // This loop variable hides the army dictionary of the enclosing function inside the
            // callback.
            for (const Army* army :
                 {battle.getModel()->getUserArmy(), battle.getModel()->getEnemyArmy()}) {
                for (const auto& unit : army->getUnits()) {
                    values.push_back(static_cast<float>(unit->getUnitModel()->getHealth()));
                    values.push_back(static_cast<float>(unit->getUnitModel()->getState()));
                }
            }
        });
    // The result goes in last, so two runs that agree in every frame but are judged differently
    // still compare as unequal.
    values.push_back(static_cast<float>(result.winner));
    values.push_back(static_cast<float>(result.stars));
    values.push_back(result.battleTime);
    // Dropping the cache makes the next run load its dictionaries afresh instead of sharing the
    // objects the previous battle used.
    DictionaryCache::DeleteInstance();
    engine::Files::instance().setResourceFolders({});
    return values;
}

}  // namespace

TEST(DeterminismTest, TheSameSeedReplaysTheSameBattleFrameForFrame) {
    const std::vector<float> first = trace(42, 1.0f / 60);
    const std::vector<float> second = trace(42, 1.0f / 60);
    // Two traces without frames would hold only the three result values and could match trivially;
    // the minimum size proves that a battle was recorded.
    ASSERT_GT(first.size(), 1000u);
    // The floats are compared exactly, with no tolerance, and the lengths must match as well. A
    // tiny drift in one frame is already a failure.
    EXPECT_EQ(first, second);
}

TEST(DeterminismTest, TheSkirmishIsDecided) {
    engine::Files::instance().setResourceFolders({SV_TEST_DATA_DIR});
    const engine::RefPtr<engine::Dictionary> army =
        engine::plist::readFile(std::string(SV_TEST_DATA_DIR) + "/army_skirmish.plist");
    BattleSimulator::Options options;
    options.seed = 5;
    options.timeLimit = 300;
    const BattleSimulator::Result result =
        BattleSimulator::run("stage_skirmish.plist", army.get(), options);
    // NONE is also the winner of a battle that was not fought, so this rules out both an undecided
    // fight and a stage that failed to load.
    EXPECT_NE(result.winner, BattleSimulator::Winner::NONE);
    // The battle controller makes no end check in the first three seconds, so a decided fight
    // cannot be shorter.
    EXPECT_GE(result.battleTime, 3.0f);
    DictionaryCache::DeleteInstance();
    engine::Files::instance().setResourceFolders({});
}

TEST(BattleSimulatorTest, AStageThatCannotBeReadIsNotFought) {
    engine::Files::instance().setResourceFolders({SV_TEST_DATA_DIR});
    const engine::RefPtr<engine::Dictionary> army =
        engine::plist::readFile(std::string(SV_TEST_DATA_DIR) + "/army_skirmish.plist");
    // The first stage does not exist; the second names an army file that is cut short. Both must
    // be refused before the first frame.
    for (const char* stage : {"stage_nowhere.plist", "stage_truncated_army.plist"}) {
        const BattleSimulator::Result result =
            BattleSimulator::run(stage, army.get(), BattleSimulator::Options{});
        // These checks do not leave the test on failure, so the second stage is still tried and
        // the cleanup below still runs.
        EXPECT_FALSE(result.unreadableFile.empty()) << stage;
        EXPECT_EQ(result.winner, BattleSimulator::Winner::NONE) << stage;
        EXPECT_EQ(result.frames, 0) << stage;
        EXPECT_EQ(result.stars, 0) << stage;
        EXPECT_EQ(result.coins, 0) << stage;
    }
    DictionaryCache::DeleteInstance();
    engine::Files::instance().setResourceFolders({});
}
