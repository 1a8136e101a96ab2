/*
 * Turns the state and direction handed to update() into one tagged action on the sprite, plus a
 * matching sound. The tag is how the next update() knows the right animation is already running
 * and leaves it alone. Looping sounds are tracked by one handle, where 0 means none is playing. In
 * one-shot mode attack() starts each shot and update() only fills the pauses. Death is final: it
 * clears active_, after which update() changes nothing more.
 */
#include "battle/UnitView.h"

#include "battle/IUnitSounds.h"
#include "engine/actions/Animate.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/cache/AnimationCache.h"
#include "engine/core/Files.h"
#include "engine/core/Numbers.h"
#include "engine/core/Plist.h"

namespace {

// Both tables are read with the same index in the constructor, so a suffix and its frame count
// must stay at the same position.
constexpr const char* kSuffixes[] = {"_attack", "_run", "_stay", "_die"};
constexpr const char* kCounts[] = {"attack_frame_size", "run_frame_size", "stay_frame_size",
                                   "die_frame_size"};
constexpr float kFadeSeconds = 3.0f;
constexpr int kHealthBarZ = 10;

}  // namespace

UnitView::UnitView(const std::string& name, UnitConfig::UNIT_DIRECT direct, engine::Node* layer,
                   IUnitSounds* sounds)
    : layer_(layer), sounds_(sounds), name_(name) {
    healthBar_ = HealthBar::create(layer_, kHealthBarZ);
    healthBar_->setVisible(false);

    // The first standing frame also fixes width_ and height_, which later place the health bar and
    // the depth; other frames do not change them.
    const std::string firstFrame = frameName(name_, "_stay", 1);
    loadFrames(name_, firstFrame);
    sprite_ = engine::Sprite::fromFrameName(firstFrame);
    layer_->addChild(sprite_.get());

    const std::string listPath =
        engine::Files::instance().fullPath("unit_animation/" + name_ + ".plist");
    const engine::RefPtr<engine::Dictionary> list =
        listPath.empty() ? nullptr : engine::plist::readFile(listPath);
    for (int i = 0; i < 4; ++i) {
        // Without a list file the frame count passed is 0, and the anchor point keeps its default.
        initAnimation(name_, kSuffixes[i], list ? list->intValue(kCounts[i]) : 0);
    }
    if (list) {
        sprite_->setAnchorPoint(
            {list->floatValue("anchor_point_x"), list->floatValue("anchor_point_y")});
    }
    width_ = static_cast<int>(sprite_->getContentSize().width);
    height_ = static_cast<int>(sprite_->getContentSize().height);
    if (direct == UnitConfig::LEFT) {
        // Facing left is a negative horizontal scale, so the frames are expected to be drawn
        // facing right.
        sprite_->setScaleX(-sprite_->getScaleX());
    }
    // Sprite and bar both start hidden: setVisability() shows the sprite, and the first
    // drawHealth() above zero shows the bar.
    sprite_->setVisible(false);
}

UnitView::~UnitView() {
    if (sounds_ && soundHandle_ != 0) {
        sounds_->stop(soundHandle_);
    }
}

bool UnitView::runs(int tag) const {
    return sprite_->getActionByTag(tag) != nullptr;
}

void UnitView::loop(const std::string& suffix, int tag, float cycle) {
    sprite_->stopAllActions();
    if (sounds_) {
        if (soundHandle_ != 0) {
            sounds_->stop(soundHandle_);
        }
        soundHandle_ = sounds_->playLoop(name_ + suffix);
    }
    engine::Animation* animation = engine::AnimationCache::instance().getAnimation(name_ + suffix);
    if (!animation || animation->getFrameCount() == 0) {
        return;
    }
    if (cycle > 0) {
        // Spreads the cycle evenly over the frames: 1 second over 8 frames gives 0.125 seconds
        // each. A new animation is built so that the shared cached one keeps its own timing.
        animation = engine::Animation::create(
            animation->getFrames(), cycle / static_cast<float>(animation->getFrameCount()));
    }
    engine::Action* action =
        sprite_->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    // Without this tag runs() would not find the action, and update() would restart it on each
    // call.
    action->setTag(tag);
}

