// One row of the experience table.
#pragma once

#include "engine/core/Value.h"

// The experience a player of a level must gather to reach the next level, and the diamonds the
// rise to it gives.
class Experience {
public:
    Experience(int level, int count, int diamonds = 0)
        : level_(level), count_(count), diamonds_(diamonds) {}
    // From an entry of "experiance.plist": "level", "exp" and "diamonds" (0 when absent).
    explicit Experience(const engine::Dictionary& entry);

    int getLevel() const { return level_; }
    int getCount() const { return count_; }
    int getDiamonds() const { return diamonds_; }

private:
    int level_;
    int count_;
    int diamonds_;
};
