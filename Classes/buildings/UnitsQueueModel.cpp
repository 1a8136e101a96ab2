/*
 * Turns the job manager's unit trainings into a plain list of names and job ids for the queue's
 * controller.
 */
#include "buildings/UnitsQueueModel.h"

#include "catalogue/GameManager.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Log.h"
#include "profile/Training.h"
#include "profile/TrainingManager.h"

void UnitsQueueModel::update() {
    clearUnits();
    for (const auto& training : TrainingManager::getInstance()->getUnitTrainings()) {
        // Cancelled jobs can still be in the manager's list, so they are skipped here.
        if (training->getTrainingType() != Training::UNIT || training->isClose())
            continue;
        const UnitInfo* unit = GameManager::getInstance()->getUnitById(training->getUnitId());
        if (!unit) {
            engine::log("Barracks queue: unit kind %d is not in the catalogue",
                        training->getUnitId());
            continue;
        }
        auto item = std::make_unique<UnitQueueItemModel>();
        // Name and id are stored in the item, which lasts until the next update or clearUnits
        // destroys it.
        item->setName(unit->getName());
        item->setTrainingId(training->getId());
        units_.push_back(std::move(item));
    }
}
