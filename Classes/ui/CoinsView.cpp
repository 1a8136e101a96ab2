/*
 * Shows an amount of gold on a plate laid out by CounterPlate. The constructor fills it from the
 * profile, and each later changeCoins call keeps the new amount and rewrites the label.
 */
#include "ui/CoinsView.h"

#include <cstdio>

#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "profile/ProfileManager.h"
#include "ui/CounterPlate.h"
#include "ui/KeySprite.h"

CoinsView::CoinsView(engine::Layer* layer) : parent_(layer) {
    coin_ = KeySprite::of(Resources::COINS_VIEW_COIN);
    background_ = KeySprite::of(Resources::COINS_VIEW_BACKGROUND);
    label_ = CounterPlate::layOut(*this, background_, coin_);
    changeCoins(ProfileManager::getInstance()->getCoins());
    setPosition(engine::Director::instance().getVisibleSize().width / 2, 0);
    parent_->addChild(this, kZOrder);
}

std::string CoinsView::formatCoins(int coins) {
    if (coins < 1000)
        return std::to_string(coins);
    // Three digits and the terminating zero. The padding keeps inner zeros: 12045 splits into 12
    // and 45, and is written "12 045".
    char lastThree[4];
    std::snprintf(lastThree, sizeof lastThree, "%03d", coins % 1000);
    return std::to_string(coins / 1000) + " " + lastThree;
}

void CoinsView::changeCoins(int coins) {
    coins_ = coins;
    label_->setString(formatCoins(coins));
}

void CoinsView::update(float) {}

void CoinsView::remove() {
    removeAllChildren();
    removeFromParent();
}
