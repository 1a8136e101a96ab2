/*
 * Runs its parts side by side on one target and lasts as long as the longest. Each part has a
 * `running` flag, set at the start and cleared when it is stopped; the whole is done when no flag
 * is left.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "actions/PartRuns.h"

namespace engine {

namespace {
float longestDuration(const std::vector<IntervalAction*>& parts) {
    float longest = 0;
    for (const IntervalAction* part : parts) {
        if (part)
            longest = std::max(longest, part->getDuration());
    }
    return longest;
}
}  // namespace

Spawn* Spawn::create(const std::vector<IntervalAction*>& parts) {
    return makeAutoreleased<Spawn>(parts);
}

Spawn::Spawn(const std::vector<IntervalAction*>& parts) : IntervalAction(longestDuration(parts)) {
    for (IntervalAction* part : parts) {
        if (part)
            parts_.push_back({RefPtr<IntervalAction>(part)});
    }
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Every part starts before any is stepped, so a part reads its starting values before the
    // others' steps change them.
    for (Part& part : parts_) {
        part.running = true;
        part.action->startWithTarget(target);
    }
}

void Spawn::step(float dt) {
    advanceClock(dt);
    Node* target = target_;
    for (Part& part : parts_) {
        if (!part.running)
            continue;
        // The time left over is dropped, as nothing follows a part: with parts of 0.3 and 1 and dt
        // 0.5, the first ends and the second stands at 0.5.
        stepPart(*part.action, dt);
        // A part may stop the whole spawn (a called function stopping the node's actions).
        if (target_ != target)
            return;
        if (part.action->isDone())
            stopPart(*part.action, part.running);
    }
}

bool Spawn::isDone() const {
    // Asks the flags, not the clock; a spawn with no parts is done at once.
    return std::none_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.running; });
}

void Spawn::stop() {
    for (Part& part : parts_)
        stopPart(*part.action, part.running);
    IntervalAction::stop();
}

Spawn* Spawn::clone() const {
    std::vector<IntervalAction*> copies;
    for (const Part& part : parts_)
        copies.push_back(part.action->clone());
    return create(copies);
}

}  // namespace engine
