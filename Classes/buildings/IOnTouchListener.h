// Told of the touches on a list row of the rally window.
#pragma once

class IOnTouchListener {
public:
    virtual ~IOnTouchListener() = default;
    // A touch began on the row; the argument is the row's RallyModel*.
    virtual void touch(void* item) = 0;
    virtual void move(void* item) = 0;
    virtual void end(void* item) = 0;
};
