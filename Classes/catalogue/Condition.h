// Unlock conditions: the small texts such as "level:5" that gate levels, stages and offers.
#pragma once

#include <memory>
#include <string>
#include <vector>

class IPlayerProgress;

// A test of the player's progress, parsed from a condition text.
class Condition {
public:
    virtual ~Condition() = default;

    // True when the progress satisfies the condition. A null progress satisfies no simple kind.
    virtual bool accept(const IPlayerProgress* progress) const = 0;
    // The text to show when the progress does not satisfy it; empty unless the kind has one.
    virtual std::string getErrorString() const { return {}; }
    // What the progress still lacks, one localised line for each unmet part with its number
    // ("Requires level 5", "Requires rally point level 2"); empty when it accepts.
    virtual std::vector<std::string> getUnmetNeeds(const IPlayerProgress* progress) const = 0;

    // Parses a condition text: items "kind:number" separated by commas. Empty text, or a single
    // item of an unknown kind, gives null. A text with a comma gives a ComplexCondition of its
    // items in order, leaving out the empty and unknown ones.
    static std::unique_ptr<Condition> parse(const std::string& text);
};
