/*
 * Worker threads share one job and feed one tally. Each takes a run number from an atomic counter,
 * fights that run without the lock, then stores the outcome under the lock, where finished runs
 * are folded into the tally in seed order. A new start() swaps the job and its number, which
 * cancels the old fights and voids their results. One condition variable wakes both idle workers
 * and a caller waiting for the answer.
 */
#include "battle/BattleForecast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Cores.h"

namespace {
// The normal quantile of a 95 % two-sided interval.
constexpr double kZ = 1.959964;
}  // namespace

float BattleForecast::Tally::margin() const {
    if (done == 0) {
        return 1;
    }
    const double n = done;
    const double p = static_cast<double>(wins) / n;
    const double z2 = kZ * kZ;
    // With 100 wins in 200 runs this gives about 0.069. One-sided results narrow it faster: 35
    // wins in 35 runs give about 0.049, the shortest such streak within kMargin.
    return static_cast<float>(kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n));
}

int BattleForecast::threadsFor(int cores) {
    return std::clamp(cores / 2, 1, 4);
}

int BattleForecast::defaultThreads() {
    return threadsFor(engine::usableCores());
}

BattleForecast::BattleForecast(int runs, int threads) : runs_(std::max(1, runs)) {
    if (threads <= 0) {
        threads = defaultThreads();
    }
    for (int i = 0; i < threads; ++i) {
        workers_.emplace_back([this] { work(); });
    }
}

BattleForecast::~BattleForecast() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that a worker which has just tested its wait condition cannot
        // miss the wake-up. Arrangement numbers start at 1, so the 0 in current_ matches no job
        // and cancels the fights under way.
        stopping_ = true;
        current_ = 0;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void BattleForecast::start(BattleForecastSetup setup) {
    {
        const std::lock_guard lock(mutex_);
        const uint64_t arrangement = tally_.arrangement + 1;
        job_ = std::make_shared<Job>(arrangement, std::move(setup), runs_);
        tally_ = Tally{arrangement, runs_};
        current_ = arrangement;
    }
    changed_.notify_all();
}

BattleForecast::Tally BattleForecast::getTally() const {
    const std::lock_guard lock(mutex_);
    return tally_;
}

BattleForecast::Tally BattleForecast::waitForCompletion() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock,
                  [this] { return stopping_ || tally_.arrangement == 0 || tally_.isComplete(); });
    return tally_;
}

bool BattleForecast::count(Job& job) {
    // The test of isComplete() comes first because it keeps the index below the number of runs.
    while (!tally_.isComplete() && job.outcomes[tally_.done]) {
        const std::optional<BattleForecastSetup::Outcome>& outcome = *job.outcomes[tally_.done];
        if (outcome) {
            tally_.wins += outcome->won ? 1 : 0;
            tally_.stars += outcome->stars;
            tally_.lost += outcome->lost;
        } else {
            ++tally_.unfought;
        }
        job.outcomes[tally_.done].reset();
        ++tally_.done;
        tally_.settled = tally_.done < tally_.runs && tally_.margin() <= kMargin;
    }
    if (tally_.isComplete()) {
        job.answered = true;
    }
    return tally_.isComplete();
}

void BattleForecast::work() {
    std::shared_ptr<Job> job;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] {
                return stopping_ || (job_ && !job_->answered && job_->next.load() < runs_);
            });
            if (stopping_) {
                return;
            }
            job = job_;
        }
        const int run = job->next++;
        // Several workers can pass the wait for the last run; those that draw a number past the
        // end go back to waiting.
        if (run >= runs_) {
            continue;
        }
        const uint64_t arrangement = job->arrangement;
        auto outcome = job->setup.fight(run + 1, [this, &job, arrangement] {
            return job->answered.load() || current_.load() != arrangement;
        });
        bool answered = false;
        {
            const std::lock_guard lock(mutex_);
            // A fight cancelled by start() or by the answer also comes back empty; dropping it
            // here keeps it out of the unfought runs.
            if (tally_.arrangement != arrangement || job->answered) {
                continue;
            }
            // Even an empty outcome fills the slot, so count() can tell it from a run still under
            // way.
            job->outcomes[run] = std::move(outcome);
            answered = count(*job);
        }
        if (answered) {
            changed_.notify_all();
        }
    }
}
