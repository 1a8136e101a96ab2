// Collects what nodes draw in a frame and hands it to the back end in as few calls as it can:
// consecutive triangles of one texture and blend mode go out as one draw call.
#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class Texture;

class Renderer {
public:
    explicit Renderer(RenderBackend& backend) : backend_(backend) {}

    void beginFrame(const Viewport& viewport, Color4B clear);
    // A textured rectangle: corners in world points in the order bottom-left, bottom-right,
    // top-left, top-right; `uv` in texture coordinates (0..1, v down) of the top-left corner and
    // the size; the colour multiplies the texture.
    void drawQuad(const Texture* texture, const Vec2 (&corners)[4], const Rect& uv, Color4B color,
                  BlendMode blend = BlendMode::Alpha);
    // Triangles in world points (a multiple of 3 vertices); a null texture fills with colour.
    void drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                       BlendMode blend = BlendMode::Alpha);
    void pushClip(const PolygonSet& stencil, bool inverted);
    void popClip();
    void endFrame();

    RenderBackend& backend() { return backend_; }
    const Viewport& viewport() const { return viewport_; }

private:
    void flush();

    RenderBackend& backend_;
    Viewport viewport_;
    std::vector<Vertex> batch_;
    const Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Alpha;
};

}  // namespace engine
