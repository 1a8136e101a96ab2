/*
 * Draws one stage tile: a title plate stacked on a background, then either a lock or the stars,
 * rewards and cost. The open tile is laid out from the top down, each line taking its height from
 * the one above, so a change to the stars moves everything beneath them. Sizes are multiplied by
 * scale before use, because labels are drawn smaller than their content size. Taps inside the tile
 * are passed to the listener with the tile as sender.
 */
#include "campaign/LevelsItemView.h"

#include <sstream>

#include "app/ResourceManager.h"
#include "app/Resources.h"
#include "app/SoundManager.h"
#include "campaign/LevelsItemModel.h"
#include "catalogue/GameManager.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/IOnClickListener.h"

namespace {

constexpr float kRewardScale = GameManager::FONT_SCALE_SMALL - 0.1f;
constexpr float kRewardGap = 10;
constexpr float kIconGap = 3;
// Indexed by the number of stars, so the order matters and the index must stay within 0 to 3.
constexpr const char* kStarKeys[] = {
    Resources::LEVELS_ITEM_VIEW_STAR_0, Resources::LEVELS_ITEM_VIEW_STAR_1,
    Resources::LEVELS_ITEM_VIEW_STAR_2, Resources::LEVELS_ITEM_VIEW_STAR_3};

engine::Sprite* spriteOfKey(const char* key) {
    return engine::Sprite::fromTexture(ResourceManager::getInstance()->getTexture(key));
}

engine::Label* labelOf(const std::string& text, const std::string& font, float scale) {
    engine::Label* label = engine::Label::create(text, font);
    label->setScale(scale);
    return label;
}

// Content size ignores the node's own scale: a label 100 wide at scale 0.5 takes up 50.
float scaledWidth(const engine::Node* node) {
    return node->getContentSize().width * node->getScaleX();
}

float scaledHeight(const engine::Node* node) {
    return node->getContentSize().height * node->getScaleY();
}

}  // namespace

LevelsItemView::LevelsItemView(LevelsItemModel* model) : id_(model->getId()) {
    xtTouchMode(Mode::OneByOne);
    setBeganTouchCatching(true);
    xtTouchEnabled(true);

    background_ = spriteOfKey(Resources::LEVELS_ITEM_VIEW_BACKGROUND);
    title_ = spriteOfKey(Resources::LEVELS_ITEM_VIEW_TITLE);
    const engine::Size back = background_->getContentSize();
    const engine::Size plate = title_->getContentSize();
    // The plate sits on top of the background, not over it, so the tile is as tall as both: 200
    // and 40 give 240, with the plate centred at 220.
    setContentSize({back.width, back.height + plate.height});
    background_->setPosition(back.width / 2, back.height / 2);
    title_->setPosition(back.width / 2, back.height + plate.height / 2);
    addChild(background_, 0);
    addChild(title_, 1);

    stageLabel_ =
        labelOf(ResourceManager::getInstance()->getString(Resources::STRING_STAGE) + " " +
                    std::to_string(id_),
                GameManager::getInstance()->getCurrentFont(), GameManager::FONT_SCALE_SMALL);
    stageLabel_->setPosition(title_->getPosition());
    addChild(stageLabel_, 2);

    // A locked stage shows no stars, rewards or cost, as the return skips addRewards().
    if (model->isLock()) {
        lock_ = spriteOfKey(Resources::LEVELS_MAP_ITEM_LOCK);
        lock_->setPosition(background_->getPosition());
        addChild(lock_, 2);
        return;
    }
    addRewards(*model);
}

