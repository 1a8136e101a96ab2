// Routes touches, keys and the mouse wheel, in design points, to the handlers that want them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

// One finger on the screen, in design points.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

// Something that receives input: layers and widgets implement it and register with the
// dispatcher while they are in the running scene.
class InputHandler {
public:
    enum class Mode {
        OneByOne,  // each touch on its own; a handler claims a touch by returning true on began
        AllAtOnce  // every touch event, in sets, with no claiming
    };
    virtual ~InputHandler() = default;

    // The node the handler belongs to: topmost nodes in drawing order get touches first.
    virtual Node* inputNode() = 0;
    virtual Mode touchMode() const { return Mode::OneByOne; }
    // A claimed touch is not offered to handlers below this one when it swallows.
    virtual bool swallowsTouches() const { return true; }
    // Handlers with a lower priority value are asked first, before drawing order.
    virtual int touchPriority() const { return 0; }

    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>&) {}

    virtual void onKeyPressed(int /*keyCode*/) {}
    virtual void onKeyReleased(int /*keyCode*/) {}
    // The mouse wheel at a point: `amount` steps, positive away from the user.
    virtual void onWheel(Vec2 /*point*/, float /*amount*/) {}
};

class InputDispatcher {
public:
    InputDispatcher();
    ~InputDispatcher();

    void addTouchHandler(InputHandler* handler);
    void removeTouchHandler(InputHandler* handler);
    void addKeyHandler(InputHandler* handler);
    void removeKeyHandler(InputHandler* handler);

    // Machine input, already in design points.
    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void touchCancelled(int id, Vec2 point);
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);
    void wheel(Vec2 point, float amount);

    // Forgets every touch in progress (a scene change cancels them).
    void cancelAllTouches();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
