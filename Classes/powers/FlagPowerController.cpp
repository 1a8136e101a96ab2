/*
 * Reads the flag's name and duration once at construction; each paid use then adds a FlagView and
 * gives the army its order.
 */
#include "powers/FlagPowerController.h"

#include "battle/LevelModel.h"
#include "catalogue/Power.h"
#include "powers/FlagView.h"
#include "powers/PowerEffects.h"
#include "powers/PowerStage.h"

FlagPowerController::FlagPowerController(IBattleHost& host) : PowerController(host, Power::FLAG) {
    // Without a description the name stays empty and the duration 0, which ends a flag on its
    // first update.
    if (const engine::Dictionary* description = getDescription()) {
        name_ = description->stringValue("name");
        duration_ = static_cast<float>(description->intValue("duration"));
    }
}

void FlagPowerController::run(float x, float y, LevelModel* model, PowerStage& stage) {
    if (!pay()) {
        return;
    }
    stage.effects.add(
        std::make_unique<FlagView>(stage.views, model->getField().height, name_, duration_, x, y));
    // The army gets the order directly, so it does not depend on the flag's view.
    model->getUserArmy()->allGoTo({x, y});
}
