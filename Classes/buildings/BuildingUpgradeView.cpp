/*
 * Builds the title, picture and prices of an upgrade window and passes its button clicks on. The
 * constructor sets what depends on the level id; the derived window then calls showPrices(), which
 * also decides whether the level is locked. From then on the error note serves as the locked flag
 * that both click handlers test.
 */
#include "buildings/BuildingUpgradeView.h"

#include "buildings/BuildingUpgrade.h"
#include "buildings/WindowRows.h"
#include "catalogue/Condition.h"
#include "catalogue/Resources.h"
#include "catalogue/UpgradeBuildModel.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "ui/IOnClickListener.h"
#include "ui/TimeText.h"

BuildingUpgradeView::BuildingUpgradeView(engine::Layer* layer, const char* nameKey,
                                         const std::string& picturePrefix, UpgradeBuildModel* level)
    : UpgradeView(layer), level_(level) {
    ResourceManager* strings = ResourceManager::getInstance();
    const std::string id = std::to_string(level_->getId());
    setTitle(strings->getString(Resources::STRING_UPGRADE) + " " + strings->getString(nameKey) +
             " " + strings->getString(Resources::STRING_TO_LEVEL) + " " + id);
    addBuildingPicture(picturePrefix + id + ".png");
}

void BuildingUpgradeView::showPrices(bool withGold) {
    if (withGold)
        setCoinCount(level_->getCost());
    setTimeCount(level_->getUpgradeTime());
    setDiemondCount(level_->getDiamondsCost());
    if (!BuildingUpgrade::isUnlocked(*level_))
        setErrorNote(lockedNote(*level_, withGold));
}

std::string BuildingUpgradeView::lockedNote(const UpgradeBuildModel& level, bool withGold) {
    std::string note;
    // A level without a condition counts as locked too, but has no needs to list, so its note
    // holds just the price and time.
    if (const Condition* condition = level.getCondition()) {
        // Every need ends with a line break, so two needs put the price text on the third line.
        for (const std::string& need :
             condition->getUnmetNeeds(ProfileManager::getInstance()->getProfile()))
            note += need + "\n";
    }
    ResourceManager* strings = ResourceManager::getInstance();
    const std::string time = TimeText::minutes(level.getUpgradeTime());
    return note + (withGold ? strings->getString(Resources::STRING_LOCKED_PRICE,
                                                 {priceText(level.getCost()), time})
                            : strings->getString(Resources::STRING_LOCKED_TIME, {time}));
}

void BuildingUpgradeView::instantClick(void*) {
    // The listener receives an UpgradeBuildModel pointer as void*, so it must cast back to that
    // type before going on to a derived level.
    if (!hasErrorNote() && getInstantListener() != nullptr)
        getInstantListener()->onCLick(level_);
}

void BuildingUpgradeView::updgradeClick(void*) {
    if (!hasErrorNote() && getUpgradeListener() != nullptr)
        getUpgradeListener()->onCLick(level_);
}
