/*
 * Builds one power button out of a menu button, two energy tags in the same place and two labels,
 * and keeps it current. create() wires the parts and adds the item to the given layer. From then
 * on a press goes through click() to the listener, while a scheduled check compares the profile's
 * energy with the price. The count label is rewritten when the item is set idle, not when the
 * stock changes.
 */
#include "powers/PowerItemView.h"

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"

namespace {

constexpr int kZOrder = 20;
constexpr float kTagScale = 0.5f;
// The energy price and the count: numbers a player compares, on a line of 18 points or more.
constexpr float kLabelScale = 0.45f;

}  // namespace

PowerItemView* PowerItemView::create(engine::Node* layer, const std::string& onImage,
                                     const std::string& offImage, int type, int priceEnergy) {
    auto* item = engine::makeAutoreleased<PowerItemView>();
    item->layer_ = layer;
    item->onImage_ = onImage;
    item->offImage_ = offImage;
    item->type_ = type;
    item->priceEnergy_ = priceEnergy;

    // Both states start with the off picture, in step with enabled_ being false at first.
    item->button_ = SoundMenuItem::create(item->buttonImage(offImage), item->buttonImage(offImage),
                                          [item](engine::MenuItem*) { item->click(); });
    const engine::Size size = item->button_->getContentSize();
    item->button_->setPosition(size.width / 2, size.height / 2);
    engine::Menu* menu = engine::Menu::create(item->button_);
    menu->setPosition(0, 0);
    item->addChild(menu, 1);

    ResourceManager* resources = ResourceManager::getInstance();
    item->energyOn_ =
        engine::Sprite::fromTexture(resources->getTexture(Resources::BATTLE_POWERS_ENERGY_ON));
    item->energyOff_ =
        engine::Sprite::fromTexture(resources->getTexture(Resources::BATTLE_POWERS_ENERGY_OFF));
    for (engine::Sprite* tag : {item->energyOn_, item->energyOff_}) {
        tag->setScale(kTagScale);
        const float tagHeight = tag->getContentSize().height * kTagScale;
        // The two half heights cancel, leaving y at -tagHeight / 2. With a centred anchor, a tag
        // 40 points high drawn at 0.5 gets y = -10, so its top edge touches the button's bottom
        // edge.
        tag->setPosition(size.width / 2, size.height / 2 - size.height / 2 - tagHeight / 2);
        item->addChild(tag, 2);
    }
    // The tags overlap, so exactly one of them may be visible at a time.
    item->energyOff_->setVisible(false);

    const std::string& font = GameManager::getInstance()->getCurrentFont();
    const float tagWidth = item->energyOn_->getContentSize().width * kTagScale;
    item->priceLabel_ = engine::Label::create(std::to_string(priceEnergy), font);
    item->priceLabel_->setScale(kLabelScale);
    item->priceLabel_->setPosition(item->energyOn_->getPosition() + engine::Vec2{tagWidth / 4, 0});
    item->addChild(item->priceLabel_, 3);
    item->countLabel_ = engine::Label::create(std::to_string(item->getCount()), font);
    item->countLabel_->setScale(kLabelScale);
    item->countLabel_->setPosition(item->energyOn_->getContentSize().width, 0);
    item->addChild(item->countLabel_, 3);

    item->setContentSize(size);
    layer->addChild(item, kZOrder);
    item->schedule([item](float) { item->updateEnergy(); }, kCheckInterval, "energy");
    return item;
}

engine::Sprite* PowerItemView::buttonImage(const std::string& key) const {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

void PowerItemView::setEnable(bool enabled) {
    enabled_ = enabled;
    const std::string& key = enabled ? onImage_ : offImage_;
    if (!enabled) {
        countLabel_->setString(std::to_string(getCount()));
    }
    button_->setNormalImage(buttonImage(key));
    button_->setSelectedImage(buttonImage(key));
}

int PowerItemView::getCount() const {
    return ProfileManager::getInstance()->countPower(type_);
}

void PowerItemView::click() {
    if (listener_) {
        listener_(type_);
    }
}

void PowerItemView::remove() {
    // The check stops before the item leaves the tree. The removal comes last because it may
    // release the final reference to the item.
    unscheduleAllCallbacks();
    removeFromParent();
}

void PowerItemView::updateEnergy() {
    // The off tag's visibility doubles as the record that isEnergyShort() reads. At price 50, an
    // energy of 50 changes nothing, 49 swaps the tags, and a later 60 leaves them swapped.
    if (ProfileManager::getInstance()->getEnergy() < priceEnergy_ && !energyOff_->isVisible()) {
        energyOff_->setVisible(true);
        energyOn_->setVisible(false);
    }
}

engine::Rect PowerItemView::getButtonRect() const {
    // create() gave the item the button's size and centred the button in it, so the item's own box
    // stands for the button's.
    return {convertToWorldSpace({0, 0}), getContentSize()};
}

bool PowerItemView::isEnergyShort() const {
    return energyOff_->isVisible();
}
