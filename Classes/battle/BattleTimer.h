// A repeating timer advanced by hand with the battle's frame time.
#pragma once

#include <functional>

class BattleTimer {
public:
    explicit BattleTimer(float interval) : interval_(interval) {}

    // The action run at each expiry; none until set.
    void setAction(std::function<void()> action) { action_ = std::move(action); }
    bool hasAction() const { return static_cast<bool>(action_); }
    void setInterval(float interval) { interval_ = interval; }
    float getInterval() const { return interval_; }
    float getElapsed() const { return elapsed_; }

    // Adds dt; when the elapsed time reaches the interval it restarts from 0 and runs the action.
    void update(float dt);

private:
    float interval_;
    float elapsed_ = 0;
    std::function<void()> action_;
};
