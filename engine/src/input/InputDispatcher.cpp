#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "input/DrawOrder.h"

namespace engine {

namespace {

// A registration: the serial tells a handler apart from a later one at the same address.
struct Registered {
    // Not owned: a handler must be removed before it is destroyed.
    InputHandler* handler = nullptr;
    uint64_t serial = 0;
};

// A handler as it stood when a touch began.
struct Receiver {
    Registered registration;
    // Kept from the start of the touch, so that a later change of mode does not alter how the
    // touch is delivered.
    InputHandler::Mode mode = InputHandler::Mode::OneByOne;
};

// Touches for each all-at-once receiver of one event set, in receiving order.
class TouchSets {
public:
    void add(const Registered& registration, Touch* touch) {
        // Matched by serial in a plain list, which keeps the receivers in the order of their first
        // touch.
        for (auto& [r, touches] : sets_) {
            if (r.serial == registration.serial) {
                touches.push_back(touch);
                return;
            }
        }
        sets_.push_back({registration, {touch}});
    }
    const auto& sets() const { return sets_; }

private:
    // The touches are borrowed: whoever fills the sets must hold references until they are
    // delivered.
    std::vector<std::pair<Registered, std::vector<Touch*>>> sets_;
};

enum class Phase { Moved, Ended, Cancelled };

// The handler's calls for one phase: for a single touch and for a set of touches.
struct PhaseCalls {
    void (InputHandler::*one)(Touch*);
    void (InputHandler::*set)(const std::vector<Touch*>&);
};

PhaseCalls callsFor(Phase phase) {
    switch (phase) {
        case Phase::Moved:
            return {&InputHandler::onTouchMoved, &InputHandler::onTouchesMoved};
        case Phase::Ended:
            return {&InputHandler::onTouchEnded, &InputHandler::onTouchesEnded};
        case Phase::Cancelled:
            break;
    }
    return {&InputHandler::onTouchCancelled, &InputHandler::onTouchesCancelled};
}

}  // namespace

struct InputDispatcher::Impl {
    struct ActiveTouch {
        RefPtr<Touch> touch;
        // In the order in which they took the touch; later phases follow it even if the drawing
        // order has changed.
        std::vector<Receiver> receivers;
    };

    std::vector<Registered> touchHandlers;
    std::vector<Registered> keyHandlers;
    // Shared by both lists and never reset, so a number is not used twice.
    uint64_t nextSerial = 1;
    std::map<int, ActiveTouch> touches;

    // Adding a handler that is already present changes nothing: it keeps its serial and so its
    // place among handlers of the same node.
    static void add(std::vector<Registered>& list, InputHandler* handler, uint64_t& serial) {
        if (!handler)
            return;
        const bool present = std::any_of(list.begin(), list.end(), [handler](const Registered& r) {
            return r.handler == handler;
        });
        if (!present)
            list.push_back({handler, serial++});
    }

    // Receivers recorded with touches in progress stay there, but their serial no longer matches.
    // A handler removed and added again gets a new serial and hears no more of its old touches.
    static void remove(std::vector<Registered>& list, InputHandler* handler) {
        std::erase_if(list, [handler](const Registered& r) { return r.handler == handler; });
    }

