// The desktop's sandbox store: a fixed catalogue of products whose purchases complete on a worker
// thread after a short delay, as a real store's do.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/native/NativeBridge.h"

namespace engine {

class DesktopStore : public NativeService {
public:
    struct Product {
        std::string id;
        std::string priceText;
    };
    struct Settings {
        std::vector<Product> products;
        // Seconds from a purchase to its outcome.
        double purchaseDelay = 0;
        // Every purchase fails (to try the game's failure path).
        bool purchasesFail = false;
    };

    explicit DesktopStore(Settings settings);
    // Stops the worker; purchases still open then never report.
    ~DesktopStore() override;

    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override;

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Outcome {
        TimePoint due;
        std::string productId;
        bool success;
    };

    const Product* findProduct(std::string_view id) const;
    void startPurchase(const std::string& productId);
    void runWorker();

    const Settings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Outcome> pending_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
