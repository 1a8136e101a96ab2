#include "buildings/RallyController.h"

#include "buildings/BuildingUpgrade.h"
#include "buildings/BuildingWindows.h"
#include "buildings/RallyInformationView.h"
#include "buildings/RallyUpgradeView.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Rally.h"
#include "ui/IShowHideListener.h"

RallyController::RallyController(engine::Layer* layer) : layer_(layer) {}

RallyController::~RallyController() = default;

void RallyController::showUpgrade() {
    auto* next = static_cast<Rally*>(BuildingUpgrade::nextLevel(MapBuildConfig::RALLY));
    if (!next)
        return;
    if (getShowHideListener())
        getShowHideListener()->show();
    upgradeView_ = engine::makeAutoreleased<RallyUpgradeView>(layer_, next);
    upgradeView_->setCloseClickListener(&closeListener_);
    upgradeView_->setOnInstantClickListener(&instantListener_);
    upgradeView_->setOnUpgradeClickListener(&upgradeListener_);
    BuildingWindows::logEvent("Rally", "Upgrade");
}

void RallyController::showInfo() {
    const auto* level =
        static_cast<const Rally*>(BuildingUpgrade::currentLevel(MapBuildConfig::RALLY));
    if (!level)
        return;
    if (getShowHideListener())
        getShowHideListener()->show();
    informationView_ = engine::makeAutoreleased<RallyInformationView>(layer_, level);
    informationView_->setCloseClickListener(&closeListener_);
    BuildingWindows::logEvent("Rally", "Info");
}

void RallyController::close() {
    BuildingWindows::removeWindow(upgradeView_);
    BuildingWindows::removeWindow(informationView_);
    if (getShowHideListener())
        getShowHideListener()->hide();
}

void RallyController::upgrade(const Rally* level) {
    if (!level || BuildingUpgrade::startTimed(MapBuildConfig::RALLY, *level, layer_) ==
                      BuildingUpgrade::Result::LOCKED)
        return;
    close();
}

void RallyController::instant(const Rally* level) {
    if (!level)
        return;
    const BuildingUpgrade::Result result =
        BuildingUpgrade::finishInstant(MapBuildConfig::RALLY, *level, layer_);
    if (result == BuildingUpgrade::Result::LOCKED)
        return;
    if (result == BuildingUpgrade::Result::DONE && getBuildsNeedUpdateListener())
        getBuildsNeedUpdateListener()->onCLick(nullptr);
    close();
}

void RallyController::UpgradeClickListener::onCLick(void* level) {
    owner_->upgrade(static_cast<const Rally*>(static_cast<UpgradeBuildModel*>(level)));
}

void RallyController::InstantClickListener::onCLick(void* level) {
    owner_->instant(static_cast<const Rally*>(static_cast<UpgradeBuildModel*>(level)));
}
