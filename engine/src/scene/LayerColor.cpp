/*
 * Draws a rectangle of one colour over its content size, as an untextured quad in world space.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor::LayerColor(Color4B color) {
    setColor({color.r, color.g, color.b});
    // The node's colour has no alpha, so the alpha becomes the opacity, which then multiplies with
    // the parents' opacity.
    setOpacity(color.a);
}

LayerColor* LayerColor::create(Color4B color) {
    return makeAutoreleased<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    LayerColor* layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

void LayerColor::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    const Size size = getContentSize();
    // An invisible or empty rectangle costs no draw call.
    if (opacity == 0 || size.width <= 0 || size.height <= 0)
        return;
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}),
                             world.apply({0, size.height}), world.apply({size.width, size.height})};
    renderer.drawQuad(nullptr, corners, Rect{0, 0, 1, 1}, displayedColor(opacity));
}

}  // namespace engine
