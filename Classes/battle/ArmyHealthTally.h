// The running health of one army as its health bar shows it.
#pragma once

#include "engine/core/Numbers.h"

class ArmyHealthTally {
public:
    // Sets both the maximum and the health.
    void setMax(int max) {
        max_ = max;
        health_ = max;
    }
    int getMax() const { return max_; }
    int getHealth() const { return health_; }
    void setHealth(float health) { health_ = engine::truncatedInt(health); }
    // A change reported by one of the army's units.
    void update(int delta) { health_ = engine::truncatedInt(static_cast<double>(health_) + delta); }
    // A reinforcement raises both.
    void addHealth(int n) {
        update(n);
        max_ = engine::truncatedInt(static_cast<double>(max_) + n);
    }
    // The share of the maximum left, 0 to 100 (0 with no maximum).
    int getPercent() const;

private:
    int max_ = 0;
    int health_ = 0;
};

inline int ArmyHealthTally::getPercent() const {
    if (max_ <= 0) {
        return 0;
    }
    return static_cast<int>(100.0f / static_cast<float>(max_) * static_cast<float>(health_));
}
