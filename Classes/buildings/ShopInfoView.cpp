/*
 * Builds the shop's information window in one pass of the constructor, with the picture of the
 * given level on the left and a paragraph on the right.
 */
#include "buildings/ShopInfoView.h"

#include "buildings/WindowRows.h"
#include "catalogue/Resources.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"

namespace {

constexpr int kContentZ = 3;
constexpr float kMargin = 30;

}  // namespace

ShopInfoView::ShopInfoView(engine::Layer* layer, int shopLevel) : WindowView(layer) {
    setBackgroundImage(Resources::UPGRADE_VIEW_BACKGROUND_PATH);
    setTitleBackgroundImage(Resources::UPGRADE_VIEW_TITLE_PATH);
    setCloseImage(Resources::UPGRADE_VIEW_CLOSE_PATH);
    setTitle(ResourceManager::getInstance()->getString(Resources::STRING_SHOP));
    const engine::Size size = getContentSize();
    auto* picture = engine::Sprite::create(std::string(Resources::SHOP_BUILDINGS) +
                                           std::to_string(shopLevel) + ".png");
    picture->setPosition(size.width / 4, size.height / 2);
    addChild(picture, kContentZ);
    // The text column starts one margin left of the middle and ends one margin before the right
    // edge: a 600 wide window gives a start of 270 and a width of 300.
    const float left = size.width / 2 - kMargin;
    WindowRows::addParagraph(this, {left, size.height * 0.75f},
                             ResourceManager::getInstance()->getString(Resources::STRING_SHOP_INFO),
                             size.width - left - kMargin);
}
