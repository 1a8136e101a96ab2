// A layer that fills its rectangle with one colour.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // The size of the design area; the colour's alpha becomes the layer's opacity.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    explicit LayerColor(Color4B color);

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;
};

}  // namespace engine
