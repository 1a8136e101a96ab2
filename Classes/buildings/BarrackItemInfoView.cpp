/*
 * Lays out the window once, in the constructor: background, title and close button, then the
 * framed picture with three rows of numbers beside it, and the training time and price in the
 * strip below. Nothing is refreshed afterwards, so the numbers are those the unit had at opening.
 * Positions derive from the content size, which is read after the background image is set. Each
 * line of text comes from addRow(), which puts a name and its value at opposite ends.
 */
#include "buildings/BarrackItemInfoView.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "buildings/DisplayNames.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitInfo.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"
#include "ui/TimeText.h"

namespace {

constexpr int kContentZ = 3;
constexpr float kMargin = 30;
constexpr float kRowScale = 0.6f;
constexpr float kRowGap = 48;
// The top of the window's lower strip.
constexpr float kStripTop = 160;

// Default stream formatting drops a needless fraction and keeps six significant digits: 12.0 gives
// "12", 1.5 gives "1.5", but 1234567 gives "1.23457e+06".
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
    setTitle(DisplayNames::of(unit->getName()));
    const engine::Size size = getContentSize();

    // The picture and the fighting numbers above, the cost of training in the strip below.
    engine::Sprite* frame = engine::Sprite::fromTexture(
        resources->getTexture(Resources::UPGRADE_VIEW_BUILDINGS_BACKGROUND));
    const engine::Size frameSize = frame->getContentSize();
    // Middle of the area above the strip, lowered by 8: a content height of 640 gives (640 + 160)
    // / 2 - 8 = 392.
    const float upperMiddle = (size.height + kStripTop) / 2 - 8;
    frame->setPosition(kMargin * 2 + frameSize.width / 2, upperMiddle);
    addChild(frame, kContentZ);
    engine::Sprite* picture = engine::Sprite::create(std::string(Resources::BARRACKS_INFO_UNITS) +
                                                     unit->getName() + ".png");
    picture->setPosition(frame->getPosition());
    addChild(picture, kContentZ + 1);

    const float left = kMargin * 3 + frameSize.width;
    const float right = size.width - kMargin * 2;
    // Starting one gap above the middle centres the three rows on the picture: with a middle of
    // 392 they stand at 440, 392 and 344.
    float y = upperMiddle + kRowGap;
    for (const auto& [key, value] : std::vector<std::pair<const char*, std::string>>{
             {Resources::STRING_SPEED_INFO, number(unit->getAbility())},
             {Resources::STRING_ATTACK_INFO, number(unit->getDamage())},
             {Resources::STRING_HEALTH_INFO, number(unit->getHealth())}}) {
        addRow(resources->getString(key), value, left, right, y);
        y -= kRowGap;
    }
    const float stripMiddle = kStripTop / 2 + 10;
    addRow(resources->getString(Resources::STRING_TIME_INFO),
           TimeText::seconds(unit->getTrainingTime()), kMargin * 2, size.width / 2 - kMargin,
           stripMiddle);
    addRow(resources->getString(Resources::STRING_PRICE_INFO), number(unit->getTrainingPrice()),
           size.width / 2 + kMargin, right, stripMiddle);
}

void BarrackItemInfoView::addRow(const std::string& name, const std::string& value, float left,
                                 float right, float y) {
    const std::string font = GameManager::getInstance()->getCurrentFont();
    engine::Label* nameLabel = engine::Label::create(name, font);
    nameLabel->setScale(kRowScale);
    // The name grows rightwards from `left` and the value leftwards from `right`. Widths are not
    // compared, so long texts can meet in the middle.
    nameLabel->setAnchorPoint({0, 0.5f});
    nameLabel->setPosition(left, y);
    addChild(nameLabel, kContentZ);
    engine::Label* valueLabel = engine::Label::create(value, font);
    valueLabel->setScale(kRowScale);
    valueLabel->setAnchorPoint({1, 0.5f});
    valueLabel->setPosition(right, y);
    addChild(valueLabel, kContentZ);
}

bool BarrackItemInfoView::onTouchBegan(engine::Touch* touch) {
    // Its own buttons, drawn over it, have been asked already; outside it the touch stops too.
    WindowView::onTouchBegan(touch);
    // The base's answer is ignored: even a touch it declines counts as taken.
    return true;
}
