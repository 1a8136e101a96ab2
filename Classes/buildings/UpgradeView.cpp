/*
 * Lays out the upgrade window and changes its contents as the numbers arrive. The constructor
 * builds everything with sample texts and hides the coin price, the time, the watch and the
 * upgrade button; setCoinCount reveals these four, while the instant button shows from the start.
 * setErrorNote puts a note in place of both buttons and the figures, and from then on error_ keeps
 * the setters from touching labels and the clicks from reaching a listener. setErrorNote and
 * remove() null the pointers to what they take away, and the text getters answer a null label with
 * an empty string.
 */
#include "buildings/UpgradeView.h"

#include <cstdio>

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/IOnClickListener.h"
#include "ui/KeySprite.h"
#include "ui/TimeText.h"

namespace {

constexpr float kPictureScale = 0.7f;
constexpr float kPictureLift = 10;
constexpr int kPictureZ = 100;
// How far right of a button's centre its price sits, as a share of the button's width.
constexpr float kCoinLabelShare = 3.3f;
// Both shares divide the button's width to give the distance from its right edge: at a width of
// 330 the coin price sits 330 / 3.3 = 100 points in from there, which is 65 right of the centre.
constexpr float kDiamondLabelShare = 3.5f;
// The note's text: its numbers (levels, a price) at a size the player can compare.
constexpr float kNoteScale = 0.65f;
// The note plate's left part that its padlock takes.
constexpr float kNoteLockRoom = 46;

// The bounding box counts the node's scale, which the content size leaves out; the layout needs
// sizes as drawn.
engine::Size scaledSize(const engine::Node* node) {
    return node->getBoundingBox().size;
}

}  // namespace

UpgradeView::UpgradeView(engine::Layer* layer) : WindowView(layer) {
    setTitleBackgroundImage(Resources::UPGRADE_VIEW_TITLE_PATH);
    setCloseImage(Resources::UPGRADE_VIEW_CLOSE_PATH);
    setBackgroundImage(Resources::UPGRADE_VIEW_BACKGROUND_PATH);
    const engine::Size size = getContentSize();

    instantButton_ =
        SoundMenuItem::create(KeySprite::of(Resources::UPGRADE_VIEW_INSTANT_BTN),
                              KeySprite::of(Resources::UPGRADE_VIEW_INSTANT_BTN),
                              [this](engine::MenuItem* sender) { instantClick(sender); });
    upgradeButton_ =
        SoundMenuItem::create(KeySprite::of(Resources::UPGRADE_VIEW_UPGRADE_BTN),
                              KeySprite::of(Resources::UPGRADE_VIEW_UPGRADE_BTN),
                              [this](engine::MenuItem* sender) { updgradeClick(sender); });
    watch_ = KeySprite::of(Resources::UPGRADE_VIEW_WATCH);
    buildingsBackground_ = KeySprite::of(Resources::UPGRADE_VIEW_BUILDINGS_BACKGROUND);
    coinLabel_ = makePriceLabel("10", false);
    diamondLabel_ = makePriceLabel("10", false);
    timeLabel_ = makePriceLabel("10M", false);

    // From the lower left: the watch, the picture above it, the upgrade button right of the
    // picture, the instant button at the lower right.
    const engine::Size watch = scaledSize(watch_);
    watch_->setPosition(kMargin + watch.width / 2, kMargin + watch.height / 2);
    const engine::Size picture = scaledSize(buildingsBackground_);
    buildingsBackground_->setPosition(kMargin + picture.width / 2,
                                      kMargin + watch.height + kGap + picture.height / 2);
    const engine::Size upgrade = scaledSize(upgradeButton_);
    upgradeMenu_ = engine::Menu::create(upgradeButton_);
    upgradeMenu_->setPosition(kMargin + picture.width + kGap + upgrade.width / 2,
                              kMargin + watch.height + kGap + upgrade.height / 2);
    const engine::Size instant = scaledSize(instantButton_);
    instantMenu_ = engine::Menu::create(instantButton_);
    instantMenu_->setPosition(size.width - kMargin - instant.width / 2,
                              kMargin + instant.height / 2);
    coinLabel_->setPosition(
        upgradeMenu_->getPositionX() + upgrade.width / 2 - upgrade.width / kCoinLabelShare,
        upgradeMenu_->getPositionY());
    diamondLabel_->setPosition(
        instantMenu_->getPositionX() + instant.width / 2 - instant.width / kDiamondLabelShare,
        instantMenu_->getPositionY());
    timeLabel_->setPosition(
        watch_->getPositionX() + watch.width / 2 + kGap + scaledSize(timeLabel_).width / 2,
        watch_->getPositionY());

    for (engine::Node* node :
         std::initializer_list<engine::Node*>{watch_, buildingsBackground_, upgradeMenu_,
                                              instantMenu_, coinLabel_, diamondLabel_, timeLabel_})
        addChild(node, kContentZ);
    // These wait for setCoinCount, so a window given no coin price offers only the instant button.
    for (engine::Node* hidden :
         std::initializer_list<engine::Node*>{coinLabel_, timeLabel_, watch_, upgradeButton_})
        hidden->setVisible(false);
}

