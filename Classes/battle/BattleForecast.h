// Fights one arrangement many times on worker threads and tallies how the fights ended.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "battle/BattleForecastSetup.h"

// start() hands the workers a new arrangement; the fights of the one before are dropped at
// their next frame and never counted. Run i of an arrangement is seeded with i, and the runs are
// counted in that order (a run that ends early waits for the ones before it), so the same
// arrangement always gives the same forecast, whatever the threads. The forecast stops early
// once the chance of victory is known to within kMargin at 95 % confidence; otherwise it fights
// all its runs. The game thread calls start() and getTally(); the workers touch nothing but
// their own battles and the tally, under its lock.
class BattleForecast {
public:
    // The fights of the arrangement started last, as far as they have been counted.
    struct Tally {
        // Counts up by one for every start(); 0 before the first.
        uint64_t arrangement = 0;
        // The most runs the forecast fights.
        int runs = 0;
        // The runs counted: seeds 1 to done.
        int done = 0;
        int wins = 0;
        int stars = 0;
        int lost = 0;
        // Runs whose battle could not be built (counted as done, none of them won).
        int unfought = 0;
        // The answer came before all the runs: the chance of victory was known well enough.
        bool settled = false;

        bool isComplete() const { return arrangement != 0 && (settled || done >= runs); }
        // Shares over the fights done so far; 0 before the first.
        float winChance() const { return done ? static_cast<float>(wins) / done : 0; }
        float expectedStars() const { return done ? static_cast<float>(stars) / done : 0; }
        float expectedLosses() const { return done ? static_cast<float>(lost) / done : 0; }
        // Half the width of the 95 % confidence interval (Wilson's) of the chance of victory,
        // from 0 to 1; 1 before the first fight.
        float margin() const;
    };

    static constexpr int kRuns = 200;
    // The precision of an early answer: the chance of victory within 5 points, 95 % sure.
    static constexpr float kMargin = 0.05f;

    // `threads` of 0 takes the default, defaultThreads().
    explicit BattleForecast(int runs = kRuns, int threads = 0);
    // Stops the workers; a fight under way stops at its next frame.
    ~BattleForecast();
    BattleForecast(const BattleForecast&) = delete;
    BattleForecast& operator=(const BattleForecast&) = delete;

    // The threads a forecast fights on: half the cores the game may run on (engine::usableCores),
    // at least 1 and at most 4. Half leaves the game's own thread and the rest of the device
    // their cores; 4 is what a phone has of fast cores.
    static int defaultThreads();
    static int threadsFor(int cores);

    void start(BattleForecastSetup setup);
    Tally getTally() const;
    // Blocks until the arrangement started last has its answer (tests and benchmarks).
    Tally waitForCompletion() const;
    int getThreadCount() const { return static_cast<int>(workers_.size()); }

private:
    struct Job {
        Job(uint64_t arrangement, BattleForecastSetup setup, int runs)
            : arrangement(arrangement), setup(std::move(setup)), outcomes(runs) {}

        uint64_t arrangement;
        BattleForecastSetup setup;
        std::atomic<int> next{0};
        // Set once the answer is in: the runs still under way stop.
        std::atomic<bool> answered{false};
        // Each run's outcome once fought, by seed, until counted (under the lock); an empty
        // outcome is a run whose battle could not be built.
        std::vector<std::optional<std::optional<BattleForecastSetup::Outcome>>> outcomes;
    };

    void work();
    // Counts the runs fought in seed order from the first not yet counted, and stops the
    // forecast once the answer is in; true when it is. Under the lock.
    bool count(Job& job);

    const int runs_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::shared_ptr<Job> job_;
    std::atomic<uint64_t> current_{0};
    Tally tally_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};
