/*
 * Draws a textured rectangle that may be a trimmed picture inside a larger box. The setters keep
 * texture, rectangle, frame offset and content size in step. drawPart turns that state into one
 * quad: it places the picture in the box, cuts the requested part to it and maps the remaining
 * corners back to texture coordinates. draw takes the same path with the whole box.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& imagePath) {
    return fromTexture(TextureCache::instance().addImage(imagePath));
}

Sprite* Sprite::fromTexture(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::fromTexture(Texture* texture, Rect rect) {
    Sprite* sprite = create();
    sprite->texture_ = texture;
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::fromFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::fromFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrame(frameName);
    // A missing frame is logged but still gives a sprite, an empty one, because setSpriteFrame
    // ignores null.
    if (!frame)
        log("Sprite frame %s not found", logName(frameName).c_str());
    return fromFrame(frame);
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    frame_ = nullptr;
    setTextureRect(texture ? Rect{{}, texture->contentSize()} : Rect{});
}

void Sprite::setTextureRect(Rect rect) {
    // A rectangle set by hand no longer matches the frame, so the frame and its trim offset are
    // both dropped.
    frame_ = nullptr;
    rect_ = rect;
    frameOffset_ = {};
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null keeps the current picture, whereas a null texture in setTexture clears it.
    if (!frame)
        return;
    frame_ = frame;
    texture_ = frame->getTexture();
    rect_ = frame->getRect();
    // The frame's offset is measured between centers: an original width of 100, a trimmed width of
    // 60 and an offset of 5 put the left edge at 20 + 5 = 25.
    const Size original = frame->getOriginalSize();
    // Where the trimmed picture's lower-left corner sits in the untrimmed box.
    frameOffset_ = {(original.width - rect_.size.width) / 2 + frame->getOffset().x,
                    (original.height - rect_.size.height) / 2 + frame->getOffset().y};
    setContentSize(original);
}

void Sprite::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    drawPart(renderer, world, displayedColor(opacity), Rect{0, 0, 1, 1});
}

void Sprite::drawPart(Renderer& renderer, const Transform& world, Color4B color,
                      const Rect& part) const {
    if (!texture_ || color.a == 0)
        return;
    const Size box = getContentSize();
    const float width = rect_.size.width, height = rect_.size.height;
    if (width <= 0 || height <= 0)
        return;
    // Where the picture lies in the box; flipping mirrors it in the box.
    const float pictureX = flipX_ ? box.width - frameOffset_.x - width : frameOffset_.x;
    const float pictureY = flipY_ ? box.height - frameOffset_.y - height : frameOffset_.y;
    // The requested part of the box, cut to the picture.
    const float x0 = std::max(part.minX() * box.width, pictureX);
    const float x1 = std::min(part.maxX() * box.width, pictureX + width);
    const float y0 = std::max(part.minY() * box.height, pictureY);
    const float y1 = std::min(part.maxY() * box.height, pictureY + height);
    // The requested part may lie wholly in the trimmed-away margin, which leaves nothing to draw.
    if (x1 <= x0 || y1 <= y0)
        return;

    // Texture coordinates of a point of the box (u left to right, v top to bottom).
    const float textureWidth = static_cast<float>(texture_->pixelWidth());
    const float textureHeight = static_cast<float>(texture_->pixelHeight());
    const auto u = [&](float x) {
        const float f = (x - pictureX) / width;
        return (rect_.minX() + (flipX_ ? 1 - f : f) * width) / textureWidth;
    };
    // Box y grows upward while v grows downward, so the unflipped case is the one that uses 1 - f.
    const auto v = [&](float y) {
        const float f = (y - pictureY) / height;
        return (rect_.minY() + (flipY_ ? f : 1 - f) * height) / textureHeight;
    };
    const Vec2 corners[4] = {world.apply({x0, y0}), world.apply({x1, y0}), world.apply({x0, y1}),
                             world.apply({x1, y1})};
    // With a flip, the width or height of this rectangle comes out negative, and that is what
    // mirrors the picture.
    renderer.drawQuad(texture_.get(), corners, Rect{u(x0), v(y1), u(x1) - u(x0), v(y0) - v(y1)},
                      color, blend_);
}

}  // namespace engine
