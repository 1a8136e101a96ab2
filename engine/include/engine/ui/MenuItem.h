// Buttons of a menu: an item with a callback, and items shown by pictures for each state.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// One button. Its anchor is its centre; the menu it is in finds it by its bounding box.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    // What a press does: calls the callback while the item is enabled. Items that play a
    // sound or such first override it and call it.
    virtual void activate();
    // The finger went down on the item or moved onto it, or left it or lifted.
    virtual void select();
    virtual void unselect();
    bool isSelected() const { return selected_; }
    // A disabled item shows its disabled look and cannot be pressed.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The least size, in its menu's points, over which the item takes touches: a smaller item
    // gets a padded area around it, centred on it. None by default.
    void setMinTouchSize(Size size) { minTouchSize_ = size; }
    // Where the item takes touches, in its menu's points: its bounding box, grown about its
    // centre to the least touch size.
    Rect getTouchBox() const;

protected:
    explicit MenuItem(Callback callback);

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
    Size minTouchSize_;
};

// An item shown by one node for each state: normal, selected and disabled. A missing selected
// or disabled node shows the normal one. The item takes the normal node's size; each node is
// a child placed at the item's lower-left corner.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  Callback callback = {});
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showState();

    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
};

// An item made of pictures from image files (an empty path for a state it does not have).
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 const std::string& disabledPath = {}, Callback callback = {});
    static MenuItemImage* create(const std::string& normalPath, const std::string& selectedPath,
                                 Callback callback);
    MenuItemImage(Node* normal, Node* selected, Node* disabled, Callback callback)
        : MenuItemSprite(normal, selected, disabled, std::move(callback)) {}
};

}  // namespace engine
