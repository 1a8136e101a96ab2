// Every battle ends by the time limit: fights in which healers keep pace with the damage, so
// that somebody is hurt every few seconds and nobody dies, end at the latest after
// LevelController::kTimeLimit battle seconds, in the simulator and in the forecast alike.
#include <gtest/gtest.h>

#include <optional>

#include "battle/BattleForecastSetup.h"
#include "battle/BattleSimulator.h"
#include "catalogue/DictionaryCache.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"

namespace {

struct Stalemate {
    const char* name;
    const char* stage;
    const char* army;
    long seed;
};

// The stages and their enemy armies are copies of shipped ones, kept here so that tuning the
// campaign does not change these fights.
class BattleTimeLimitTest : public ::testing::TestWithParam<Stalemate> {
protected:
    void SetUp() override {
        engine::Files::instance().setResourceFolders(
            {std::string(SV_TEST_DATA_DIR) + "/stalemates", SV_RESOURCE_DIR});
        army_ = engine::plist::readFile(std::string(SV_TEST_DATA_DIR) + "/stalemates/" +
                                        GetParam().army);
        ASSERT_TRUE(army_);
        options_.seed = GetParam().seed;
        options_.rallyColumns = 8;
        options_.rallyRows = 6;
    }
    void TearDown() override {
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders({});
    }

    engine::RefPtr<engine::Dictionary> army_;
    BattleSimulator::Options options_;
};

}  // namespace

TEST_P(BattleTimeLimitTest, TheSimulatedBattleEndsAsALossAtTheTimeLimit) {
    const BattleSimulator::Result result =
        BattleSimulator::run(GetParam().stage, army_.get(), options_);
    EXPECT_EQ(result.ending, LevelController::ENDING::TIME_UP);
    EXPECT_EQ(result.winner, BattleSimulator::Winner::ENEMY);
    EXPECT_EQ(result.stars, 0);
    EXPECT_NEAR(result.battleTime, LevelController::kTimeLimit, 0.05f);
    EXPECT_FALSE(result.userSurvivors.empty());
    EXPECT_FALSE(result.enemySurvivors.empty());
}

TEST_P(BattleTimeLimitTest, TheForecastRunEndsAtTheTimeLimitToo) {
    std::optional<BattleForecastSetup> setup;
    options_.timeLimit = 0.1f;
    BattleSimulator::run(GetParam().stage, army_.get(), options_,
                         [&](const LevelController& battle) {
                             if (!setup) {
                                 setup = BattleForecastSetup::capture(*battle.getModel());
                             }
                         });
    ASSERT_TRUE(setup);
    int frames = 0;
    const auto outcome = setup->fight(GetParam().seed, [&] {
        ++frames;
        return false;
    });
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->won);
    EXPECT_EQ(outcome->stars, 0);
    EXPECT_NEAR(frames * BattleForecastSetup::kFrameTime, LevelController::kTimeLimit, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, BattleTimeLimitTest,
    ::testing::Values(Stalemate{"SurgeonsAgainstMarines", "levels/level_2_3.plist",
                                "army_surgeons.plist", 91001},
                      Stalemate{"HealersAgainstTwoMarines", "levels/level_1_1.plist",
                                "army_healers.plist", 275003}),
    [](const ::testing::TestParamInfo<Stalemate>& info) { return std::string(info.param.name); });
