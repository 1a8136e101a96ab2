/*
 * Draws the queue strip and keeps its counter equal to the sum of the groups added since the last
 * clear. The constructor attaches the layer to the window itself; addItem, setHeadTraining and
 * clear then fill and empty it. The delete listener is stored here as well as in the tiles, so it
 * outlasts a clear and reaches tiles made later.
 */
#include "buildings/UnitsQueueView.h"

#include <algorithm>

#include "catalogue/GameManager.h"
#include "catalogue/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "profile/ProgressesManager.h"
#include "profile/Training.h"
#include "services/ResourceManager.h"
#include "ui/TimeProgressBar.h"

namespace {

// The strip's share of the window: its lower part, below the unit tiles.
constexpr float kHeight = 150;
constexpr float kSide = 24;
constexpr float kItemsMargin = 12;
constexpr float kListLeft = 250;
constexpr int kBarZ = 3;

}  // namespace

UnitsQueueView::UnitsQueueView(engine::Layer* window, int queueSize) : queueSize_(queueSize) {
    const engine::Size windowSize = window->getContentSize();
    setContentSize({windowSize.width, kHeight});
    window->addChild(this, kZOrder);

    arrow_ = engine::Sprite::fromTexture(
        ResourceManager::getInstance()->getTexture(Resources::BARRACKS_QUEUE_ARROW));
    arrow_->setPosition(kSide + 150, kHeight / 2 + 34);
    addChild(arrow_);

    // The list takes what is left between its fixed left edge and the side margin: 1000 - 250 - 24
    // = 726 in a window 1000 wide.
    const float listWidth = windowSize.width - kListLeft - kSide;
    list_ = engine::ListView::create(engine::ListView::Direction::Horizontal,
                                     {listWidth, kHeight - 20});
    list_->setGravity(engine::ListView::Gravity::Center);
    list_->setItemsMargin(kItemsMargin);
    list_->setBounceEnabled(true);
    list_->setPosition(kListLeft, 10);
    addChild(list_, kZOrder);

    // The text is a placeholder until showCounter() below writes the real numbers, such as "0/20"
    // for a queue size of 20.
    counter_ = engine::Label::create("0/10", GameManager::getInstance()->getCurrentFont());
    counter_->setScale(GameManager::FONT_SCALE_MIDDLE);
    counter_->setPosition(arrow_->getPositionX() / 3, arrow_->getPositionY());
    addChild(counter_);
    showCounter();
}

void UnitsQueueView::showCounter() {
    counter_->setString(std::to_string(total_) + "/" + std::to_string(queueSize_));
}

void UnitsQueueView::addItem(const std::string& name, int count) {
    auto* item = engine::makeAutoreleased<UnitQueueItemView>(name, count);
    item->setItemDeleteLIstener(deleteListener_);
    list_->pushBackItem(item);
    items_.push_back(item);
    total_ += count;
    showCounter();
}

void UnitsQueueView::setHeadTraining(Training* training) {
    if (headBar_)
        headBar_->remove();
    const int total = engine::truncatedInt(training->getDelay());
    const int64_t elapsed = training->getSecondsDone(engine::clock().wallSeconds());
    // The seconds done are held between 0 and the total while still 64 bits wide, so the cast to
    // int cannot overflow: for a job of 60 seconds, 75 becomes 60 and -5 becomes 0.
    headBar_ = engine::RefPtr<TimeProgressBar>(engine::makeAutoreleased<TimeProgressBar>(
        this, total, static_cast<int>(std::clamp<int64_t>(elapsed, 0, total))));
    headBar_->setTraining(training);
    headBar_->setZOrder(kBarZ);
    // Catches up with the wall clock when the game comes back from the background.
    ProgressesManager::getInstance()->registerProgressBar(headBar_.get());
    const engine::Size barSize = headBar_->getContentSize();
    // Taking off half the bar's width centres it under the arrow, whose x is 174: a bar 120 wide
    // starts at 114.
    headBar_->setPosition(arrow_->getPositionX() - barSize.width / 2, 34);
}

void UnitsQueueView::clear() {
    total_ = 0;
    list_->removeAllItems();
    // These are plain pointers to the list's tiles, so they must go together with them.
    items_.clear();
    if (headBar_)
        headBar_->remove();
    headBar_ = nullptr;
    showCounter();
}

void UnitsQueueView::setItemDeleteLIstener(UnitQueueItemView::DeleteListener listener) {
    deleteListener_ = std::move(listener);
    for (UnitQueueItemView* item : items_)
        item->setItemDeleteLIstener(deleteListener_);
}
