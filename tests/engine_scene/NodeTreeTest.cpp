/*
 * Checks the rules of the node tree: draw order, tags, parenthood, visibility, opacity and the
 * transforms between node and world space. Small trees are built by hand, then either queried
 * directly or drawn through the fixture, whose back end records the draw calls. Order and hiding
 * are judged by which calls arrive, and geometry by converting points and comparing the results.
 * The recording belongs to the fixture and is reused, so results are read before the next tree is
 * drawn.
 */
#include <cmath>

#include "SceneTestSupport.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using scene_test::SceneTest;

namespace {

class NodeTreeTest : public SceneTest {};

// The draw order of a parent's children, as their tags.
std::vector<int> drawOrderTags(const Node& parent) {
    std::vector<int> tags;
    // The parent keeps its children sorted in draw order, so reading them by index shows the order
    // without drawing a frame.
    for (std::size_t i = 0; i < parent.getChildrenCount(); ++i) {
        tags.push_back(parent.getChildAt(i)->getTag());
    }
    return tags;
}

TEST_F(NodeTreeTest, ChildrenDrawByZThenByArrival) {
    RefPtr<Node> parent = Node::create();
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), -1, 20);
    parent->addChild(Node::create(), 1, 30);
    parent->addChild(Node::create(), 0, 40);
    // By z the order is 20 at -1, 40 at 0, then 10 and 30 at 1 in the order they were added.
    EXPECT_EQ(drawOrderTags(*parent), (std::vector<int>{20, 40, 10, 30}));

    // A change of z moves the child among its new equals by when it was added.
    parent->getChildByTag(10)->setZOrder(-1);
    // 10 was added before 20, so it goes in front of 20 although it reached z -1 later.
    EXPECT_EQ(drawOrderTags(*parent), (std::vector<int>{10, 20, 40, 30}));
}

TEST_F(NodeTreeTest, NegativeZDrawsBelowTheParent) {
    // Three separate textures keep the sprites in separate draw calls; with a shared one they
    // could be joined and their order would not show.
    RefPtr<Texture> below = makeTexture(4, 4), own = makeTexture(4, 4), above = makeTexture(4, 4);
    RefPtr<Sprite> parent = Sprite::fromTexture(own.get());
    // The upper child is added first, so that order of arrival alone would give the wrong result.
    parent->addChild(Sprite::fromTexture(above.get()), 1);
    parent->addChild(Sprite::fromTexture(below.get()), -1);
    const auto& calls = drawTree(*parent).drawCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].texture, below.get());
    EXPECT_EQ(calls[1].texture, own.get());
    EXPECT_EQ(calls[2].texture, above.get());
}

TEST_F(NodeTreeTest, TagsFindAndRemoveChildren) {
    RefPtr<Node> parent = Node::create();
    Node* tagged = Node::create();
    parent->addChild(tagged, 0, 7);
    parent->addChild(Node::create());
    EXPECT_EQ(parent->getChildByTag(7), tagged);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);

    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeChildByTag(99);  // no such child: nothing happens
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTreeTest, AChildHasOneParent) {
    RefPtr<Node> first = Node::create(), second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The second parent refuses the child instead of taking it over. To move a node, it has to
    // leave its first parent before it is added elsewhere.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_EQ(second->getChildrenCount(), 0u);

    // Nor can a node take itself or an ancestor as a child.
    child->addChild(child);
    // Taking an ancestor as a child would close a loop, and a visit that goes down through the
    // children would then not end.
    child->addChild(first.get());
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(NodeTreeTest, HiddenNodesDrawNothingBelowThem) {
    RefPtr<Texture> texture = makeTexture(4, 4);
    RefPtr<Node> root = Node::create();
    Node* hidden = Node::create();
    hidden->addChild(Sprite::fromTexture(texture.get()));
    // Just the group is hidden. The sprite's own flag stays as it was, so showing the group brings
    // the sprite back.
    hidden->setVisible(false);
    root->addChild(hidden);
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 0);

    hidden->setVisible(true);
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 1);
}

TEST_F(NodeTreeTest, OpacityMultipliesDownTheTree) {
    RefPtr<Texture> texture = makeTexture(4, 4);
    RefPtr<Node> root = Node::create();
    Node* group = Node::create();
    Sprite* sprite = Sprite::fromTexture(texture.get());
    group->addChild(sprite);
    root->addChild(group);
    // The alphas multiply as fractions of 255: 128 * 128 / 255 is about 64.25, stored as 64. The
    // sprite's colour passes through unchanged because the group is plain white by default.
    group->setOpacity(128);
    sprite->setOpacity(128);
    sprite->setColor({10, 20, 30});

    const auto& calls = drawTree(*root).drawCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].vertices[0].color, (Color4B{10, 20, 30, 64}));

    // A fully transparent ancestor hides the sprite's draw call altogether.
    group->setOpacity(0);
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 0);
}