void LevelsItemView::addRewards(const LevelsItemModel& model) {
    const engine::Size back = background_->getContentSize();
    float rewardsTop = back.height;
    const int stars = model.getStars();
    // Guards the array index. For a count outside the range no stars are drawn and the rewards
    // move up to the background's top edge.
    if (stars >= 0 && stars <= 3) {
        stars_ = spriteOfKey(kStarKeys[stars]);
        const float height = stars_->getContentSize().height;
        // Centred two thirds of its height below the top edge. On a background 200 high, stars 30
        // high are centred at 180 and their lower edge, where the rewards start, is 165.
        stars_->setPosition(back.width / 2, back.height - height * 2 / 3);
        addChild(stars_, 2);
        rewardsTop = stars_->getPositionY() - height / 2;
    }

    const std::string font = GameManager::getInstance()->getCurrentFont();
    // Experience at the left, gold at the right, each with its icon after it.
    expLabel_ = labelOf(filterNumber(model.getRewardExp()), font, kRewardScale);
    expIcon_ = spriteOfKey(Resources::LEVELS_MAP_LEVEL_STAR);
    goldLabel_ = labelOf(filterNumber(model.getRewardGold()), font, kRewardScale);
    goldIcon_ = spriteOfKey(Resources::LEVELS_MAP_LEVEL_COIN);
    // Continuing with 165 and an icon 20 high: 165 - 10 - 10 puts the row's centre at 145.
    const float rewardsY = rewardsTop - kRewardGap - scaledHeight(expIcon_) / 2;
    expLabel_->setAnchorPoint({0, 0.5f});
    expLabel_->setPosition(kRowInset, rewardsY);
    expIcon_->setPosition(kRowInset + scaledWidth(expLabel_) + kIconGap + scaledWidth(expIcon_) / 2,
                          rewardsY);
    // The right half is built from the edge inwards: the icon first, then the label anchored at
    // its right end, so a longer number grows towards the middle.
    goldIcon_->setPosition(back.width - kRowInset - scaledWidth(goldIcon_) / 2, rewardsY);
    goldLabel_->setAnchorPoint({1, 0.5f});
    goldLabel_->setPosition(goldIcon_->getPositionX() - scaledWidth(goldIcon_) / 2 - kIconGap,
                            rewardsY);
    for (engine::Node* node :
         {static_cast<engine::Node*>(expLabel_), static_cast<engine::Node*>(expIcon_),
          static_cast<engine::Node*>(goldLabel_), static_cast<engine::Node*>(goldIcon_)})
        addChild(node, 2);

    // The cost, centred below the rewards, in red with a coin after it.
    costLabel_ = labelOf("-" + filterNumber(model.getNeedCoins()),
                         GameManager::getInstance()->getCurrentFontRed(), kRewardScale);
    engine::Sprite* costIcon = spriteOfKey(Resources::LEVELS_MAP_LEVEL_COIN);
    // Label, gap and icon are centred as one block. With widths 40, 3 and 17 on a background 200
    // wide, the block is 60 wide and starts at 70, so the label's centre is 90 and the icon's
    // 121.5.
    const float costWidth = scaledWidth(costLabel_) + kIconGap + scaledWidth(costIcon);
    const float costY =
        rewardsY - scaledHeight(expIcon_) / 2 - kRewardGap - scaledHeight(costIcon) / 2;
    const float costLeft = (back.width - costWidth) / 2;
    costLabel_->setPosition(costLeft + scaledWidth(costLabel_) / 2, costY);
    costIcon->setPosition(costLeft + costWidth - scaledWidth(costIcon) / 2, costY);
    addChild(costLabel_, 2);
    addChild(costIcon, 2);
}

// Shortens a number to fit the tile, cutting digits off rather than rounding. Up to 1000 it is
// written as it stands, so 250 stays "250" and 12.5 keeps its fraction.
std::string LevelsItemView::filterNumber(float number) {
    std::ostringstream text;
    if (number <= 1000) {
        text << number;
        return text.str();
    }
    const int whole = engine::truncatedInt(number);
    if (number <= 10000) {
        // Between 1000 and 10000 one decimal may follow the thousands: 2550 leaves a rest of 550
        // and gives "2.5K", while 2050 gives "2K" with no ".0".
        const int rest = whole % 1000;
        text << whole / 1000;
        if (rest > 100)
            text << "." << rest / 100;
        text << "K";
        return text.str();
    }
    // Above 10000 only whole thousands remain: 12900 becomes "12K".
    text << whole / 1000 << "K";
    return text.str();
}

void LevelsItemView::xtTapGesture(engine::Vec2 position) {
    const engine::Size size = getContentSize();
    // The position is in the tile's own coordinates, and points exactly on an edge count as
    // outside. The sound plays only for taps that reach a listener.
    if (!listener_ || position.x <= 0 || position.y <= 0 || position.x >= size.width ||
        position.y >= size.height)
        return;
    SoundManager::getInstance()->playSound("btn_click");
    listener_->onCLick(this);
}
