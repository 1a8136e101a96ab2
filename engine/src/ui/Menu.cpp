#include "engine/ui/Menu.h"

namespace engine {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return makeAutoreleased<Menu>(items);
}

Menu::Menu(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) {
        if (item)
            addChild(item);
    }
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> found;
    // getChildAt sorts the children in drawing order.
    for (std::size_t i = 0; Node* child = getChildAt(i); ++i) {
        // Children of other kinds are passed over, so a menu may hold decoration too.
        if (auto* item = dynamic_cast<MenuItem*>(child))
            found.push_back(item);
    }
    return found;
}

void Menu::alignItemsVertically(float padding) {
    alignItems(true, padding);
}

void Menu::alignItemsHorizontally(float padding) {
    alignItems(false, padding);
}

void Menu::alignItems(bool vertical, float padding) {
    const std::vector<MenuItem*> list = items();
    auto length = [vertical](const Rect& box) {
        return vertical ? box.size.height : box.size.width;
    };
    // An empty list must not reach size() - 1, which would wrap round.
    float total = padding * static_cast<float>(list.empty() ? 0 : list.size() - 1);
    for (const MenuItem* item : list)
        total += length(item->getBoundingBox());
    // The next item's near edge, from the origin along the line (measured downwards in a column).
    float edge = -total / 2;
    for (MenuItem* item : list) {
        // In a column with heights 20 and 40 and padding 10, total is 70 and edge starts at -35:
        // the centres land at y = 25 and y = -15, leaving a gap of 10.
        const Rect box = item->getBoundingBox();
        const float middle = edge + length(box) / 2;
        const Vec2 goal = vertical ? Vec2(0, -middle) : Vec2(middle, 0);
        // Shifting by the distance between box centres works for any anchor point.
        item->setPosition(item->getPosition() + (goal - Vec2(box.midX(), box.midY())));
        edge += length(box) + padding;
    }
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    // Points cut away by a clipping ancestor (a list) reach no item.
    if (isClippedAway(worldPoint))
        return nullptr;
    const std::vector<MenuItem*> list = items();
    const Vec2 local = convertToNodeSpace(worldPoint);
    // An item's own picture first, then the padded areas of the small ones: where a padded area
    // reaches over a neighbour, the neighbour keeps its picture.
    for (const bool padded : {false, true}) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            MenuItem* item = *it;
            const Rect box = padded ? item->getTouchBox() : item->getBoundingBox();
            if (item->isVisible() && item->isEnabled() && box.contains(local))
                return item;
        }
    }
    return nullptr;
}

void Menu::follow(MenuItem* item) {
    if (item == selected_.get())
        return;
    if (selected_)
        selected_->unselect();
    selected_ = item;
    if (selected_)
        selected_->select();
}

bool Menu::onTouchBegan(Touch* touch) {
    if (touchId_)
        return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item)
        return false;
    touchId_ = touch->getId();
    follow(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touchId_ == touch->getId())
        follow(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch* touch) {
    if (touchId_ != touch->getId())
        return;
    touchId_.reset();
    // The callback may release the menu, so its touch state is cleared before activate() and
    // nothing follows it.
    RefPtr<Menu> keep(this);
    RefPtr<MenuItem> pressed = selected_;
    follow(nullptr);
    if (pressed && itemAt(touch->getLocation()) == pressed.get())
        pressed->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touchId_ == touch->getId())
        touchesLost();
}

void Menu::touchesLost() {
    touchId_.reset();
    follow(nullptr);
}

}  // namespace engine
