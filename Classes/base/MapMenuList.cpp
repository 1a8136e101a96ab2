/*
 * Lines borrowed building views up over a ground picture and slides the whole layer sideways with
 * the finger. The constructor makes the ground first, because setItems() reads its height to place
 * the views. Both setMoving() and the touch handler write the shared MapBackgroundView::canMove,
 * so the later of them decides it.
 */
#include "base/MapMenuList.h"

#include <algorithm>

#include "base/MapBackgroundView.h"
#include "buildings/IMapMenuItem.h"
#include "catalogue/Resources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tutorial/TutorialManager.h"
#include "ui/KeySprite.h"

MapMenuList::MapMenuList(engine::Layer* layer) : parent_(layer) {
    setTouchEnabled(true);
    botBackground_ = KeySprite::of(Resources::MAP_BOT_BACKGROUND);
    botBackground_->setAnchorPoint({0, 0});
    botBackground_->setPosition(0, 0);
    addChild(botBackground_);
    parent_->addChild(this, kZOrder);
}

void MapMenuList::setItems(const std::vector<IMapMenuItem*>& items) {
    items_ = items;
    const engine::Size ground = getBotBackgroundSize();
    float x = kLeftMargin;
    float height = 0;
    for (IMapMenuItem* item : items_) {
        // Holds the view for this step, so that leaving its old parent cannot drop the last
        // reference before addChild() takes a new one.
        engine::RefPtr<IMapMenuItem> keep(item);
        if (item->getParent() != nullptr)
            item->removeFromParent(false);
        addChild(item, kZOrder);
        item->setPosition(x + kItemGap, botBackground_->getPositionY() + ground.height / 4);
        x += kItemGap + item->getContentSize().width;
        height = std::max(height, item->getContentSize().height);
    }
    // Two views 100 wide stand at x 60 and 200; x ends at 300, so the strip is 450 wide. Drags and
    // goToEnd() take their limit from this width.
    setContentSize({x + kRightMargin, height});
}

IMapMenuItem* MapMenuList::getItemByType(int buildType) const {
    for (IMapMenuItem* item : items_) {
        if (item->getType() == buildType)
            return item;
    }
    return nullptr;
}

void MapMenuList::setMoving(bool moving) {
    moving_ = moving;
    MapBackgroundView::canMove = moving;
}

engine::Size MapMenuList::getBotBackgroundSize() const {
    return botBackground_->getContentSize();
}

void MapMenuList::goToStart() {
    setPosition(0, getPositionY());
}

void MapMenuList::goToEnd() {
    const float visibleWidth = engine::Director::instance().getVisibleSize().width;
    setPosition(visibleWidth - getContentSize().width, getPositionY());
}

void MapMenuList::remove() {
    items_.clear();
    removeAllChildren();
    removeFromParent();
}

void MapMenuList::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!moving_ || touches.empty() || TutorialManager::getInstance()->isNowTutorial())
        return;
    const engine::Touch* first = touches.front();
    const float dx = first->getLocation().x - first->getPreviousLocation().x;
    const float x = getPositionX() + kDragFactor * dx;
    const float visibleWidth = engine::Director::instance().getVisibleSize().width;
    // With 800 visible and a strip of 1000, x may run from -200 to 0. At -190 a finger move of -10
    // asks for -205 and is refused, leaving the strip at -190. A strip narrower than the screen
    // cannot meet both conditions, so it stays put.
    if (x + getContentSize().width >= visibleWidth && x <= 0) {
        MapBackgroundView::canMove = true;
        setPosition(x, getPositionY());
    } else {
        MapBackgroundView::canMove = false;
    }
}
