/*
 * Draws its children through a mask made of the stencil's filled polygons, or outside them when
 * inverted_ is set. visit brings the mask into world space and keeps it on the renderer while the
 * children draw, so pushClip and popClip must stay paired.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(DrawNode* stencil) {
    ClippingNode* node = makeAutoreleased<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentTransform,
                         uint8_t parentOpacity) {
    if (!isVisible())
        return;
    PolygonSet mask;
    if (stencil_) {
        // The stencil is placed in this node's space, like a child.
        const Transform toWorld =
            parentTransform * nodeToParentTransform() * stencil_->nodeToParentTransform();
        for (const std::vector<Vec2>& polygon : stencil_->getFilledPolygons()) {
            std::vector<Vec2>& world = mask.emplace_back();
            world.reserve(polygon.size());
            for (Vec2 point : polygon)
                world.push_back(toWorld.apply(point));
        }
    }
    // Without a mask the normal mode has nothing to show through, while the inverted mode has
    // nothing to cut away.
    if (mask.empty()) {
        if (inverted_)
            Node::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    renderer.pushClip(mask, inverted_);
    Node::visit(renderer, parentTransform, parentOpacity);
    renderer.popClip();
}

}  // namespace engine
