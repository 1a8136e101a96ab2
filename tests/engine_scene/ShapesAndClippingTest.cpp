/*
 * Checks the triangles made for drawn shapes and how their filled polygons serve as stencils for
 * clipping. Shapes are drawn through the fixture and judged by the total area of their triangles,
 * by their colours or by the polygons they keep. The clipping tests share a small scene of a
 * stencil, a clipper and a sprite, and look at the clips and clip depths the back end records.
 * Several frames may go through the same back end, so each result is read before the next frame
 * replaces it.
 */
#include <numbers>

#include "SceneTestSupport.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using scene_test::SceneTest;

namespace {

class ShapesAndClippingTest : public SceneTest {};

// Adds up the areas of separate triangles, three vertices each. The absolute value makes the
// winding irrelevant. Overlapping triangles count twice, so a bad split of a polygon shows as too
// large a sum.
float trianglesArea(const std::vector<Vertex>& vertices) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec2 a = vertices[i].position, b = vertices[i + 1].position,
                   c = vertices[i + 2].position;
        // Half the cross product of two sides: for (0, 0), (2, 0), (2, 2) it is |2 * 2 - 0 * 2| /
        // 2 = 2.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

// An area of 0 marks an outline that encloses nothing; it should neither draw nor leave a polygon
// behind.
struct Outline {
    const char* name;
    std::vector<Vec2> points;
    float area;
};

void PrintTo(const Outline& outline, std::ostream* out) {
    *out << outline.name;
}

class PolygonFill : public SceneTest, public ::testing::WithParamInterface<Outline> {};

TEST_P(PolygonFill, CoversExactlyThePolygon) {
    const Outline& outline = GetParam();
    RefPtr<DrawNode> shape = DrawNode::create();
    shape->drawPolygon(outline.points, {255, 0, 0, 255});
    const auto& calls = drawTree(*shape).drawCalls();
    const float drawn = calls.empty() ? 0 : trianglesArea(calls[0].vertices);
    EXPECT_NEAR(drawn, outline.area, 1e-4) << outline.name;
    EXPECT_EQ(shape->getFilledPolygons().size(), outline.area > 0 ? 1u : 0u) << outline.name;
}

// The L is the 2 x 2 square less one unit, 3. The arrow is a triangle of 8 less a notch of 2, so
// 6; simply fanning out from its first corner would cover 2 + 8 = 10. The corner on an edge adds
// no area but must not upset the split.
INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonFill,
    ::testing::Values(Outline{"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
                      Outline{"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4},
                      Outline{"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
                      Outline{"arrow", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}, 6},
                      Outline{
                          "with a corner on an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
                      Outline{"flat", {{0, 0}, {1, 1}, {2, 2}}, 0},
                      Outline{"two points", {{0, 0}, {1, 1}}, 0}));

TEST_F(ShapesAndClippingTest, FilledShapesMakeTheStencilButOutlinesDoNot) {
    RefPtr<DrawNode> shape = DrawNode::create();
    shape->drawRect({0, 0}, {10, 5}, {0, 0, 0, 255});
    shape->drawDot({20, 20}, 3, {0, 0, 0, 255});
    shape->drawSegment({0, 0}, {10, 0}, 1, {0, 0, 0, 255});
    shape->drawCircle({0, 0}, 5, 1, {0, 0, 0, 255});
    // The fill is fully transparent, yet the polygon still counts for the stencil. With the
    // rectangle and the dot that makes three; the segment and the circle add none.
    shape->drawPolygon({{0, 0}, {4, 0}, {4, 4}}, {0, 0, 0, 0}, 1, {255, 255, 255, 255});
    EXPECT_EQ(shape->getFilledPolygons().size(), 3u);
    // Clearing has to drop both the polygons and the triangles, or the shape would go on drawing
    // or clipping.
    shape->clear();
    EXPECT_TRUE(shape->getFilledPolygons().empty());
    EXPECT_EQ(drawTree(*shape).stats().drawCalls, 0);
}

TEST_F(ShapesAndClippingTest, AThickRingCoversTheAreaBetweenItsEdges) {
    // A wide line gives edges of very different radii: they must still pair point for point.
    RefPtr<DrawNode> shape = DrawNode::create();
    shape->drawCircle({0, 0}, 20, 30, {0, 0, 0, 255});
    const auto& calls = drawTree(*shape).drawCalls();
    ASSERT_EQ(calls.size(), 1u);
    // The line is centred on the radius, so its edges lie at 20 - 15 = 5 and 20 + 15 = 35. The
    // tolerance of 2% allows for straight pieces in place of true arcs.
    const float ring = std::numbers::pi_v<float> * (35 * 35 - 5 * 5);
    EXPECT_NEAR(trianglesArea(calls[0].vertices), ring, ring * 0.02f);
}

TEST_F(ShapesAndClippingTest, ShapeColoursTakeTheNodesColourAndOpacity) {
    RefPtr<DrawNode> shape = DrawNode::create();
    shape->drawRect({0, 0}, {1, 1}, {200, 100, 50, 255});
    shape->setColor({255, 0, 255});
    shape->setOpacity(51);
    const Vertex& vertex = drawTree(*shape).drawCalls().at(0).vertices[0];
    // Each channel is multiplied as a fraction of 255: green is 100 * 0 / 255 = 0, and alpha is
    // 255 * 51 / 255 = 51.
    EXPECT_EQ(vertex.color, (Color4B{200, 0, 50, 51}));
    EXPECT_EQ(drawTree(*shape).drawCalls().at(0).texture, nullptr);
}

class ClippedScene : public ShapesAndClippingTest {
protected:
    void SetUp() override {
        // The base set-up resets the engine and drains the release pool, so it has to run before
        // the nodes are made.
        ShapesAndClippingTest::SetUp();
        stencil = DrawNode::create();
        // The stencil is placed in the clipper's space. Its corner lands at 100 + 5 = 105 and 50
        // in the world, and its far corner at (115, 60).
        stencil->setPosition(5, 0);
        stencil->drawRect({0, 0}, {10, 10}, {0, 0, 0, 255});
        clipper = ClippingNode::create(stencil.get());
        clipper->setPosition(100, 50);
        clipper->addChild(Sprite::fromTexture(texture.get()));
        root = Node::create();
        root->addChild(clipper.get());
    }

    // Made when the fixture is constructed, so it is ready when the set-up builds the sprite.
    RefPtr<Texture> texture = makeTexture(4, 4);
    RefPtr<DrawNode> stencil;
    RefPtr<ClippingNode> clipper;
    RefPtr<Node> root;
};

TEST_F(ClippedScene, ChildrenDrawInsideTheStencilInWorldPoints) {
    // Inverting leaves the polygon as it is and changes just the flag, so both passes expect the
    // same stencil points.
    for (bool inverted : {false, true}) {
        clipper->setInverted(inverted);
        const NullRenderBackend& backend = drawTree(*root);
        ASSERT_EQ(backend.clips().size(), 1u);
        EXPECT_EQ(backend.clips()[0].inverted, inverted);
        EXPECT_EQ(backend.clips()[0].stencil,
                  (PolygonSet{{{105, 50}, {115, 50}, {115, 60}, {105, 60}}}));
        ASSERT_EQ(backend.drawCalls().size(), 1u);
        EXPECT_EQ(backend.drawCalls()[0].clipDepth, 1);
        EXPECT_EQ(backend.clipDepth(), 0) << "every clip is closed by the end of the frame";
    }
}

TEST_F(ClippedScene, AnEmptyStencilHidesAllOrNothing) {
    stencil->clear();
    // Nothing lies inside an empty stencil, so nothing is drawn. Inverted, everything lies outside
    // it, and the children are drawn without opening a clip.
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 0);
    clipper->setInverted(true);
    const NullRenderBackend& backend = drawTree(*root);
    EXPECT_EQ(backend.stats().drawCalls, 1);
    EXPECT_TRUE(backend.clips().empty());

    // The clipper is still inverted here; with no stencil at all its child is drawn.
    clipper->setStencil(nullptr);
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 1);
}

TEST_F(ClippedScene, ClipsNestAndAHiddenClipDrawsNothing) {
    RefPtr<DrawNode> innerStencil = DrawNode::create();
    innerStencil->drawRect({0, 0}, {2, 2}, {0, 0, 0, 255});
    ClippingNode* inner = ClippingNode::create(innerStencil.get());
    inner->addChild(Sprite::fromTexture(texture.get()));
    clipper->addChild(inner, 1);
    const NullRenderBackend& backend = drawTree(*root);
    // The inner clip opens while the outer one is still open, which gives a depth of 2. Both must
    // be closed again, or the next frame would start clipped.
    EXPECT_EQ(backend.maxClipDepth(), 2);
    EXPECT_EQ(backend.clipDepth(), 0);

    // A hidden clipper is skipped before its stencil is sent, so neither clip is opened and there
    // is nothing to close.
    clipper->setVisible(false);
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 0);
    EXPECT_TRUE(drawTree(*root).clips().empty());
}

}  // namespace
