/*
 * Draws one building from its kind and name, and turns taps on it into calls of the click
 * listener. Construction and redrawing both go through createSprite(), which takes the anchor from
 * the level record and sizes the view to the picture. A tap is offered to a running progress bar
 * first and reaches the listener only if no bar takes it.
 */
#include "buildings/MapBuildView.h"

#include "catalogue/Resources.h"
#include "catalogue/UpgradeBuildModel.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Sprite.h"
#include "profile/BuildingLevels.h"
#include "ui/IOnClickListener.h"
#include "ui/ProgressBar.h"
#include "ui/TimeProgressBar.h"

MapBuildView::MapBuildView(int type, std::string name) : type_(type), name_(std::move(name)) {
    xtTouchEnabled(true);
    xtTouchMode(engine::InputHandler::Mode::OneByOne);
    setBeganTouchCatching(false);
    // During construction this virtual call reaches this class's version, never a derived one, so
    // a derived view must build its extras itself.
    initBuild();
    scheduleUpdate();
}

void MapBuildView::initBuild() {
    createSprite();
}

void MapBuildView::createSprite() {
    const UpgradeBuildModel* level = BuildingLevels::current(type_);
    if (level == nullptr) {
        engine::log("Building %s of kind %i has no level record at level id %i", name_.c_str(),
                    type_, BuildingLevels::currentId(type_));
        // With a size of zero no tap counts as inside, so an undrawn building cannot be clicked.
        setContentSize({});
        return;
    }
    sprite_ = engine::Sprite::create(std::string(Resources::MAP_BUILD_FOLDER) + name_ + ".png");
    sprite_->setAnchorPoint({level->getAnchorPointX(), level->getAnchorPointY()});
    addChild(sprite_);
    const float width = sprite_->getContentSize().width;
    sprite_->setPosition(width - width * level->getAnchorPointX(), 0);
    setContentSize(sprite_->getBoundingBox().size);
}

void MapBuildView::update() {
    // The pointer is cleared as well, because createSprite() may return without making a new
    // picture.
    if (sprite_ != nullptr) {
        sprite_->removeFromParent();
        sprite_ = nullptr;
    }
    createSprite();
}

void MapBuildView::update(float) {}

// Leaving the parent comes last, since that may release the view itself.
void MapBuildView::remove() {
    removeAllChildren();
    sprite_ = nullptr;
    removeFromParent();
}

void MapBuildView::xtTapGesture(engine::Vec2 position) {
    const engine::Size size = getContentSize();
    const bool inside =
        position.x > 0 && position.x < size.width && position.y > 0 && position.y < size.height;
    if (!inside)
        return;
    // Where the bar over the building reaches down over it with its touch box, the tap is the
    // bar's.
    const engine::Vec2 world = convertToWorldSpace(position);
    for (const auto& child : getChildren()) {
        auto* bar = dynamic_cast<ProgressBar*>(child.get());
        if (bar != nullptr && !bar->isEnd() &&
            bar->getTouchBox().contains(bar->convertToNodeSpace(world))) {
            // The bar expects the point in its own coordinates. Returning here keeps the same tap
            // from also reaching the building's listener.
            bar->xtTapGesture(bar->convertToNodeSpace(world));
            return;
        }
    }
    // The listener gets a pointer to the int member, valid only while this view lives.
    if (listener_ != nullptr)
        listener_->onCLick(&type_);
}

TimeProgressBar* MapBuildView::showProgress(float total, float elapsed) {
    auto* bar = engine::makeAutoreleased<TimeProgressBar>(this, engine::truncatedInt(total),
                                                          engine::truncatedInt(elapsed));
    const engine::Size size = getBoundingBox().size;
    // Centred, with the bar's foot on the building's top: a building 200 wide and a bar 120 wide
    // give x = 40.
    bar->setPosition(size.width / 2 - bar->getContentSize().width / 2, size.height);
    // Nothing in this class clears the flag by itself; whoever ends the job does so through
    // setHasBar().
    hasBar_ = true;
    return bar;
}
