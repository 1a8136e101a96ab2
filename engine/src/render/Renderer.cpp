/*
 * Gathers triangles into a batch and hands them to the backend in as few calls as drawing order
 * allows. drawQuad feeds drawTriangles, which appends while texture and blend mode stay the same;
 * flush sends what has gathered. Drawing belongs between beginFrame and endFrame.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::beginFrame(const Viewport& viewport, Color4B clear) {
    viewport_ = viewport;
    // Drops triangles left from a frame that was not ended.
    batch_.clear();
    backend_.beginFrame(viewport, clear);
}

void Renderer::drawQuad(const Texture* texture, const Vec2 (&corners)[4], const Rect& uv,
                        Color4B color, BlendMode blend) {
    // Corners come as bottom left, bottom right, top left, top right; the bottom pair takes the
    // larger v.
    const float u0 = uv.minX(), u1 = uv.maxX(), v0 = uv.minY(), v1 = uv.maxY();
    const Vertex bl{corners[0], u0, v1, color};
    const Vertex br{corners[1], u1, v1, color};
    const Vertex tl{corners[2], u0, v0, color};
    const Vertex tr{corners[3], u1, v0, color};
    // Two triangles share the edge from top left to bottom right and wind the same way.
    const Vertex quad[6] = {bl, br, tl, tl, br, tr};
    drawTriangles(texture, quad, 6, blend);
}

void Renderer::drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                             BlendMode blend) {
    if (count <= 0)
        return;
    // Two quads with equal state go out as one call of 12 vertices. The texture is kept as a bare
    // pointer, so it must live until the next flush.
    if (!batch_.empty() && (texture != batchTexture_ || blend != batchBlend_))
        flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    batch_.insert(batch_.end(), vertices, vertices + count);
}

void Renderer::pushClip(const PolygonSet& stencil, bool inverted) {
    // Triangles already queued belong to the clip in force before this one, so they must go out
    // first.
    flush();
    backend_.pushClip(stencil, inverted);
}

void Renderer::popClip() {
    // What was queued inside the clip must be drawn before it is lifted.
    flush();
    backend_.popClip();
}

void Renderer::endFrame() {
    flush();
    backend_.endFrame();
}

void Renderer::flush() {
    if (batch_.empty())
        return;
    backend_.drawTriangles(batchTexture_, batch_.data(), static_cast<int>(batch_.size()),
                           batchBlend_);
    batch_.clear();
}

}  // namespace engine
