/*
 * Keeps the scene tree: each node owns its children by reference and points back to its parent
 * with a plain pointer. Entering and leaving a running tree passes from parent to children and
 * resumes or pauses the timers and actions filed under each node. Setters of position, size,
 * scale, rotation and anchor only mark the local transform dirty; it is rebuilt when next asked
 * for, and world transforms are composed up the parent chain on demand. visit() draws the tree,
 * handing the combined transform and opacity down.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Shared by all parents and raised on each addChild(), so children of equal z-order sort in the
// order they were added.
unsigned long long nextArrival = 0;
const std::string kUpdateKey;

Scheduler& scheduler() {
    return Director::instance().getScheduler();
}
ActionManager& actions() {
    return Director::instance().getActionManager();
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent through another reference, and its plain parent pointer must
    // not dangle.
    for (auto& child : children_)
        child->parent_ = nullptr;
    // The update callback captures this node's bare pointer, so it must be gone from the scheduler
    // before the memory is.
    Director::instance().getScheduler().unscheduleAll(this);
    Director::instance().getActionManager().removeAllFromTarget(this);
}

Node* Node::create() {
    return makeAutoreleased<Node>();
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is left where it is; remove it there first to move it.
    if (!child || child->parent_)
        return;
    // A node cannot hold itself or an ancestor: the tree would become a loop.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child)
            return;
    }
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // Without a tag argument the child keeps the tag it had.
    if (tag != kNoTag)
        child->tag_ = tag;
    child->arrival_ = nextArrival++;
    children_.emplace_back(child);
    childrenDirty_ = true;
    // Under a parent that is not running, the child waits for the parent's onEnter() to reach it.
    if (running_)
        child->onEnter();
}

void Node::detach(Node* child, bool cleanup) {
    // The list may hold the last reference, and the child is still needed until the end of this
    // function.
    RefPtr<Node> keep(child);
    if (child->running_)
        child->onExit();
    if (cleanup)
        child->cleanup();
    child->parent_ = nullptr;
    // Found by identity, not by an earlier index, because onExit() or cleanup() may have changed
    // the list.
    std::erase_if(children_, [child](const RefPtr<Node>& c) { return c.get() == child; });
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this)
        detach(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is emptied first, so a callback that adds or removes children here does not disturb
    // the walk, and children added meanwhile stay.
    std::vector<RefPtr<Node>> leaving;
    leaving.swap(children_);
    for (auto& child : leaving) {
        if (child->running_)
            child->onExit();
        if (cleanup)
            child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParent(bool cleanup) {
    // If the parent held the last reference, this node is destroyed before the call returns, so
    // callers must not touch it afterwards.
    if (parent_)
        parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only and returns the first match, so a tag used twice hides the
    // later one.
    for (const auto& child : children_) {
        if (child->tag_ == tag)
            return child.get();
    }
    return nullptr;
}

Node* Node::getChildAt(std::size_t index) const {
    // Sorting first makes the index count in drawing order, even through a const node.
    const_cast<Node*>(this)->sortChildren();
    return index < children_.size() ? children_[index].get() : nullptr;
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    // Only marks the parent's list; it is sorted at the next visit(), getChildAt() or onEnter(),
    // so changing many nodes costs one sort.
    if (parent_)
        parent_->childrenDirty_ = true;
}

void Node::sortChildren() {
    if (!childrenDirty_)
        return;
    std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
        // Pairs of z-order and arrival (1,0), (0,2), (0,1) end as (0,1), (0,2), (1,0).
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    // The anchor offset is a share of the content size, so a new size moves the node's origin too.
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

namespace {

// The axis-aligned box around a rectangle of `size` at the origin under the transform.
Rect transformedBox(const Transform& t, Size size) {
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({0, size.height}),
                             t.apply({size.width, size.height})};
    // Seeded from a real corner, so a box far from the origin does not stretch to it. A 10 by 20
    // rectangle turned by 90 degrees gives a box 20 wide and 10 high.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

Rect Node::getBoundingBox() const {
    return transformedBox(nodeToParentTransform(), contentSize_);
}

Rect Node::getWorldBoundingBox() const {
    return transformedBox(nodeToWorldTransform(), contentSize_);
}

Transform Node::nodeToParentTransform() const {
    // The cache holds only the step to the parent, so moving a node never has to invalidate its
    // descendants.
    if (!transformDirty_)
        return transform_;
    // The minus sign makes positive degrees turn clockwise with y upwards: at 90 degrees the point
    // (1, 0) goes to (0, -1).
    const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosR = std::cos(radians), sinR = std::sin(radians);
    Transform t{cosR * scaleX_, sinR * scaleX_, -sinR * scaleY_,
                cosR * scaleY_, position_.x,    position_.y};
    if (!ignoreAnchor_) {
        const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
        // Shifts the origin so that the anchor, scaled and rotated, lands on the position. For
        // size 100 by 40, anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the
        // origin goes to (100, 60).
        t.tx -= t.a * anchorPoints.x + t.c * anchorPoints.y;
        t.ty -= t.b * anchorPoints.x + t.d * anchorPoints.y;
    }
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Transform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

void Node::onEnter() {
    running_ = true;
    resume();
    sortChildren();
    // A child's onEnter may change the list: walk a copy.
    const std::vector<RefPtr<Node>> children = children_;
    for (const auto& child : children) {
        // The copy may be out of date: a child may have been removed meanwhile, or already entered
        // through addChild() on this running node.
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onExit() {
    // Timers and actions are paused, not removed, so a node taken out without cleanup carries on
    // when it enters again.
    pause();
    running_ = false;
    const std::vector<RefPtr<Node>> children = children_;
    for (const auto& child : children) {
        if (child->running_)
            child->onExit();
    }
}

void Node::update(float) {}

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this, [this](float dt) { update(dt); });
    // Callbacks of a node outside the running tree wait until onEnter() resumes them; schedule(),
    // scheduleOnce() and runAction() do the same.
    if (!running_)
        scheduler().pauseTarget(this);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    // A timer given no key is filed under "timer", and under "once" in scheduleOnce(), so
    // unschedule() needs that name to reach it.
    scheduler().schedule(this, key.empty() ? "timer" : key, std::move(callback), interval);
    if (!running_)
        scheduler().pauseTarget(this);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    scheduler().scheduleOnce(this, key.empty() ? "once" : key, std::move(callback), delay);
    if (!running_)
        scheduler().pauseTarget(this);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAll(this);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Goes down the whole subtree, so removing a branch with cleanup also stops what its
    // descendants run.
    for (auto& child : children_)
        child->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action)
        return nullptr;
    actions().add(action, this);
    if (!running_)
        actions().pauseTarget(this);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllFromTarget(this);
}

void Node::stopAction(Action* action) {
    actions().remove(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actions().countForTarget(this);
}

void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

void Node::visit(Renderer& renderer, const Transform& parentTransform, uint8_t parentOpacity) {
    // Returning here hides the whole subtree, not only this node.
    if (!visible_)
        return;
    sortChildren();
    const Transform world = parentTransform * nodeToParentTransform();
    // Opacity multiplies down the tree: 128 under 128 gives 128 * 128 / 255 = 64, rounded down.
    const auto opacity = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    std::size_t i = 0;
    // Children with negative z-order go behind this node's own drawing, the rest in front. One
    // index serves both loops, which works only because the list has just been sorted.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        children_[i]->visit(renderer, world, opacity);
    }
    draw(renderer, world, opacity);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world, opacity);
}

void Node::draw(Renderer&, const Transform&, uint8_t) {}

}  // namespace engine
