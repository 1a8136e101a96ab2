// The rally window's vertical list, which lets every touch through to the window.
#pragma once

#include "engine/ui/ListView.h"

// A list that scrolls as any other but never keeps a touch from the window, which drags the
// soldiers out of it.
class RallyScrollView : public engine::ListView {
public:
    explicit RallyScrollView(engine::Size size) : ListView(Direction::Vertical, size) {
        setSwallowsTouches(false);
    }
};
