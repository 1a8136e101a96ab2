/*
 * Builds a figure from named frames and a property list, then either lets it idle or walks it to
 * its displacement. The layer stays at the start point while the sprite moves inside it, so the
 * figure's real height is the sum of both positions. A walk runs two actions side by side, the
 * frame loop and the move, and its end passes through endMoving() into stay().
 */
#include "base/MapUnitView.h"

#include <cmath>
#include <cstdlib>

#include "catalogue/Resources.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/cache/Animation.h"
#include "engine/cache/AnimationCache.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "engine/scene/Sprite.h"
#include "services/SoundManager.h"

namespace {

constexpr int kIdleSteps = 50;

// With no such animation, or one without frames, the sprite keeps the frame it shows.
void loopAnimation(engine::Sprite* sprite, const std::string& name) {
    engine::Animation* animation = engine::AnimationCache::instance().getAnimation(name);
    if (animation == nullptr || animation->getFrameCount() == 0)
        return;
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

}  // namespace

MapUnitView::MapUnitView(engine::Layer* layer, std::string unitName, engine::Vec2 start,
                         engine::Vec2 displacement)
    : parent_(layer), start_(start), displacement_(displacement), name_(std::move(unitName)) {
    parent_->addChild(this);
    const std::string firstFrame = frameName(name_, staySuffix_, 1);
    loadFrames(name_, firstFrame);
    sprite_ = engine::Sprite::fromFrameName(firstFrame);
    addChild(sprite_);

    const std::string listPath = engine::Files::instance().fullPath(
        std::string(Resources::UNIT_ANIMATION_FOLDER) + name_ + ".plist");
    const engine::RefPtr<engine::Dictionary> list =
        listPath.empty() ? nullptr : engine::plist::readFile(listPath);
    if (list) {
        sprite_->setAnchorPoint(
            {list->floatValue("anchor_point_x"), list->floatValue("anchor_point_y")});
    }
    // Without the list both frame counts are 0 and the sprite keeps its own anchor.
    initAnimation(name_, runSuffix_, list ? list->intValue("run_frame_size") : 0);
    initAnimation(name_, staySuffix_, list ? list->intValue("stay_frame_size") : 0);

    setPosition(start_);
    updateDepth();
    const float third = sprite_->getContentSize().height / 3;
    // A -1 in either coordinate is enough to stand. The lift by a third of the frame goes on the
    // layer here, while run() puts it into the sprite's target.
    if (displacement_.x == -1 || displacement_.y == -1) {
        setPosition(getPositionX(), getPositionY() + third);
        // Gives 0 to 0.98 in steps of 0.02: a remainder of 25 waits half a second.
        const float wait = static_cast<float>(std::rand() % kIdleSteps) / kIdleSteps;
        scheduleOnce([this](float) { stay(); }, wait, "idle");
    } else {
        run();
    }
    schedule([this](float) { updateDepth(); }, kDepthPeriod, "depth");
}

// With a parent 300 high, a figure at y 100 gets depth 215 and one at y 50 gets 265, in front of
// it.
void MapUnitView::updateDepth() {
    const float y = getPositionY() + sprite_->getPositionY();
    setZOrder(static_cast<int>(std::trunc(parent_->getContentSize().height + 15 - y)));
}

// A displacement of (-123, 0) turns the sprite left and takes 123 / 61.5 = 2 seconds. Old actions
// are stopped before the new ones start, since stopping later would cancel the walk as well.
void MapUnitView::run() {
    walking_ = true;
    if (displacement_.x < sprite_->getPositionX())
        sprite_->setFlippedX(true);
    soundId_ = SoundManager::getInstance()->playNotLoadUnitSound(name_, "run", true);
    const engine::Vec2 target{displacement_.x,
                              displacement_.y + sprite_->getContentSize().height / 3};
    // The walk's length sets its time; the lift by a third of the frame only keeps the feet on
    // the ground line.
    const float distance = std::hypot(displacement_.x, displacement_.y);
    sprite_->stopAllActions();
    loopAnimation(sprite_, name_ + runSuffix_);
    sprite_->runAction(
        engine::Sequence::create(engine::MoveTo::create(distance / speed_, target),
                                 engine::CallFunc::create([this] { endMoving(this); })));
}

void MapUnitView::stay() {
    sprite_->stopAllActions();
    loopAnimation(sprite_, name_ + staySuffix_);
}

// The run loop never ends by itself; stay() stops it before starting the idle one.
void MapUnitView::endMoving(void*) {
    walking_ = false;
    stopRunSound();
    sprite_->setFlippedX(false);
    stay();
}

// An id of 0 means no sound is held. Clearing it lets remove() follow endMoving() without stopping
// the same id twice.
void MapUnitView::stopRunSound() {
    if (soundId_ == 0)
        return;
    SoundManager::getInstance()->stopPlay(soundId_);
    soundId_ = 0;
}

void MapUnitView::remove() {
    stopRunSound();
    if (sprite_ != nullptr)
        sprite_->removeFromParent();
    sprite_ = nullptr;
    removeAllChildren();
    removeFromParent();
}
