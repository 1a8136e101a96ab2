/*
 * Passes what the powers ask for on to the battle's model, view factory and health tally, keeping
 * only references to them. Bombs and reinforcements are built here as the battle's ordinary
 * projectile and unit controllers, so they need no rules of their own. A bomb is returned to the
 * caller, who owns it and drives it, while a new unit is handed to the player's army.
 */
#include "battle/BattlePowerStage.h"

#include "battle/ArmyHealthTally.h"
#include "battle/BulletController.h"
#include "battle/IBattleViewFactory.h"
#include "battle/LevelModel.h"
#include "battle/UnitController.h"
#include "catalogue/BattleUnitConfig.h"

namespace {

// An air strike's bomb: a projectile the battle runs like any other.
class Bomb : public IPowerBomb {
public:
    // Takes over the projectile, which lives exactly as long as the bomb.
    explicit Bomb(std::unique_ptr<BulletController> bullet) : bullet_(std::move(bullet)) {}
    void update(float dt) override { bullet_->update(dt); }
    bool isEnd() const override { return bullet_->isEnd(); }

private:
    std::unique_ptr<BulletController> bullet_;
};

}  // namespace

BattlePowerStage::BattlePowerStage(LevelModel& model, IBattleViewFactory& views,
                                   ArmyHealthTally& userHealth)
    : model_(model), views_(views), userHealth_(userHealth) {}

engine::Size BattlePowerStage::getFieldSize() const {
    return {model_.getField().width, model_.getField().height};
}

std::unique_ptr<IPowerSprite> BattlePowerStage::createPowerSprite(const std::string& name,
                                                                  const std::string& animation,
                                                                  const std::string& sound,
                                                                  bool loop) {
    return views_.createPowerSprite(name, animation, sound, loop);
}

uint16_t BattlePowerStage::getUserCategory() const {
    return LevelModel::kUserCategory;
}

uint16_t BattlePowerStage::getUserMask() const {
    return LevelModel::kEnemyCategory;
}

b2World* BattlePowerStage::getWorld() const {
    return model_.getWorld();
}

std::unique_ptr<IPowerBomb> BattlePowerStage::dropBomb(engine::Dictionary* bomb, engine::Vec2 from,
                                                       engine::Vec2 target, uint16_t category,
                                                       uint16_t mask, b2World* world) {
    auto bullet =
        std::make_unique<BulletController>(views_, bomb, from, target, BulletController::TARGET);
    // The body is set up before the wrapping, since Bomb passes on only update() and isEnd(). The
    // world is the caller's argument, not looked up in the model.
    bullet->initPhysics(world, category, mask);
    return std::make_unique<Bomb>(std::move(bullet));
}

void BattlePowerStage::sendUserArmyTo(engine::Vec2 point) {
    model_.getUserArmy()->allGoTo(point);
}

void BattlePowerStage::addUserUnit(engine::Dictionary* entry, int health, engine::Vec2 point) {
    // The tally grows by the unit's health before the unit joins, so the changes it reports later
    // apply to a total that already includes it.
    userHealth_.addHealth(health);
    auto* unit = new UnitController(new BattleUnitConfig(entry), views_, model_.getField());
    ArmyHealthTally& bar = userHealth_;
    // Captures the tally itself and not this stage, so the listener depends only on the tally
    // outliving the unit.
    unit->setChangeHealthListener([&bar](int delta) { bar.update(delta); });
    // Spawned last, with the health listener already in place.
    model_.getUserArmy()->spawnUnit(unit, point.x, point.y);
}
