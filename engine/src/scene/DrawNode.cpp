/*
 * Turns shapes into coloured triangles once, when they are drawn, and replays them each frame.
 * Filled shapes pass through addFilled, which also keeps their outline in filled_ for use as a
 * clipping stencil; borders and rings add triangles alone. Stored vertices stay in local space
 * with their own colours, and draw applies the transform, tint and opacity to a copy.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "scene/Triangulate.h"

namespace engine {

namespace {

// One segment per unit of radius, within limits: radius 5 gives 12, 40.7 gives 40 and 200 gives
// 64.
int circleSegments(float radius) {
    return std::clamp(static_cast<int>(radius), 12, 64);
}

std::vector<Vec2> circlePoints(Vec2 center, float radius, int segments) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments));
    // The first point is not repeated at the end; callers close the loop themselves.
    for (int i = 0; i < segments; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(
            {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    return points;
}

// The four corners of a band `radius` either side of the segment.
std::vector<Vec2> bandPoints(Vec2 from, Vec2 to, float radius) {
    const Vec2 along = to - from;
    // A segment without length has no direction, and dividing by its length would fail, so it
    // yields no band.
    const float length = along.length();
    if (length == 0 || radius <= 0)
        return {};
    // The direction turned by a quarter and scaled to `radius`. From (0,0) to (10,0) with radius 2
    // it is (0,2), so the corners are (0,-2), (10,-2), (10,2), (0,2).
    const Vec2 normal = Vec2{-along.y, along.x} * (radius / length);
    return {from - normal, to - normal, to + normal, from + normal};
}

// Multiplies two 0..255 values, with 255 as one, and rounds down: 200 by 128 gives 100.
uint8_t scaled(uint8_t value, unsigned factor) {
    return static_cast<uint8_t>(value * factor / 255);
}

}  // namespace

DrawNode* DrawNode::create() {
    return makeAutoreleased<DrawNode>();
}

void DrawNode::addTriangles(const std::vector<Vec2>& points, const std::vector<int>& indices,
                            Color4B color) {
    // Each index becomes a vertex of its own, three to a triangle. The indices must lie within
    // `points`; they are not checked.
    for (int index : indices) {
        triangles_.push_back({points[static_cast<std::size_t>(index)], 0, 0, color});
    }
}

void DrawNode::addFilled(std::vector<Vec2> points, Color4B color) {
    // An outline that yields no triangles leaves no trace, neither for drawing nor for clipping.
    const std::vector<int> indices = triangulate(points);
    if (indices.empty())
        return;
    addTriangles(points, indices, color);
    filled_.push_back(std::move(points));
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth,
                           Color4B border) {
    if (fill.a > 0)
        addFilled(points, fill);
    // The border is added after the fill and so lies over it. Each band is centred on its edge,
    // half the width to either side, and the modulo joins the last point to the first.
    if (borderWidth <= 0 || points.size() < 2)
        return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<Vec2> band =
            bandPoints(points[i], points[(i + 1) % points.size()], borderWidth / 2);
        if (!band.empty())
            addTriangles(band, {0, 1, 2, 0, 2, 3}, border);
    }
}

void DrawNode::drawRect(Vec2 from, Vec2 to, Color4B fill) {
    drawPolygon({from, {to.x, from.y}, to, {from.x, to.y}}, fill);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4B color) {
    addFilled(bandPoints(from, to, radius), color);
}

void DrawNode::drawDot(Vec2 center, float radius, Color4B color) {
    if (radius > 0)
        addFilled(circlePoints(center, radius, circleSegments(radius)), color);
}

void DrawNode::drawCircle(Vec2 center, float radius, float lineWidth, Color4B color) {
    if (radius <= 0 || lineWidth <= 0)
        return;
    // Both edges of the ring take the outer edge's number of points, so they pair up.
    const float outerRadius = radius + lineWidth / 2;
    const int segments = circleSegments(outerRadius);
    const std::vector<Vec2> outer = circlePoints(center, outerRadius, segments);
    // A line wider than the diameter would give a negative inner radius; at zero the ring becomes
    // a full disc. Radius 20 with width 4 gives edges at 22 and 18 with 22 points each.
    const std::vector<Vec2> inner =
        circlePoints(center, std::max(0.0f, radius - lineWidth / 2), segments);
    const int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const std::vector<Vec2> quad = {
            inner[static_cast<std::size_t>(i)], outer[static_cast<std::size_t>(i)],
            outer[static_cast<std::size_t>(j)], inner[static_cast<std::size_t>(j)]};
        addTriangles(quad, {0, 1, 2, 0, 2, 3}, color);
    }
}

// Both lists go together, or a stencil would go on clipping with shapes that are no longer drawn.
void DrawNode::clear() {
    triangles_.clear();
    filled_.clear();
}

void DrawNode::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    if (triangles_.empty() || opacity == 0)
        return;
    const Color3B tint = getColor();
    // scratch_ is a member so that its memory is reused from frame to frame. triangles_ stays
    // untouched, since tint and opacity may differ next time.
    scratch_.resize(triangles_.size());
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        const Vertex& local = triangles_[i];
        scratch_[i] = {world.apply(local.position), 0, 0,
                       Color4B{scaled(local.color.r, tint.r), scaled(local.color.g, tint.g),
                               scaled(local.color.b, tint.b), scaled(local.color.a, opacity)}};
    }
    renderer.drawTriangles(nullptr, scratch_.data(), static_cast<int>(scratch_.size()));
}

}  // namespace engine
