// The forecast fights the battle the game would fight: run for run the same outcome as the
// simulator's battle for a seed, the same win rate within the sampling error over other seeds,
// and a forecast made stale by a newer arrangement counts none of its fights. A sure fight is
// answered early, to the stated margin, with the same answer on any number of threads.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "battle/BattleForecast.h"
#include "battle/BattleSimulator.h"
#include "catalogue/DictionaryCache.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"

namespace {

// A stage of its own, so that the campaign's tuning leaves it as it is: the army below wins it
// about a third of the time.
constexpr const char* kStage = "stage_forecast.plist";
constexpr const char* kArmy = "army_forecast.plist";

class BattleForecastTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setResourceFolders({SV_RESOURCE_DIR, SV_TEST_DATA_DIR});
        army_ = engine::plist::readFile(std::string(SV_TEST_DATA_DIR) + "/" + kArmy);
        ASSERT_TRUE(army_);
    }
    void TearDown() override {
        DictionaryCache::DeleteInstance();
        engine::Files::instance().setResourceFolders({});
    }

    BattleSimulator::Result simulate(const std::string& stage, long seed) const {
        BattleSimulator::Options options;
        options.seed = seed;
        return BattleSimulator::run(stage, army_.get(), options);
    }

    // The arrangement the simulator deploys on the stage, as the forecast copies it.
    BattleForecastSetup arrangement(const std::string& stage) const {
        std::optional<BattleForecastSetup> setup;
        BattleSimulator::Options options;
        options.timeLimit = 0.1f;
        BattleSimulator::run(stage, army_.get(), options, [&](const LevelController& battle) {
            if (!setup) {
                setup = BattleForecastSetup::capture(*battle.getModel());
            }
        });
        EXPECT_TRUE(setup);
        return setup.value_or(BattleForecastSetup{});
    }

    engine::RefPtr<engine::Dictionary> army_;
};

TEST_F(BattleForecastTest, EachRunEndsAsTheSimulatedBattleOfItsSeed) {
    const BattleForecastSetup setup = arrangement(kStage);
    for (long seed = 1; seed <= 6; ++seed) {
        const auto forecast = setup.fight(seed, {});
        ASSERT_TRUE(forecast);
        const BattleSimulator::Result battle = simulate(kStage, seed);
        EXPECT_EQ(forecast->won, battle.winner == BattleSimulator::Winner::USER) << seed;
        EXPECT_EQ(forecast->stars, battle.stars) << seed;
    }
}

TEST_F(BattleForecastTest, ItsWinRateIsTheBattlesWithinTheSamplingError) {
    constexpr int kRuns = 200;
    BattleForecast forecast(kRuns, 2);
    forecast.start(arrangement(kStage));
    const BattleForecast::Tally tally = forecast.waitForCompletion();
    ASSERT_EQ(tally.done, kRuns);
    EXPECT_EQ(tally.unfought, 0);

    // Battles of other seeds than the forecast's.
    int wins = 0;
    for (long seed = 1001; seed < 1001 + kRuns; ++seed) {
        wins += simulate(kStage, seed).winner == BattleSimulator::Winner::USER ? 1 : 0;
    }
    const double forecastRate = tally.winChance();
    const double battleRate = static_cast<double>(wins) / kRuns;
    const double pooled = (forecastRate + battleRate) / 2;
    // Neither certain: the stage and army are chosen so that the test can fail.
    EXPECT_GT(pooled, 0.1);
    EXPECT_LT(pooled, 0.9);
    const double error = std::sqrt(pooled * (1 - pooled) * 2.0 / kRuns);
    EXPECT_LE(std::abs(forecastRate - battleRate), 3 * error)
        << "forecast " << forecastRate << ", battles " << battleRate;
}

