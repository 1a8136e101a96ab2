// Changing a node's opacity over time.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

// Changes the node's opacity from its value when the action starts to the given one (0-255).
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

private:
    uint8_t start_ = 255;
    uint8_t end_;
};

// Fades the node to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    FadeIn* clone() const override;
};

// Fades the node to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    FadeOut* clone() const override;
};

}  // namespace engine
