// The battle as the powers act on it: the field and the player's army of one stage's model, the
// battle's views, and the player's army bar.
#pragma once

#include "powers/IPowerStage.h"

class ArmyHealthTally;
class IBattleViewFactory;
class LevelModel;

class BattlePowerStage : public IPowerStage {
public:
    // All borrowed; they must outlive the stage.
    BattlePowerStage(LevelModel& model, IBattleViewFactory& views, ArmyHealthTally& userHealth);

    engine::Size getFieldSize() const override;
    std::unique_ptr<IPowerSprite> createPowerSprite(const std::string& name,
                                                    const std::string& animation,
                                                    const std::string& sound, bool loop) override;
    // A targeted projectile in the model's world with the player's side's collision filter.
    std::unique_ptr<IPowerBomb> dropBomb(engine::Dictionary* bomb, engine::Vec2 from,
                                         engine::Vec2 target) override;
    void sendUserArmyTo(engine::Vec2 point) override;
    void addUserUnit(engine::Dictionary* entry, int health, engine::Vec2 point) override;

private:
    LevelModel& model_;
    IBattleViewFactory& views_;
    ArmyHealthTally& userHealth_;
};
