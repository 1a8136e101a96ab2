// The tutorial's dark cover with a tap-through hole, the guide figure and the skip button.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class ClippingNode;
class DrawNode;
class LayerColor;
class Menu;
class Sprite;
}  // namespace engine
class SoundMenuItem;

// The size of the visible screen. The cover is drawn everywhere but the hole; the skip button
// in the lower-left corner completes the running tutorial. While shown, the cover is asked for
// every touch where it is drawn: after what is drawn over it (its skip button, a window above the
// tutorial), before everything it covers.
class BlockView : public engine::Layer {
public:
    // Decides what a touch that reaches the cover does; true keeps it from what lies below.
    using TouchHandler = std::function<bool(engine::Touch*)>;

    // Where the guide figure stands.
    static constexpr int kManLeft = 0;
    static constexpr int kManRight = 2;
    // The cover's black, as alpha of 255.
    static constexpr uint8_t kCoverAlpha = 130;

    BlockView();

    // Cuts the hole, the rectangle with corners `a` and `b`.
    void clip(engine::Vec2 a, engine::Vec2 b);
    // No hole.
    void clear();
    // Where what must not show through the hole is added.
    engine::ClippingNode* getClipper() const { return clipper_; }
    // Shows or hides the guide figure; shown, it stands in the lower-right corner unless the
    // hole's second corner falls on it, then in the lower-left, mirrored.
    void setManEnable(bool enable);
    // kManLeft or kManRight.
    int getManAligment() const { return manSide_; }
    // The skip button: completes the running tutorial.
    void skipClick(void* sender);
    void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }
    bool onTouchBegan(engine::Touch* touch) override;

    engine::Sprite* getMan() const { return man_; }
    SoundMenuItem* getSkipButton() const { return skipButton_; }

private:
    // Children, kept by the node tree.
    engine::DrawNode* stencil_;
    engine::ClippingNode* clipper_;
    engine::LayerColor* cover_;
    engine::Vec2 first_;
    engine::Vec2 second_;
    engine::Sprite* man_ = nullptr;
    SoundMenuItem* skipButton_;
    int manSide_ = kManRight;
    TouchHandler touchHandler_;
};
