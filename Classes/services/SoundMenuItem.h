// The game's button: a picture item that clicks when pressed.
#pragma once

#include "engine/ui/MenuItem.h"

// Plays "btn_click" and then calls its callback when pressed while enabled; a disabled item, or
// one without a callback, does neither. The callback is given at creation. A small picture takes
// touches over a padded area of kMinTouchSize points square, a finger's width.
class SoundMenuItem : public engine::MenuItemSprite {
public:
    static constexpr float kMinTouchSize = 48;

    static SoundMenuItem* create(engine::Node* normal, engine::Node* selected, Callback callback);
    SoundMenuItem(engine::Node* normal, engine::Node* selected, Callback callback);

    void activate() override;

private:
    Callback onPress_;
};
