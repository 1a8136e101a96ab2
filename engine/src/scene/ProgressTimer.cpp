/*
 * Draws a sprite cut down to part of its box, as a bar that fills. Percentage, midpoint and rate
 * become a rectangle in fractions of the box, which the sprite's drawPart trims and paints with
 * the sprite's own color.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = makeAutoreleased<ProgressTimer>();
    timer->setAnchorPoint({0.5f, 0.5f});
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

Rect ProgressTimer::visiblePart() const {
    const float shown = percentage_ / 100;
    // Along each axis the shown fraction, placed so the midpoint keeps its place.
    const auto axis = [shown](float midpoint, float rate) {
        const float r = std::clamp(rate, 0.0f, 1.0f);
        // Rate 0 keeps the whole axis and rate 1 shows just the fraction. At 25 percent, rate 1
        // and midpoint 0.5, the extent is 0.25 and starts at 0.375.
        const float extent = 1 - r + r * shown;
        const float m = std::clamp(midpoint, 0.0f, 1.0f);
        return std::pair{m * (1 - extent), extent};
    };
    const auto [x, width] = axis(midpoint_.x, rate_.x);
    const auto [y, height] = axis(midpoint_.y, rate_.y);
    return {x, y, width, height};
}

void ProgressTimer::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    if (!sprite_)
        return;
    const Rect part = visiblePart();
    if (part.size.width <= 0 || part.size.height <= 0)
        return;
    const Color3B color = sprite_->getColor();
    // The product is an int, so 255 * 255 does not wrap before the division.
    const auto alpha = static_cast<uint8_t>(opacity * sprite_->getOpacity() / 255);
    sprite_->drawPart(renderer, world, {color.r, color.g, color.b, alpha}, part);
}

}  // namespace engine
