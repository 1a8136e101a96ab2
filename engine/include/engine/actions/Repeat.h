// Running an action again and again.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs an action a number of times; each run starts afresh with the time the last one left.
class Repeat : public IntervalAction {
public:
    static Repeat* create(IntervalAction* action, unsigned times);
    Repeat(IntervalAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_ >= times_; }
    void stop() override;
    Repeat* clone() const override;

private:
    RefPtr<IntervalAction> action_;
    unsigned times_;
    unsigned done_ = 0;
    bool running_ = false;
};

// Runs an action over and over until stopped. An action of zero duration runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(IntervalAction* action);
    explicit RepeatForever(IntervalAction* action) : action_(action) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return !action_; }
    void stop() override;
    RepeatForever* clone() const override;

private:
    RefPtr<IntervalAction> action_;
    bool running_ = false;
};

}  // namespace engine