TEST_F(BattleForecastTest, ANewerArrangementDropsTheFightsOfTheOneBefore) {
    constexpr int kRuns = 40;
    const BattleForecastSetup stale = arrangement("levels/level_1_1.plist");
    const BattleForecastSetup fresh = arrangement(kStage);
    ASSERT_FALSE(stale == fresh);

    BattleForecast alone(kRuns, 2);
    alone.start(fresh);
    const BattleForecast::Tally expected = alone.waitForCompletion();

    BattleForecast forecast(kRuns, 2);
    forecast.start(stale);
    forecast.start(fresh);
    const BattleForecast::Tally started = forecast.getTally();
    EXPECT_EQ(started.arrangement, 2u);
    EXPECT_EQ(started.done, 0);
    const BattleForecast::Tally tally = forecast.waitForCompletion();
    EXPECT_EQ(tally.arrangement, 2u);
    EXPECT_EQ(tally.done, kRuns);
    EXPECT_EQ(tally.wins, expected.wins);
    EXPECT_EQ(tally.stars, expected.stars);
    EXPECT_EQ(tally.lost, expected.lost);
}

TEST_F(BattleForecastTest, ASureFightIsAnsweredEarlyAndAlikeOnAnyNumberOfThreads) {
    // The army wins the first stage every time.
    const BattleForecastSetup setup = arrangement("levels/level_1_1.plist");
    BattleForecast one(BattleForecast::kRuns, 1);
    one.start(setup);
    const BattleForecast::Tally alone = one.waitForCompletion();
    EXPECT_TRUE(alone.settled);
    EXPECT_LT(alone.done, alone.runs);
    EXPECT_LE(alone.margin(), BattleForecast::kMargin);

    BattleForecast three(BattleForecast::kRuns, 3);
    three.start(setup);
    const BattleForecast::Tally shared = three.waitForCompletion();
    EXPECT_EQ(shared.done, alone.done);
    EXPECT_EQ(shared.wins, alone.wins);
    EXPECT_EQ(shared.stars, alone.stars);
    EXPECT_EQ(shared.lost, alone.lost);
    EXPECT_TRUE(shared.settled);
}

TEST(BattleForecastTallyTest, NothingDoneGivesNoFigures) {
    const BattleForecast::Tally tally{1, 200};
    EXPECT_FALSE(tally.isComplete());
    EXPECT_EQ(tally.winChance(), 0);
    EXPECT_EQ(tally.expectedStars(), 0);
    EXPECT_EQ(tally.expectedLosses(), 0);
    EXPECT_EQ(tally.margin(), 1);
}

struct Interval {
    const char* name;
    int done;
    int wins;
    float margin;
};

void PrintTo(const Interval& interval, std::ostream* out) {
    *out << interval.name;
}

class BattleForecastMarginTest : public testing::TestWithParam<Interval> {};

// Wilson's interval at 95 %: the margins a table of the interval gives.
TEST_P(BattleForecastMarginTest, IsHalfTheWidthOfTheIntervalOfTheChanceOfVictory) {
    BattleForecast::Tally tally{1, 200};
    tally.done = GetParam().done;
    tally.wins = GetParam().wins;
    EXPECT_NEAR(tally.margin(), GetParam().margin, 5e-4f);
}

INSTANTIATE_TEST_SUITE_P(Tallies, BattleForecastMarginTest,
                         testing::Values(Interval{"AllOf35Won", 35, 35, 0.0495f},
                                         Interval{"AllOf34Won", 34, 34, 0.0508f},
                                         Interval{"NoneOf35Won", 35, 0, 0.0495f},
                                         Interval{"HalfOf200Won", 200, 100, 0.0686f},
                                         Interval{"ThreeQuartersOf200Won", 200, 150, 0.0596f},
                                         Interval{"NineTenthsOf150Won", 150, 135, 0.0484f}),
                         [](const testing::TestParamInfo<Interval>& info) {
                             return std::string(info.param.name);
                         });

TEST(BattleForecastThreadsTest, HalfTheCoresFromOneToFour) {
    EXPECT_EQ(BattleForecast::threadsFor(0), 1);
    EXPECT_EQ(BattleForecast::threadsFor(1), 1);
    EXPECT_EQ(BattleForecast::threadsFor(2), 1);
    EXPECT_EQ(BattleForecast::threadsFor(4), 2);
    EXPECT_EQ(BattleForecast::threadsFor(6), 3);
    EXPECT_EQ(BattleForecast::threadsFor(8), 4);
    EXPECT_EQ(BattleForecast::threadsFor(15), 4);
    EXPECT_EQ(BattleForecast::threadsFor(64), 4);
    EXPECT_EQ(BattleForecast().getThreadCount(), BattleForecast::defaultThreads());
}

}  // namespace
