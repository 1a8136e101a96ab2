/*
 * Copies the price and description out of the catalogue once, so that pay() asks the host only for
 * what changes during battle: the energy and the stock.
 */
#include "powers/PowerController.h"

#include "catalogue/PowersManager.h"
#include "powers/IPowerHost.h"

PowerController::PowerController(IPowerHost& host, int type) : host_(host), type_(type) {
    if (const Power* power =
            PowersManager::getInstance()->getPowerById(host_.getPowerIdByType(type_))) {
        priceEnergy_ = power->getPriceEnergy();
        description_ = power->getDescription();
    }
}

bool PowerController::pay() {
    // Both checks come before either spend, so a refusal leaves the host untouched.
    if (host_.getEnergy() < priceEnergy_ || host_.countPower(type_) <= 0) {
        return false;
    }
    host_.addEnergy(-priceEnergy_);
    host_.usePower(type_);
    return true;
}
