// The part every power's battle controller shares: its catalogue record, and the energy and
// stock it takes before the effect.
#pragma once

#include "engine/core/Value.h"

class IBattleHost;
class LevelModel;
struct PowerStage;

class PowerController {
public:
    virtual ~PowerController() = default;
    PowerController(const PowerController&) = delete;
    PowerController& operator=(const PowerController&) = delete;

    // Uses the power at (x, y), field points, if the energy and the stock allow.
    virtual void run(float x, float y, LevelModel* model, PowerStage& stage) = 0;

    int getPriceEnergy() const { return priceEnergy_; }
    // The effect's parameters ("description"), or null when the record has none.
    engine::Dictionary* getDescription() const { return description_.get(); }

protected:
    // Reads the first held power of the Power::PowerType from the host and its catalogue
    // record; a power the catalogue lacks reads as price 0 with no description. The host must
    // outlive the controller.
    PowerController(IBattleHost& host, int type);

    // With at least the price in energy and one power of the type held, spends both and
    // returns true; otherwise spends nothing.
    bool pay();

private:
    IBattleHost& host_;
    int type_;
    int priceEnergy_ = 0;
    engine::RefPtr<engine::Dictionary> description_;
};
