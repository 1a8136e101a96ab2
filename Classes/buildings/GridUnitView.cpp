/*
 * Assembles a barracks tile from child nodes in one pass: background, picture, name, optional
 * lock, price and time rows, and the info button. The background's size becomes the tile's size,
 * and the other positions are worked out from it, so it must be set first. Gold and lock state are
 * read at construction; when either changes, the tile has to be built anew. Tapping the info
 * button opens a separate details window on the running layer.
 */
#include "buildings/GridUnitView.h"

#include <sstream>
#include <string>

#include "buildings/BarrackItemInfoView.h"
#include "buildings/BarracksModal.h"
#include "buildings/DisplayNames.h"
#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitInfo.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "profile/ProfileManager.h"
#include "services/SoundMenuItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/KeySprite.h"
#include "ui/RunningLayer.h"
#include "ui/TimeText.h"

namespace {

constexpr int kPictureZ = 1;
constexpr int kTopZ = 2;
constexpr float kLockTextScale = 0.38f;
constexpr float kNameScale = 0.45f;
constexpr float kIconScale = 0.8f;
// Rows of the strip below the picture, from the tile's bottom.
constexpr float kNameRow = 66;
constexpr float kPriceRow = 44;
constexpr float kTimeRow = 21;
// A locked kind's picture is greyed under its lock.
constexpr engine::Color3B kLockedTint{130, 130, 130};
// The plate under what unlocks a locked kind.
constexpr engine::Color4B kLockPlate{20, 22, 26, 190};
constexpr float kLockPlatePadding = 3;

// The price in its shortest plain form: 150, 12.5.
std::string priceText(float price) {
    // Default stream formatting drops trailing zeros and keeps six significant digits; from a
    // million on it switches to exponent form.
    std::ostringstream text;
    text << price;
    return text.str();
}

}  // namespace

GridUnitView::GridUnitView(UnitInfo* unit) : GridUnitView(unit, false) {}

GridUnitView::GridUnitView(UnitInfo* unit, bool locked) : unit_(unit), locked_(locked) {
    engine::Sprite* background = KeySprite::of(Resources::BARRACKS_ITEM_BACKGROUND);
    const engine::Size size = background->getContentSize();
    // addIconRow() reads this size back, so it has to be set before the rows are added.
    setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);

    engine::Sprite* picture =
        engine::Sprite::create(std::string(Resources::BARRACKS_UNITS) + unit_->getName() + ".png");
    const float pictureHeight = picture->getContentSize().height;
    // The picture hangs from the top edge with the margin above it: a height of 100 puts its
    // centre 57 points below the tile's top.
    picture->setPosition(size.width / 2, size.height - margin_ - pictureHeight / 2);
    addChild(picture, kPictureZ);

    // The strip below the picture: the name, then the price and time or what unlocks the kind.
    GameManager* catalogue = GameManager::getInstance();
    addLabel(DisplayNames::of(unit_->getName()), catalogue->getCurrentFont(),
             {size.width / 2, kNameRow}, kNameScale);
    if (locked_) {
        // The greyed picture: the lock in its upper part, what unlocks the kind on a plate
        // across its lower part.
        picture->setColor(kLockedTint);
        const float pictureHeight = picture->getContentSize().height;
        engine::Sprite* lock = KeySprite::of(Resources::BARRACKS_ITEM_LOCK);
        // A sixth of the height above the centre: 20 points for a picture 120 high, which leaves
        // the lower part to the plate.
        lock->setPosition(size.width / 2, picture->getPositionY() + pictureHeight / 6);
        addChild(lock, kTopZ);
        // The wrap width applies before scaling, so it is divided by the scale: on a tile 150
        // wide, 122 / 0.38 is about 321, which shows as 122 points.
        auto* text = engine::Label::create(
            BarracksModal::getLockText(*unit_), catalogue->getCurrentFont(),
            (size.width - 4 * margin_) / kLockTextScale, engine::TextAlign::Center);
        text->setScale(kLockTextScale);
        // Measured after setScale(), so this is the height on screen, and the plate grows with the
        // number of wrapped lines.
        const engine::Size shown = text->getBoundingBox().size;
        engine::LayerColor* plate = engine::LayerColor::create(
            kLockPlate, size.width - 2 * margin_, shown.height + 2 * kLockPlatePadding);
        // The text stands one padding above the picture's lower edge, which puts the plate's
        // bottom exactly on that edge.
        const float textY =
            picture->getPositionY() - pictureHeight / 2 + kLockPlatePadding + shown.height / 2;
        plate->setPosition(margin_, textY - shown.height / 2 - kLockPlatePadding);
        addChild(plate, kTopZ);
        text->setPosition(size.width / 2, textY);
        // Text and plate share a z order, so the text is added second to be drawn over the plate.
        addChild(text, kTopZ);
    }
    // The price and the time, also of a locked kind: what it will cost once unlocked.
    const bool affordable =
        locked_ ||
        unit_->getTrainingPrice() <= static_cast<float>(ProfileManager::getInstance()->getCoins());
    // A locked kind keeps the normal font whatever the player's gold, since it cannot be bought
    // yet. For the others a price equal to the gold still counts as affordable.
    addIconRow(Resources::BARRACKS_ITEM_COIN, priceText(unit_->getTrainingPrice()),
               affordable ? catalogue->getCurrentFont() : catalogue->getCurrentFontRed(),
               kPriceRow);
    addIconRow(Resources::BARRACKS_ITEM_WATCH, TimeText::seconds(unit_->getTrainingTime()),
               catalogue->getCurrentFont(), kTimeRow);

    engine::Sprite* info = KeySprite::of(Resources::BARRACKS_ITEM_INFO);
    // The button needs a second sprite of its own for the pressed look, as a node can have just
    // one parent.
    auto* infoButton = SoundMenuItem::create(info, KeySprite::of(Resources::BARRACKS_ITEM_INFO),
                                             [this](engine::MenuItem*) { infoCallback(); });
    engine::Menu* menu = engine::Menu::create(infoButton);
    const engine::Size infoSize = info->getContentSize();
    // The offset of half the icon keeps its edges one margin inside the corner: an icon 30 wide is
    // centred 22 points from the right edge.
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

void GridUnitView::addIconRow(const char* iconKey, const std::string& text, const std::string& font,
                              float y) {
    const engine::Size size = getContentSize();
    engine::Sprite* icon = KeySprite::of(iconKey);
    icon->setScale(kIconScale);
    icon->setPosition(margin_ + 22, y);
    addChild(icon, kTopZ);
    // The text is centred 12 points right of the tile's middle to make room for the icon at the
    // left.
    addLabel(text, font, {size.width / 2 + 12, y}, GameManager::FONT_SCALE_SMALL);
}

void GridUnitView::remove() {
    removeAllChildren();
    // Detaching comes last because the parent may hold the last reference to the tile; nothing may
    // touch members after it.
    removeFromParent();
}

void GridUnitView::infoCallback() {
    // During a tutorial the tap is ignored, so no details window covers the step in progress.
    if (TutorialManager::getInstance()->isNowTutorial())
        return;
    if (engine::Layer* layer = RunningLayer::get())
        engine::makeAutoreleased<BarrackItemInfoView>(layer, unit_);
}
