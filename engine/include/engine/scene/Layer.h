// A full-screen node that can take touches and keys while it is in the running scene.
#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public InputHandler {
public:
    // A new, autoreleased layer the size of the design area.
    static Layer* create();
    Layer();
    ~Layer() override;

    // Touches reach the layer only while enabled and in the running scene.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // One by one (each touch claimed on its own) or all at once (sets of touches, the default).
    void setTouchMode(Mode mode);
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    // Keys (the back key, backspace) reach the layer only while enabled and running.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboardEnabled_; }

    void onEnter() override;
    void onExit() override;

    Node* inputNode() override { return this; }
    Mode touchMode() const override { return mode_; }
    bool swallowsTouches() const override { return swallows_; }

private:
    void updateRegistration();

    bool touchEnabled_ = false;
    bool keyboardEnabled_ = false;
    bool swallows_ = true;
    Mode mode_ = Mode::AllAtOnce;
    bool touchRegistered_ = false;
    bool keyRegistered_ = false;
};

}  // namespace engine