void UnitView::update(float, UnitModel::STATE state, UnitConfig::UNIT_DIRECT direct) {
    state_ = state;
    if (!active_) {
        return;
    }
    switch (state) {
        case UnitModel::ATTACK:
            if (attackOneTime_) {
                // A shot in progress keeps its tag, so standing resumes only once the shot has
                // ended.
                if (!runs(ATTACK_TAG) && !runs(STAY_TAG)) {
                    loop("_stay", STAY_TAG);
                }
            } else if (!runs(ATTACK_TAG)) {
                loop("_attack", ATTACK_TAG, attackSpeed_);
            }
            break;
        case UnitModel::RUN:
            if (!runs(RUN_TAG)) {
                loop("_run", RUN_TAG);
            }
            break;
        case UnitModel::STAY:
            if (!runs(STAY_TAG)) {
                loop("_stay", STAY_TAG);
            }
            break;
        case UnitModel::DIE:
            removeHealthBar();
            if (!runs(DIE_TAG)) {
                sprite_->stopAllActions();
                if (sounds_) {
                    if (soundHandle_ != 0) {
                        sounds_->stop(soundHandle_);
                        soundHandle_ = 0;
                    }
                    sounds_->playOnce(name_ + "_die");
                }
                engine::Animation* die =
                    engine::AnimationCache::instance().getAnimation(name_ + "_die");
                engine::Action* action = sprite_->runAction(engine::Sequence::create(
                    engine::Animate::create(die),
                    engine::CallFunc::create([this] { endDieAnimation(); })));
                action->setTag(DIE_TAG);
            }
            // Later calls return early, so nothing replaces the death animation or the fade that
            // follows it.
            active_ = false;
            break;
    }
    // The sign of the scale is the current facing; comparing it first keeps repeated calls from
    // flipping the sprite back and forth.
    const bool mirrored = sprite_->getScaleX() < 0;
    if ((direct == UnitConfig::RIGHT && mirrored) || (direct == UnitConfig::LEFT && !mirrored)) {
        sprite_->setScaleX(-sprite_->getScaleX());
    }
}

void UnitView::attack() {
    if (!attackOneTime_) {
        return;
    }
    sprite_->stopAllActions();
    if (engine::Animation* shot =
            engine::AnimationCache::instance().getAnimation(name_ + "_attack")) {
        // The tag holds off the standing loop in update() until this single run is over.
        sprite_->runAction(engine::Animate::create(shot))->setTag(ATTACK_TAG);
    }
    if (sounds_) {
        if (soundHandle_ != 0) {
            sounds_->stop(soundHandle_);
            // Clearing the handle keeps a later stop from being sent for a loop that has already
            // ended.
            soundHandle_ = 0;
        }
        sounds_->playOnce(name_ + "_attack");
    }
}

void UnitView::endDieAnimation() {
    sprite_->runAction(engine::FadeOut::create(kFadeSeconds))->setTag(DIE_TAG);
}

void UnitView::setPosition(engine::Vec2 position) {
    sprite_->setPosition(position);
    // A smaller y gives a larger z: on a layer 600 high, a unit 80 high gets 540 at y 100 and 340
    // at y 300.
    const int z = engine::truncatedInt(layer_->getContentSize().height - position.y +
                                       static_cast<float>(height_ / 2));
    sprite_->setZOrder(z);
    if (healthBar_) {
        healthBar_->setZOrder(z);
        const engine::Size bar = healthBar_->getContentSize();
        healthBar_->setPosition(position.x - bar.width / 2,
                                position.y + static_cast<float>(height_ / 2) + 2 * bar.height);
    }
}

engine::Vec2 UnitView::getPosition() const {
    return sprite_->getPosition();
}

void UnitView::drawHealth(float health, float maxHealth) {
    if (!healthBar_) {
        return;
    }
    if (health > 0) {
        healthBar_->setVisible(true);
        // Whole percent, rounded down: 50 of 150 shows 33.
        healthBar_->setProgress(engine::truncatedInt(100 / maxHealth * health));
    } else {
        removeHealthBar();
    }
}

void UnitView::removeHealthBar() {
    if (healthBar_) {
        healthBar_->remove();
        // The null pointer makes later drawHealth() and setPosition() calls skip the bar, so it
        // does not come back.
        healthBar_ = nullptr;
    }
}

void UnitView::setVisability(bool visible) {
    sprite_->setVisible(visible);
}

void UnitView::stopAnimation() {
    // After death the sprite's actions are left running, so the death animation and fade can
    // finish.
    if (active_) {
        sprite_->stopAllActions();
    }
    if (sounds_ && soundHandle_ != 0) {
        sounds_->stop(soundHandle_);
        soundHandle_ = 0;
    }
}
