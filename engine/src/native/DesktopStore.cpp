/*
 * Simulates purchases: call answers at once, and the outcome is reported later from a worker
 * thread. startPurchase queues an outcome with its due time, and runWorker sleeps until the front
 * one is due, then reports it. The mutex guards the queue and the stop flag, and the condition
 * variable announces changes to either.
 */
#include "native/DesktopStore.h"

#include <utility>

namespace engine {

DesktopStore::DesktopStore(Settings settings) : settings_(std::move(settings)) {}

DesktopStore::~DesktopStore() {
    {
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // No thread exists if nothing was ever bought. Joining here keeps the members and the base
    // class's reporter alive until the worker is done.
    if (worker_.joinable())
        worker_.join();
}

std::optional<std::string> DesktopStore::call(std::string_view method,
                                              const std::vector<std::string>& arguments) {
    const std::string productId = arguments.empty() ? std::string() : arguments.front();
    if (method == store::kPurchase) {
        startPurchase(productId);
        return std::string();
    }
    if (method == store::kGetPriceText) {
        const Product* product = findProduct(productId);
        return product ? product->priceText : std::string();
    }
    return std::nullopt;
}

// The pointer leads into settings_, which is const, so it holds as long as the store. With
// duplicate ids the first product wins.
const DesktopStore::Product* DesktopStore::findProduct(std::string_view id) const {
    for (const Product& product : settings_.products) {
        if (product.id == id)
            return &product;
    }
    return nullptr;
}

void DesktopStore::startPurchase(const std::string& productId) {
    // Settled at the start: an unknown product also waits out the delay and then reports failure.
    const bool success = !settings_.purchasesFail && findProduct(productId) != nullptr;
    const auto delay = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(settings_.purchaseDelay));
    {
        std::lock_guard lock(mutex_);
        // The time is read under the lock, so queue order and due order agree.
        pending_.push_back({std::chrono::steady_clock::now() + delay, productId, success});
    }
    // The thread starts with the first purchase. worker_ is outside the mutex's protection, so
    // purchases must not be started from two threads at once.
    if (!worker_.joinable())
        worker_ = std::thread([this] { runWorker(); });
    wake_.notify_all();
}

void DesktopStore::runWorker() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (stopping_)
            return;
        // Outcomes are due in the order the purchases started: the delay is the same for all.
        const TimePoint due = pending_.front().due;
        // True means stopping; false means the due time came. A new purchase also wakes the
        // worker, but the condition stays false and it sleeps on.
        if (wake_.wait_until(lock, due, [this] { return stopping_; }))
            return;
        Outcome outcome = std::move(pending_.front());
        pending_.pop_front();
        // Reporting runs code outside this class, so the lock is released to let purchases be
        // queued meanwhile.
        lock.unlock();
        report(std::string(store::kPurchaseResult),
               {outcome.productId, outcome.success ? "true" : "false"});
        lock.lock();
    }
}

}  // namespace engine
