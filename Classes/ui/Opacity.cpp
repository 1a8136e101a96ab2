/*
 * Walks down from a node, setting the opacity of the first drawable on each branch and descending
 * only through nodes that are not drawable.
 */
#include "ui/Opacity.h"

#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SystemLabel.h"

namespace {

// The casts also accept subclasses. A type not listed here counts as a plain container, so its
// children are faded instead.
bool isDrawable(const engine::Node* node) {
    return dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::Label*>(node) ||
           dynamic_cast<const engine::SystemLabel*>(node) ||
           dynamic_cast<const engine::LayerColor*>(node) ||
           dynamic_cast<const engine::DrawNode*>(node) ||
           dynamic_cast<const engine::ProgressTimer*>(node);
}

}  // namespace

namespace Opacity {

void setOpacity(engine::Node* node, uint8_t opacity) {
    for (const auto& child : node->getChildren()) {
        if (isDrawable(child.get()))
            child->setOpacity(opacity);
        else
            setOpacity(child.get(), opacity);
    }
}

}  // namespace Opacity
