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
    explicit ControllerPowerCommand(IBattleHost& host) : controller_(host) {}

    void execute(LevelModel* model, PowerStage& stage, float x, float y) override {
        controller_.run(x, y, model, stage);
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
