/*
 * Holds which part of a texture a picture uses and how it was trimmed. The shorter create
 * overloads pass defaults to the full one: no offset, and an original size equal to the rectangle.
 */
#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, Vec2 offset, Size originalSize)
    : texture_(texture), rect_(rect), offset_(offset), originalSize_(originalSize) {}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    const Size size = texture ? texture->contentSize() : Size{};
    return create(texture, Rect{{}, size});
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect) {
    return create(texture, rect, {}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, Vec2 offset, Size originalSize) {
    return makeAutoreleased<SpriteFrame>(texture, rect, offset, originalSize);
}

}  // namespace engine
