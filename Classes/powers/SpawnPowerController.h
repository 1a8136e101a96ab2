// Reinforcements (power type 1): one new soldier, described by the power, joins the player's
// army at the tapped point.
#pragma once

#include <memory>

#include "engine/core/Value.h"
#include "powers/PowerController.h"
#include "powers/SpawnConfig.h"

class SpawnPowerController : public PowerController {
public:
    explicit SpawnPowerController(IPowerHost& host);

    // After paying, puts the soldier at (x, y): it fights like the others and its health
    // counts in the army's bar, whose maximum grows by it. A description without health brings
    // nobody and costs nothing.
    void run(float x, float y, IPowerStage& stage, PowerEffects& effects) override;

    // The army entry of the soldier, in the form an army's "units" hold.
    engine::RefPtr<engine::Dictionary> createArmyEntry() const;
    const SpawnConfig& getConfig() const { return *config_; }

private:
    std::unique_ptr<SpawnConfig> config_;
};
