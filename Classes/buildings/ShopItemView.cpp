/*
 * Draws one offer as a tile and turns touches on it into clicks. The constructor places the
 * children from the sizes of the background and the info button, then leaves the lock to
 * setLocked; showCount and hidePrice adapt a finished tile. Names, notes and counts are read from
 * the offer when these methods run, so a later change in the offer shows only after the matching
 * call. Taps go to the listener, while the info button has its own menu and opens a separate
 * window.
 */
#include "buildings/ShopItemView.h"

#include <algorithm>

#include "buildings/DisplayNames.h"
#include "buildings/ShopItemInfoView.h"
#include "buildings/ShopItemModel.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/core/Value.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "services/SoundManager.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/IOnClickListener.h"
#include "ui/KeySprite.h"
#include "ui/LabelFit.h"
#include "ui/RunningLayer.h"

namespace {

// The name, the price a player compares and what unlocks a locked offer, at sizes that read.
constexpr float kNameScale = 0.45f;
constexpr float kLeastNameScale = 0.36f;
constexpr float kPriceScale = 0.48f;
constexpr float kNoteScale = 0.36f;
constexpr engine::Color4B kNotePlate{20, 22, 26, 190};
constexpr float kNotePadding = 3;
// Distances of the name and price from the background's corners.
constexpr float kInset = 3;
constexpr float kPriceRightInset = 5;

std::string priceText(const ShopItemModel& offer) {
    const std::string price = engine::Value(offer.getPrice()).asString();
    return offer.getType() == ShopItemModel::STORE_PURCHASE ? "$" + price : price;
}

}  // namespace

ShopItemView::ShopItemView(ShopItemModel* model) : model_(model) {
    // Touches are passed on, so a finger that starts on a tile can still drag the list.
    setSwallowsTouches(false);
    background_ = KeySprite::of(Resources::SHOP_ITEM_BACKGROUND);
    const engine::Size back = background_->getContentSize();
    infoButton_ = KeySprite::button(Resources::SHOP_ITEM_INFO_BTN, [this] { openInfo(); });
    const engine::Size info = infoButton_->getContentSize();
    // The info button is centred on the background's upper left corner and sticks out by half its
    // size: a 200 by 240 background with a 40 by 40 button makes a 220 by 260 tile.
    setContentSize({back.width + info.width / 2, back.height + info.height / 2});
    const engine::Vec2 centre{info.width / 2 + back.width / 2, back.height / 2};
    background_->setPosition(centre);
    addChild(background_);

    picture_ = engine::Sprite::create(std::string(Resources::SHOP_ITEM_IMAGES_FOLDER) +
                                      model->getName() + ".png");
    picture_->setPosition(centre);
    addChild(picture_, 1);

    infoMenu_ = engine::Menu::create(infoButton_);
    infoMenu_->setPosition(info.width / 2, back.height);
    addChild(infoMenu_, 3);

    const std::string font = GameManager::getInstance()->getCurrentFont();
    name_ = engine::Label::create(DisplayNames::of(model->getName()), font);
    name_->setAnchorPoint({1, 1});
    addChild(name_, 2);
    // Must come after the content size, background and info button are set, since the room for the
    // name is worked out from them.
    alignName();

    priceIcon_ = KeySprite::of(model->getType() == ShopItemModel::GOLD_FOR_DIAMONDS
                                   ? Resources::SHOP_ITEM_DAEMOND
                                   : Resources::SHOP_ITEM_COIN);
    const engine::Size icon = priceIcon_->getContentSize();
    // Right edge of the price row. The icon sits against it and the price is anchored by its own
    // right edge, so longer prices grow to the left.
    const float right = info.width / 2 + back.width - kPriceRightInset;
    priceIcon_->setPosition(right - icon.width / 2, kInset + icon.height / 2);
    addChild(priceIcon_, 2);
    price_ = engine::Label::create(priceText(*model), font);
    price_->setScale(kPriceScale);
    price_->setAnchorPoint({1, 0.5f});
    price_->setPosition(right - icon.width - kInset, priceIcon_->getPositionY());
    addChild(price_, 2);
    // A store pack's price is money: the "$" says so, not a coin.
    if (model->getType() == ShopItemModel::STORE_PURCHASE) {
        priceIcon_->setVisible(false);
        // The hidden icon still gives the height of the row, which keeps money prices level with
        // the others.
        price_->setPosition(right - kInset, priceIcon_->getPositionY());
    }

    setLocked(model->getLock());
}

