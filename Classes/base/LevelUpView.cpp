/*
 * Builds the level-up window on top of WindowView: it raises the title plate, puts stars over it,
 * and adds the continue button, the diamonds gained and, if there is a picture for the level, the
 * picture with its unlock text. The constructor does all the layout in one pass, and each part is
 * placed from parts placed before it, so the order of its steps matters. The continue button and
 * the back key both end in remove().
 */
#include "base/LevelUpView.h"

#include <string>

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/ResourceManager.h"
#include "services/SoundMenuItem.h"
#include "ui/KeySprite.h"

namespace {

constexpr int kContentZ = 3;
constexpr float kTitleRaise = 10;
// Subtracted from the title's scale, not multiplied: a scale of 1 becomes 0.9.
constexpr float kRussianTitleShrink = 0.1f;
constexpr float kButtonLabelScale = 0.65f;
constexpr float kPictureScale = 0.85f;
constexpr float kPictureGap = 5;
// What the level unlocks fills the window's room between the plate and the picture.
constexpr float kUnlockScale = 0.65f;

constexpr float kDiamondsScale = 0.6f;
constexpr float kDiamondsGap = 6;

std::string text(const char* key) {
    return ResourceManager::getInstance()->getString(key);
}

// The diamonds the rise to `level` gave: those of the table's entry of the level below.
int diamondsForReaching(int level) {
    for (const auto& entry : GameManager::getInstance()->getExpsConfiguration()) {
        if (entry->getLevel() == level - 1)
            return entry->getDiamonds();
    }
    // No entry for the level below counts as no diamonds, and showDiamonds() then adds nothing.
    return 0;
}

}  // namespace

LevelUpView::LevelUpView(engine::Layer* layer, int level) : WindowView(layer) {
    setZOrder(kLevelUpZOrder);
    setBackgroundImageAbsolutePath(Resources::LELVEL_UP_BACKGROUND);
    setTitleBackgroundImageAbsolutePath(Resources::LELVEL_UP_TITLE);
    setTitle(text(Resources::STRING_LEVEL_UP));

    // The plate sits a third of its height higher than a window's, the title 10 points above it.
    engine::Sprite* plate = getTitleBackground();
    const float plateHeight = plate->getContentSize().height;
    // The plate moves before the title and the stars are placed, since both read its new position.
    // A plate 90 high rises by 30.
    plate->setPosition(plate->getPositionX(), plate->getPositionY() + plateHeight / 3);
    engine::Label* title = getTitleLabel();
    title->setPosition(plate->getPositionX(), plate->getPositionY() + kTitleRaise);
    if (ResourceManager::getInstance()->getCurrentLeng() == ResourceManager::RUSSIAN)
        title->setScale(title->getScale() - kRussianTitleShrink);

    stars_ = engine::Sprite::create(Resources::LEVEL_UP_STARS);
    stars_->setPosition(plate->getPositionX(), plate->getPositionY() + plateHeight / 2);
    addChild(stars_, plate->getZOrder() + 1);
    // Needs the stars attached already, because it measures them in world coordinates. It moves
    // the whole window, so the local positions set before and after it stay valid.
    keepStarsBelowStatusBar();

    const engine::Size size = getContentSize();
    auto* button = SoundMenuItem::create(engine::Sprite::create(Resources::LELVEL_UP_CONTINUE_BTN),
                                         engine::Sprite::create(Resources::LELVEL_UP_CONTINUE_BTN),
                                         [this](engine::MenuItem*) { clickContinue(); });
    continueMenu_ = engine::Menu::create(button);
    // The menu sits on the window's bottom edge, so half the button reaches into the window;
    // buttonTop below is that half.
    continueMenu_->setPosition(size.width / 2, 0);
    addChild(continueMenu_, kContentZ);
    engine::Label* continueLabel = engine::Label::create(
        text(Resources::STRING_CONTINUE), GameManager::getInstance()->getCurrentFont());
    continueLabel->setScale(kButtonLabelScale);
    continueLabel->setPosition(continueMenu_->getPosition());
    addChild(continueLabel, kContentZ);
    // Done before the picture check, so the diamonds appear even for a level without a picture.
    showDiamonds(diamondsForReaching(level));

    const std::string picturePath =
        std::string(Resources::BARRACKS_BUILDINGS) + std::to_string(level) + ".png";
    // An empty path means there is no such file. The window is then complete without picture and
    // unlock text, and their getters return null.
    if (engine::Files::instance().fullPath(picturePath).empty())
        return;
    levelPicture_ = engine::Sprite::create(picturePath);
    levelPicture_->setScale(kPictureScale);
    // The content size ignores the scale, so it is applied by hand: 200 becomes 170. With a button
    // 60 high the picture's centre is at 30 + 5 + 85 = 120.
    const float pictureHeight = levelPicture_->getContentSize().height * kPictureScale;
    const float buttonTop = button->getContentSize().height / 2;
    levelPicture_->setPosition(size.width / 2, buttonTop + kPictureGap + pictureHeight / 2);
    addChild(levelPicture_, kContentZ);

    unlockLabel_ = engine::Label::create(text(Resources::STRING_UNLOCKING) + "\n" +
                                             text(Resources::STRING_UNLOCKING_BARRACKS_LEVEL) +
                                             std::to_string(level),
                                         GameManager::getInstance()->getCurrentFont());
    unlockLabel_->setAlignment(engine::TextAlign::Center);
    unlockLabel_->setScale(kUnlockScale);
    // Between the plate's lower edge and the picture's top, where the window is empty.
    const float below = plate->getPositionY() - plateHeight / 2;
    // Here "below" is the upper limit of the free room and "above" the lower one. With 305 and 205
    // the text is centred at 255.
    const float above = levelPicture_->getPositionY() + pictureHeight / 2;
    unlockLabel_->setPosition(levelPicture_->getPositionX(), (below + above) / 2);
    addChild(unlockLabel_, kContentZ);
}

