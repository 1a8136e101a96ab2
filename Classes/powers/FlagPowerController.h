// The flag (power type 2): a flag planted at the tapped point that the player's army marches to.
#pragma once

#include <string>

#include "powers/PowerController.h"

class FlagPowerController : public PowerController {
public:
    explicit FlagPowerController(IPowerHost& host);

    // After paying, plants the flag at (x, y) and sends every living soldier of the player
    // there, once: the order stands when the flag is gone.
    void run(float x, float y, IPowerStage& stage, PowerEffects& effects) override;

    const std::string& getName() const { return name_; }
    // Seconds the flag stands: the description's "duration" read as a whole number.
    float getDuration() const { return duration_; }

private:
    std::string name_;
    float duration_ = 0;
};
