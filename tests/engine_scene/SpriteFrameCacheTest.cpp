/*
 * Loads a frame list into the sprite frame cache and checks what can be got back: the geometry of
 * each frame, sprites made from a frame's name, and animations built from frames. Frames and
 * animations live in process-wide singletons, so the expected counts hold only if a test starts
 * with empty caches. Bad input is expected to leave the cache as it was and to show up in the
 * captured log lines.
 */
#include "SceneTestSupport.h"
#include "engine/cache/Animation.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using scene_test::SceneTest;

namespace {

class SpriteFrameCacheTest : public SceneTest {
protected:
    SpriteFrameCache& frames = SpriteFrameCache::instance();
};

TEST_F(SpriteFrameCacheTest, AFrameListNamesPartsOfItsTexture) {
    // The result counts the frames added, not the entries read. The entry without a size is passed
    // over silently, as the empty log at the end of the test confirms.
    EXPECT_EQ(frames.addFramesFromFile("frames.plist", "units.png"),
              2);  // "broken.png" has no size
    Texture* texture = TextureCache::instance().getTexture("units.png");
    ASSERT_NE(texture, nullptr);

    const SpriteFrame* plain = frames.getSpriteFrame("tank_run0001.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTexture(), texture);
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 16, 8));
    EXPECT_EQ(plain->getOffset(), Vec2());
    // For an untrimmed frame the original size equals the size of the rect and the offset is zero.
    EXPECT_EQ(plain->getOriginalSize(), Size(16, 8));

    const SpriteFrame* trimmed = frames.getSpriteFrame("tank_run0002.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getRect(), Rect(16, 8, 10, 6));
    // The offset leads from the centre of the 16 x 12 box to the centre of the 10 x 6 picture: (8,
    // 6) becomes (9.5, 5).
    EXPECT_EQ(trimmed->getOffset(), Vec2(1.5f, -1));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(16, 12));

    EXPECT_EQ(frames.getSpriteFrame("broken.png"), nullptr);
    EXPECT_TRUE(logs.empty());
}

TEST_F(SpriteFrameCacheTest, ASpriteShowsANamedFrame) {
    frames.addFramesFromFile("frames.plist", "units.png");
    RefPtr<Sprite> sprite = Sprite::fromFrameName("tank_run0002.png");
    EXPECT_EQ(sprite->getSpriteFrame(), frames.getSpriteFrame("tank_run0002.png"));
    // The sprite takes the size of the untrimmed box, not the 10 x 6 of the rect.
    EXPECT_EQ(sprite->getContentSize(), Size(16, 12));

    RefPtr<Sprite> unknown = Sprite::fromFrameName("tank_run0099.png");
    EXPECT_EQ(unknown->getTexture(), nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("tank_run0099.png"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, BadFrameListsAddNothingAndLogOnce) {
    struct Case {
        const char* plist;
        const char* texture;
    };
    // The third case uses the list that yields two frames elsewhere, so its zero comes from the
    // texture alone.
    for (const Case c : {Case{"missing.plist", "units.png"}, Case{"noframes.plist", "units.png"},
                         Case{"frames.plist", "missing.png"}}) {
        // Emptied for each case, or the line of an earlier case would satisfy the check for a
        // later one.
        logs.clear();
        EXPECT_EQ(frames.addFramesFromFile(c.plist, c.texture), 0) << c.plist;
        EXPECT_FALSE(logs.empty()) << c.plist;
    }
    // Asked once after all cases, this also catches frames that were added although the call
    // returned 0.
    EXPECT_EQ(frames.size(), 0u);
}

TEST_F(SpriteFrameCacheTest, FramesAndAnimationsCanBeForgotten) {
    frames.addFramesFromFile("frames.plist", "units.png");
    AnimationCache& animations = AnimationCache::instance();
    animations.addAnimation("tank_run",
                            Animation::create({frames.getSpriteFrame("tank_run0001.png"),
                                               frames.getSpriteFrame("tank_run0002.png")},
                                              0.05f));
    Animation* run = animations.getAnimation("tank_run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->getFrameCount(), 2u);
    // Two frames of 0.05 seconds each.
    EXPECT_FLOAT_EQ(run->getDuration(), 0.1f);

    // Takes a reference before the caches let go of theirs; the raw pointer alone would not keep
    // the animation alive past the removal below.
    RefPtr<Animation> kept(run);
    frames.removeAll();
    animations.removeAnimation("tank_run");
    EXPECT_EQ(frames.getSpriteFrame("tank_run0001.png"), nullptr);
    EXPECT_EQ(animations.getAnimation("tank_run"), nullptr);
    // What is still held elsewhere stays whole.
    EXPECT_NE(kept->getFrames()[0]->getTexture(), nullptr);
}

}  // namespace
