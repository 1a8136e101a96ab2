// A few worker threads that run queued jobs in order of arrival.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class DecodePool {
public:
    explicit DecodePool(unsigned threads);
    // Drops the jobs not started yet and waits for those running.
    ~DecodePool();

    void submit(std::function<void()> job);
    // Blocks until every job submitted so far has finished.
    void waitUntilIdle();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    unsigned running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
