// The barracks' queue as a list of named jobs, read from the job manager.
#pragma once

#include <memory>
#include <vector>

#include "buildings/UnitQueueItemModel.h"

// Rebuilt by update() from the unit trainings that are neither cancelled nor of another type, in
// queue order. A job whose unit kind the catalogue lacks is left out, with a log line.
class UnitsQueueModel {
public:
    void update();
    const std::vector<std::unique_ptr<UnitQueueItemModel>>& getUnitsTraining() const {
        return units_;
    }
    void clearUnits() { units_.clear(); }

private:
    std::vector<std::unique_ptr<UnitQueueItemModel>> units_;
};
