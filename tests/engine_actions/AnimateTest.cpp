// Sprite-frame animation: one frame per delay, ending on the last frame or the original one.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class AnimateTest : public ::testing::Test {
protected:
    // The director is shared by the whole process, so it is reset before and after each test;
    // otherwise a scene or a running action left by one test could still be stepped in the next.
    void SetUp() override {
        Director::instance().reset();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        // Four bytes for each of 40 x 10 pixels, wide enough for four frames of 10 pixels side by
        // side.
        Image image{40, 10, std::vector<uint8_t>(40 * 10 * 4, 255)};
        texture_ = makeRef<Texture>(std::move(image), "strip");
        for (int i = 0; i < 4; ++i) {
            frames_.emplace_back(SpriteFrame::create(
                texture_.get(), Rect(10.0f * static_cast<float>(i), 0, 10, 10)));
        }
        // The sprite starts on the fourth frame, which threeFrames() leaves out, so a restored
        // original cannot be mistaken for a frame of the animation.
        sprite_ = Sprite::fromFrame(frames_[3].get());
        scene_->addChild(sprite_);
    }
    void TearDown() override { Director::instance().reset(); }

    // The animation of the first three frames, 0.1 s each.
    Animation* threeFrames() {
        return Animation::create({frames_[0], frames_[1], frames_[2]}, 0.1f);
    }
    void step(float dt) { Director::instance().getActionManager().update(dt); }

    Scene* scene_ = nullptr;
    RefPtr<Texture> texture_;
    std::vector<RefPtr<SpriteFrame>> frames_;
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, ShowsOneFramePerDelayAndEndsOnTheLast) {
    sprite_->runAction(Animate::create(threeFrames()));
    const SpriteFrame* expected[] = {frames_[0].get(), frames_[1].get(), frames_[2].get(),
                                     frames_[2].get()};
    // The samples fall at 0.05, 0.15, 0.25 and 0.35 s, in the middle of a frame, where float
    // rounding cannot change the answer. The last is past the 0.3 s end, hence frame 2 twice.
    step(0.05f);
    EXPECT_EQ(sprite_->getSpriteFrame(), expected[0]);
    for (int i = 1; i < 4; ++i) {
        step(0.1f);
        EXPECT_EQ(sprite_->getSpriteFrame(), expected[i]) << "after step " << i;
    }
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, FrameChangesExactlyOnTheBoundary) {
    sprite_->runAction(Animate::create(threeFrames()));
    // At 0.1 s the second frame is already due: a boundary belongs to the frame that follows it.
    step(0.1f);
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_[1].get());
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    sprite_->runAction(Animate::create(threeFrames(), true));
    step(0.15f);
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_[1].get());
    step(0.2f);
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_[3].get());
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenStopped) {
    sprite_->runAction(Animate::create(threeFrames(), true));
    step(0.15f);
    sprite_->stopAllActions();
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_[3].get());
}

TEST_F(AnimateTest, RepeatsForeverFromTheFirstFrame) {
    sprite_->runAction(RepeatForever::create(Animate::create(threeFrames())));
    // 0.35 s is 0.05 s into the second round, where a single run would still hold frame 2.
    step(0.35f);
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_[0].get());
}

}  // namespace