void LevelUpView::keepStarsBelowStatusBar() {
    // The stars stand highest; under them the status bar's gold and diamonds stay in view.
    const engine::Director& director = engine::Director::instance();
    const float limit =
        director.getVisibleOrigin().y + director.getVisibleSize().height - kStatusBarRoom;
    const float top = stars_->getWorldBoundingBox().maxY();
    // With the limit at 700 and the stars' top at 730 the window goes down by 30; stars already
    // under the limit leave it where it is.
    if (top > limit)
        setPosition(getPosition() - engine::Vec2(0, top - limit));
}

void LevelUpView::showDiamonds(int diamonds) {
    if (diamonds <= 0)
        return;
    // Over the right-hand side of the window, beside the barracks picture.
    const engine::Size size = getContentSize();
    diamondsLabel_ = engine::Label::create("+" + std::to_string(diamonds),
                                           GameManager::getInstance()->getCurrentFont());
    diamondsLabel_->setScale(kDiamondsScale);
    engine::Sprite* icon = KeySprite::of(Resources::DIAMOND_VIEW_IMAGE);
    const float labelWidth = diamondsLabel_->getContentSize().width * kDiamondsScale;
    const float iconWidth = icon->getContentSize().width;
    // Centres number, gap and icon as one group at 80% of the width. For a window 400 wide, a
    // number of 40 and an icon of 34, the group is 80 wide and starts at 280; the number's centre
    // is at 300 and the icon's at 343.
    const float left = size.width * 0.8f - (labelWidth + kDiamondsGap + iconWidth) / 2;
    diamondsLabel_->setPosition(left + labelWidth / 2, size.height / 2);
    icon->setPosition(left + labelWidth + kDiamondsGap + iconWidth / 2, size.height / 2);
    addChild(diamondsLabel_, kContentZ);
    addChild(icon, kContentZ);
}

void LevelUpView::clickContinue() {
    remove();
}

bool LevelUpView::onBackKey() {
    clickContinue();
    return true;
}

void LevelUpView::remove() {
    // A second call does nothing, so the base removal runs once. The pointers are cleared first
    // because they do not own the nodes that go with the window.
    if (removed_)
        return;
    removed_ = true;
    stars_ = nullptr;
    continueMenu_ = nullptr;
    unlockLabel_ = nullptr;
    levelPicture_ = nullptr;
    diamondsLabel_ = nullptr;
    WindowView::remove();
}
