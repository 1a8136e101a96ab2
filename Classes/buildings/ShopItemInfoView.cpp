/*
 * Lays out the window of one offer in a single pass of the constructor: picture on the left,
 * description on the right and, for packs, a row for the amount and a row for the price. The offer
 * is read only during that pass and no pointer to it is kept, so a later shop reload that discards
 * the offer does not affect an open window.
 */
#include "buildings/ShopItemInfoView.h"

#include "buildings/DisplayNames.h"
#include "buildings/ShopItemModel.h"
#include "buildings/WindowRows.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/core/Value.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"

namespace {

constexpr int kContentZ = 3;
constexpr float kPictureScale = 1.4f;
constexpr float kMargin = 30;

}  // namespace

ShopItemInfoView::ShopItemInfoView(engine::Layer* layer, const ShopItemModel* offer)
    : WindowView(layer) {
    setBackgroundImage(Resources::SHOP_BACKGROUND);
    setTitleBackgroundImage(Resources::SHOP_TITLE);
    setCloseImage(Resources::SHOP_CLOSE_BTN);
    setTitle(DisplayNames::of(offer->getName()));
    const engine::Size size = getContentSize();

    auto* picture = engine::Sprite::create(std::string(Resources::SHOP_ITEM_IMAGES_FOLDER) +
                                           offer->getName() + ".png");
    picture->setScale(kPictureScale);
    picture->setPosition(size.width / 4, size.height / 2);
    addChild(picture, kContentZ);

    const float textLeft = size.width / 2 - kMargin;
    const float textWidth = size.width - textLeft - kMargin;
    // The label is shrunk after its lines are broken, so the wrap width is divided by the same
    // scale: at a scale of 0.5, a 300 wide column needs lines of 600.
    auto* description = engine::Label::create(
        ResourceManager::getInstance()->getString((offer->getName() + "_info").c_str()),
        GameManager::getInstance()->getCurrentFont(), textWidth / GameManager::FONT_SCALE_MIDDLE);
    description->setScale(GameManager::FONT_SCALE_MIDDLE);
    description->setAnchorPoint({0, 1});
    description->setPosition(textLeft, size.height * 0.75f);
    addChild(description, kContentZ);

    const bool store = offer->getType() == ShopItemModel::STORE_PURCHASE;
    // Units and powers stop here. The count of a pack is what it gives, while the count of a power
    // is how many the player owns.
    if (!store && offer->getType() != ShopItemModel::GOLD_FOR_DIAMONDS)
        return;
    const std::string price = engine::Value(offer->getPrice()).asString();
    engine::Vec2 row{textLeft, size.height * 0.32f};
    row = WindowRows::addRow(this, row, Resources::STRING_COUNT_INFO,
                             store ? Resources::DIAMOND_VIEW_IMAGE : Resources::MAP_MINE_COIN_OFF,
                             std::to_string(offer->getCount()));
    WindowRows::addRow(this, row, Resources::STRING_PRICE_INFO,
                       store ? std::string() : Resources::DIAMOND_VIEW_IMAGE,
                       store ? "$" + price : price);
}
