// A level of the barracks.
#pragma once

#include <string>

#include "catalogue/UpgradeBuildModel.h"

// How many trainings the barracks' queue holds at this level, and the unit kind it unlocks.
class Barrack : public UpgradeBuildModel {
public:
    int getMaxQueueTraining() const { return maxQueueTraining_; }
    // A length of 0 or less leaves it unchanged (10 by default).
    void setMaxQueueTraining(int length);
    const std::string& getUnlockUnitName() const { return unlockUnitName_; }
    void setUnlockUnitName(std::string name) { unlockUnitName_ = std::move(name); }
    int getUnlockUnitId() const { return unlockUnitId_; }
    void setUnlockUnitId(int id) { unlockUnitId_ = id; }

private:
    int maxQueueTraining_ = 10;
    std::string unlockUnitName_;
    int unlockUnitId_ = 0;
};
