#include "powers/AirPowerController.h"

#include "catalogue/Power.h"
#include "powers/AirView.h"
#include "powers/PowerEffects.h"

AirPowerController::AirPowerController(IPowerHost& host)
    : PowerController(host, Power::AIR_STRIKE),
      config_(std::make_unique<AirConfig>(getDescription())) {}

void AirPowerController::run(float x, float y, IPowerStage& stage, PowerEffects& effects) {
    if (!pay()) {
        return;
    }
    effects.add(std::make_unique<AirView>(config_->getName(), stage, config_->getBulletDict(),
                                          config_->getBulletCount(), engine::Vec2{x, y}));
}
