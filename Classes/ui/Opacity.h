// Fading a whole view at once.
#pragma once

#include <cstdint>

namespace engine {
class Node;
}

namespace Opacity {

// Sets the opacity (0-255) of the drawable nodes below `node`, depth first; `node`'s own opacity
// is not changed. Opacity multiplies down the tree, so a drawable node's own drawable children
// are left as they are: they follow it.
void setOpacity(engine::Node* node, uint8_t opacity);

}  // namespace Opacity
