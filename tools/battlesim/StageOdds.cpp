/*
 * Works out how an army fares against a stage, either as a forecast or as a measured series of
 * seeded fights. A forecast is looked up by a text key first, and only a new key reaches the
 * forecast's own workers. The measured fights either share one prepared setup among threads or run
 * one after the other through the simulator, and both kinds end in the same tally, which turns
 * sums into rates and means.
 */
#include "StageOdds.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "battle/BattleSimulator.h"

namespace {

// The kinds and cells of an army in its order (the battle takes its soldiers in that order):
// what a forecast depends on.
std::string signature(const std::string& stage, const engine::Dictionary& army, int columns,
                      int rows) {
    std::vector<std::string> soldiers;
    if (const engine::Array* units = army.arrayValue("units")) {
        for (const engine::Value& slot : *units) {
            const engine::Dictionary* entry = slot.asDictionary();
            if (!entry)
                continue;
            const engine::Dictionary* unit = entry->dictionaryValue("unit");
            // A slot without a unit still adds its cell, with an empty id, as in "@0,2".
            soldiers.push_back((unit ? unit->stringValue("id") : std::string()) + "@" +
                               entry->stringValue("position_x") + "," +
                               entry->stringValue("position_y"));
        }
    }
    // With one soldier of id 5 at cell 0,1 the key reads "STAGE 3x3 5@0,1".
    std::string key = stage + " " + std::to_string(columns) + "x" + std::to_string(rows);
    for (const std::string& soldier : soldiers)
        key += " " + soldier;
    return key;
}

BattleSimulator::Options gridOf(int columns, int rows) {
    BattleSimulator::Options options;
    options.rallyColumns = columns;
    options.rallyRows = rows;
    return options;
}

// Adds up how the fights went.
class Tally {
public:
    void add(bool won, int stars, int lost) {
        ++runs_;
        wins_ += won;
        threeStars_ += won && stars == 3;
        stars_ += stars;
        lost_ += lost;
    }
    Odds odds() const {
        Odds odds;
        odds.runs = runs_;
        // Without runs the odds stay all zero, which also keeps the divisions below from dividing
        // by zero.
        if (runs_ == 0)
            return odds;
        odds.winRate = static_cast<double>(wins_) / runs_;
        // Divided by the wins, not the runs: 10 runs with 4 wins, one of them with 3 stars, give
        // 0.25.
        odds.threeStarRate = wins_ ? static_cast<double>(threeStars_) / wins_ : 0;
        odds.meanStars = static_cast<double>(stars_) / runs_;
        odds.meanLosses = static_cast<double>(lost_) / runs_;
        return odds;
    }

private:
    int runs_ = 0;
    int wins_ = 0;
    int threeStars_ = 0;
    int stars_ = 0;
    int lost_ = 0;
};

}  // namespace

// At least one thread is kept, since measure() with no workers would leave every outcome empty and
// count it as lost. threads_ is declared before forecast_, so it is set by the time forecast_
// takes it.
StageOdds::StageOdds(int forecastRuns, int threads)
    : threads_(std::max(1, threads)), forecast_(forecastRuns, threads_) {}

Odds StageOdds::forecast(const std::string& stage, engine::Dictionary& army, int columns,
                         int rows) {
    const std::string key = signature(stage, army, columns, rows);
    if (const auto known = known_.find(key); known != known_.end())
        return known->second;
    std::optional<BattleForecastSetup> setup =
        BattleSimulator::setupOf(stage, &army, gridOf(columns, rows));
    Odds odds;
    if (setup) {
        forecast_.start(std::move(*setup));
        const BattleForecast::Tally tally = forecast_.waitForCompletion();
        odds.runs = tally.done;
        odds.winRate = tally.winChance();
        odds.meanStars = tally.expectedStars();
        odds.meanLosses = tally.expectedLosses();
    }
    // Zero odds from a missing setup are remembered too, so the same key is not set up again.
    known_.emplace(key, odds);
    return odds;
}

Odds StageOdds::measure(const std::string& stage, engine::Dictionary& army, int columns, int rows,
                        int runs) const {
    const std::optional<BattleForecastSetup> setup =
        BattleSimulator::setupOf(stage, &army, gridOf(columns, rows));
    if (!setup)
        return {};
    // One slot per run, allocated up front: each worker writes only the slots it drew, so no lock
    // is needed.
    std::vector<std::optional<BattleForecastSetup::Outcome>> outcomes(runs);
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < threads_; ++i) {
        workers.emplace_back([&] {
            // The shared counter gives each run to one worker. The seed comes from the run's
            // number, not from the thread, so slot 0 holds seed 1 whichever worker fights it.
            for (int run = next++; run < runs; run = next++)
                outcomes[run] = setup->fight(run + 1, {});
        });
    }
    // The workers use this function's locals by reference, so they must finish before the outcomes
    // are read or the function returns.
    for (std::thread& worker : workers)
        worker.join();
    Tally tally;
    // A fight without an outcome still counts as a run, lost with no stars and no losses.
    for (const auto& outcome : outcomes) {
        if (outcome)
            tally.add(outcome->won, outcome->stars, outcome->lost);
        else
            tally.add(false, 0, 0);
    }
    return tally.odds();
}

Odds StageOdds::measureWithPowers(const std::string& stage, engine::Dictionary& army, int columns,
                                  int rows, int runs,
                                  const std::vector<IBattleHost::HeldPower>& powers) const {
    BattleSimulator::Options options = gridOf(columns, rows);
    options.powers = powers;
    const std::size_t soldiers =
        army.arrayValue("units") ? army.arrayValue("units")->size() : std::size_t{0};
    Tally tally;
    for (int run = 0; run < runs; ++run) {
        options.seed = run + 1;
        const BattleSimulator::Result result = BattleSimulator::run(stage, &army, options);
        // Losses are the army's entries less the survivors: 9 entries and 6 survivors make 3.
        tally.add(result.winner == BattleSimulator::Winner::USER, result.stars,
                  static_cast<int>(soldiers - result.userSurvivors.size()));
        engine::ReleasePool::current().drain();
    }
    return tally.odds();
}
