/*
 * Turns a node's box from its parent's space into world space, moving the origin but keeping the
 * size.
 */
#include "base/MenuRect.h"

#include "engine/scene/Node.h"

namespace MenuRect {

engine::Rect ofItem(const engine::Node* item) {
    const engine::Rect box = item->getBoundingBox();
    const engine::Node* parent = item->getParent();
    const engine::Vec2 origin =
        parent != nullptr ? parent->convertToWorldSpace(box.origin) : box.origin;
    return {origin, box.size};
}

}  // namespace MenuRect
