// A picture on screen: a texture, or part of one, drawn as one quad (sprites of one texture that
// are drawn one after another go to the back end together).
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Texture;

class Sprite : public Node {
public:
    // An empty sprite that draws nothing until given a texture or frame.
    static Sprite* create();
    // The image file through the texture cache; a missing file logs and gives an empty sprite.
    static Sprite* create(const std::string& imagePath);
    // The whole texture, or the part `rect` of it (pixels, origin top-left).
    static Sprite* fromTexture(Texture* texture);
    static Sprite* fromTexture(Texture* texture, Rect rect);
    static Sprite* fromFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; an unknown name logs and gives an empty sprite.
    static Sprite* fromFrameName(const std::string& frameName);
    Sprite();

    // Shows the whole texture; the content size becomes the texture's.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // Shows part of the texture (pixels, origin top-left); the content size becomes its size.
    void setTextureRect(Rect rect);
    const Rect& getTextureRect() const { return rect_; }
    // Shows a frame (the texture, its part and its untrimmed size); null changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    // The frame last shown, or null once the sprite shows a texture or rectangle of its own.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    // Mirrors the picture inside its box (the anchor and size stay).
    void setFlippedX(bool flipped) { flipX_ = flipped; }
    void setFlippedY(bool flipped) { flipY_ = flipped; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;
    // Draws only a part of the picture: `part` in fractions of the sprite's box (0..1, y up).
    // Used by progress displays, which draw a sprite that is not in the tree.
    void drawPart(Renderer& renderer, const Transform& world, Color4B color,
                  const Rect& part) const;

private:
    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    Vec2 frameOffset_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
