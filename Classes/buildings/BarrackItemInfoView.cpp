#include "buildings/BarrackItemInfoView.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ResourceManager.h"
#include "app/Resources.h"
#include "catalogue/GameManager.h"
#include "catalogue/UnitInfo.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kContentZ = 3;
constexpr float kMargin = 30;
constexpr float kRowScale = 0.55f;
constexpr float kRowGap = 38;

std::string number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

BarrackItemInfoView::BarrackItemInfoView(engine::Layer* layer, UnitInfo* unit) : WindowView(layer) {
    ResourceManager* resources = ResourceManager::getInstance();
    setBackgroundImage(Resources::BARRACKS_GRID_BACKGROUND);
    setTitleBackgroundImage(Resources::SHOP_TITLE);
    setCloseImage(Resources::BARRACKS_CLOSE_BTN);
    setTitle(unit->getName());
    const engine::Size size = getContentSize();

    engine::Sprite* frame = engine::Sprite::fromTexture(
        resources->getTexture(Resources::UPGRADE_VIEW_BUILDINGS_BACKGROUND));
    const engine::Size frameSize = frame->getContentSize();
    frame->setPosition(kMargin + frameSize.width / 2, size.height / 2 - 10);
    addChild(frame, kContentZ);
    engine::Sprite* picture = engine::Sprite::create(std::string(Resources::BARRACKS_INFO_UNITS) +
                                                     unit->getName() + ".png");
    picture->setPosition(frame->getPosition());
    addChild(picture, kContentZ + 1);

    const std::vector<std::pair<const char*, std::string>> rows = {
        {Resources::STRING_SPEED_INFO, number(unit->getAbility())},
        {Resources::STRING_ATTACK_INFO, number(unit->getDamage())},
        {Resources::STRING_HEALTH_INFO, number(unit->getHealth())},
        {Resources::STRING_TIME_INFO, std::to_string(unit->getTrainingTime())},
        {Resources::STRING_PRICE_INFO, number(unit->getTrainingPrice())},
    };
    const std::string font = GameManager::getInstance()->getCurrentFont();
    const float left = kMargin * 2 + frameSize.width;
    const float right = size.width - kMargin * 2;
    float y = size.height / 2 - 10 + kRowGap * 2;
    for (const auto& [key, value] : rows) {
        engine::Label* name = engine::Label::create(resources->getString(key), font);
        name->setScale(kRowScale);
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(left, y);
        addChild(name, kContentZ);
        engine::Label* amount = engine::Label::create(value, font);
        amount->setScale(kRowScale);
        amount->setAnchorPoint({1, 0.5f});
        amount->setPosition(right, y);
        addChild(amount, kContentZ);
        y -= kRowGap;
    }
}

bool BarrackItemInfoView::onTouchBegan(engine::Touch* touch) {
    if (WindowView::onTouchBegan(touch))
        return true;
    // Inside, a touch the window leaves is one for its own buttons; outside, it stops here.
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    return local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height;
}
