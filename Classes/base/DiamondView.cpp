/*
 * Shows the player's diamond count as a small picture and a number over a background plate. The
 * constructor fills in the current balance and attaches the view; later values come in through
 * changeDeamonds().
 */
#include "base/DiamondView.h"

#include <string>

#include "app/Resources.h"
#include "catalogue/GameManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "profile/ProfileManager.h"
#include "ui/KeySprite.h"

DiamondView::DiamondView(engine::Layer* layer) : parent_(layer) {
    diamond_ = KeySprite::of(Resources::DIAMOND_VIEW_IMAGE);
    background_ = KeySprite::of(Resources::DIAMOND_VIEW_BACKGROUND);
    const engine::Size size = background_->getContentSize();
    setContentSize(size);
    // The content size is the plate's alone; MainController places the view by that width.
    background_->setPosition(size.width / 2, 0);
    addChild(background_);
    diamond_->setPosition(diamond_->getContentSize().width / 3, 0);
    addChild(diamond_, 1);
    label_ = engine::Label::create({}, GameManager::getInstance()->getCurrentFont());
    label_->setScale(GameManager::FONT_SCALE_SMALL);
    label_->setPosition(background_->getPosition());
    addChild(label_, 2);
    // This writes to label_, so the label has to exist by now.
    changeDeamonds(ProfileManager::getInstance()->getDiamonds());
    parent_->addChild(this, kZOrder);
}

void DiamondView::changeDeamonds(int diamonds) {
    label_->setString(std::to_string(diamonds));
}

void DiamondView::remove() {
    removeAllChildren();
    removeFromParent();
}
