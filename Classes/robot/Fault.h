// What a robot reports when the game breaks one of its rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Fault {
    // The rule that broke, in a few words ("gold never negative").
    std::string invariant;
    // What was seen.
    std::string detail;
};

using Faults = std::vector<Fault>;

// Appends `fault` when there is one.
inline void add(Faults& faults, std::optional<Fault> fault) {
    if (fault)
        faults.push_back(std::move(*fault));
}
