// The commands of the three power kinds: each owns its kind's controller, made with the command,
// and hands every use to it.
#pragma once

#include "powers/AirPowerController.h"
#include "powers/FlagPowerController.h"
#include "powers/PowerCommand.h"
#include "powers/SpawnPowerController.h"

template <class Controller>
class ControllerPowerCommand : public PowerCommand {
public:
    // The host must outlive the command.
    explicit ControllerPowerCommand(IPowerHost& host) : controller_(host) {}

    void execute(IPowerStage& stage, PowerEffects& effects, float x, float y) override {
        controller_.run(x, y, stage, effects);
    }
    const Controller& getController() const { return controller_; }

private:
    Controller controller_;
};

class SpawPowerCommand : public ControllerPowerCommand<SpawnPowerController> {
public:
    using ControllerPowerCommand::ControllerPowerCommand;
};

class FlagPowerCommand : public ControllerPowerCommand<FlagPowerController> {
public:
    using ControllerPowerCommand::ControllerPowerCommand;
};

class AirPowerCommand : public ControllerPowerCommand<AirPowerController> {
public:
    using ControllerPowerCommand::ControllerPowerCommand;
};
