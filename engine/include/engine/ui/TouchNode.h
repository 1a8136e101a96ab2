// Base of the touchable interface nodes (menus, lists, widgets): a node that takes touches one
// by one while it is enabled and in the running scene.
#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

// Registers itself with the director's input dispatcher while enabled and running, and leaves
// it when disabled, taken out of the scene or destroyed.
class TouchNode : public Node, public InputHandler {
public:
    ~TouchNode() override;

    // A disabled node takes no touches; a touch it was following is dropped (see touchesLost).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Swallowing (the default) keeps a claimed touch from the handlers below.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }

    // Whether a point (world points) lies inside the node's rectangle, its content size from
    // its origin, and is not cut away by an ancestor that clips its children.
    bool hitTest(Vec2 worldPoint) const;
    // Whether an ancestor that clips its children hides this point (world points).
    bool isClippedAway(Vec2 worldPoint) const;
    // Whether this node hides what its children draw outside its rectangle.
    virtual bool clipsChildren() const { return false; }

    Node* inputNode() override { return this; }
    bool swallowsTouches() const override { return swallows_; }

    void onEnter() override;
    void onExit() override;

protected:
    TouchNode() = default;
    // Called when the node stops taking touches (disabled or out of the scene): forget any touch
    // being followed, since its remaining events will not come.
    virtual void touchesLost() {}

private:
    void updateRegistration();

    bool enabled_ = true;
    bool registered_ = false;
    bool swallows_ = true;
};

}  // namespace engine
