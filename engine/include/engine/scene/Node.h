// The scene tree's element: a transform, children ordered by z, scheduling and actions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    // A new, empty, autoreleased node.
    static Node* create();
    Node();
    ~Node() override;

    // Children: retained while attached. Among equal z, later additions draw on top.
    void addChild(Node* child, int zOrder = 0, int tag = kNoTag);
    // Detaches the child; `cleanup` also stops its actions and callbacks (and its children's).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    // The child at an index in drawing order, or null.
    Node* getChildAt(std::size_t index) const;
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // Geometry, in the parent's points. The anchor is a fraction of the content size.
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // When set (scenes and layers), the anchor does not move the node: its origin is its position.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    // The node's rectangle in its parent's points.
    Rect getBoundingBox() const;
    // The same in world points: the box around the node's rectangle as the screen shows it.
    Rect getWorldBoundingBox() const;

    // Appearance. Opacity multiplies down the tree; the colour tints the node alone.
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    // Coordinates. World points are the design area's (the running scene's) points.
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // Life in the running scene: called when the node (or an ancestor) joins or leaves it.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Called every frame once scheduleUpdate() was called.
    virtual void update(float dt);
    void scheduleUpdate();
    void unscheduleUpdate();
    // Timers owned by this node (cancelled by unschedule, cleanup or destruction).
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    // Stops the node's timers and actions for good (done on removal with cleanup).
    virtual void cleanup();

    // Actions run on this node through the director's action manager; the returned pointer
    // stays valid while the action runs.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    // Pauses or resumes the node's timers and actions (not its children's).
    void pause();
    void resume();

    // Drawing: visit() draws children below z 0, then the node, then the rest.
    virtual void visit(Renderer& renderer, const Transform& parentTransform, uint8_t parentOpacity);
    // Draws the node itself with its world transform and its displayed opacity.
    virtual void draw(Renderer& renderer, const Transform& world, uint8_t opacity);

protected:
    // The colour to draw with: the node's colour and the displayed opacity.
    Color4B displayedColor(uint8_t opacity) const {
        return {color_.r, color_.g, color_.b, opacity};
    }
    void sortChildren();

private:
    void detach(Node* child, bool cleanup);
    void markTransformDirty() { transformDirty_ = true; }

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    bool childrenDirty_ = false;
    unsigned long long arrival_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    mutable Transform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool running_ = false;
};

}  // namespace engine
