/*
 * Claims a touch that begins inside the widget and passes its stages, from Began to Ended or
 * Cancelled, through report and onTouchEvent to the listener.
 */
#include "engine/ui/Widget.h"

namespace engine {

Widget* Widget::create() {
    return makeAutoreleased<Widget>();
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!hitTest(touch->getLocation()))
        return false;
    report(TouchEvent::Began, touch);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    report(TouchEvent::Moved, touch);
}

void Widget::onTouchEnded(Touch* touch) {
    report(TouchEvent::Ended, touch);
}

void Widget::onTouchCancelled(Touch* touch) {
    report(TouchEvent::Cancelled, touch);
}

void Widget::report(TouchEvent event, Touch* touch) {
    // The listener may take the widget out of the tree and release it.
    RefPtr<Widget> keep(this);
    onTouchEvent(event, touch);
}

void Widget::onTouchEvent(TouchEvent event, Touch* touch) {
    if (listener_) {
        // Calling a copy lets the listener be replaced during the call without destroying the
        // running function.
        TouchListener listener = listener_;
        listener(this, event, touch);
    }
}

}  // namespace engine
