// Shapes drawn in the node's own points: filled polygons, segments, circles and dots. Used for
// outlines, the physics debug view and the stencils of clipping nodes.
#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    // A filled polygon (convex or not, either winding) with an optional border of `borderWidth`
    // points centred on its edges. A fill of alpha 0 draws the border alone (an outline).
    void drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth = 0,
                     Color4B border = {});
    // The filled rectangle with opposite corners `from` and `to`.
    void drawRect(Vec2 from, Vec2 to, Color4B fill);
    // A line `radius` points either side of the segment from `from` to `to`.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4B color);
    // A filled disc.
    void drawDot(Vec2 center, float radius, Color4B color);
    // A circle's outline, `lineWidth` points wide.
    void drawCircle(Vec2 center, float radius, float lineWidth, Color4B color);
    // Forgets everything drawn.
    void clear();

    // The filled areas drawn so far (polygons, rectangles, segments and dots), in the node's
    // points: what a clipping node uses as its stencil.
    const PolygonSet& getFilledPolygons() const { return filled_; }

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

private:
    void addTriangles(const std::vector<Vec2>& points, const std::vector<int>& indices,
                      Color4B color);
    void addFilled(std::vector<Vec2> points, Color4B color);

    std::vector<Vertex> triangles_;
    PolygonSet filled_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine
