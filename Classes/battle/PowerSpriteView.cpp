/*
 * Shows a power on the field for as long as the object lives. The constructor puts the first frame
 * on a sprite, starts its endless animation, adds it to the layer and starts the sound. The
 * destructor ends a looped sound and takes the sprite away.
 */
#include "battle/PowerSpriteView.h"

#include "battle/IUnitSounds.h"
#include "catalogue/DictionaryCache.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"

PowerSpriteView::PowerSpriteView(const std::string& name, const std::string& animation,
                                 engine::Node* layer, IUnitSounds* sounds, const std::string& sound,
                                 bool loop)
    : sprite_(engine::Sprite::create()), sounds_(sounds) {
    const std::string firstFrame = frameName(name, animation, 1);
    loadFrames(name, firstFrame);
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::instance().getSpriteFrame(firstFrame)) {
        sprite_->setSpriteFrame(frame);
    }
    // The frame list names how many frames the animation has and where the picture's foot is.
    const std::string listPath = "unit_animation/" + name + ".plist";
    if (const engine::Dictionary* list = DictionaryCache::getInstance()->getDictionary(listPath)) {
        // The first character of the animation's name is dropped to form the key: "_fly" gives
        // "fly_frame_size". The name must not be empty, or substr throws.
        initAnimation(name, animation, list->intValue(animation.substr(1) + "_frame_size"));
        sprite_->setAnchorPoint(
            {list->floatValue("anchor_point_x"), list->floatValue("anchor_point_y")});
    }
    if (engine::Animation* frames =
            engine::AnimationCache::instance().getAnimation(name + animation)) {
        if (frames->getFrameCount() > 0) {
            sprite_->runAction(engine::RepeatForever::create(engine::Animate::create(frames)));
        }
    }
    layer->addChild(sprite_.get());
    if (sounds_ && !sound.empty()) {
        if (loop) {
            soundHandle_ = sounds_->playLoop(sound);
        } else {
            sounds_->playOnce(sound);
        }
    }
}

PowerSpriteView::~PowerSpriteView() {
    // Handle 0 stands for no loop: a sound played once keeps no handle and is left to run out.
    if (sounds_ && soundHandle_ != 0) {
        sounds_->stop(soundHandle_);
    }
    // The layer holds the sprite too, so letting go of sprite_ alone would leave it on the field.
    sprite_->removeFromParent();
}

void PowerSpriteView::setPosition(engine::Vec2 position) {
    sprite_->setPosition(position);
}

void PowerSpriteView::setZOrder(int zOrder) {
    sprite_->setZOrder(zOrder);
}

float PowerSpriteView::getWidth() const {
    return sprite_->getContentSize().width;
}

float PowerSpriteView::getHeight() const {
    return sprite_->getContentSize().height;
}
