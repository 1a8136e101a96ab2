/*
 * Holds the state and callback of a menu entry, and shows that state by swapping pictures. The
 * base class keeps the enabled and selected flags and runs the callback; the sprite version owns
 * up to three child nodes and, after each change of flag or picture, makes at most one of them
 * visible. The image version only builds those nodes from file paths.
 */
#include "engine/ui/MenuItem.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
}

Rect MenuItem::getTouchBox() const {
    Rect box = getBoundingBox();
    // Small items are widened evenly on both sides, larger ones are left alone. A box of 30 by 50
    // with a minimum of 44 by 44 grows by 14 in width, 7 on each side, and keeps its height.
    const float grow = std::max(0.0f, minTouchSize_.width - box.size.width);
    const float rise = std::max(0.0f, minTouchSize_.height - box.size.height);
    return {box.origin.x - grow / 2, box.origin.y - rise / 2, box.size.width + grow,
            box.size.height + rise};
}

void MenuItem::activate() {
    // A disabled item, or one without a callback, ignores activation.
    if (enabled_ && callback_) {
        // The callback may close the window holding the item: keep both alive until it returns.
        RefPtr<MenuItem> keep(this);
        Callback callback = callback_;
        callback(this);
    }
}

void MenuItem::select() {
    selected_ = true;
}

void MenuItem::unselect() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
    return makeAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback)
    : MenuItem(std::move(callback)) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    // Setting the same picture again must stop here, or it would be removed and added for nothing.
    if (slot.get() == image)
        return;
    if (slot)
        removeChild(slot.get());
    slot = image;
    if (image) {
        // With a zero anchor and position the picture's corner sits on the item's own, so pictures
        // of equal size cover each other exactly.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    // A newly added picture may not be the one for the current state, so visibility is settled
    // again.
    showState();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Only the normal picture sets the item's size; the other two never change it.
    setContentSize(image ? image->getContentSize() : Size{});
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::select() {
    // The flag has to change first, because showState() reads it.
    MenuItem::select();
    showState();
}

void MenuItemSprite::unselect() {
    MenuItem::unselect();
    showState();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

void MenuItemSprite::showState() {
    Node* shown = normal_.get();
    // Disabled wins over selected, and a state without its own picture falls back to the normal
    // one. Here selected_ is the picture; the flag of that name in the base class is read through
    // isSelected().
    if (!isEnabled() && disabled_) {
        shown = disabled_.get();
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_.get();
    }
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image)
            image->setVisible(image == shown);
    }
}

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath,
                                     const std::string& disabledPath, Callback callback) {
    auto sprite = [](const std::string& path) -> Node* {
        // An empty path means no picture for that state, which showState() allows for.
        return path.empty() ? nullptr : Sprite::create(path);
    };
    return makeAutoreleased<MenuItemImage>(sprite(normalPath), sprite(selectedPath),
                                           sprite(disabledPath), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath,
                                     Callback callback) {
    return create(normalPath, selectedPath, {}, std::move(callback));
}

}  // namespace engine
