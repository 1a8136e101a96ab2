// Scaling a node over time.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Scales the node from its scale when the action starts to the given one.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY)
        : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

private:
    float startX_ = 1;
    float startY_ = 1;
    float endX_;
    float endY_;
};

}  // namespace engine
