/*
 * Builds a blast sprite hidden on the layer, then shows and plays it once on request. The
 * constructor loads the frames and sets up the animation that startAnimation later fetches from
 * the shared AnimationCache by name.
 */
#include "battle/BoomView.h"

#include "catalogue/DictionaryCache.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/cache/AnimationCache.h"

BoomView::BoomView(engine::Node* layer, const std::string& name) : layer_(layer), name_(name) {
    const std::string firstFrame = frameName(name_, "_attack", 1);
    loadFrames(name_, firstFrame);
    sprite_ = engine::Sprite::fromFrameName(firstFrame);
    // The z-order grows with the layer: a height of 640 gives 1280.
    layer_->addChild(sprite_.get(), static_cast<int>(2 * layer_->getContentSize().height));
    sprite_->setVisible(false);
    sprite_->setAnchorPoint({0.56f, 0.575f});
    const engine::Dictionary* list =
        DictionaryCache::getInstance()->getDictionary("unit_animation/" + name_ + ".plist");
    initAnimation(name_, "_attack", list ? list->intValue("attack_frame_size") : 0);
}

void BoomView::startAnimation(engine::Vec2 point) {
    sprite_->setPosition(point);
    sprite_->setVisible(true);
    engine::Animation* blast = engine::AnimationCache::instance().getAnimation(name_ + "_attack");
    // RemoveSelf only detaches the sprite from the layer; sprite_ still holds a reference, so the
    // object stays valid.
    sprite_->runAction(
        engine::Sequence::create(engine::Animate::create(blast), engine::RemoveSelf::create()));
}

void BoomView::endAnimation() {
    remove();
}

void BoomView::remove() {
    sprite_->removeFromParent();
}
