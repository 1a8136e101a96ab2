// One row of the experience table.
#pragma once

#include "engine/core/Value.h"

// The experience a player of a level must gather to reach the next level.
class Experience {
public:
    Experience(int level, int count) : level_(level), count_(count) {}
    // From an entry of "experiance.plist": "level" and "exp".
    explicit Experience(const engine::Dictionary& entry);

    int getLevel() const { return level_; }
    int getCount() const { return count_; }

private:
    int level_;
    int count_;
};
