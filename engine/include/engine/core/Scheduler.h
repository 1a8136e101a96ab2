// Per-frame, repeating and delayed callbacks, all run on the game thread.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {

// Timers keyed by a target (not owned; unschedule a target before it goes away) and a name.
// Game thread only; the director owns the one that runs each frame.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    // Calls `callback` every frame with the frame's seconds. One update per target.
    void scheduleUpdate(const void* target, Callback callback);
    void unscheduleUpdate(const void* target);

    // Calls `callback` first after `delay` seconds (or after `interval` when delay is 0), then
    // every `interval` seconds (0 = every frame), `repeat` more times. The callback receives the
    // seconds since its previous call. A key already scheduled for the target is replaced.
    void schedule(const void* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0);
    // Calls `callback` once after `delay` seconds.
    void scheduleOnce(const void* target, const std::string& key, Callback callback, float delay);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;

    // Removes the target's update and every keyed callback.
    void unscheduleAll(const void* target);
    // A paused target's callbacks keep their timers but do not run.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    // Advances every timer by `dt` seconds. Callbacks may schedule and unschedule freely: what
    // they add runs from the next frame, what they remove never runs again.
    void update(float dt);

private:
    struct Entry {
        const void* target;
        std::string key;  // empty for the per-frame update
        Callback callback;
        float interval;
        float delay;
        unsigned remaining;  // further calls after the next one
        float elapsed = 0;
        bool waitingDelay = false;
        bool alive = true;
        bool fresh = true;  // added during this update: starts next frame
    };

    Entry* findEntry(const void* target, const std::string& key);
    const Entry* findEntry(const void* target, const std::string& key) const;
    void add(Entry entry);
    void runEntry(Entry& entry, float dt);

    std::vector<Entry> entries_;
    std::vector<const void*> paused_;
    bool updating_ = false;
};

}  // namespace engine
