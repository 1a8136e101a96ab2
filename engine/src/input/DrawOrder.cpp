#include "input/DrawOrder.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// The slot of a child among its parent's drawing steps: children below z 0 come first, then the
// parent itself, then the rest. The parent's own slot is the count of children below z 0.
int childSlot(const Node* parent, const Node* child) {
    // getChildAt sorts the children by z and arrival, as drawing does.
    parent->getChildAt(0);
    const auto& children = parent->getChildren();
    const auto it = std::find_if(children.begin(), children.end(),
                                 [child](const auto& c) { return c.get() == child; });
    const int index = static_cast<int>(it - children.begin());
    return child->getZOrder() < 0 ? index : index + 1;
}

int ownSlot(const Node* node) {
    const auto& children = node->getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [](const auto& c) { return c->getZOrder() < 0; }));
}

}  // namespace

std::optional<DrawOrderKey> drawOrderKey(const Node* node, const Node* root) {
    if (!node || !root)
        return std::nullopt;
    DrawOrderKey key{ownSlot(node)};
    const Node* current = node;
    while (current != root) {
        if (!current->isVisible())
            return std::nullopt;
        const Node* parent = current->getParent();
        if (!parent)
            return std::nullopt;
        key.push_back(childSlot(parent, current));
        current = parent;
    }
    if (!root->isVisible())
        return std::nullopt;
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace engine
