#include "battle/BulletView.h"

#include "battle/IUnitSounds.h"

BulletView::BulletView(const std::string& name, engine::Node* layer, IUnitSounds* sounds)
    : sprite_(engine::Sprite::create()), layer_(layer), sounds_(sounds), name_(name) {
    sprite_->setContentSize({1, 1});
    layer_->addChild(sprite_.get());
}

BulletView::~BulletView() {
    sprite_->removeFromParent();
}

void BulletView::update(float, BulletState state, b2Vec2 position) {
    if (state == BulletState::HIT && !ended_) {
        if (sounds_) {
            sounds_->playOnce(std::string(kSoundName) + "_attack");
        }
        blast_ = std::make_unique<BoomView>(layer_, kBlastName);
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
