// A small repeating timer on the engine's scheduler; it needs no place in the scene tree.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

// Calls its callback every interval of frame time while scheduled; unscheduled when destroyed.
class SimpleTimer : public engine::Node {
public:
    // Runs its callback every `interval` seconds of frame time; `start` schedules it at once.
    SimpleTimer(float interval, bool start);
    ~SimpleTimer() override;

    void setActionCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    // Adds the frame's seconds; on reaching the interval, starts counting from 0 again (the
    // excess is dropped) and runs the callback.
    void update(float dt) override;

private:
    float interval_;
    float elapsed_ = 0;
    std::function<void()> callback_;
};
