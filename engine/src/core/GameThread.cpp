/*
 * Queues tasks from different threads and runs them in order of posting on whichever thread calls
 * runPending.
 */
#include "engine/core/GameThread.h"

namespace engine {

GameThread& GameThread::instance() {
    static GameThread queue;
    return queue;
}

void GameThread::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void GameThread::runPending() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that tasks run unlocked and may post; what they post waits for the next
        // runPending.
        running.swap(tasks_);
    }
    for (auto& task : running)
        task();
}

bool GameThread::hasPending() const {
    std::lock_guard lock(mutex_);
    return !tasks_.empty();
}

}  // namespace engine
