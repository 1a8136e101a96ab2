/*
 * An individual diamonds cost must be set after the upgrade time, because setting the time
 * overwrites it.
 */
#include "catalogue/UpgradeBuildModel.h"

#include <cmath>

void UpgradeBuildModel::setUpgradeTime(int seconds) {
    upgradeTime_ = seconds;
    // The float divisor keeps the fraction for the rounding up: 120 seconds give 1, 121 give 2.
    diamondsCost_ = static_cast<int>(std::ceil(static_cast<float>(seconds) / 120.0f));
}

void UpgradeBuildModel::setAnchorPointX(float x) {
    if (x != 0.0f)
        anchorPointX_ = x;
}

void UpgradeBuildModel::setAnchorPointY(float y) {
    if (y != 0.0f)
        anchorPointY_ = y;
}
