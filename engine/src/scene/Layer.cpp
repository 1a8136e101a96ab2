/*
 * Keeps a node's touch and key registrations in step with whether each kind is enabled and whether
 * the node is running. The setters and the enter and exit hooks lead to updateRegistration, which
 * works out the wanted state afresh.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "input/InputRegistration.h"

namespace engine {

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getDesignResolutionSize());
}

// Unregisters whatever the running state, so that the dispatcher is not left with a handler that
// no longer exists.
Layer::~Layer() {
    updateInputRegistration(*this, InputKind::Touches, touchRegistered_, false);
    updateInputRegistration(*this, InputKind::Keys, keyRegistered_, false);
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
    updateInputRegistration(*this, InputKind::Touches, touchRegistered_, false);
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
    // The base call comes first because it changes the running state that updateRegistration
    // reads; the other way round, the layer would stay registered after leaving.
    Node::onExit();
    updateRegistration();
}

void Layer::updateRegistration() {
    updateInputRegistration(*this, InputKind::Touches, touchRegistered_,
                            touchEnabled_ && isRunning());
    updateInputRegistration(*this, InputKind::Keys, keyRegistered_,
                            keyboardEnabled_ && isRunning());
}

}  // namespace engine
