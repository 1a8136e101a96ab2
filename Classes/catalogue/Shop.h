// A level of the shop.
#pragma once

#include <string>

#include "catalogue/UpgradeBuildModel.h"

// The power that this shop level unlocks, as its upgrade window shows it.
class Shop : public UpgradeBuildModel {
public:
    const std::string& getUnlockPowerName() const { return unlockPowerName_; }
    void setUnlockPowerName(std::string name) { unlockPowerName_ = std::move(name); }

private:
    std::string unlockPowerName_;
};
