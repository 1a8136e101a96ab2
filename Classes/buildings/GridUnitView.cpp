#include "buildings/GridUnitView.h"

#include <sstream>
#include <string>

#include "app/ResourceManager.h"
#include "app/Resources.h"
#include "app/SoundMenuItem.h"
#include "buildings/BarrackItemInfoView.h"
#include "buildings/BarracksModal.h"
#include "catalogue/GameManager.h"
#include "catalogue/UnitInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr int kPictureZ = 1;
constexpr int kTopZ = 2;
constexpr float kLockTextScale = 0.38f;
// A locked kind's picture is greyed under its lock.
constexpr engine::Color3B kLockedTint{130, 130, 130};

engine::Sprite* spriteOfKey(const char* key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

// The price in its shortest plain form: 150, 12.5.
std::string priceText(float price) {
    std::ostringstream text;
    text << price;
    return text.str();
}

}  // namespace

GridUnitView::GridUnitView(UnitInfo* unit) : GridUnitView(unit, false) {}

GridUnitView::GridUnitView(UnitInfo* unit, bool locked) : unit_(unit), locked_(locked) {
    engine::Sprite* background = spriteOfKey(Resources::BARRACKS_ITEM_BACKGROUND);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);

    engine::Sprite* picture =
        engine::Sprite::create(std::string(Resources::BARRACKS_UNITS) + unit_->getName() + ".png");
    const float pictureHeight = picture->getContentSize().height;
    picture->setPosition(size.width / 2, size.height - margin_ - pictureHeight / 2);
    addChild(picture, kPictureZ);

    GameManager* catalogue = GameManager::getInstance();
    const float firstRow = size.height - 2 * margin_ - pictureHeight - 14;
    const float secondRow = firstRow - 30;
    if (locked_) {
        engine::Sprite* lock = spriteOfKey(Resources::BARRACKS_ITEM_LOCK);
        lock->setPosition(size.width / 2, picture->getPositionY());
        addChild(lock, kTopZ);
        auto* text = engine::Label::create(
            BarracksModal::getLockText(*unit_), catalogue->getCurrentFont(),
            (size.width - 2 * margin_) / kLockTextScale, engine::TextAlign::Center);
        text->setScale(kLockTextScale);
        text->setPosition(size.width / 2, (firstRow + secondRow) / 2);
        addChild(text, kTopZ);
    } else {
        engine::Sprite* coin = spriteOfKey(Resources::BARRACKS_ITEM_COIN);
        coin->setPosition(margin_ + coin->getContentSize().width / 2 + 8, firstRow);
        addChild(coin, kTopZ);
        const bool affordable = unit_->getTrainingPrice() <=
                                static_cast<float>(ProfileManager::getInstance()->getCoins());
        addLabel(priceText(unit_->getTrainingPrice()),
                 affordable ? catalogue->getCurrentFont() : catalogue->getCurrentFontRed(),
                 {size.width / 2 + 12, firstRow}, GameManager::FONT_SCALE_SMALL);

        engine::Sprite* watch = spriteOfKey(Resources::BARRACKS_ITEM_WATCH);
        watch->setPosition(coin->getPositionX(), secondRow);
        addChild(watch, kTopZ);
        addLabel(std::to_string(unit_->getTrainingTime()) + "s", catalogue->getCurrentFont(),
                 {size.width / 2 + 12, secondRow}, GameManager::FONT_SCALE_SMALL);
    }

    engine::Sprite* info = spriteOfKey(Resources::BARRACKS_ITEM_INFO);
    auto* infoButton = SoundMenuItem::create(info, spriteOfKey(Resources::BARRACKS_ITEM_INFO),
                                             [this](engine::MenuItem*) { infoCallback(); });
    engine::Menu* menu = engine::Menu::create(infoButton);
    const engine::Size infoSize = info->getContentSize();
    menu->setPosition(size.width - margin_ - infoSize.width / 2,
                      size.height - margin_ - infoSize.height / 2);
    addChild(menu, kTopZ);
}

void GridUnitView::addLabel(const std::string& text, const std::string& font, engine::Vec2 position,
                            float scale) {
    engine::Label* label = engine::Label::create(text, font);
    label->setScale(scale);
    label->setPosition(position);
    addChild(label, kTopZ);
}

void GridUnitView::remove() {
    removeAllChildren();
    removeFromParent();
}

void GridUnitView::infoCallback() {
    if (TutorialManager::getInstance()->isNowTutorial())
        return;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    auto* layer = scene ? dynamic_cast<engine::Layer*>(scene->getChildAt(0)) : nullptr;
    if (layer)
        engine::makeAutoreleased<BarrackItemInfoView>(layer, unit_);
}
