/*
 * Hangs a coin button above the mine's picture and passes its presses to the coin listener. The
 * constructor builds the coin hidden. Each update() names the picture after the profile's mine
 * level, lets the base class redraw, then places the coin again, since another picture may have
 * another height.
 */
#include "buildings/MineBuildView.h"

#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "ui/IOnClickListener.h"
#include "ui/KeySprite.h"

namespace {

constexpr int kCoinZ = 10;

}  // namespace

MineBuildView::MineBuildView(int type, std::string name) : MapBuildView(type, std::move(name)) {
    createCoin();
}

int MineBuildView::getType() {
    return MapBuildConfig::MINE;
}

void MineBuildView::createCoin() {
    coinButton_ = engine::MenuItemSprite::create(
        KeySprite::of(Resources::MAP_MINE_COIN_OFF), KeySprite::of(Resources::MAP_MINE_COIN_ON),
        nullptr, [this](engine::MenuItem* sender) { clickCoin(sender); });
    coinButton_->setVisible(false);
    coinMenu_ = engine::Menu::create(coinButton_);
    addChild(coinMenu_, kCoinZ);
    placeCoin();
}

void MineBuildView::placeCoin() {
    if (coinMenu_ == nullptr)
        return;
    const engine::Size size = getContentSize();
    // The coin hangs just above the picture's top, wherever its anchor puts the picture.
    const float top = getSprite() != nullptr ? getSprite()->getBoundingBox().maxY() : size.height;
    // The x is 60% of the view's width: a width of 100 gives 100 - 40 = 60. Adding half the coin's
    // height keeps the coin from covering the picture.
    coinMenu_->setPosition(size.width - size.width / 2.5f,
                           top + coinButton_->getContentSize().height / 2);
}

void MineBuildView::update() {
    const int levelId =
        ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::MINE);
    setName(std::string(Resources::MINE_BUILDINGS_NAME) + std::to_string(levelId));
    MapBuildView::update();
    placeCoin();
}

void MineBuildView::remove() {
    // Cleared before the base class takes the view down, so a later showCoin() or placeCoin()
    // meets null, not a removed node.
    coinMenu_ = nullptr;
    coinButton_ = nullptr;
    MapBuildView::remove();
}

void MineBuildView::showCoin() {
    if (coinButton_ != nullptr)
        coinButton_->setVisible(true);
    // Set even when the button is gone, so hasCoin() follows the last call.
    hasCoin_ = true;
}

void MineBuildView::hideCoin() {
    if (coinButton_ != nullptr)
        coinButton_->setVisible(false);
    hasCoin_ = false;
}

engine::Vec2 MineBuildView::getCointPosition() const {
    return coinMenu_ != nullptr ? coinMenu_->getPosition() : engine::Vec2();
}

void MineBuildView::clickCoin(void* sender) {
    if (coinListener_ != nullptr)
        coinListener_->onCLick(sender);
}
