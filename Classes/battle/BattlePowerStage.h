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
    // LevelModel's user category and the enemy's as the mask; the model's world.
    uint16_t getUserCategory() const override;
    uint16_t getUserMask() const override;
    b2World* getWorld() const override;
    // A targeted projectile, launched at once.
    std::unique_ptr<IPowerBomb> dropBomb(engine::Dictionary* bomb, engine::Vec2 from,
                                         engine::Vec2 target, uint16_t category, uint16_t mask,
                                         b2World* world) override;
    void sendUserArmyTo(engine::Vec2 point) override;
    void addUserUnit(engine::Dictionary* entry, int health, engine::Vec2 point) override;

private:
    LevelModel& model_;
    IBattleViewFactory& views_;
    ArmyHealthTally& userHealth_;
};
