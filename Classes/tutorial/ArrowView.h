// The tutorial's animated arrow: it points at a spot, or travels along a line.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// The view's origin is the spot pointed at (or the line's start); the arrow's tip is near it.
class ArrowView : public engine::Layer {
public:
    enum TYPE { POINT = 0, LINE = 1 };

    // How far the pointing arrow bobs, in points along each axis, and how long each way takes.
    static constexpr float kBob = 10;
    static constexpr float kMoveSeconds = 1;

    ArrowView();

    void setType(TYPE type) { type_ = type; }
    TYPE getType() const { return type_; }
    // Moves the view to the spot.
    void setPoint(engine::Vec2 point);
    // Moves the view to `a`; the arrow travels to `b` and back.
    void setLine(engine::Vec2 a, engine::Vec2 b);
    // 1 tilts the arrow by 45 degrees, anything else by -45.
    void setAligment(int aligment);
    // Repeats the move away and back until stopped.
    void startAnimation();
    void stopAnimation();

    engine::Sprite* getArrow() const { return arrow_; }
    // The spot pointed at, or the line's start; and the line's end.
    engine::Vec2 getStart() const { return start_; }
    engine::Vec2 getEnd() const { return end_; }

private:
    // Child, kept by the node tree.
    engine::Sprite* arrow_;
    engine::Vec2 start_;
    engine::Vec2 end_;
    TYPE type_ = POINT;
};