engine::Label* UpgradeView::makePriceLabel(const std::string& text, bool red) const {
    GameManager* catalogue = GameManager::getInstance();
    engine::Label* label = engine::Label::create(
        text, red ? catalogue->getCurrentFontRed() : catalogue->getCurrentFont());
    label->setScale(GameManager::FONT_SCALE_SMALL);
    return label;
}

// The colour comes from the font, so a price that turns red gets a new label, which takes over the
// old one's place and visibility. `label` refers to the member itself, so the member points to the
// new child afterwards.
void UpgradeView::replaceLabel(engine::Label*& label, const std::string& text, bool red) {
    engine::Label* fresh = makePriceLabel(text, red);
    fresh->setPosition(label->getPosition());
    fresh->setVisible(label->isVisible());
    removeChild(label);
    label = fresh;
    addChild(label, kContentZ);
}

// Sets the last three digits apart above 1000: 1000 stays "1000", 1001 becomes "1 001" and 12050
// becomes "12 050".
std::string UpgradeView::priceText(int coins) {
    if (coins <= 1000)
        return std::to_string(coins);
    char rest[8];
    // Without the zero padding 12050 would read "12 50".
    std::snprintf(rest, sizeof rest, "%03d", coins % 1000);
    return std::to_string(coins / 1000) + " " + rest;
}

void UpgradeView::setCoinCount(int coins) {
    for (engine::Node* shown :
         std::initializer_list<engine::Node*>{coinLabel_, timeLabel_, watch_, upgradeButton_}) {
        // After setErrorNote these pointers are null, and this loop runs ahead of the error check.
        if (shown != nullptr)
            shown->setVisible(true);
    }
    if (error_)
        return;
    // Red means the player has too few coins; having exactly the price is enough. The balance is
    // read at this call only, so a later change needs another call to show.
    replaceLabel(coinLabel_, priceText(coins), ProfileManager::getInstance()->getCoins() < coins);
}

void UpgradeView::setTimeCount(int seconds) {
    if (error_)
        return;
    timeLabel_->setString(TimeText::minutes(seconds));
    // The label keeps its left edge beside the watch's place; the watch sits left of it.
    const float labelWidth = scaledSize(timeLabel_).width;
    const float watchWidth = scaledSize(watch_).width;
    // The label is placed by its centre, so its x must follow the width of the new text.
    timeLabel_->setPosition(kMargin + watchWidth + kGap + labelWidth / 2,
                            timeLabel_->getPositionY());
    // The label's width cancels out: the watch's centre comes to kMargin + watchWidth / 2, where
    // the constructor put it.
    watch_->setPosition(timeLabel_->getPositionX() - labelWidth / 2 - kGap - watchWidth / 2,
                        watch_->getPositionY());
}

void UpgradeView::setDiemondCount(int diamonds) {
    // Stored ahead of the error check, so the price is known even while a note stands in place of
    // its label.
    diamondPrice_ = static_cast<float>(diamonds);
    if (error_)
        return;
    replaceLabel(diamondLabel_, std::to_string(diamonds),
                 ProfileManager::getInstance()->getDiamonds() < diamonds);
}

