/*
 * Draws small trees of nodes into a null render backend and checks the draw calls it records, so
 * batching and quad geometry are tested without a screen. The first two tests count calls: sprites
 * drawn one after another share a call as long as texture, kind of drawing and blend mode stay the
 * same. The geometry tests go through quadOf, which reads only the first call, so each of them
 * draws one sprite alone. The last two load by path and check the empty sprite left by a failed
 * load and the texture shared through the cache.
 */
#include "SceneTestSupport.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using scene_test::SceneTest;

namespace {

class SpriteBatchingTest : public SceneTest {};

TEST_F(SpriteBatchingTest, SpritesOfOneTextureGoOutAsOneDrawCall) {
    RefPtr<Texture> texture = makeTexture(8, 8);
    RefPtr<Node> root = Node::create();
    for (int i = 0; i < 50; ++i) {
        Sprite* sprite = Sprite::fromTexture(texture.get());
        sprite->setPosition(static_cast<float>(i), 0);
        root->addChild(sprite);
    }
    const auto& backend = drawTree(*root);
    EXPECT_EQ(backend.stats().drawCalls, 1);
    // A quad is two triangles, so 50 sprites make 100.
    EXPECT_EQ(backend.stats().triangles, 100);
}

TEST_F(SpriteBatchingTest, ChangingTextureOrKindOfDrawingStartsANewCall) {
    RefPtr<Texture> first = makeTexture(8, 8), second = makeTexture(8, 8);
    RefPtr<Node> root = Node::create();
    // The textures alternate, so no sprite has the texture of the one drawn just before it.
    // Nothing can be joined and ten sprites cost ten calls, although only two textures are in use.
    for (int i = 0; i < 10; ++i)
        root->addChild(Sprite::fromTexture((i % 2 ? first : second).get()));
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 10);

    // Grouped by texture, the same sprites need two calls; a colour fill between them a third.
    root->removeAllChildren();
    for (int i = 0; i < 5; ++i)
        root->addChild(Sprite::fromTexture(first.get()));
    root->addChild(LayerColor::create({0, 0, 0, 128}, 10, 10));
    for (int i = 0; i < 5; ++i)
        root->addChild(Sprite::fromTexture(second.get()));
    // Five sprites, the fill and five sprites give 1 + 1 + 1 calls. The ten calls of the earlier
    // drawing are not in the figure: counting starts anew with each drawTree.
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 3);

    Sprite* glowing = Sprite::fromTexture(second.get());
    // The texture is that of the five sprites just before it, so the blend mode alone must cause
    // the fourth call.
    glowing->setBlendMode(BlendMode::Additive);
    root->addChild(glowing);
    EXPECT_EQ(drawTree(*root).stats().drawCalls, 4);
}

// The quad of a sprite drawn alone: corners in world points and texture coordinates.
struct DrawnQuad {
    Vec2 bottomLeft, topRight;
    float uLeft, uRight, vTop, vBottom;
};

DrawnQuad quadOf(const NullRenderBackend& backend) {
    // The checked at() makes a sprite that drew nothing end in an exception instead of a read past
    // the end. Only the first six vertices are looked at.
    const std::vector<Vertex>& v = backend.drawCalls().at(0).vertices;
    // Vertices come as bottom-left, bottom-right, top-left, top-left, bottom-right, top-right.
    return {v[0].position, v[5].position, v[0].u, v[1].u, v[2].v, v[0].v};
}