// Each call first takes off the old lock and note and clears their pointers, so repeated calls do
// not stack locks and isLocked, which tests lock_, matches what is drawn.
void ShopItemView::setLocked(bool locked) {
    if (lock_ != nullptr) {
        removeChild(lock_);
        lock_ = nullptr;
    }
    if (lockNote_ != nullptr) {
        removeChild(lockNote_);
        lockNote_ = nullptr;
    }
    if (!locked)
        return;
    const engine::Size back = background_->getContentSize();
    const engine::Vec2 centre = background_->getPosition();
    lock_ = KeySprite::of(Resources::SHOP_ITEM_LOCK_IMAGE);
    lock_->setPosition(centre);
    addChild(lock_, 2);
    // An offer whose condition holds has no note, so a tile locked for another reason, such as a
    // power the player owns none of, shows the padlock alone.
    if (model_->getLockNote().empty())
        return;
    // What unlocks the offer, on a plate across the picture under the lock.
    lockNote_ = engine::LayerColor::create(kNotePlate);
    // The wrap width is in unscaled units: for a 200 wide background, 188 / 0.36 is about 522,
    // which shrinks back to 188 when drawn.
    engine::Label* text =
        engine::Label::create(model_->getLockNote(), GameManager::getInstance()->getCurrentFont(),
                              (back.width - 4 * kInset) / kNoteScale, engine::TextAlign::Center);
    text->setScale(kNoteScale);
    // Measured after scaling, because the plate has to fit the text as it appears.
    const engine::Size shown = text->getBoundingBox().size;
    lockNote_->setContentSize({back.width - 4 * kInset, shown.height + 2 * kNotePadding});
    // The plate is placed by its lower left corner, so its own height is taken off too: centre
    // 120, lock 60 high and plate 30 high give 120 - 30 - 3 - 30 = 57.
    const float bottom =
        centre.y - lock_->getContentSize().height / 2 - kInset - lockNote_->getContentSize().height;
    lockNote_->setPosition(centre.x - lockNote_->getContentSize().width / 2, bottom);
    text->setPosition(lockNote_->getContentSize().width / 2,
                      lockNote_->getContentSize().height / 2);
    lockNote_->addChild(text);
    addChild(lockNote_, 2);
}

void ShopItemView::alignName() {
    const engine::Size back = background_->getContentSize();
    const float left = getContentSize().width - back.width;
    // Right of the info button, shrunk as far as it still reads.
    const float room = back.width - infoButton_->getContentSize().width / 2 - 2 * kPriceRightInset;
    fitLabelScale(*name_, kNameScale, room);
    // The floor wins over the fit: a name that would need 0.3 is drawn at 0.36 and may run past
    // its room.
    name_->setScale(std::max(name_->getScale(), kLeastNameScale));
    // Inside the tile's frame, in line with a store pack's price.
    name_->setPosition(left + back.width - kPriceRightInset - kInset, back.height - kInset);
}

void ShopItemView::showCount() {
    // The text is rebuilt from the offer, not appended to, so a second call does not add a second
    // count. The longer text then has to be fitted again.
    name_->setString(DisplayNames::of(model_->getName()) + " " +
                     std::to_string(model_->getCount()));
    alignName();
}

void ShopItemView::hidePrice() {
    price_->setVisible(false);
    priceIcon_->setVisible(false);
}

void ShopItemView::onTouchEvent(TouchEvent event, engine::Touch* touch) {
    if (event != TouchEvent::Ended || !listener_)
        return;
    // A finger that dragged the list is not a tap.
    if (touch->getLocation().distance(touch->getStartLocation()) >= engine::ListView::kTapSlop ||
        !hitTest(touch->getLocation()))
        return;
    SoundManager::getInstance()->playSound("btn_click");
    // Kept as the last step, since the listener may rebuild the window and take this tile away.
    listener_->onCLick(this);
}

void ShopItemView::openInfo() {
    if (TutorialManager::getInstance()->isNowTutorial())
        return;
    if (engine::Layer* layer = RunningLayer::get())
        engine::makeAutoreleased<ShopItemInfoView>(layer, model_);
}

void ShopItemView::remove() {
    removeFromParent();
}