TEST_F(NodeTreeTest, TheAnchorPlacesTheNodesBoxAroundItsPosition) {
    RefPtr<Node> node = Node::create();
    node->setContentSize({40, 20});
    node->setPosition(100, 50);
    node->setAnchorPoint({0.5f, 0.5f});
    // The box starts at the position less anchor times size: 100 - 0.5 * 40 = 80 and 50 - 0.5 * 20
    // = 40. With anchor (1, 0) it starts at 100 - 40 = 60 and stays at 50.
    EXPECT_EQ(node->getBoundingBox(), Rect(80, 40, 40, 20));
    node->setAnchorPoint({1, 0});
    EXPECT_EQ(node->getBoundingBox(), Rect(60, 50, 40, 20));

    // Layers and scenes ignore the anchor: their origin is their position.
    RefPtr<Layer> layer = LayerColor::create({}, 40, 20);
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(100, 50);
    EXPECT_EQ(layer->getBoundingBox(), Rect(100, 50, 40, 20));
}

// How the inner node is placed in its parent. Its size is fixed at 50 x 30 by the test, and the
// rotation is in degrees.
struct Placement {
    Vec2 position;
    Vec2 anchor;
    float scaleX;
    float scaleY;
    float rotation;
};

void PrintTo(const Placement& p, std::ostream* out) {
    *out << "at (" << p.position.x << ", " << p.position.y << ") scaled " << p.scaleX << " x "
         << p.scaleY << " turned " << p.rotation;
}

class CoordinateRoundTrip : public SceneTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(CoordinateRoundTrip, WorldAndNodeSpaceAreInverses) {
    const Placement p = GetParam();
    RefPtr<Node> root = Node::create();
    Node* outer = Node::create();
    // The outer node has its own offset, scale and turn, so a conversion that skipped a level or
    // combined the levels in the wrong order would fail.
    outer->setPosition(30, -20);
    outer->setScale(1.5f);
    outer->setRotation(30);
    Node* inner = Node::create();
    inner->setContentSize({50, 30});
    inner->setPosition(p.position);
    inner->setAnchorPoint(p.anchor);
    inner->setScaleX(p.scaleX);
    inner->setScaleY(p.scaleY);
    inner->setRotation(p.rotation);
    outer->addChild(inner);
    root->addChild(outer);

    // The anchor point sits at the position in the parent, whatever the scale and rotation.
    const Vec2 anchorInParent =
        outer->convertToNodeSpace(inner->convertToWorldSpace({p.anchor.x * 50, p.anchor.y * 30}));
    // Sines, cosines and the inverse leave small rounding errors, so the points are compared with
    // a tolerance.
    EXPECT_NEAR(anchorInParent.x, p.position.x, 1e-3);
    EXPECT_NEAR(anchorInParent.y, p.position.y, 1e-3);

    // Two opposite corners of the box and a point outside it: the conversion applies to the whole
    // plane, not just to the box.
    for (Vec2 local : {Vec2{0, 0}, Vec2{50, 30}, Vec2{-12.5f, 7}}) {
        const Vec2 world = inner->convertToWorldSpace(local);
        const Vec2 back = inner->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, local.x, 1e-3);
        EXPECT_NEAR(back.y, local.y, 1e-3);
    }
}

// The cases run from no change at all to uneven scaling with a turn, a mirror image by a negative
// scale, and a large turn the other way. The scales are all non-zero, since a node flattened to
// zero has no inverse.
INSTANTIATE_TEST_SUITE_P(Placements, CoordinateRoundTrip,
                         ::testing::Values(Placement{{0, 0}, {0, 0}, 1, 1, 0},
                                           Placement{{100, 40}, {0.5f, 0.5f}, 2, 0.5f, 45},
                                           Placement{{-7, 3}, {1, 0}, -1, 1, 90},
                                           Placement{{12, 90}, {0.25f, 0.75f}, 3, 3, -170}));

// With y upwards, a clockwise quarter turn takes (1, 0) to (0, -1), and the position (10, 10)
// moves that to (10, 9).
TEST_F(NodeTreeTest, RotationIsClockwiseInDegrees) {
    RefPtr<Node> node = Node::create();
    node->setPosition(10, 10);
    node->setRotation(90);
    const Vec2 world = node->convertToWorldSpace({1, 0});
    // One point along x turns to one point down.
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 9, 1e-5);

    node->setRotation(0);
    node->setScale(2);
    // 10 + 2 * 1 = 12 on both axes. Without a turn the sums are exact, so no tolerance is needed.
    EXPECT_EQ(node->convertToWorldSpace({1, 1}), Vec2(12, 12));
}

}  // namespace
