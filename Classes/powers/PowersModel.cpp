/*
 * Turns the host's stock into catalogue records and one command per kind, then runs the command of
 * the selected kind.
 */
#include "powers/PowersModel.h"

#include "catalogue/PowersManager.h"
#include "powers/IPowerHost.h"
#include "powers/PowersCommandFactory.h"

PowersModel::PowersModel(IPowerHost& host) {
    for (const IPowerHost::HeldPower& held : host.getPowers()) {
        Power* power = PowersManager::getInstance()->getPowerById(held.id);
        // An empty stock (an improvement kept for the next purchase) gives no button.
        if (!power || held.count <= 0) {
            continue;
        }
        // The count goes into the catalogue's own record, not a copy, so other readers of that
        // record see it too.
        power->setCount(held.count);
        powers_.push_back(power);
        // Two held powers of one kind share the command made for the first.
        if (!getCommand(power->getPowerType())) {
            addCommand(power->getPowerType(),
                       PowersCommandFactory::createCommand(power->getPowerType(), host));
        }
    }
}

void PowersModel::addCommand(int type, std::unique_ptr<PowerCommand> command) {
    if (command) {
        commands_.try_emplace(type, std::move(command));
    }
}

PowerCommand* PowersModel::getCommand(int type) const {
    const auto found = commands_.find(type);
    return found == commands_.end() ? nullptr : found->second.get();
}

void PowersModel::usePower(IPowerStage& stage, PowerEffects& effects, float x, float y) {
    // With nothing selected the lookup finds no command, so a tap on the field does nothing here.
    if (PowerCommand* command = getCommand(current_)) {
        command->execute(stage, effects, x, y);
    }
}
