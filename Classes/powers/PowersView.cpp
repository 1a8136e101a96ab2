/*
 * Lays out the power buttons and keeps them in step with the selection. The buttons sit on the
 * caller's layer and not on the bar, so taking the bar away means removing each of them as well.
 */
#include "powers/PowersView.h"

#include "engine/scene/Director.h"

PowersView* PowersView::create(engine::Node* layer, const std::vector<Power*>& powers) {
    auto* view = engine::makeAutoreleased<PowersView>();
    layer->addChild(view);
    const float screenWidth = engine::Director::instance().getVisibleSize().width;
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const Power* power = powers[i];
        PowerItemView* item =
            PowerItemView::create(layer, power->getPowerImageSelected(), power->getPowerImage(),
                                  power->getPowerType(), power->getPriceEnergy());
        const engine::Size size = item->getContentSize();
        const float place = static_cast<float>(i + 1);
        // Item i stands (i + 1) * 1.25 widths from the right edge: on a screen 480 wide, items 40
        // wide stand at x 430, 380 and 330.
        item->setPosition(screenWidth - place * size.width - place * size.width / 4,
                          size.height / 4);
        view->items_.push_back(item);
    }
    return view;
}

void PowersView::setOnItemClickListener(const std::function<void(int)>& listener) {
    for (PowerItemView* item : items_) {
        item->setOnClickListener(listener);
    }
}

void PowersView::setItemEnable(int type) {
    // The loop header does not advance, because erase already returns the item that follows;
    // stepping again would skip one.
    for (auto item = items_.begin(); item != items_.end();) {
        // The lit item is passed over without a look at its count, so a used-up one leaves only at
        // a later change that sets it idle.
        if ((*item)->getType() == type) {
            (*item)->setEnable(true);
            ++item;
            continue;
        }
        (*item)->setEnable(false);
        if ((*item)->getCount() < 1) {
            (*item)->remove();
            item = items_.erase(item);
        } else {
            ++item;
        }
    }
}

void PowersView::remove() {
    for (PowerItemView* item : items_) {
        item->remove();
    }
    items_.clear();
    removeFromParent();
}
