// Hands work from other threads to the game thread, which runs it at the start of a frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The queue of work for the game thread: any thread may post, the game thread runs it.
class GameThread {
public:
    static GameThread& instance();

    // Queues a task; safe from any thread.
    void post(std::function<void()> task);
    // Runs every task queued so far, in order (the director does this each frame).
    void runPending();
    bool hasPending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
