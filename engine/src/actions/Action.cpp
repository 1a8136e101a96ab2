/*
 * Gives timed actions their clock and runs them once a frame. IntervalAction turns elapsed time
 * into a fraction for update(), and stepPart() lets composite actions pass on the time a part did
 * not use. ActionManager starts an entry on its first unpaused update, steps it and retires it
 * when done. Removed entries are only marked dead until update() ends, so a step may add or remove
 * actions without shifting the list being walked.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Float steps that add up to the duration may miss it by a rounding error: this close is the end.
constexpr float kEndTolerance = 1e-5f;
}  // namespace

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

// Negative time counts as none. Landing exactly on the duration makes the last fraction exactly 1.
void IntervalAction::advanceClock(float dt) {
    elapsed_ += std::max(dt, 0.0f);
    if (elapsed_ >= duration_ - kEndTolerance)
        elapsed_ = duration_;
}

void IntervalAction::step(float dt) {
    advanceClock(dt);
    update(duration_ > 0 ? elapsed_ / duration_ : 1.0f);
}

// Returns the time the part had no use for: with 0.25 left and dt 0.5 it steps 0.25 and returns
// 0.25. A result of 0 does not mean unfinished, so callers ask isDone().
float IntervalAction::stepPart(IntervalAction& part, float dt) {
    const float left = part.getDuration() - part.getElapsed();
    if (dt < left) {
        part.step(dt);
        return 0;
    }
    part.step(left);
    return dt - left;
}

ActionManager::~ActionManager() = default;

// The entry is dead before stop() runs, so a removal made from inside stop() passes it by.
void ActionManager::retire(Running& running) {
    running.alive = false;
    if (running.started)
        running.action->stop();
}

void ActionManager::add(Action* action, Node* target) {
    running_.push_back({RefPtr<Action>(action), target});
}

void ActionManager::remove(Action* action) {
    for (Running& r : running_) {
        if (r.alive && r.action.get() == action)
            retire(r);
    }
}

void ActionManager::removeAllFromTarget(const Node* target) {
    for (Running& r : running_) {
        if (r.alive && r.target == target)
            retire(r);
    }
    // Without this, actions added later for the same target would begin paused.
    std::erase(paused_, target);
}

// Removes just the first live match, in the order of adding.
void ActionManager::removeByTag(int tag, const Node* target) {
    for (Running& r : running_) {
        if (r.alive && r.target == target && r.action->getTag() == tag) {
            retire(r);
            return;
        }
    }
}

Action* ActionManager::getByTag(int tag, const Node* target) const {
    for (const Running& r : running_) {
        if (r.alive && r.target == target && r.action->getTag() == tag)
            return r.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::countForTarget(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(),
                      [target](const Running& r) { return r.alive && r.target == target; }));
}

void ActionManager::pauseTarget(const Node* target) {
    if (std::find(paused_.begin(), paused_.end(), target) == paused_.end()) {
        paused_.push_back(target);
    }
}

void ActionManager::resumeTarget(const Node* target) {
    std::erase(paused_, target);
}

void ActionManager::update(float dt) {
    // Actions added by a step (a called function starting another action) wait for next frame.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!running_[i].alive)
            continue;
        if (std::find(paused_.begin(), paused_.end(), running_[i].target) != paused_.end()) {
            continue;
        }
        // This reference keeps the action alive if its step removes it. Entries are reached by
        // index because an add() during the step may move the vector's storage.
        RefPtr<Action> action = running_[i].action;
        if (!running_[i].started) {
            running_[i].started = true;
            action->startWithTarget(running_[i].target);
        }
        action->step(dt);
        // A step that removed its own action has already had stop() called.
        if (running_[i].alive && action->isDone())
            retire(running_[i]);
    }
    std::erase_if(running_, [](const Running& r) { return !r.alive; });
}

}  // namespace engine
