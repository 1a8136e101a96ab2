/*
 * Launches a paid air strike by building an AirView from the power's description and handing it to
 * the effects.
 */
#include "powers/AirPowerController.h"

#include "catalogue/Power.h"
#include "powers/AirView.h"
#include "powers/IPowerStage.h"
#include "powers/PowerEffects.h"

AirPowerController::AirPowerController(IPowerHost& host)
    : PowerController(host, Power::AIR_STRIKE),
      config_(std::make_unique<AirConfig>(getDescription())) {}

void AirPowerController::run(float x, float y, IPowerStage& stage, PowerEffects& effects) {
    if (!pay()) {
        return;
    }
    auto plane = std::make_unique<AirView>(config_->getName(), stage, config_->getBulletDict(),
                                           config_->getBulletCount(), engine::Vec2{x, y});
    // Set before the handover, because a plane without a world drops nothing when it is updated.
    plane->setPhyzParam(stage.getUserCategory(), stage.getUserMask(), stage.getWorld());
    effects.add(std::move(plane));
}
