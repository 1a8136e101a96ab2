// The status bar's shop button.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
}
class ShopController;
class SoundMenuItem;

// Added to the base layer at z-order 2, at the top right. A press opens the shop's offers of
// gold and diamonds, unless a tutorial runs, a confirmation window is on screen, another window
// stands over the base or no shop is set.
class ShowShopView : public engine::Layer {
public:
    static constexpr int kZOrder = 2;

    explicit ShowShopView(engine::Layer* layer);

    // Not owned; null for none.
    void setShopController(ShopController* controller) { shopController_ = controller; }
    // Asked on each press: true while a window stands over the base and the button must wait.
    void setWindowOpenCheck(std::function<bool()> check) { windowOpen_ = std::move(check); }
    // The button's callback.
    void click(void* sender);
    void remove();

    SoundMenuItem* getButton() const { return button_; }

private:
    // Children, kept by the node tree.
    SoundMenuItem* button_;
    ShopController* shopController_ = nullptr;
    std::function<bool()> windowOpen_;
    engine::Layer* parent_;
};
