// A touchable node: it claims touches that begin inside its rectangle and reports each event.
#pragma once

#include <functional>

#include "engine/ui/TouchNode.h"

namespace engine {

// Claims a touch that begins inside its rectangle (its content size from its origin, and not
// cut away by a clipping list), then reports began, moved, ended and cancelled for that touch.
// It swallows the touch unless told not to.
class Widget : public TouchNode {
public:
    enum class TouchEvent { Began, Moved, Ended, Cancelled };
    using TouchListener = std::function<void(Widget*, TouchEvent, Touch*)>;

    static Widget* create();
    Widget() = default;

    void setTouchListener(TouchListener listener) { listener_ = std::move(listener); }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    // Each event of a claimed touch; the default calls the listener. Rows and buttons that
    // react themselves override it.
    virtual void onTouchEvent(TouchEvent event, Touch* touch);

private:
    void report(TouchEvent event, Touch* touch);

    TouchListener listener_;
};

}  // namespace engine
