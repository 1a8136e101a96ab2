// The part every power's battle controller shares: its catalogue record, and the energy and
// stock it takes before the effect.
#pragma once

#include "engine/core/Value.h"

class IPowerHost;
class IPowerStage;
class PowerEffects;

class PowerController {
public:
    virtual ~PowerController() = default;
    PowerController(const PowerController&) = delete;
    PowerController& operator=(const PowerController&) = delete;

    // Uses the power at (x, y), field points, if the energy and the stock allow; lasting
    // effects join `effects`.
    virtual void run(float x, float y, IPowerStage& stage, PowerEffects& effects) = 0;

    int getPriceEnergy() const { return priceEnergy_; }
    // The effect's parameters ("description"), or null when the record has none.
    engine::Dictionary* getDescription() const { return description_.get(); }

protected:
    // Reads the first held power of the Power::PowerType from the host and its catalogue
    // record; a power the catalogue lacks reads as price 0 with no description. The host must
    // outlive the controller.
    PowerController(IPowerHost& host, int type);

    // With at least the price in energy and one power of the type held, spends both and
    // returns true; otherwise spends nothing.
    bool pay();

private:
    IPowerHost& host_;
    int type_;
    int priceEnergy_ = 0;
    engine::RefPtr<engine::Dictionary> description_;
};
