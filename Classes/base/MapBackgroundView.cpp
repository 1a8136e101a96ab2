/*
 * Shows the landscape picture behind the base strip, shifts it sideways with a drag and takes it
 * down again.
 */
#include "base/MapBackgroundView.h"

#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tutorial/TutorialManager.h"
#include "ui/KeySprite.h"

bool MapBackgroundView::canMove = true;

MapBackgroundView::MapBackgroundView(engine::Layer* layer) : parent_(layer) {
    // The flag is static and outlives the layer, so a new base screen must not inherit a false
    // left by the last one.
    canMove = true;
    setTouchEnabled(true);
    background_ = KeySprite::of(Resources::MAP_BACKGROUND);
    background_->setScale(kScale);
    // Measured after setScale, so the size used for limits and placing is the one on screen.
    const engine::Size size = background_->getBoundingBox().size;
    setContentSize(size);
    const engine::Director& director = engine::Director::instance();
    const float top = director.getVisibleOrigin().y + director.getVisibleSize().height;
    background_->setPosition(size.width / 2, top - size.height / 2);
    addChild(background_);
    parent_->addChild(this, kZOrder);
}

void MapBackgroundView::remove() {
    removeAllChildren();
    removeFromParent();
}

void MapBackgroundView::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!canMove || touches.empty() || TutorialManager::getInstance()->isNowTutorial())
        return;
    const engine::Touch* first = touches.front();
    const float dx = first->getLocation().x - first->getPreviousLocation().x;
    const float x = getPositionX() + factor_ * dx;
    const float visibleWidth = engine::Director::instance().getVisibleSize().width;
    // With a width of 1200 on an 800-wide screen, x may run from -400 to 0.
    if (x + getContentSize().width >= visibleWidth && x <= 0)
        setPosition(x, getPositionY());
}
