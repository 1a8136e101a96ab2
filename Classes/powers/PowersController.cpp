/*
 * Routes both taps through select(), which stores the type before telling the listener. usePower()
 * clears the selection last because the model finds the command by it.
 */
#include "powers/PowersController.h"

#include "catalogue/Power.h"

PowersController::PowersController(IPowerHost& host) : model_(host) {}

void PowersController::onPowerItemViewClick(int type) {
    select(type);
}

void PowersController::usePower(IPowerStage& stage, float x, float y) {
    model_.usePower(stage, effects_, x, y);
    select(Power::NONE);
}

void PowersController::select(int type) {
    model_.setCurrent(type);
    if (selectionListener_) {
        selectionListener_(type);
    }
}
