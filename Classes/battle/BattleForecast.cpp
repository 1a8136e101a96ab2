/*
 * Runs the seeded fights of one arrangement on a pool of threads and adds up the results under one
 * mutex. start() swaps in a fresh job and tally and wakes the workers; a worker claims a run
 * number, fights without the lock, and books the result only if its arrangement is still the
 * current one. One condition variable serves both idle workers and waitForCompletion().
 */
#include "battle/BattleForecast.h"

#include <algorithm>

BattleForecast::BattleForecast(int runs, int threads) : runs_(std::max(1, runs)) {
    if (threads <= 0) {
        // hardware_concurrency() may report 0, which the clamp turns into one thread; 6 cores give
        // 3 and 16 give 4.
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        threads = std::clamp(cores / 2, 1, 4);
    }
    for (int i = 0; i < threads; ++i) {
        workers_.emplace_back([this] { work(); });
    }
}

BattleForecast::~BattleForecast() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Arrangements are numbered from 1, so 0 matches no job and the fights under way see
        // themselves cancelled; otherwise join() would wait for them to finish.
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
        // A new Job instead of a changed one: workers still fighting the old arrangement hold it
        // through their own pointer.
        job_ = std::make_shared<Job>(arrangement, std::move(setup));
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

void BattleForecast::work() {
    std::shared_ptr<Job> job;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stopping_ || (job_ && job_->next.load() < runs_); });
            if (stopping_) {
                return;
            }
            job = job_;
        }
        // The claim is made outside the lock, so several workers may pass the wait for the last
        // run; the atomic counter gives it to one and the others go back to waiting.
        const int run = job->next++;
        if (run >= runs_) {
            continue;
        }
        const uint64_t arrangement = job->arrangement;
        const auto outcome = job->setup.fight(
            run + 1, [this, arrangement] { return current_.load() != arrangement; });
        bool complete = false;
        {
            const std::lock_guard lock(mutex_);
            // start() may have replaced the tally after the fight's last cancel check, so the
            // number is compared again under the lock.
            if (tally_.arrangement != arrangement) {
                continue;
            }
            ++tally_.done;
            if (outcome) {
                tally_.wins += outcome->won ? 1 : 0;
                tally_.stars += outcome->stars;
                tally_.lost += outcome->lost;
            } else {
                ++tally_.unfought;
            }
            complete = tally_.isComplete();
        }
        if (complete) {
            changed_.notify_all();
        }
    }
}
