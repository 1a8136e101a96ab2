// A power kind's use in battle, as the power bar triggers it.
#pragma once

class LevelModel;
struct PowerStage;

class PowerCommand {
public:
    virtual ~PowerCommand() = default;
    // Uses the power at (x, y), field points.
    virtual void execute(LevelModel* model, PowerStage& stage, float x, float y) = 0;
};
