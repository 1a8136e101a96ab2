// A short text at the foot of the screen, on a dark plate, that fades in, stays a while and
// fades out: below the open windows, so it hides none of their text.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

// Added to a layer at z-order 10000; 1 s in, the display time shown, 2 s out, then it removes
// itself. Toasts do not queue: a second one takes the place of the first, which goes at once.
class Toast : public engine::Layer {
public:
    static constexpr int kZOrder = 10000;
    static constexpr float kDefaultDisplayTime = 2.0f;
    static constexpr float kFadeInTime = 1.0f;
    static constexpr float kFadeOutTime = 2.0f;

    // Each shows `text` on `layer` and returns the toast (kept by the layer until it goes). The
    // colour is kept with the toast; the text is drawn in the font's own colour.
    static Toast* show(engine::Layer* layer, const std::string& text);
    static Toast* show(engine::Layer* layer, const std::string& text, engine::Color3B color);
    static Toast* show(engine::Layer* layer, const std::string& text, engine::Color3B color,
                       float displayTime);
    static Toast* show(engine::Layer* layer, const std::string& text, float displayTime);

    Toast(engine::Layer* parent, std::string text, engine::Color3B color, float displayTime);

    void update(float dt) override;

    const std::string& getText() const { return text_; }
    engine::Color3B getToastColor() const { return color_; }
    engine::Label* getLabel() const { return label_; }

private:
    void fadeOut();

    float elapsed_ = 0;
    float displayTime_;
    engine::Color3B color_;
    std::string text_;
    engine::Layer* parent_;
    engine::Label* label_;
};
