#include "buildings/BuildingUpgradeView.h"

#include "app/ResourceManager.h"
#include "app/Resources.h"
#include "buildings/BuildingUpgrade.h"
#include "buildings/WindowRows.h"
#include "catalogue/UpgradeBuildModel.h"
#include "ui/IOnClickListener.h"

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
    if (!BuildingUpgrade::isUnlocked(*level_)) {
        const Condition* condition = level_->getCondition();
        setErrorNote(condition != nullptr ? condition->getErrorString() : std::string());
    }
}

void BuildingUpgradeView::instantClick(void*) {
    if (!hasErrorNote() && getInstantListener() != nullptr)
        getInstantListener()->onCLick(level_);
}

void BuildingUpgradeView::updgradeClick(void*) {
    if (!hasErrorNote() && getUpgradeListener() != nullptr)
        getUpgradeListener()->onCLick(level_);
}
