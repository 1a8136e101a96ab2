// Shows its children only inside the filled shapes of a stencil, or, inverted, only outside.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    // The stencil is placed in the clipping node's points like a child, but is not drawn; its
    // filled shapes (DrawNode::getFilledPolygons) make the mask.
    static ClippingNode* create(DrawNode* stencil = nullptr);

    void setStencil(DrawNode* stencil) { stencil_ = stencil; }
    DrawNode* getStencil() const { return stencil_.get(); }
    // Inverted: the children show everywhere except inside the stencil. An empty stencil hides
    // everything, or, inverted, nothing.
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void visit(Renderer& renderer, const Transform& parentTransform,
               uint8_t parentOpacity) override;

private:
    RefPtr<DrawNode> stencil_;
    bool inverted_ = false;
};

}  // namespace engine
