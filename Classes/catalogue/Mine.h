// A level of the gold mine.
#pragma once

#include "catalogue/UpgradeBuildModel.h"

// The mine's income and storage at this level, and the experience each collection gives.
class Mine : public UpgradeBuildModel {
public:
    // The most gold the mine holds uncollected.
    int getMaxCoins() const { return maxCoins_; }
    void setMaxCoins(int coins) { maxCoins_ = coins; }
    int getTime() const { return time_; }
    void setTime(int time) { time_ = time; }
    // Gold earned per hour.
    int getEarningCoins() const { return earningCoins_; }
    void setEarningCoins(int coins) { earningCoins_ = coins; }
    // Experience given on each collection.
    int getExperience() const { return experience_; }
    void setExperience(int experience) { experience_ = experience; }

private:
    int maxCoins_ = 12;
    int time_ = 10;
    int earningCoins_ = 2;
    int experience_ = 0;
};
