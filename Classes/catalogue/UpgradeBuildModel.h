// One level of a building: what the upgrade to it costs and what unlocks it.
#pragma once

#include <memory>

#include "catalogue/Condition.h"

// Base of the level records of the five building kinds. The profile keeps, per kind, the id of
// the level the player has; the upgrade offered is the level with the next id.
class UpgradeBuildModel {
public:
    UpgradeBuildModel() = default;
    UpgradeBuildModel(const UpgradeBuildModel&) = delete;
    UpgradeBuildModel& operator=(const UpgradeBuildModel&) = delete;
    virtual ~UpgradeBuildModel() = default;

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    // Gold to pay for the upgrade to this level.
    int getCost() const { return cost_; }
    void setCost(int cost) { cost_ = cost; }
    // Seconds the upgrade to this level takes.
    int getUpgradeTime() const { return upgradeTime_; }
    // Also sets the diamonds cost: one diamond per started two minutes.
    void setUpgradeTime(int seconds);
    // Diamonds to pay to finish the upgrade at once.
    int getDiamondsCost() const { return diamondsCost_; }
    void setDiamondsCost(int diamonds) { diamondsCost_ = diamonds; }
    // What the profile must satisfy before the upgrade may start, or null. The record owns it.
    Condition* getCondition() const { return condition_.get(); }
    void setCondition(std::unique_ptr<Condition> condition) { condition_ = std::move(condition); }
    // Where the building's picture is anchored on the base map; 0.5 by default.
    float getAnchorPointX() const { return anchorPointX_; }
    // Setting 0 leaves the anchor point unchanged.
    void setAnchorPointX(float x);
    float getAnchorPointY() const { return anchorPointY_; }
    void setAnchorPointY(float y);

private:
    int id_ = 0;
    int cost_ = 0;
    int upgradeTime_ = 0;
    int diamondsCost_ = 0;
    std::unique_ptr<Condition> condition_;
    float anchorPointX_ = 0.5f;
    float anchorPointY_ = 0.5f;
};
