/*
 * Draws a Box2D world into a DrawNode for debugging. drawWorld clears the node and lets Box2D call
 * the Draw methods back for shapes and bounding boxes, then walks the bodies itself to add those
 * without fixtures. Positions and radii arrive in metres and are turned into points inside the
 * Draw methods, so drawWorld must pass metres to them as well.
 */
#include "battle/PhysicsDebugDraw.h"

#include <cmath>
#include <vector>

#include "battle/Bullet.h"
#include "battle/PhysicsScale.h"
#include "battle/UnitModel.h"

namespace {

constexpr float kLine = 0.5f;
// A circle of radius 0 (the units' bodies) still shows as a small ring.
constexpr float kSmallestRadius = 2.0f;

// Turns channels from 0..1 into bytes, dropping the fraction: 0.7 becomes 178. The colour's own
// alpha is not used; the parameter decides, so 0.4 gives 102.
engine::Color4B colourOf(const b2Color& c, float alpha = 1) {
    return {static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
            static_cast<uint8_t>(c.b * 255), static_cast<uint8_t>(alpha * 255)};
}

std::vector<engine::Vec2> pointsOf(const b2Vec2* vertices, int32 count) {
    std::vector<engine::Vec2> points;
    for (int32 i = 0; i < count; ++i) {
        points.push_back(PhysicsScale::toPoints(vertices[i]));
    }
    return points;
}

// A ring as a polygon outline of a fixed number of sides.
std::vector<engine::Vec2> ringOf(engine::Vec2 centre, float radius) {
    constexpr int kSides = 16;
    std::vector<engine::Vec2> points;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 2 * b2_pi * static_cast<float>(i) / kSides;
        points.push_back(centre + engine::Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

}  // namespace

// The node is kept as a plain pointer, so it must live as long as this object draws.
PhysicsDebugDraw::PhysicsDebugDraw(engine::DrawNode* node) : node_(node) {
    SetFlags(e_shapeBit | e_aabbBit);
}

void PhysicsDebugDraw::drawWorld(b2World& world) {
    // Each call draws the whole picture afresh; without this the outlines of earlier frames would
    // pile up.
    node_->clear();
    world.SetDebugDraw(this);
    world.DebugDraw();
    // Taken back at once so that the world holds no pointer to this object between calls.
    world.SetDebugDraw(nullptr);
    // Soldiers and shells have no shapes for Box2D to draw: their circles and boxes, in the
    // colours Box2D gives a moving body and a bounding box.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const IBattleModel* model = IBattleModel::fromBody(body);
        // A body with fixtures has already been drawn by Box2D, and one without a model has no
        // size to show.
        if (!model || body->GetFixtureList()) {
            continue;
        }
        // Models that are neither units nor bullets keep 0 and show as the smallest ring.
        float radius = 0;
        if (IBattleModel::isUnitType(model->getType())) {
            const int width = static_cast<const UnitModel*>(model)->getWidth();
            // A unit's width is in points and must become metres, or DrawSolidCircle would scale
            // it twice: width 41 gives 20 points, then their length in metres. A bullet's radius
            // is passed on as it is.
            radius = PhysicsScale::toMetres(static_cast<float>(width / 2));
        } else if (model->getType() == IBattleModel::BULLET) {
            radius = static_cast<const Bullet*>(model)->getRadius();
        }
        const b2Vec2 centre = body->GetPosition();
        DrawSolidCircle(centre, radius, {1, 0}, {0.9f, 0.7f, 0.7f});
        // The corners run round the square in order, as an outline needs; its sides are twice the
        // radius.
        const b2Vec2 box[] = {centre + b2Vec2{-radius, -radius}, centre + b2Vec2{radius, -radius},
                              centre + b2Vec2{radius, radius}, centre + b2Vec2{-radius, radius}};
        DrawPolygon(box, 4, {0.9f, 0.3f, 0.9f});
    }
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount,
                                   const b2Color& color) {
    node_->drawPolygon(pointsOf(vertices, vertexCount), {0, 0, 0, 0}, kLine, colourOf(color));
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount,
                                        const b2Color& color) {
    // The fill is partly transparent, so overlapping shapes and the outline stay visible.
    node_->drawPolygon(pointsOf(vertices, vertexCount), colourOf(color, 0.4f), kLine,
                       colourOf(color));
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    // The minimum is applied after the conversion, so it is 2 points on the field whatever the
    // physics scale.
    node_->drawPolygon(ringOf(PhysicsScale::toPoints(center),
                              std::max(PhysicsScale::toPoints(radius), kSmallestRadius)),
                       {0, 0, 0, 0}, kLine, colourOf(color));
}

// Unlike a solid polygon the circle is left unfilled, with a spoke from the middle along the axis
// to show its turn. The axis is a direction, so it is multiplied by the radius in points and not
// converted. drawWorld passes {1, 0}, so its spokes point right however the body is turned.
void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                       const b2Color& color) {
    const engine::Vec2 middle = PhysicsScale::toPoints(center);
    const float r = std::max(PhysicsScale::toPoints(radius), kSmallestRadius);
    node_->drawPolygon(ringOf(middle, r), {0, 0, 0, 0}, kLine, colourOf(color));
    node_->drawSegment(middle, middle + engine::Vec2{axis.x, axis.y} * r, kLine / 2,
                       colourOf(color));
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    node_->drawSegment(PhysicsScale::toPoints(p1), PhysicsScale::toPoints(p2), kLine / 2,
                       colourOf(color));
}

// Shows a body's origin and rotation, the x axis in red and the y axis in green. Both axes have
// unit length, so each line is 8 points long at any physics scale. Box2D asks for this under a
// flag the constructor does not set.
void PhysicsDebugDraw::DrawTransform(const b2Transform& xf) {
    const engine::Vec2 origin = PhysicsScale::toPoints(xf.p);
    node_->drawSegment(origin, origin + engine::Vec2{xf.q.GetXAxis().x, xf.q.GetXAxis().y} * 8,
                       kLine / 2, {255, 0, 0, 255});
    node_->drawSegment(origin, origin + engine::Vec2{xf.q.GetYAxis().x, xf.q.GetYAxis().y} * 8,
                       kLine / 2, {0, 255, 0, 255});
}

// Box2D gives the size of a point in pixels, not metres, so it is halved to a radius without
// conversion.
void PhysicsDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    node_->drawDot(PhysicsScale::toPoints(p), size / 2, colourOf(color));
}
