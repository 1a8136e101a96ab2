/*
 * A menu item that plays a click before running its callback. The base class is given an empty
 * callback, so the press is handled in activate alone.
 */
#include "services/SoundMenuItem.h"

#include "engine/core/Ref.h"
#include "services/SoundManager.h"

SoundMenuItem* SoundMenuItem::create(engine::Node* normal, engine::Node* selected,
                                     Callback callback) {
    return engine::makeAutoreleased<SoundMenuItem>(normal, selected, std::move(callback));
}

SoundMenuItem::SoundMenuItem(engine::Node* normal, engine::Node* selected, Callback callback)
    : MenuItemSprite(normal, selected, nullptr, {}), onPress_(std::move(callback)) {
    setMinTouchSize({kMinTouchSize, kMinTouchSize});
}

// A disabled item, or one without a callback, stays silent.
void SoundMenuItem::activate() {
    if (!isEnabled() || !onPress_)
        return;
    SoundManager::getInstance()->playSound("btn_click");
    onPress_(this);
}
