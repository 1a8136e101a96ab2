// The physics overlay draws the world's bodies in field points.
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/PhysicsDebugDraw.h"

TEST(PhysicsDebugDrawTest, DrawsTheWallsAndUnitsAndRedrawsFromScratch) {
    battletest::SmallWorld field;
    engine::RefPtr<engine::DrawNode> node(engine::DrawNode::create());
    PhysicsDebugDraw overlay(node.get());
    overlay.drawWorld(field.world());
    const std::size_t walls = node->getFilledPolygons().size();
    EXPECT_GT(walls, 0u);
    // A unit's body has no shape of Box2D's, yet its circle and box are drawn.
    field.add(battletest::unitDict("melee").get(), battletest::SmallWorld::USER, {200, 270});
    overlay.drawWorld(field.world());
    const std::size_t drawn = node->getFilledPolygons().size();
    EXPECT_GT(drawn, walls);
    overlay.drawWorld(field.world());
    EXPECT_EQ(node->getFilledPolygons().size(), drawn);
}
