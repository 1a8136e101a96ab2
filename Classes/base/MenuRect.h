// Where a menu button is on the screen, for the tutorial's highlight.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace MenuRect {

// The item's box in screen (world) points.
engine::Rect ofItem(const engine::Node* item);

}  // namespace MenuRect
