// A set of buttons that follow one finger: the item under it is selected, and pressed when the
// finger lifts over it.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchNode.h"

namespace engine {

// Items are its children, placed in its points; each takes touches over its touch box. A menu
// takes its turn for touches where it is drawn, as every handler does, and keeps the touches it
// takes: a window drawn over it keeps its buttons from the touches that begin on the window. Only
// visible, enabled items can be pressed; among overlapping items the topmost wins, an item's own
// picture before another's padded area.
class Menu : public TouchNode {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {});
    template <class... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        return create(std::vector<MenuItem*>{first, rest...});
    }
    explicit Menu(const std::vector<MenuItem*>& items);

    // Lines the items up around the menu's origin, `padding` points apart: top to bottom, or
    // left to right.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);
    // The item selected by the finger now down, or null.
    MenuItem* getSelectedItem() const { return selected_.get(); }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    void touchesLost() override;

private:
    MenuItem* itemAt(Vec2 worldPoint) const;
    std::vector<MenuItem*> items() const;
    void alignItems(bool vertical, float padding);
    void follow(MenuItem* item);

    std::optional<int> touchId_;
    RefPtr<MenuItem> selected_;
};

}  // namespace engine
