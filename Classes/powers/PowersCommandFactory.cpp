/*
 * Picks the command class by power type; each command builds its own controller on the host. An
 * unlisted type yields null, which PowersModel::addCommand() ignores.
 */
#include "powers/PowersCommandFactory.h"

#include "catalogue/Power.h"
#include "powers/PowerCommands.h"

std::unique_ptr<PowerCommand> PowersCommandFactory::createCommand(int type, IPowerHost& host) {
    switch (type) {
        case Power::REINFORCEMENTS:
            return std::make_unique<SpawPowerCommand>(host);
        case Power::FLAG:
            return std::make_unique<FlagPowerCommand>(host);
        case Power::AIR_STRIKE:
            return std::make_unique<AirPowerCommand>(host);
        default:
            return nullptr;
    }
}
