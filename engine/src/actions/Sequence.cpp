/*
 * Plays its parts one after another on the same target. `current_` is the part under way and
 * `currentStarted_` tells whether it has been started. Time left by one part goes to the next, so
 * a long frame can finish several.
 */
#include "engine/actions/Sequence.h"

#include "actions/PartRuns.h"

namespace engine {

namespace {
float totalDuration(const std::vector<IntervalAction*>& parts) {
    float total = 0;
    for (const IntervalAction* part : parts) {
        // Null parts are skipped here and in the constructor, so the duration matches the parts
        // kept.
        if (part)
            total += part->getDuration();
    }
    return total;
}
}  // namespace

Sequence* Sequence::create(const std::vector<IntervalAction*>& parts) {
    return makeAutoreleased<Sequence>(parts);
}

Sequence::Sequence(const std::vector<IntervalAction*>& parts)
    : IntervalAction(totalDuration(parts)) {
    for (IntervalAction* part : parts) {
        if (part)
            parts_.emplace_back(part);
    }
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::step(float dt) {
    advanceClock(dt);
    Node* target = target_;
    float left = dt;
    // With parts of 0.2, 0 and 1 and dt 0.5, the first takes 0.2, the second runs in no time and
    // the third gets 0.3.
    while (current_ < parts_.size()) {
        IntervalAction& part = *parts_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            part.startWithTarget(target);
        }
        left = stepPart(part, left);
        // A part may stop the whole sequence (a called function stopping the node's actions).
        if (target_ != target)
            return;
        if (!part.isDone())
            return;
        part.stop();
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    // Only the current part can be running: step() has stopped the earlier ones and the later ones
    // never started.
    if (current_ < parts_.size())
        stopPart(*parts_[current_], currentStarted_);
    current_ = parts_.size();
    IntervalAction::stop();
}

Sequence* Sequence::clone() const {
    std::vector<IntervalAction*> copies;
    for (const auto& part : parts_)
        copies.push_back(part->clone());
    return create(copies);
}

}  // namespace engine
