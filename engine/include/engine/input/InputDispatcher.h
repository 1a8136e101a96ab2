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
    Touch(int id, Vec2 location)
        : id_(id), location_(location), previous_(location), start_(location) {}
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }
    // Whether the finger has lifted or the touch was cancelled (set by the dispatcher), for
    // those who keep a touch beyond its events.
    bool hasEnded() const { return ended_; }
    void markEnded() { ended_ = true; }

private:
    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
    bool ended_ = false;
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

// One finger's report in a set of touch events.
struct TouchPoint {
    int id = 0;
    Vec2 point;
};

// Touches go to the handlers in the running scene in drawing order, topmost first, an order taken
// when each touch begins: what the player sees on top is asked first, and a window that claims
// and swallows the touches beginning on it keeps them from everything it covers. A handler whose
// node is not in the running scene or is hidden (itself or through an ancestor) gets nothing.
// - One-by-one handlers are offered a touch on began; one that returns true claims it and gets
//   its moved, ended and cancelled events; a claimer that swallows ends the offer.
// - All-at-once handlers get, in sets, every touch not swallowed by a handler before them.
// - Keys go to every shown key handler in the running scene, in the same order (topmost first).
// - The wheel goes to every shown touch handler in the running scene, in the same order.
// Handlers may be added or removed from inside any callback: a removed handler gets nothing more,
// an added one takes part from the next touch that begins.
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

    // Several fingers reported together (all-at-once handlers get them as one set).
    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);

    // Touches that began and have not ended yet.
    std::size_t activeTouchCount() const;
    // The touch handlers in the running scene and shown, in the order a touch that began now
    // would be offered to them (for tools that look for what can be touched).
    std::vector<InputHandler*> touchHandlersInOrder() const;

    // Cancels every touch in progress: their receivers get a cancelled event (a scene change).
    void cancelAllTouches();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
