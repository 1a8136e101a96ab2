/*
 * Plants a flag for a paid use and orders the player's army to the same point.
 */
#include "powers/FlagPowerController.h"

#include "catalogue/Power.h"
#include "powers/FlagView.h"
#include "powers/IPowerStage.h"
#include "powers/PowerEffects.h"

FlagPowerController::FlagPowerController(IPowerHost& host) : PowerController(host, Power::FLAG) {
    // Without a description the name stays empty and the duration 0, which ends the flag at its
    // first update.
    if (const engine::Dictionary* description = getDescription()) {
        name_ = description->stringValue("name");
        duration_ = static_cast<float>(description->intValue("duration"));
    }
}

void FlagPowerController::run(float x, float y, IPowerStage& stage, PowerEffects& effects) {
    if (!pay()) {
        return;
    }
    effects.add(std::make_unique<FlagView>(stage, name_, duration_, x, y));
    stage.sendUserArmyTo({x, y});
}
