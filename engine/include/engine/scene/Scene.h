// The root of what is shown: the running scene fills the design area.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    // A new, autoreleased scene the size of the design area.
    static Scene* create();
    Scene();
};

}  // namespace engine
