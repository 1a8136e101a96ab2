// Actions that happen at once: calling a function, removing the node.
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// An action of zero duration that does its work once per run, on its first step.
class InstantAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    InstantAction() : IntervalAction(0) {}
    virtual void execute() = 0;

private:
    bool executed_ = false;
};

// Calls a function once.
class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    CallFunc* clone() const override { return create(function_); }

protected:
    void execute() override;

private:
    std::function<void()> function_;
};

// Takes the node off its parent, with cleanup (its actions and timers stop).
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override { return create(); }

protected:
    void execute() override;
};

}  // namespace engine
