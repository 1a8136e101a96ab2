// A power kind's use in battle, as the power bar triggers it.
#pragma once

class IPowerStage;
class PowerEffects;

class PowerCommand {
public:
    virtual ~PowerCommand() = default;
    // Uses the power at (x, y), field points, on the battle; lasting effects join `effects`.
    virtual void execute(IPowerStage& stage, PowerEffects& effects, float x, float y) = 0;
};
