// The powers of one battle: selecting a kind on the power bar, using it with a tap on the field,
// and running the effects under way.
#pragma once

#include <functional>

#include "powers/PowerEffects.h"
#include "powers/PowersModel.h"

class IPowerHost;
class IPowerStage;

// Use is two taps: a kind's button selects it, then a tap on the field uses it there. Every
// tap on the field clears the selection, used or not.
class PowersController {
public:
    // The host must outlive the controller.
    explicit PowersController(IPowerHost& host);
    PowersController(const PowersController&) = delete;
    PowersController& operator=(const PowersController&) = delete;

    // A power's button was tapped: its Power::PowerType becomes the selection.
    void onPowerItemViewClick(int type);
    // A tap on the field at (x, y), field points: the selected kind is used there, if the
    // energy and the stock allow, and the selection is cleared. The stage must outlive the
    // effects under way.
    void usePower(IPowerStage& stage, float x, float y);
    // One fight frame of the aeroplanes and flags.
    void update(float dt) { effects_.update(dt); }

    // Told the selected Power::PowerType (0 for none) after every change: the power bar lights
    // that button and takes the used-up ones away.
    void setSelectionListener(std::function<void(int type)> listener) {
        selectionListener_ = std::move(listener);
    }
    PowersModel* getModel() { return &model_; }
    PowerEffects& getEffects() { return effects_; }

private:
    void select(int type);

    PowersModel model_;
    PowerEffects effects_;
    std::function<void(int)> selectionListener_;
};