void UpgradeView::setErrorNote(const std::string& text) {
    error_ = true;
    noteBackground_ = KeySprite::of(Resources::UPGRADE_NOTE_BACKGROUND);
    const engine::Size size = getContentSize();
    const engine::Size note = scaledSize(noteBackground_);
    noteBackground_->setPosition(size.width - kMargin - note.width / 2, kMargin + note.height / 2);
    // The text takes the plate right of its padlock.
    const float textWidth = note.width - kNoteLockRoom - 2 * kGap;
    // The wrap width applies before scaling, hence the division: to fill 260 points as drawn, the
    // text wraps at 260 / 0.65 = 400.
    noteLabel_ = engine::Label::create(text, Resources::NOTE_FONT, textWidth / kNoteScale,
                                       engine::TextAlign::Center);
    noteLabel_->setScale(kNoteScale);
    // Moving right by half the padlock's room, 23 points, centres the text in the rest of the
    // plate.
    noteLabel_->setPosition(noteBackground_->getPosition() + engine::Vec2(kNoteLockRoom / 2, 0));
    addChild(noteBackground_, kContentZ);
    addChild(noteLabel_, kContentZ);
    // The buttons go with their menus. The picture's plate stays, because addBuildingPicture and
    // firstRowPosition measure from it.
    for (engine::Node* gone : std::initializer_list<engine::Node*>{
             instantMenu_, upgradeMenu_, coinLabel_, diamondLabel_, timeLabel_, watch_}) {
        if (gone != nullptr)
            removeChild(gone);
    }
    instantMenu_ = nullptr;
    upgradeMenu_ = nullptr;
    instantButton_ = nullptr;
    upgradeButton_ = nullptr;
    coinLabel_ = nullptr;
    diamondLabel_ = nullptr;
    timeLabel_ = nullptr;
    watch_ = nullptr;
}

// During the tutorial the new listener is not stored, and the one set before stays in force.
void UpgradeView::setOnInstantClickListener(IOnClickListener* listener) {
    if (!TutorialManager::getInstance()->isNowTutorial())
        instantListener_ = listener;
}

void UpgradeView::instantClick(void*) {
    if (!error_ && instantListener_ != nullptr)
        instantListener_->onCLick(nullptr);
}

void UpgradeView::updgradeClick(void*) {
    if (!error_ && upgradeListener_ != nullptr)
        upgradeListener_->onCLick(nullptr);
}

// The pointers are dropped before the base class takes the window down. addBuildingPicture and
// firstRowPosition need the picture's plate, so they belong before this call.
void UpgradeView::remove() {
    instantButton_ = nullptr;
    upgradeButton_ = nullptr;
    watch_ = nullptr;
    coinLabel_ = nullptr;
    diamondLabel_ = nullptr;
    timeLabel_ = nullptr;
    instantMenu_ = nullptr;
    upgradeMenu_ = nullptr;
    noteBackground_ = nullptr;
    noteLabel_ = nullptr;
    buildingsBackground_ = nullptr;
    WindowView::remove();
}

// The visibility test keeps the sample "10" from being reported before setCoinCount has shown the
// label.
std::string UpgradeView::getCoinText() const {
    return coinLabel_ != nullptr && coinLabel_->isVisible() ? coinLabel_->getString() : "";
}

std::string UpgradeView::getDiamondText() const {
    return diamondLabel_ != nullptr ? diamondLabel_->getString() : "";
}

std::string UpgradeView::getTimeText() const {
    return timeLabel_ != nullptr && timeLabel_->isVisible() ? timeLabel_->getString() : "";
}

std::string UpgradeView::getNoteText() const {
    return noteLabel_ != nullptr ? noteLabel_->getString() : "";
}

// Stands the picture on the plate, 10 points above its lower edge, whatever the picture's height:
// with the plate's centre at 150 and its height 200, the edge is at 50, and a picture drawn 140
// high gets its centre at 50 + 10 + 70 = 130.
void UpgradeView::addBuildingPicture(const std::string& path) {
    engine::Sprite* picture = engine::Sprite::create(path);
    picture->setScale(kPictureScale);
    const engine::Vec2 centre = buildingsBackground_->getPosition();
    const engine::Size background = scaledSize(buildingsBackground_);
    const engine::Size size = scaledSize(picture);
    picture->setPosition(centre.x,
                         centre.y - background.height / 2 + kPictureLift + size.height / 2);
    addChild(picture, kPictureZ);
}

// Gives the start of the rows right of the picture's plate and below the title. It uses nothing
// that setErrorNote removes, so rows can be placed with or without a note.
engine::Vec2 UpgradeView::firstRowPosition() const {
    const engine::Size size = getContentSize();
    const engine::Vec2 centre = buildingsBackground_->getPosition();
    const engine::Size background = scaledSize(buildingsBackground_);
    // Half of the title plate counts as lying inside the window: a height of 600 and a plate of 80
    // give 560, and without a plate the window's full height is used.
    const float top = getTitleBackground() != nullptr
                          ? size.height - scaledSize(getTitleBackground()).height / 2
                          : size.height;
    return {centre.x + background.width / 2 + 2 * kGap, top - 2 * kGap - kMargin};
}
