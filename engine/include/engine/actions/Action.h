// Base of everything a node can run over time, and the manager that steps them.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Something a node runs over time. The action manager retains a running action; the node it
// runs on is borrowed (a node's actions are dropped when it is cleaned up or destroyed).
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    // Called once before the first step, with the node it runs on (not retained).
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called when the action ends or is stopped.
    virtual void stop() { target_ = nullptr; }
    // A new, autoreleased action of the same kind and settings, not started (to run the same
    // action on another node).
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kNoTag;
};

// Actions with a duration. The clock moves by each step's dt, the first step included, and
// never passes the end: a 1 s action stepped four times by 0.25 s ends exactly on the fourth.
class IntervalAction : public Action {
public:
    float getDuration() const { return duration_; }
    // Seconds run since the start, at most the duration.
    float getElapsed() const { return elapsed_; }
    void startWithTarget(Node* target) override;
    // Advances the clock by `dt` and applies the progress through update().
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    // Applies the progress `t`, from 0 to 1 (1 at once for a zero duration). Actions made of
    // other actions step their parts instead and leave this empty.
    virtual void update(float /*t*/) {}
    IntervalAction* clone() const override = 0;

    // Steps `part` by `dt` or by what it has left, whichever is less; returns the unused time
    // (for actions that run others).
    static float stepPart(IntervalAction& part, float dt);

protected:
    explicit IntervalAction(float duration) : duration_(duration > 0 ? duration : 0) {}
    // Moves the clock alone (actions made of parts, which apply no progress of their own).
    void advanceClock(float dt);

private:
    float duration_;
    float elapsed_ = 0;
};

// Runs every node's actions each frame; owned by the director.
class ActionManager {
public:
    ~ActionManager();
    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeAllFromTarget(const Node* target);
    void removeByTag(int tag, const Node* target);
    Action* getByTag(int tag, const Node* target) const;
    std::size_t countForTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    // Steps every running action; actions added during the step start next frame, finished and
    // removed actions are dropped after it.
    void update(float dt);

private:
    struct Running {
        RefPtr<Action> action;
        Node* target;
        bool alive = true;
        bool started = false;
    };
    // Marks the entry for dropping after the step, stopping its action if it had started.
    static void retire(Running& running);

    std::vector<Running> running_;
    std::vector<const Node*> paused_;
};

}  // namespace engine
