// Told when a window opens and when it closes, so its owner can freeze what lies beneath.
#pragma once

class IShowHideListener {
public:
    virtual ~IShowHideListener() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
};
