// The powers the player brought to one battle, their commands and the one selected.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "catalogue/Power.h"
#include "powers/PowerCommand.h"

class IPowerHost;
class IPowerStage;
class PowerEffects;

class PowersModel {
public:
    // One catalogue record per power the host holds that the catalogue knows, in the host's
    // order, its count set from the stock; one command per kind that has one. The host must
    // outlive the model.
    explicit PowersModel(IPowerHost& host);

    // The catalogue's records (not owned).
    const std::vector<Power*>& getPowers() const { return powers_; }
    // The selected Power::PowerType, 0 for none.
    int getCurrent() const { return current_; }
    void setCurrent(int type) { current_ = type; }
    // Keeps the first command given for a kind.
    void addCommand(int type, std::unique_ptr<PowerCommand> command);
    PowerCommand* getCommand(int type) const;
    // Uses the selected kind's command at (x, y); nothing without one.
    void usePower(IPowerStage& stage, PowerEffects& effects, float x, float y);

private:
    std::vector<Power*> powers_;
    std::map<int, std::unique_ptr<PowerCommand>> commands_;
    int current_ = Power::NONE;
};
