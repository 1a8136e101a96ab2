// The unit kinds the barracks offers: those the player may train and, locked, the others.
#pragma once

#include <string>
#include <vector>

class UnitInfo;

// Reads the profile's can-buy list and the catalogue at each call; the records stay the
// catalogue's.
class BarracksModal {
public:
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
