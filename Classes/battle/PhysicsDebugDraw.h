// Draws the battle world's bodies (shapes and bounding boxes: the walls' edges, the soldiers'
// and shells' circles) over the field, at 32 points a metre, when the game runs with
// --physics-debug.
#pragma once

#include <box2d/box2d.h>

#include "engine/scene/DrawNode.h"

class PhysicsDebugDraw : public b2Draw {
public:
    // Draws into the node (borrowed), which stands on the field.
    explicit PhysicsDebugDraw(engine::DrawNode* node);

    // Redraws the world's current state.
    void drawWorld(b2World& world);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    engine::DrawNode* node_;
};
