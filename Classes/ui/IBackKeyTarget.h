// Something on screen that the back key closes, as its close button would: a window, the rally
// grid, a building's menu.
#pragma once

class IBackKeyTarget {
public:
    virtual ~IBackKeyTarget() = default;
    // One press of the back key reached it, the topmost target shown. True when it closed (or
    // did its one thing); false when it leaves the key to what lies below and to the screen.
    virtual bool onBackKey() = 0;
};
