// The air strike (power type 3): an aeroplane that bombs the tapped point.
#pragma once

#include <memory>

#include "powers/AirConfig.h"
#include "powers/PowerController.h"

class AirPowerController : public PowerController {
public:
    explicit AirPowerController(IPowerHost& host);

    // After paying, sends an aeroplane across the field whose bombs fall on (x, y) and hit the
    // enemy there.
    void run(float x, float y, IPowerStage& stage, PowerEffects& effects) override;
    const AirConfig& getConfig() const { return *config_; }

private:
    std::unique_ptr<AirConfig> config_;
};
