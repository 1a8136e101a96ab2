/*
 * Turns a paid use into an AirView and hands it to the stage's effects, which own it and run it
 * from then on.
 */
#include "powers/AirPowerController.h"

#include "battle/LevelModel.h"
#include "catalogue/Power.h"
#include "powers/AirView.h"
#include "powers/PowerEffects.h"
#include "powers/PowerStage.h"

AirPowerController::AirPowerController(IBattleHost& host)
    : PowerController(host, Power::AIR_STRIKE),
      config_(std::make_unique<AirConfig>(getDescription())) {}

void AirPowerController::run(float x, float y, LevelModel* model, PowerStage& stage) {
    // Payment comes first, so a refused use builds no aeroplane.
    if (!pay()) {
        return;
    }
    auto plane = std::make_unique<AirView>(config_->getName(), stage.views, model->getField(),
                                           config_->getBulletDict(), config_->getBulletCount(),
                                           engine::Vec2{x, y});
    // Set before the hand-over, since the aeroplane drops nothing while its world is null.
    plane->setPhyzParam(LevelModel::kUserCategory, LevelModel::kEnemyCategory, model->getWorld());
    stage.effects.add(std::move(plane));
}
