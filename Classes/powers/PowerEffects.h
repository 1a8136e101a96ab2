// The effects of the powers used in one battle, run frame by frame until each is over.
#pragma once

#include <memory>
#include <vector>

#include "powers/IPowerEffect.h"

class PowerEffects {
public:
    void add(std::unique_ptr<IPowerEffect> effect) { effects_.push_back(std::move(effect)); }
    // Runs every effect once, in the order they were added, then drops those that are over.
    void update(float dt);
    // Drops every effect at once (the battle goes).
    void clear() { effects_.clear(); }
    const std::vector<std::unique_ptr<IPowerEffect>>& getEffects() const { return effects_; }

private:
    std::vector<std::unique_ptr<IPowerEffect>> effects_;
};
