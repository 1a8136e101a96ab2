// Moving a node over time.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the node from where it is when the action starts to a position.
class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position) : IntervalAction(duration), end_(position) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 start_;
    Vec2 end_;
};

// Moves the node by an offset from where it is when the action starts.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, Vec2 offset);
    MoveBy(float duration, Vec2 offset) : IntervalAction(duration), offset_(offset) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

private:
    Vec2 start_;
    Vec2 offset_;
};

}  // namespace engine
