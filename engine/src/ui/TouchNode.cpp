#include "engine/ui/TouchNode.h"

#include "engine/scene/Director.h"

namespace engine {

TouchNode::~TouchNode() {
    if (registered_)
        Director::instance().getInputDispatcher().removeTouchHandler(this);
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
    Node::onExit();
    updateRegistration();
}

void TouchNode::updateRegistration() {
    const bool wanted = enabled_ && isRunning();
    if (wanted == registered_)
        return;
    InputDispatcher& input = Director::instance().getInputDispatcher();
    registered_ = wanted;
    if (wanted) {
        input.addTouchHandler(this);
    } else {
        input.removeTouchHandler(this);
        touchesLost();
    }
}

}  // namespace engine
