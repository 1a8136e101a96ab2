/*
 * Draws a health bar as a background picture with a progress timer on it, filled by percentage.
 * Both coloured sprites are held for the bar's whole life, so the one not in use survives until
 * setProgress() swaps it in.
 */
#include "battle/HealthBar.h"

namespace {
constexpr float kScale = 0.7f;
}

HealthBar* HealthBar::create(engine::Node* node, int zOrder) {
    auto* bar = engine::makeAutoreleased<HealthBar>();
    node->addChild(bar, zOrder);
    return bar;
}

HealthBar::HealthBar()
    : green_(engine::Sprite::create("bars/health_green.png")),
      redSprite_(engine::Sprite::create("bars/health_red.png")) {
    background_ = engine::Sprite::create("bars/health_back.png");
    background_->setScale(kScale);
    const engine::Size size = background_->getContentSize();
    background_->setPosition(size.width * kScale / 2, size.height * kScale / 2);
    addChild(background_, 1);

    bar_ = engine::ProgressTimer::create(green_.get());
    // The fill starts at the left edge and changes in width only.
    bar_->setMidpoint({0, 0});
    bar_->setBarChangeRate({1, 0});
    bar_->setAnchorPoint({0, 0});
    background_->addChild(bar_, 2);
    // The bounding box includes the scale, so the node's size matches what is drawn.
    setContentSize(background_->getBoundingBox().size);
}

void HealthBar::remove() {
    removeFromParent();
}

void HealthBar::setProgress(int percent) {
    const bool red = percent < kRedBelow;
    // The sprite is swapped only when the threshold is crossed: 26 is green, 25 is red.
    if (red != red_) {
        red_ = red;
        bar_->setSprite(red ? redSprite_.get() : green_.get());
    }
    bar_->setPercentage(static_cast<float>(percent));
}
