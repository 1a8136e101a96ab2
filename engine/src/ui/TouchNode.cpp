/*
 * Keeps a node registered for touches while it is both enabled and running, and tests points
 * against its own box and those of its clipping ancestors.
 */
#include "engine/ui/TouchNode.h"

#include "input/InputRegistration.h"

namespace engine {

TouchNode::~TouchNode() {
    updateInputRegistration(*this, InputKind::Touches, registered_, false);
}

void TouchNode::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateRegistration();
}

bool TouchNode::hitTest(Vec2 worldPoint) const {
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).contains(convertToNodeSpace(worldPoint)) &&
           !isClippedAway(worldPoint);
}

bool TouchNode::isClippedAway(Vec2 worldPoint) const {
    // Every clipping ancestor must contain the point, each judged in its own coordinates; one miss
    // is enough to cut it away.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        const auto* clipper = dynamic_cast<const TouchNode*>(n);
        if (clipper && clipper->clipsChildren()) {
            const Size clip = clipper->getContentSize();
            const Vec2 local = clipper->convertToNodeSpace(worldPoint);
            if (!Rect(0, 0, clip.width, clip.height).contains(local))
                return true;
        }
    }
    return false;
}

void TouchNode::onEnter() {
    Node::onEnter();
    updateRegistration();
}

void TouchNode::onExit() {
    // The base call comes first because updateRegistration reads isRunning().
    Node::onExit();
    updateRegistration();
}

void TouchNode::updateRegistration() {
    const bool changed =
        updateInputRegistration(*this, InputKind::Touches, registered_, enabled_ && isRunning());
    // Once unregistered, the node would wait in vain for a touch's end, so it is told to drop it.
    if (changed && !registered_)
        touchesLost();
}

}  // namespace engine
