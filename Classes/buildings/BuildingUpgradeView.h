// The upgrade window of one building's next level: its title, picture and prices.
#pragma once

#include <string>

#include "buildings/UpgradeView.h"

class UpgradeBuildModel;

// An UpgradeView for a next level record (borrowed from the catalogue; it must outlive the
// window). Its title reads "Upgrade <building> to level <id>"; its picture is the file
// `picturePrefix` + id + ".png". A derived window adds its rows below firstRowPosition() and
// then calls showPrices(). Both buttons pass the level record to their listeners.
class BuildingUpgradeView : public UpgradeView {
public:
    BuildingUpgradeView(engine::Layer* layer, const char* nameKey, const std::string& picturePrefix,
                        UpgradeBuildModel* level);

    void instantClick(void* sender) override;
    void updgradeClick(void* sender) override;

    UpgradeBuildModel* getLevel() const { return level_; }

protected:
    // The gold price (unless `withGold` is false), the time and the diamond price, then, when
    // the level is locked for the profile, a note instead of the buttons: what the level still
    // needs and what it will cost.
    void showPrices(bool withGold);
    // What a locked level still needs, one line each, then its gold price and its time.
    static std::string lockedNote(const UpgradeBuildModel& level, bool withGold);

private:
    UpgradeBuildModel* level_;
};
