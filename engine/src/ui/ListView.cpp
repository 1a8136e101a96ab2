/*
 * A scrolling row or column of items with tap selection. Items are children of an inner container;
 * refreshLayout places them in it, and placeContainer moves it by offset_, which is 0 at the first
 * item and grows toward the last. Changes to items or size lay everything out again. Touches
 * either drag the offset or, if they stay within the tap slop, select an item; on release a spring
 * timer brings an overscrolled list back into range.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
const std::string kSpringTimer = "list_spring";
// How far past either end a bouncing drag may go, as a share of the list's length.
constexpr float kMaxOverscroll = 1.0f / 3;
// The share of the remaining distance a spring-back covers per second.
constexpr float kSpringRate = 12;
// Close enough to the end for a spring-back to stop, in points.
constexpr float kSpringDone = 0.5f;
}  // namespace

ListView* ListView::create(Direction direction, Size size) {
    return makeAutoreleased<ListView>(direction, size);
}

ListView::ListView(Direction direction, Size size)
    : direction_(direction), container_(Node::create()) {
    addChild(container_.get());
    setContentSize(size);
}

void ListView::setDirection(Direction direction) {
    direction_ = direction;
    // The old offset was measured along the other axis and means nothing on the new one.
    offset_ = 0;
    refreshLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    refreshLayout();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshLayout();
}

void ListView::setContentSize(Size size) {
    TouchNode::setContentSize(size);
    refreshLayout();
}

void ListView::pushBackItem(Node* item) {
    insertItem(item, items_.size());
}

void ListView::insertItem(Node* item, std::size_t index) {
    // A node that already has a parent is refused, so an item cannot sit in two lists.
    if (!item || item->getParent())
        return;
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), RefPtr<Node>(item));
    container_->addChild(item);
    // Keeps the selection on the same item: inserting at 1 while 2 is selected makes it 3. With no
    // selection, -1 is below any index and stays.
    if (selected_ >= static_cast<int>(index))
        ++selected_;
    // The pressed index may now name another item, so the touch in progress can no longer end in a
    // selection.
    pressed_ = -1;
    refreshLayout();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size())
        return;
    // Holds a reference, so the item outlives its removal from items_ until the container has let
    // it go.
    const RefPtr<Node> item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    container_->removeChild(item.get());
    const int removed = static_cast<int>(index);
    if (selected_ == removed) {
        selected_ = -1;
    } else if (selected_ > removed) {
        --selected_;
    }
    pressed_ = -1;
    refreshLayout();
}

void ListView::removeLastItem() {
    if (!items_.empty())
        removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    // The local list keeps the items alive while the container drops them, with items_ already
    // empty.
    const std::vector<RefPtr<Node>> leaving = std::move(items_);
    items_.clear();
    for (const auto& item : leaving)
        container_->removeChild(item.get());
    selected_ = -1;
    pressed_ = -1;
    offset_ = 0;
    refreshLayout();
}

Node* ListView::getItem(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

int ListView::getIndex(const Node* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == item)
            return static_cast<int>(i);
    }
    return -1;
}

// Uses bounding boxes, so an item's scale counts. Three items of 40 with a margin of 10 give 140,
// as the margin applies only between items.
float ListView::contentLength() const {
    const bool vertical = direction_ == Direction::Vertical;
    float total = 0;
    for (const auto& item : items_) {
        const Size size = item->getBoundingBox().size;
        total += vertical ? size.height : size.width;
    }
    if (!items_.empty())
        total += margin_ * static_cast<float>(items_.size() - 1);
    return total;
}

float ListView::viewLength() const {
    const Size size = getContentSize();
    return direction_ == Direction::Vertical ? size.height : size.width;
}

float ListView::getMaxScrollOffset() const {
    return std::max(0.0f, contentLength() - viewLength());
}

void ListView::refreshLayout() {
    const Size view = getContentSize();
    const bool vertical = direction_ == Direction::Vertical;
    // At least the view's length, so that short content starts at the top: with a view of 100 and
    // content of 60, the first item hangs from 100, not 60.
    const float length = std::max(contentLength(), viewLength());
    container_->setContentSize(vertical ? Size(view.width, length) : Size(length, view.height));

    // Across the axis, the offset from the start edge (left, or top) for an item of `size`.
    auto across = [this](float space, float size) {
        switch (gravity_) {
            case Gravity::Start:
                return 0.0f;
            case Gravity::Center:
                return (space - size) / 2;
            case Gravity::End:
                return space - size;
        }
        return 0.0f;
    };
    // Since y grows upward, a column is filled from the container's top down, while a row starts
    // at 0.
    float cursor = vertical ? length : 0;
    for (const auto& item : items_) {
        const Rect box = item->getBoundingBox();
        Vec2 origin;
        if (vertical) {
            origin = {across(view.width, box.size.width), cursor - box.size.height};
            cursor -= box.size.height + margin_;
        } else {
            // The start edge across a row is the top, so the distance is subtracted from the
            // height.
            origin = {cursor, view.height - box.size.height - across(view.height, box.size.height)};
            cursor += box.size.width + margin_;
        }
        // Shifting by the difference between wanted and current corner places an item correctly
        // whatever its anchor or scale.
        item->setPosition(item->getPosition() + (origin - box.origin));
    }
    // Content may have shrunk below the current offset. This also ends any overscroll at once.
    offset_ = std::clamp(offset_, 0.0f, getMaxScrollOffset());
    placeContainer();
}

void ListView::placeContainer() {
    const Vec2 before = container_->getPosition();
    if (direction_ == Direction::Vertical) {
        const float height = container_->getContentSize().height;
        // At offset 0 the container's top meets the list's top. With a view of 100 and a length of
        // 300, y runs from -200 at offset 0 to 0 at offset 200.
        container_->setPosition(0, getContentSize().height - height + offset_);
    } else {
        container_->setPosition(-offset_, 0);
    }
    // Depends on the container's position, not on the offset. In a column that position includes
    // the height, so adding items can call the listener with an unchanged offset.
    if (container_->getPosition() != before && scrollListener_) {
        RefPtr<ListView> keep(this);
        ScrollListener listener = scrollListener_;
        listener(this, offset_);
    }
}

void ListView::setScrollOffset(float offset) {
    // A running spring-back would otherwise keep moving the offset just set.
    unschedule(kSpringTimer);
    offset_ = std::clamp(offset, 0.0f, getMaxScrollOffset());
    placeContainer();
}

int ListView::itemAt(Vec2 worldPoint) const {
    // Items scrolled out of view still exist in the container, so a point outside the list must be
    // turned away first.
    if (!hitTest(worldPoint))
        return -1;
    const Vec2 local = container_->convertToNodeSpace(worldPoint);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->isVisible() && items_[i]->getBoundingBox().contains(local))
            return static_cast<int>(i);
    }
    return -1;
}

void ListView::dragBy(float along) {
    const float max = getMaxScrollOffset();
    if (!bounce_) {
        offset_ = std::clamp(offset_ + along, 0.0f, max);
    } else {
        // Past an end the drag moves at half speed, up to a third of the view. A view of 300
        // allows offsets from -100 to max + 100.
        const bool beyond = offset_ < 0 || offset_ > max;
        const float overscroll = viewLength() * kMaxOverscroll;
        offset_ = std::clamp(offset_ + (beyond ? along / 2 : along), -overscroll, max + overscroll);
    }
    placeContainer();
}

void ListView::springBack() {
    const float target = std::clamp(offset_, 0.0f, getMaxScrollOffset());
    if (target == offset_)
        return;
    // A list that is not running jumps straight to its end position instead of scheduling the
    // animation.
    if (!isRunning()) {
        offset_ = target;
        placeContainer();
        return;
    }
    schedule(
        [this](float dt) {
            // Worked out anew at each tick, as the content may change during the animation.
            const float goal = std::clamp(offset_, 0.0f, getMaxScrollOffset());
            // The cap at 1 prevents overshoot on a long frame: a dt of 0.05 covers 0.6 of the
            // distance, while 0.1 would give 1.2 and is cut to 1.
            offset_ += (goal - offset_) * std::min(1.0f, dt * kSpringRate);
            if (std::abs(goal - offset_) < kSpringDone) {
                offset_ = goal;
                unschedule(kSpringTimer);
            }
            placeContainer();
        },
        0, kSpringTimer);
}

void ListView::notify(SelectionEvent event, int index) {
    if (listener_) {
        // The listener may take the list out of the tree and release it.
        RefPtr<ListView> keep(this);
        // A copy, so the call stays valid if the listener replaces listener_ while it runs.
        SelectionListener listener = listener_;
        listener(this, event, index);
    }
}

bool ListView::onTouchBegan(Touch* touch) {
    // One touch at a time: while a touch is held, a second is not accepted.
    if (touchId_ || !hitTest(touch->getLocation()))
        return false;
    unschedule(kSpringTimer);
    touchId_ = touch->getId();
    dragging_ = false;
    pressed_ = itemAt(touch->getLocation());
    if (pressed_ >= 0)
        notify(SelectionEvent::Started, pressed_);
    return true;
}

void ListView::onTouchMoved(Touch* touch) {
    if (touchId_ != touch->getId())
        return;
    // Once set, this lasts until the touch ends, so returning to the start does not make it a tap
    // again. It is set even when scrolling is disabled.
    if (!dragging_ && touch->getLocation().distance(touch->getStartLocation()) >= kTapSlop)
        dragging_ = true;
    if (dragging_ && scrollEnabled_) {
        const Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
        // Moving a finger up in a column, or left in a row, brings later items into view and so
        // raises the offset.
        dragBy(direction_ == Direction::Vertical ? delta.y : -delta.x);
    }
}

void ListView::onTouchEnded(Touch* touch) {
    if (touchId_ != touch->getId())
        return;
    touchId_.reset();
    // The touch state is cleared before the listener runs, so a listener that changes the list
    // finds no touch in progress.
    const int pressed = std::exchange(pressed_, -1);
    // A tap must be released over the item it began on.
    const bool tapped = !dragging_ && pressed >= 0 && itemAt(touch->getLocation()) == pressed;
    dragging_ = false;
    springBack();
    if (tapped) {
        selected_ = pressed;
        notify(SelectionEvent::Ended, pressed);
    }
}

void ListView::onTouchCancelled(Touch* touch) {
    if (touchId_ == touch->getId())
        touchesLost();
}

// Ends a touch without a selection or an Ended event, but still springs back, since the list may
// have been left overscrolled.
void ListView::touchesLost() {
    touchId_.reset();
    pressed_ = -1;
    dragging_ = false;
    springBack();
}

void ListView::visit(Renderer& renderer, const Transform& parentTransform, uint8_t parentOpacity) {
    if (!clipping_ || !isVisible()) {
        TouchNode::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    // Needed just for the clip; the base visit is given the parent's transform. Passing four
    // transformed corners lets the clip follow a rotated list.
    const Transform world = parentTransform * nodeToParentTransform();
    const Size size = getContentSize();
    const PolygonSet clip{{world.apply({0, 0}), world.apply({size.width, 0}),
                           world.apply({size.width, size.height}), world.apply({0, size.height})}};
    renderer.pushClip(clip, false);
    TouchNode::visit(renderer, parentTransform, parentOpacity);
    renderer.popClip();
}

}  // namespace engine
