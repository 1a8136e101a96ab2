/*
 * Checks that work posted to the one shared queue waits until runPending is called, then runs in
 * posting order on the calling thread. The queue outlives each test, so both tests drain it first
 * to keep leftovers out of their results.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/GameThread.h"

using engine::GameThread;

TEST(GameThread, WorkPostedFromAnotherThreadRunsOnTheGameThreadInOrder) {
    GameThread& queue = GameThread::instance();
    queue.runPending();
    const std::thread::id gameThread = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            queue.post([&, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first completes all three posts, so the checks below cannot race with the worker.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(queue.hasPending());
    queue.runPending();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (const auto& id : ranOn)
        EXPECT_EQ(id, gameThread);
    EXPECT_FALSE(queue.hasPending());
}

TEST(GameThread, WorkPostedWhileRunningWaitsForTheNextRun) {
    GameThread& queue = GameThread::instance();
    queue.runPending();
    int runs = 0;
    queue.post([&] {
        ++runs;
        queue.post([&] { ++runs; });
    });
    queue.runPending();
    EXPECT_EQ(runs, 1);
    queue.runPending();
    EXPECT_EQ(runs, 2);
}