    static bool isRegistered(const std::vector<Registered>& list, const Registered& registration) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Registered& r) { return r.serial == registration.serial; });
    }

    bool isTouchHandler(const Registered& registration) const {
        return isRegistered(touchHandlers, registration);
    }

    // Registered and still in the running scene (a callback may have taken it out).
    bool canReceive(const Registered& registration) const {
        // This must come first: the pointer may be dangling once the registration is gone.
        // Visibility is not checked, so a node hidden during a touch still gets the rest of it.
        if (!isTouchHandler(registration))
            return false;
        const Node* node = registration.handler->inputNode();
        return node && node->isRunning();
    }

    // The handlers of `list` that are in the running scene and shown, in dispatch order.
    static std::vector<Registered> ordered(const std::vector<Registered>& list) {
        struct Entry {
            Registered registration;
            DrawOrderKey key;
        };
        const Node* root = Director::instance().getRunningScene();
        std::vector<Entry> entries;
        for (const Registered& r : list) {
            if (auto key = drawOrderKey(r.handler->inputNode(), root)) {
                entries.push_back({r, std::move(*key)});
            }
        }
        // Among handlers of one node, the one registered later goes first.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.key != b.key)
                return a.key > b.key;
            return a.registration.serial > b.registration.serial;
        });
        std::vector<Registered> result;
        result.reserve(entries.size());
        for (const Entry& e : entries)
            result.push_back(e.registration);
        return result;
    }

    void deliverSets(const TouchSets& sets,
                     void (InputHandler::*call)(const std::vector<Touch*>&)) {
        for (const auto& [registration, touchList] : sets.sets()) {
            // Checked right before the call, since an earlier receiver's callback may have removed
            // this one.
            if (canReceive(registration))
                (registration.handler->*call)(touchList);
        }
    }

    void began(const std::vector<TouchPoint>& points) {
        // A finger reported again without its end first: the old touch is over.
        std::vector<TouchPoint> stale;
        for (const TouchPoint& p : points) {
            if (touches.count(p.id))
                stale.push_back(p);
        }
        // Done before the handlers are ordered, as the cancel callbacks may change the
        // registrations.
        if (!stale.empty())
            follow(stale, Phase::Cancelled);

        const std::vector<Registered> order = ordered(touchHandlers);
        // Keeps the new touches alive until the sets are delivered, even if a callback ends them
        // and they leave the map.
        std::vector<RefPtr<Touch>> keep;
        TouchSets sets;
        for (const TouchPoint& p : points) {
            RefPtr<Touch> touch = makeRef<Touch>(p.id, p.point);
            keep.push_back(touch);
            // Entered before any handler is asked, so that a callback which cancels all touches
            // finds this one too.
            touches[p.id] = {touch, {}};
            for (const Registered& r : order) {
                if (!canReceive(r))
                    continue;
                const InputHandler::Mode mode = r.handler->touchMode();
                if (mode == InputHandler::Mode::AllAtOnce) {
                    // All-at-once handlers take a touch without being asked and do not stop it.
                    // They miss it only when a one-by-one handler ahead of them claims and
                    // swallows it.
                    addReceiver(p.id, touch.get(), {r, mode});
                    sets.add(r, touch.get());
                    continue;
                }
                if (!r.handler->onTouchBegan(touch.get()))
                    continue;
                // A handler that went away while claiming took the touch with it.
                const bool present = isTouchHandler(r);
                // False means the callback itself ended the touch, so no further handler is asked.
                if (!addReceiver(p.id, touch.get(), {r, mode}))
                    break;
                // The order of the test matters: a handler that has gone must not be asked whether
                // it swallows.
                if (!present || r.handler->swallowsTouches())
                    break;
            }
        }
        deliverSets(sets, &InputHandler::onTouchesBegan);
    }

    // Records a receiver of a touch still in progress; false when the touch ended meanwhile.
    bool addReceiver(int id, Touch* touch, const Receiver& receiver) {
        auto it = touches.find(id);
        // The id alone is not enough: a callback may end finger 3 and begin a new touch with id 3.
        // The caller still holds the old touch, so the two addresses differ.
        if (it == touches.end() || it->second.touch.get() != touch)
            return false;
        it->second.receivers.push_back(receiver);
        return true;
    }

    // Brings all touches and the map up to date before the first callback, so a callback that
    // counts active touches no longer sees the ended ones. Unknown ids are skipped.
    void follow(const std::vector<TouchPoint>& points, Phase phase) {
        std::vector<ActiveTouch> affected;
        for (const TouchPoint& p : points) {
            auto it = touches.find(p.id);
            if (it == touches.end())
                continue;
            it->second.touch->moveTo(p.point);
            // A copy, as callbacks may change the map during delivery.
            affected.push_back(it->second);
            if (phase != Phase::Moved) {
                it->second.touch->markEnded();
                touches.erase(it);
            }
        }
        deliver(affected, phase);
    }

    void deliver(const std::vector<ActiveTouch>& affected, Phase phase) {
        const PhaseCalls calls = callsFor(phase);
        TouchSets sets;
        for (const ActiveTouch& active : affected) {
            for (const Receiver& receiver : active.receivers) {
                const Registered& r = receiver.registration;
                if (receiver.mode == InputHandler::Mode::AllAtOnce) {
                    sets.add(r, active.touch.get());
                    continue;
                }
                // A handler that was removed, or whose node left the running scene, gets no
                // further call, not even for the end or a cancellation.
                if (canReceive(r))
                    (r.handler->*calls.one)(active.touch.get());
            }
        }
        deliverSets(sets, calls.set);
    }

    // Gives a key event to every shown key handler, topmost first.
    void deliverKey(void (InputHandler::*call)(int), int keyCode) const {
        for (const Registered& r : ordered(keyHandlers)) {
            // Every handler gets the key, as none can consume it; one removed by an earlier
            // callback is skipped.
            if (isRegistered(keyHandlers, r))
                (r.handler->*call)(keyCode);
        }
    }
};

