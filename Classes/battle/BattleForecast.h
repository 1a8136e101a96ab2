// Fights one arrangement many times on worker threads and tallies how the fights ended.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "battle/BattleForecastSetup.h"

// start() hands the workers a new arrangement; the fights of the one before are dropped at
// their next frame and never counted. Run i of an arrangement is seeded with i + 1, so the same
// arrangement always gives the same forecast. The game thread calls start() and getTally();
// the workers touch nothing but their own battles and the tally, under its lock.
class BattleForecast {
public:
    // The fights of the arrangement started last, as far as they have gone.
    struct Tally {
        // Counts up by one for every start(); 0 before the first.
        uint64_t arrangement = 0;
        int runs = 0;
        int done = 0;
        int wins = 0;
        int stars = 0;
        int lost = 0;
        // Runs whose battle could not be built (counted as done, none of them won).
        int unfought = 0;

        bool isComplete() const { return arrangement != 0 && done >= runs; }
        // Shares over the fights done so far; 0 before the first.
        float winChance() const { return done ? static_cast<float>(wins) / done : 0; }
        float expectedStars() const { return done ? static_cast<float>(stars) / done : 0; }
        float expectedLosses() const { return done ? static_cast<float>(lost) / done : 0; }
    };

    static constexpr int kRuns = 200;

    // `threads` of 0 takes half the machine's cores, from 1 to 4.
    explicit BattleForecast(int runs = kRuns, int threads = 0);
    // Stops the workers; a fight under way stops at its next frame.
    ~BattleForecast();
    BattleForecast(const BattleForecast&) = delete;
    BattleForecast& operator=(const BattleForecast&) = delete;

    void start(BattleForecastSetup setup);
    Tally getTally() const;
    // Blocks until the arrangement started last has all its runs (tests and benchmarks).
    Tally waitForCompletion() const;
    int getThreadCount() const { return static_cast<int>(workers_.size()); }

private:
    struct Job {
        Job(uint64_t arrangement, BattleForecastSetup setup)
            : arrangement(arrangement), setup(std::move(setup)) {}

        uint64_t arrangement;
        BattleForecastSetup setup;
        std::atomic<int> next{0};
    };

    void work();

    const int runs_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::shared_ptr<Job> job_;
    std::atomic<uint64_t> current_{0};
    Tally tally_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};
