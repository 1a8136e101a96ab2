/*
 * Shows the player's diamonds as a plain number on a plate laid out by CounterPlate. The label
 * exists only once layOut has returned, so the first changeDeamonds call follows it; later calls
 * just rewrite the text.
 */
#include "ui/DiamondView.h"

#include <string>

#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "profile/ProfileManager.h"
#include "ui/CounterPlate.h"
#include "ui/KeySprite.h"

DiamondView::DiamondView(engine::Layer* layer) : parent_(layer) {
    diamond_ = KeySprite::of(Resources::DIAMOND_VIEW_IMAGE);
    background_ = KeySprite::of(Resources::DIAMOND_VIEW_BACKGROUND);
    label_ = CounterPlate::layOut(*this, background_, diamond_);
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
