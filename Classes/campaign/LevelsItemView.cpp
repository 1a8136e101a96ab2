/*
 * Builds one stage's tile from its model and reports taps on it. The constructor stacks the title
 * plate on top of the background and then takes one of two paths: a locked stage gets the lock and
 * its note, an open one goes through addRewards(), which divides the space under the stars into
 * rows and fills each with addRow(). Positions are derived from the textures' sizes, so the
 * background must exist before anything is placed on it. After construction the model is no longer
 * needed, as the tile keeps only the id and its nodes.
 */
#include "campaign/LevelsItemView.h"

#include <sstream>

#include "campaign/LevelsItemModel.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"
#include "services/SoundManager.h"
#include "ui/IOnClickListener.h"

namespace {

// A row's caption, and its amount: a number the player compares between stages.
constexpr float kCaptionScale = 0.36f;
constexpr float kAmountScale = 0.45f;
constexpr float kIconGap = 3;
// After the cost, as large as the amount it counts: a win charges it once more.
constexpr const char* kTwice = "\u00D72";
// The index is the number of stars, so the order matters.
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

// The content size leaves out the node's own scale, so it is multiplied in to get the width as
// shown on the tile.
float scaledWidth(const engine::Node* node) {
    return node->getContentSize().width * node->getScaleX();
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
    // The tile is as high as the background and the plate together, so a tap on the plate counts
    // as well.
    setContentSize({back.width, back.height + plate.height});
    background_->setPosition(back.width / 2, back.height / 2);
    title_->setPosition(back.width / 2, back.height + plate.height / 2);
    addChild(background_, 0);
    addChild(title_, 1);

    stageLabel_ =
        labelOf(ResourceManager::getInstance()->getString(Resources::STRING_STAGE) + " " +
                    std::to_string(id_),
                GameManager::getInstance()->getCurrentFont(), GameManager::FONT_SCALE_SMALL);
    // Takes the plate's centre, so the plate must have been placed before.
    stageLabel_->setPosition(title_->getPosition());
    addChild(stageLabel_, 2);

    if (model->isLock()) {
        // The lock, and under it what opens the stage.
        lock_ = spriteOfKey(Resources::LEVELS_MAP_ITEM_LOCK);
        const engine::Size back = background_->getContentSize();
        const float lockHeight = lock_->getContentSize().height;
        lock_->setPosition(back.width / 2, back.height - kRowInset - lockHeight / 2);
        addChild(lock_, 2);
        // The wrap width is divided by the scale applied afterwards: a background 116 wide leaves
        // 100 between the insets, which is about 278 before scaling.
        engine::Label* need = engine::Label::create(
            model->getLockNote(), GameManager::getInstance()->getCurrentFont(),
            (back.width - 2 * kRowInset) / kCaptionScale, engine::TextAlign::Center);
        need->setScale(kCaptionScale);
        // Centres the note between the lower inset and the lock. With a height of 120 and a lock
        // of 40, the lock covers 72 to 112 and the note is centred at 40, the middle of 8 to 72.
        need->setPosition(back.width / 2,
                          (back.height - 2 * kRowInset - lockHeight) / 2 + kRowInset);
        addChild(need, 2);
        // The stars, reward labels and icons stay null on a locked tile.
        return;
    }
    addRewards(*model);
}

void LevelsItemView::addRewards(const LevelsItemModel& model) {
    const engine::Size back = background_->getContentSize();
    float rewardsTop = back.height;
    const int stars = model.getStars();
    // The range check guards the index into kStarKeys. For any other count no stars are drawn and
    // the rows get the background's full height.
    if (stars >= 0 && stars <= 3) {
        stars_ = spriteOfKey(kStarKeys[stars]);
        const float height = stars_->getContentSize().height;
        stars_->setPosition(back.width / 2, back.height - height * 2 / 3);
        addChild(stars_, 2);
        rewardsTop = stars_->getPositionY() - height / 2;
    }

    // Three rows, each its caption at the left and its amount with an icon at the right: the
    // gold a win pays, the experience it gives, and the cost, which a win charges twice.
    GameManager* catalogue = GameManager::getInstance();
    ResourceManager* strings = ResourceManager::getInstance();
    // Three equal rows fill the space from the stars' lower edge down to the inset, each centred
    // in its share. With a background 126 high and stars 24 high, the stars are centred at 110,
    // rewardsTop is 98 and step is 30, so the rows lie at 83, 53 and 23.
    const float step = (rewardsTop - kRowInset) / 3;
    auto rowY = [&](int row) { return rewardsTop - step * (row + 0.5f); };
    goldLabel_ = addRow(strings->getString(Resources::STRING_STAGE_REWARD), rowY(0),
                        filterNumber(model.getRewardGold()), catalogue->getCurrentFont(),
                        Resources::LEVELS_MAP_LEVEL_COIN, "", &goldIcon_);
    expLabel_ = addRow(strings->getString(Resources::STRING_STAGE_EXPERIENCE), rowY(1),
                       filterNumber(model.getRewardExp()), catalogue->getCurrentFont(),
                       Resources::LEVELS_MAP_LEVEL_STAR, "", &expIcon_);
    // No field keeps the cost's coin, so no icon is asked back.
    costLabel_ = addRow(strings->getString(Resources::STRING_STAGE_COST), rowY(2),
                        "-" + filterNumber(model.getNeedCoins()), catalogue->getCurrentFontRed(),
                        Resources::LEVELS_MAP_LEVEL_COIN, kTwice, nullptr);
}

// Places the right side from the edge inwards, so icons line up between rows with the same ending
// whatever the length of their amounts. With a background 150 wide, a tail of 20 and an icon of
// 16, the tail covers 122 to 142, the icon 103 to 119, and the amount ends at 100. Without a tail
// the icon covers 126 to 142 and the amount ends at 123.
engine::Label* LevelsItemView::addRow(const std::string& caption, float y,
                                      const std::string& amount, const std::string& font,
                                      const char* iconKey, const std::string& after,
                                      engine::Sprite** icon) {
    const engine::Size back = background_->getContentSize();
    engine::Label* name =
        labelOf(caption, GameManager::getInstance()->getCurrentFont(), kCaptionScale);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kRowInset, y);
    addChild(name, 2);

