// Makes the command of a power kind.
#pragma once

#include <memory>

#include "powers/PowerCommand.h"

class IPowerHost;

class PowersCommandFactory {
public:
    // Reinforcements (1), the flag (2) or the air strike (3); null for any other Power::PowerType.
    // The host must outlive the command.
    static std::unique_ptr<PowerCommand> createCommand(int type, IPowerHost& host);
};
