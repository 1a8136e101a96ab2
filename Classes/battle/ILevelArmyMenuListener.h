// The commands of the deployment window and the pause menu.
#pragma once

class ILevelArmyMenuListener {
public:
    virtual ~ILevelArmyMenuListener() = default;
    // Start the fight from the deployed cells.
    virtual void begin() = 0;
    // Leave the battle for the base.
    virtual void exit() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};
