// A picture inside a texture: what a sprite shows, and one frame of an animation.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // The whole texture.
    static SpriteFrame* create(Texture* texture);
    // `rect` in the texture's pixels, origin at the top-left corner, y down.
    static SpriteFrame* create(Texture* texture, Rect rect);
    // A trimmed picture: `originalSize` is its size before trimming (in points) and `offset`
    // how far the centre of `rect` lies from the centre of that size (points, y up).
    static SpriteFrame* create(Texture* texture, Rect rect, Vec2 offset, Size originalSize);
    SpriteFrame(Texture* texture, Rect rect, Vec2 offset, Size originalSize);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
