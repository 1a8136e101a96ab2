/*
 * Builds one tile of the queue: the unit's picture sets the node's size, and a minus button and an
 * "xN" label lie over its corners. A tap on minus reaches the listener through deleteClick; the
 * tile takes nothing out of the queue itself.
 */
#include "buildings/UnitQueueItemView.h"

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "services/SoundMenuItem.h"

namespace {

constexpr const char* kMinusButton = "mainmenu/barracks/minus.png";
constexpr float kPictureScale = 0.6f;
// A count is a number: 18 points high at least.
constexpr float kCountScale = 0.45f;
constexpr int kTopZ = 2;

}  // namespace

UnitQueueItemView::UnitQueueItemView(std::string name, int count) : name_(std::move(name)) {
    engine::Sprite* picture =
        engine::Sprite::create(std::string(Resources::BARRACKS_UNITS) + name_ + ".png");
    picture->setScale(kPictureScale);
    const engine::Size pictureSize = picture->getContentSize();
    // The tile takes the picture's size as drawn, so that the list spaces it rightly: 100 by 120
    // becomes 60 by 72.
    const engine::Size size{pictureSize.width * kPictureScale, pictureSize.height * kPictureScale};
    setContentSize(size);
    picture->setPosition(size.width / 2, size.height / 2);
    addChild(picture);

    auto* minus = SoundMenuItem::create(engine::Sprite::create(kMinusButton),
                                        engine::Sprite::create(kMinusButton),
                                        [this](engine::MenuItem*) { deleteClick(); });
    engine::Menu* menu = engine::Menu::create(minus);
    menu->setPosition(size.width - minus->getContentSize().width / 3,
                      size.height - minus->getContentSize().height / 3);
    addChild(menu, kTopZ);

    countLabel_ = engine::Label::create("x" + std::to_string(count),
                                        GameManager::getInstance()->getCurrentFont());
    countLabel_->setScale(kCountScale);
    // Anchored at its lower right corner, the label grows to the left, so "x12" stays inside the
    // tile as "x2" does.
    countLabel_->setAnchorPoint({1, 0});
    countLabel_->setPosition(size.width - 2, 2);
    addChild(countLabel_, kTopZ);
}

void UnitQueueItemView::deleteClick() {
    // The listener rebuilds the queue, which takes this item out of its list.
    engine::RefPtr<UnitQueueItemView> keep(this);
    // The name goes out by reference, so it too relies on the tile being kept until the listener
    // returns.
    if (deleteListener_)
        deleteListener_(name_);
}
