#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getDesignResolutionSize());
}

Layer::~Layer() {
    InputDispatcher& input = Director::instance().getInputDispatcher();
    if (touchRegistered_)
        input.removeTouchHandler(this);
    if (keyRegistered_)
        input.removeKeyHandler(this);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateRegistration();
}

void Layer::setTouchMode(Mode mode) {
    if (mode == mode_)
        return;
    mode_ = mode;
    // The dispatcher files a handler by its mode when it registers: register afresh.
    if (touchRegistered_) {
        Director::instance().getInputDispatcher().removeTouchHandler(this);
        touchRegistered_ = false;
    }
    updateRegistration();
}

void Layer::setKeyboardEnabled(bool enabled) {
    keyboardEnabled_ = enabled;
    updateRegistration();
}

void Layer::onEnter() {
    Node::onEnter();
    updateRegistration();
}

void Layer::onExit() {
    Node::onExit();
    updateRegistration();
}

void Layer::updateRegistration() {
    InputDispatcher& input = Director::instance().getInputDispatcher();
    const bool wantTouches = touchEnabled_ && isRunning();
    if (wantTouches != touchRegistered_) {
        if (wantTouches) {
            input.addTouchHandler(this);
        } else {
            input.removeTouchHandler(this);
        }
        touchRegistered_ = wantTouches;
    }
    const bool wantKeys = keyboardEnabled_ && isRunning();
    if (wantKeys != keyRegistered_) {
        if (wantKeys) {
            input.addKeyHandler(this);
        } else {
            input.removeKeyHandler(this);
        }
        keyRegistered_ = wantKeys;
    }
}

}  // namespace engine