    // From the right: what follows the icon, the icon, the amount.
    float right = back.width - kRowInset;
    if (!after.empty()) {
        engine::Label* tail = labelOf(after, font, kAmountScale);
        tail->setAnchorPoint({1, 0.5f});
        tail->setPosition(right, y);
        addChild(tail, 2);
        right -= scaledWidth(tail) + kIconGap;
    }
    engine::Sprite* picture = spriteOfKey(iconKey);
    // The picture is placed by its centre, unlike the labels, which are anchored at an edge; hence
    // the half width.
    picture->setPosition(right - scaledWidth(picture) / 2, y);
    addChild(picture, 2);
    if (icon != nullptr)
        *icon = picture;
    engine::Label* value = labelOf(amount, font, kAmountScale);
    value->setAnchorPoint({1, 0.5f});
    value->setPosition(right - scaledWidth(picture) - kIconGap, y);
    addChild(value, 2);
    return value;
}

// Shortens by cutting off, not by rounding. Up to 1000 the number is written as it is; up to 10000
// it may keep one decimal, so 1550 gives 1.5K and 1050 gives 1K; above that only whole thousands
// remain, so 25999 gives 25K.
std::string LevelsItemView::filterNumber(float number) {
    std::ostringstream text;
    if (number <= 1000) {
        text << number;
        return text.str();
    }
    const int whole = engine::truncatedInt(number);
    if (number <= 10000) {
        const int rest = whole % 1000;
        text << whole / 1000;
        if (rest > 100)
            text << "." << rest / 100;
        text << "K";
        return text.str();
    }
    text << whole / 1000 << "K";
    return text.str();
}

void LevelsItemView::xtTapGesture(engine::Vec2 position) {
    const engine::Size size = getContentSize();
    // The position is measured from the tile's lower left corner. A tap outside the tile or
    // exactly on its edge is dropped without a sound.
    if (!listener_ || position.x <= 0 || position.y <= 0 || position.x >= size.width ||
        position.y >= size.height)
        return;
    SoundManager::getInstance()->playSound("btn_click");
    listener_->onCLick(this);
}