TEST_F(SpriteBatchingTest, ATextureRectShowsThatPartCentredOnThePosition) {
    RefPtr<Texture> texture = makeTexture(100, 50);
    RefPtr<Sprite> sprite = Sprite::fromTexture(texture.get(), Rect(10, 5, 20, 10));
    sprite->setPosition(100, 100);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    const DrawnQuad quad = quadOf(drawTree(*sprite));
    // The default anchor is the centre: a 20 x 10 part around (100, 100) reaches from 100 - 10 to
    // 100 + 10 across and from 100 - 5 to 100 + 5 up.
    EXPECT_EQ(quad.bottomLeft, Vec2(90, 95));
    EXPECT_EQ(quad.topRight, Vec2(110, 105));
    // Texture coordinates are shares of the whole texture, with v counted from its top: u runs
    // from 10/100 to 30/100 and v from 5/50 to 15/50.
    EXPECT_FLOAT_EQ(quad.uLeft, 0.1f);
    EXPECT_FLOAT_EQ(quad.uRight, 0.3f);
    EXPECT_FLOAT_EQ(quad.vTop, 0.1f);
    EXPECT_FLOAT_EQ(quad.vBottom, 0.3f);
}

TEST_F(SpriteBatchingTest, FlippingMirrorsTheTextureCoordinates) {
    RefPtr<Texture> texture = makeTexture(10, 10);
    RefPtr<Sprite> sprite = Sprite::fromTexture(texture.get());
    sprite->setFlippedX(true);
    DrawnQuad quad = quadOf(drawTree(*sprite));
    EXPECT_FLOAT_EQ(quad.uLeft, 1);
    EXPECT_FLOAT_EQ(quad.uRight, 0);
    EXPECT_FLOAT_EQ(quad.vTop, 0);

    // The first flip is taken back so that the second is seen alone: u must return to 0 while v
    // changes ends.
    sprite->setFlippedX(false);
    sprite->setFlippedY(true);
    quad = quadOf(drawTree(*sprite));
    EXPECT_FLOAT_EQ(quad.uLeft, 0);
    EXPECT_FLOAT_EQ(quad.vTop, 1);
    EXPECT_FLOAT_EQ(quad.vBottom, 0);
}

TEST_F(SpriteBatchingTest, ATrimmedFrameKeepsItsUntrimmedBox) {
    RefPtr<Texture> texture = makeTexture(64, 64);
    // A 10 x 6 picture whose centre lies 2 right and 1 down of the centre of a 20 x 20 box.
    RefPtr<Sprite> sprite =
        Sprite::fromFrame(SpriteFrame::create(texture.get(), Rect(0, 0, 10, 6), {2, -1}, {20, 20}));
    sprite->setAnchorPoint({0, 0});
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    DrawnQuad quad = quadOf(drawTree(*sprite));
    // With the anchor in the corner the box spans 0 to 20 and its centre is (10, 10). The offset
    // puts the picture's centre at (12, 9), and half its size, 5 x 3, on each side gives (7, 6) to
    // (17, 12).
    EXPECT_EQ(quad.bottomLeft, Vec2(7, 6));
    EXPECT_EQ(quad.topRight, Vec2(17, 12));

    // Mirrored, the picture moves to the other side of the box.
    sprite->setFlippedX(true);
    quad = quadOf(drawTree(*sprite));
    // The flip turns the offset's x from 2 to -2, so the centre moves to (8, 9) and the picture
    // spans 3 to 13. The height is untouched.
    EXPECT_EQ(quad.bottomLeft, Vec2(3, 6));
    EXPECT_EQ(quad.topRight, Vec2(13, 12));
}

TEST_F(SpriteBatchingTest, AMissingImageGivesAnEmptySpriteAndOneLogLine) {
    RefPtr<Sprite> sprite = Sprite::create("no/such.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(drawTree(*sprite).stats().drawCalls, 0);
    // Counted after the drawing, so drawing the empty sprite must not log again.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("no/such.png"), std::string::npos);
}

TEST_F(SpriteBatchingTest, AnImageFileLoadsThroughTheTextureCache) {
    RefPtr<Sprite> sprite = Sprite::create("units.png");
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
    EXPECT_EQ(TextureCache::instance().getTexture("units.png"), sprite->getTexture());
    EXPECT_EQ(Sprite::create("units.png")->getTexture(), sprite->getTexture());
}

}  // namespace
