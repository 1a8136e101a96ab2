// The unit kinds the barracks offers: those the player may train and, locked, the others.
#pragma once

#include <string>
#include <vector>

class Barrack;
class UnitInfo;

// Reads the profile's can-buy list and the catalogue at each call; the records stay the
// catalogue's.
class BarracksModal {
public:
    enum class OrderResult {
        // The training job is queued and its price taken.
        QUEUED,
        // The level's queue holds as many trainings as it takes; nothing changed.
        QUEUE_FULL,
        // The gold is short of the training price; nothing changed.
        NOT_ENOUGH,
    };

    // Orders one soldier of the kind at the barracks level: adds its training job
    // (TrainingManager::addTrainingUnit) and takes the training price, truncated to whole gold.
    static OrderResult order(const UnitInfo& unit, const Barrack& level);

    // The kinds the player may train, in the profile's can-buy order. An id the catalogue lacks
    // is left out, with a log line. The modal keeps the list for getLockUnits().
    std::vector<UnitInfo*> getUnits();
    // Every player kind of the catalogue whose name no trainable kind has, once per name (its
    // first record), in catalogue order. A player kind is one some barracks level unlocks.
    std::vector<UnitInfo*> getLockUnits() const;
    // The text of what unlocks a locked kind: the barracks level that unlocks its name.
    static std::string getLockText(const UnitInfo& unit);

private:
    std::vector<UnitInfo*> units_;
};
