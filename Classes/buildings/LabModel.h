// The laboratory's offers: a stronger successor for each unit kind and power the player has.
#pragma once

#include <memory>
#include <vector>

#include "buildings/LabItemModel.h"

class UnitInfo;
class Power;

// Owns its offers; update() discards them and reads them again from the catalogue and the
// profile, so an offer handed out lives until the next update. Game thread only.
class LabModel {
public:
    using Items = std::vector<std::unique_ptr<LabItemModel>>;

    const Items& getItems() const { return items_; }
    // For every unit kind the player may train or owns, and every power held, in that order:
    // its successor of the same name whose condition the profile meets
    // (GameManager::getUpperUnit, PowersManager::getUpperPower), when that is another record
    // and, for a power, one of the laboratory's (never the shop's weaker form).
    // A kind or power the catalogue lacks is logged and left out.
    void update();
    // Pays the price and replaces the kind or power by its successor; false, changing nothing,
    // when the gold is short. Soldiers of an improved kind keep their places on the rally grid.
    bool buyItem(const LabItemModel& item);

private:
    void addUnit(int id);
    void addPower(int id);

    Items items_;
};
