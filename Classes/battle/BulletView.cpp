/*
 * Shows a projectile as a sprite on a shared layer from construction until it hits. The
 * constructor loads the frames and starts the looping flight animation, and each update moves the
 * sprite. The first update in the HIT state also starts the sound and the blast and sets the flag
 * that isEnd() reports.
 */
#include "battle/BulletView.h"

#include "battle/IUnitSounds.h"
#include "catalogue/DictionaryCache.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/core/Numbers.h"

BulletView::BulletView(const std::string& name, engine::Node* layer, IUnitSounds* sounds)
    : sprite_(engine::Sprite::create()), layer_(layer), sounds_(sounds), name_(name) {
    // This size is what getSpriteWidth() and getSpriteHeight() report when no frame is found.
    sprite_->setContentSize({1, 1});
    // A projectile with pictures of its own shows them in flight; one without stays a point.
    const std::string firstFrame = AnimationView::frameName(name_, "_run", 1);
    AnimationView::loadFrames(name_, firstFrame);
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::instance().getSpriteFrame(firstFrame)) {
        sprite_->setSpriteFrame(frame);
        const engine::Dictionary* list =
            DictionaryCache::getInstance()->getDictionary("unit_animation/" + name_ + ".plist");
        AnimationView::initAnimation(name_, "_run", list ? list->intValue("run_frame_size") : 1);
        sprite_->runAction(engine::RepeatForever::create(engine::Animate::create(
            engine::AnimationCache::instance().getAnimation(name_ + "_run"))));
    }
    // Taller layers give a higher order: a height of 640 gives 2 * 640 - 1 = 1279.
    layer_->addChild(sprite_.get(), engine::truncatedInt(2 * layer_->getContentSize().height) - 1);
}

BulletView::~BulletView() {
    sprite_->removeFromParent();
}

void BulletView::update(float, BulletConfig::BULLET_STATE state, b2Vec2 position) {
    // The ended_ test keeps later updates in the HIT state from starting a second sound and blast.
    if (state == BulletConfig::BULLET_STATE::HIT && !ended_) {
        if (sounds_) {
            sounds_->playOnce(std::string(kSoundName) + "_attack");
        }
        blast_ = std::make_unique<BoomView>(layer_, kBlastName);
        // The sprite has not been moved yet in this call, so the blast starts where the previous
        // update left it.
        blast_->startAnimation(sprite_->getPosition());
        ended_ = true;
    }
    sprite_->setPosition(position.x, position.y);
}

float BulletView::getSpriteWidth() const {
    return sprite_->getContentSize().width;
}

float BulletView::getSpriteHeight() const {
    return sprite_->getContentSize().height;
}
