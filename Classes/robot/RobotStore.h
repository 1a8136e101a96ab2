// The store the robots play with: the desktop sandbox's products, with each purchase answered,
// successfully, when the robot says, so that its answer comes at the same frame on every run.
#pragma once

#include <string>
#include <vector>

#include "engine/native/NativeBridge.h"

class RobotStore : public engine::NativeService {
public:
    // The products (id and price text) of the desktop's settings file at `settingsPath`.
    explicit RobotStore(const std::string& settingsPath);

    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override;

    // Whether a purchase waits for its answer.
    bool hasOpenPurchases() const { return !open_.empty(); }
    // Answers every purchase started, in order: the game hears each at the next frame.
    void answer();

private:
    struct Product {
        std::string id;
        std::string priceText;
    };

    std::vector<Product> products_;
    std::vector<std::string> open_;
};
