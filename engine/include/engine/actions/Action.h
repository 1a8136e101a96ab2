// Base of everything a node can run over time, and the manager that steps them.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;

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
    // A new action of the same kind and settings, not started (for repeats and sequences).
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kNoTag;
};

// Actions with a duration, stepped by the fraction of it that has passed.
class IntervalAction : public Action {
public:
    float getDuration() const { return duration_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    // `t` runs from 0 to 1 over the duration (1 at once for a zero duration).
    virtual void update(float t) = 0;

protected:
    explicit IntervalAction(float duration) : duration_(duration > 0 ? duration : 0) {}

private:
    float duration_;
    float elapsed_ = 0;
    bool first_ = true;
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
    std::vector<Running> running_;
    std::vector<const Node*> paused_;
};

}  // namespace engine
