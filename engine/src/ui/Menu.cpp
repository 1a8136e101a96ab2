#include "engine/ui/Menu.h"

#include <algorithm>

namespace engine {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return makeAutoreleased<Menu>(items);
}

Menu::Menu(const std::vector<MenuItem*>& items) {
    setTouchPriority(kTouchPriority);
    for (MenuItem* item : items) {
        if (item)
            addChild(item);
    }
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> found;
    // getChildAt sorts the children in drawing order.
    for (std::size_t i = 0; Node* child = getChildAt(i); ++i) {
        if (auto* item = dynamic_cast<MenuItem*>(child))
            found.push_back(item);
    }
    return found;
}

void Menu::alignItemsVertically(float padding) {
    const std::vector<MenuItem*> list = items();
    float height = 0;
    for (const MenuItem* item : list)
        height += item->getBoundingBox().size.height;
    height += padding * static_cast<float>(list.empty() ? 0 : list.size() - 1);
    float top = height / 2;
    for (MenuItem* item : list) {
        const Rect box = item->getBoundingBox();
        const Vec2 centre{box.midX(), box.midY()};
        item->setPosition(item->getPosition() +
                          Vec2(-centre.x, top - box.size.height / 2 - centre.y));
        top -= box.size.height + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    const std::vector<MenuItem*> list = items();
    float width = 0;
    for (const MenuItem* item : list)
        width += item->getBoundingBox().size.width;
    width += padding * static_cast<float>(list.empty() ? 0 : list.size() - 1);
    float left = -width / 2;
    for (MenuItem* item : list) {
        const Rect box = item->getBoundingBox();
        const Vec2 centre{box.midX(), box.midY()};
        item->setPosition(item->getPosition() +
                          Vec2(left + box.size.width / 2 - centre.x, -centre.y));
        left += box.size.width + padding;
    }
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    // Points cut away by a clipping ancestor (a list) reach no item.
    if (isClippedAway(worldPoint))
        return nullptr;
    const std::vector<MenuItem*> list = items();
    const Vec2 local = convertToNodeSpace(worldPoint);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        MenuItem* item = *it;
        if (item->isVisible() && item->isEnabled() && item->getBoundingBox().contains(local))
            return item;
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
