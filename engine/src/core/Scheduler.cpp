/*
 * Runs timed callbacks, each known by a target and a key, from one update call per frame.
 * Callbacks may schedule and unschedule freely: removal only marks an entry dead, and update
 * erases the dead ones after its loop, so positions in the list hold while it runs. A per-frame
 * update is a timer with an empty key, no interval and endless repeats.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times summed in floats fall a hair short of round numbers (sixty frames of 1/60 s add up
// to 0.9999997 s): a timer within this much of its due time is due.
constexpr float kDueTolerance = 1e-4f;
}  // namespace

Scheduler::Entry* Scheduler::findEntry(const void* target, const std::string& key) {
    for (Entry& entry : entries_) {
        if (entry.alive && entry.target == target && entry.key == key)
            return &entry;
    }
    return nullptr;
}

const Scheduler::Entry* Scheduler::findEntry(const void* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->findEntry(target, key);
}

void Scheduler::add(Entry entry) {
    if (Entry* existing = findEntry(entry.target, entry.key))
        existing->alive = false;
    // The loop in update also reaches entries appended while it runs; this mark holds them back
    // until the next update.
    entry.fresh = updating_;
    entries_.push_back(std::move(entry));
}

void Scheduler::scheduleUpdate(const void* target, Callback callback) {
    add({target, "", std::move(callback), 0, 0, kRepeatForever});
}

void Scheduler::unscheduleUpdate(const void* target) {
    unschedule(target, "");
}

void Scheduler::schedule(const void* target, const std::string& key, Callback callback,
                         float interval, unsigned repeat, float delay) {
    Entry entry{target, key, std::move(callback), std::max(interval, 0.0f), delay, repeat};
    entry.waitingDelay = delay > 0;
    add(std::move(entry));
}

void Scheduler::scheduleOnce(const void* target, const std::string& key, Callback callback,
                             float delay) {
    schedule(target, key, std::move(callback), 0, 0, delay);
    // A zero delay still waits for the next frame, like any other timer.
    if (delay <= 0)
        findEntry(target, key)->waitingDelay = true;
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Entry* entry = findEntry(target, key))
        entry->alive = false;
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return findEntry(target, key) != nullptr;
}

void Scheduler::unscheduleAll(const void* target) {
    for (Entry& entry : entries_) {
        if (entry.target == target)
            entry.alive = false;
    }
    // Drops the pause as well, or a later object at the same address would start out paused.
    resumeTarget(target);
}

void Scheduler::pauseTarget(const void* target) {
    if (std::find(paused_.begin(), paused_.end(), target) == paused_.end()) {
        paused_.push_back(target);
    }
}

void Scheduler::resumeTarget(const void* target) {
    std::erase(paused_, target);
}

// Calls the callback at most once per update. With an interval of 0.5, an elapsed 0.6 calls and
// carries 0.1 over; an elapsed 1.2 leaves 0.7, a whole interval behind, so the backlog is dropped.
void Scheduler::runEntry(Entry& entry, float dt) {
    entry.elapsed += dt;
    const float due = entry.waitingDelay ? entry.delay : entry.interval;
    if (entry.elapsed + kDueTolerance < due)
        return;

    const float sinceLast = entry.elapsed;
    entry.waitingDelay = false;
    entry.elapsed = entry.interval > 0 ? std::max(0.0f, entry.elapsed - due) : 0;
    if (entry.interval > 0 && entry.elapsed >= entry.interval)
        entry.elapsed = 0;
    // The count is of calls after the first: a repeat of 2 gives three calls. The entry is
    // finished before its callback runs, so the callback can schedule the same key anew.
    if (entry.remaining == 0) {
        entry.alive = false;
    } else if (entry.remaining != kRepeatForever) {
        --entry.remaining;
    }
    // The callback may add entries and so move the vector: call a copy.
    Callback callback = entry.callback;
    callback(sinceLast);
}

void Scheduler::update(float dt) {
    updating_ = true;
    // By index, with the size read again each time, since a callback may grow the vector.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].alive || entries_[i].fresh)
            continue;
        if (std::find(paused_.begin(), paused_.end(), entries_[i].target) != paused_.end())
            continue;
        runEntry(entries_[i], dt);
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.alive; });
    for (Entry& entry : entries_)
        entry.fresh = false;
}

}  // namespace engine
