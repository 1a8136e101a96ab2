// The scrolling list: items laid out along one axis, dragged within the list's size and drawn
// only inside its rectangle.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/TouchNode.h"

namespace engine {

// Items are nodes laid out one after another in an inner container: a vertical list from the top
// down, a horizontal one from the left. Each item takes the room of its bounding box, with the
// item margin between neighbours; the gravity places it across the axis. A finger that begins
// inside the list drags the items (within the content: nothing scrolls when all fits); a touch
// that moved less than kTapSlop points and lifts over the item it began on selects that item.
class ListView : public TouchNode {
public:
    enum class Direction { Vertical, Horizontal };
    // Across the axis: Start is the left edge of a vertical list and the top of a horizontal one.
    enum class Gravity { Start, Center, End };
    // Started: a finger went down on an item. Ended: the item was tapped and is now selected.
    enum class SelectionEvent { Started, Ended };
    using SelectionListener = std::function<void(ListView*, SelectionEvent, int index)>;
    // Called with the new scroll offset whenever it changes (a background that follows the list).
    using ScrollListener = std::function<void(ListView*, float offset)>;

    static constexpr float kTapSlop = 10;

    static ListView* create(Direction direction, Size size);
    ListView(Direction direction, Size size);

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setContentSize(Size size) override;

    // Items (retained while in the list). An index past the end appends.
    void pushBackItem(Node* item);
    void insertItem(Node* item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    Node* getItem(std::size_t index) const;
    std::size_t getItemCount() const { return items_.size(); }
    // The item's index, or -1.
    int getIndex(const Node* item) const;
    // Lays the items out again (after one changed its size).
    void refreshLayout();
    Node* getInnerContainer() const { return container_.get(); }

    // The last tapped item's index, or -1 (also after that item is removed).
    int getSelectedIndex() const { return selected_; }
    void setSelectionListener(SelectionListener listener) { listener_ = std::move(listener); }

    // How far the list is scrolled from its start, in points (0 shows the first item at the top
    // or left edge). Setting clamps to what the content allows.
    float getScrollOffset() const { return offset_; }
    void setScrollOffset(float offset);
    float getMaxScrollOffset() const;
    void scrollToStart() { setScrollOffset(0); }
    void scrollToEnd() { setScrollOffset(getMaxScrollOffset()); }
    void setScrollListener(ScrollListener listener) { scrollListener_ = std::move(listener); }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    // Bouncing lets a drag go past either end (at half speed) and springs back on release.
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    bool clipsChildren() const override { return clipping_; }
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void visit(Renderer& renderer, const Transform& parentTransform,
               uint8_t parentOpacity) override;

protected:
    void touchesLost() override;

private:
    float contentLength() const;
    float viewLength() const;
    void placeContainer();
    int itemAt(Vec2 worldPoint) const;
    void dragBy(float along);
    void springBack();
    void notify(SelectionEvent event, int index);

    Direction direction_;
    Gravity gravity_ = Gravity::Center;
    float margin_ = 0;
    RefPtr<Node> container_;
    std::vector<RefPtr<Node>> items_;
    int selected_ = -1;
    SelectionListener listener_;
    ScrollListener scrollListener_;
    float offset_ = 0;
    bool scrollEnabled_ = true;
    bool bounce_ = false;
    bool clipping_ = true;

    std::optional<int> touchId_;
    int pressed_ = -1;
    bool dragging_ = false;
};

}  // namespace engine
