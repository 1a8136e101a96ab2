// The seam between the engine's renderer and a drawing back end.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

// One corner of a triangle, in design points (y up), with its texture coordinate (0..1, v down)
// and its colour (multiplied with the texture).
struct Vertex {
    Vec2 position;
    float u = 0;
    float v = 0;
    Color4B color;
};

enum class BlendMode { Alpha, Additive };

// How design points map to the window's pixels: letter-boxed, uniformly scaled.
struct Viewport {
    Size design{960, 540};  // the design area in points
    Size window{960, 540};  // the window in pixels
    float scale = 1;        // pixels per point
    Vec2 offset;            // the bars: pixels from the window's left and bottom edges to
                            // the design area (equal to the right and top bars)

    // Window pixels (y down) of a design point (y up).
    Vec2 toWindow(Vec2 point) const {
        return {offset.x + point.x * scale, window.height - (offset.y + point.y * scale)};
    }
    // Design points (y up) of a window pixel (y down). The top bar equals the bottom one, so
    // offset.y is also the distance from the window's top edge.
    Vec2 toDesign(Vec2 pixel) const {
        return {(pixel.x - offset.x) / scale, design.height - (pixel.y - offset.y) / scale};
    }
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

// A set of filled polygons in design points.
using PolygonSet = std::vector<std::vector<Vec2>>;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void beginFrame(const Viewport& viewport, Color4B clear) = 0;
    // Draws `count` vertices as triangles (count is a multiple of 3). A null texture fills with
    // the vertex colours alone.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                               BlendMode blend) = 0;
    // What is drawn until the matching popClip shows only inside the polygons, or, when
    // `inverted`, only outside them. Clips nest.
    virtual void pushClip(const PolygonSet& stencil, bool inverted) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;

    // Counts of the frame last ended.
    const RenderStats& stats() const { return stats_; }

protected:
    RenderStats stats_;
};

}  // namespace engine