InputDispatcher::InputDispatcher() : impl_(std::make_unique<Impl>()) {}

InputDispatcher::~InputDispatcher() = default;

void InputDispatcher::addTouchHandler(InputHandler* handler) {
    Impl::add(impl_->touchHandlers, handler, impl_->nextSerial);
}

void InputDispatcher::removeTouchHandler(InputHandler* handler) {
    Impl::remove(impl_->touchHandlers, handler);
}

void InputDispatcher::addKeyHandler(InputHandler* handler) {
    Impl::add(impl_->keyHandlers, handler, impl_->nextSerial);
}

void InputDispatcher::removeKeyHandler(InputHandler* handler) {
    Impl::remove(impl_->keyHandlers, handler);
}

void InputDispatcher::touchBegan(int id, Vec2 point) {
    touchesBegan({{id, point}});
}

void InputDispatcher::touchMoved(int id, Vec2 point) {
    touchesMoved({{id, point}});
}

void InputDispatcher::touchEnded(int id, Vec2 point) {
    touchesEnded({{id, point}});
}

void InputDispatcher::touchCancelled(int id, Vec2 point) {
    touchesCancelled({{id, point}});
}

void InputDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    impl_->began(points);
}

void InputDispatcher::touchesMoved(const std::vector<TouchPoint>& points) {
    impl_->follow(points, Phase::Moved);
}

void InputDispatcher::touchesEnded(const std::vector<TouchPoint>& points) {
    impl_->follow(points, Phase::Ended);
}

void InputDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    impl_->follow(points, Phase::Cancelled);
}

std::size_t InputDispatcher::activeTouchCount() const {
    return impl_->touches.size();
}

std::vector<InputHandler*> InputDispatcher::touchHandlersInOrder() const {
    std::vector<InputHandler*> handlers;
    for (const Registered& r : Impl::ordered(impl_->touchHandlers))
        handlers.push_back(r.handler);
    return handlers;
}

void InputDispatcher::cancelAllTouches() {
    std::vector<Impl::ActiveTouch> affected;
    for (auto& [id, active] : impl_->touches) {
        active.touch->markEnded();
        affected.push_back(std::move(active));
    }
    // Emptied before delivery, so touches begun by a cancel callback are kept.
    impl_->touches.clear();
    impl_->deliver(affected, Phase::Cancelled);
}

void InputDispatcher::keyPressed(int keyCode) {
    impl_->deliverKey(&InputHandler::onKeyPressed, keyCode);
}

void InputDispatcher::keyReleased(int keyCode) {
    impl_->deliverKey(&InputHandler::onKeyReleased, keyCode);
}

void InputDispatcher::wheel(Vec2 point, float amount) {
    // The point does not select the receivers: each shown touch handler gets the turn and has to
    // judge the position itself.
    for (const Registered& r : Impl::ordered(impl_->touchHandlers)) {
        if (impl_->isTouchHandler(r))
            r.handler->onWheel(point, amount);
    }
}

}  // namespace engine
