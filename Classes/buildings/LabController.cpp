#include "buildings/LabController.h"

#include "app/ResourceManager.h"
#include "app/Resources.h"
#include "buildings/BuildingUpgrade.h"
#include "buildings/BuildingWindows.h"
#include "buildings/LabItemView.h"
#include "buildings/LabModel.h"
#include "buildings/LabUpgradeView.h"
#include "buildings/LabView.h"
#include "catalogue/Lab.h"
#include "catalogue/MapBuildConfig.h"
#include "ui/Toast.h"

LabController::LabController(engine::Layer* layer)
    : model_(std::make_unique<LabModel>()), layer_(layer) {}

LabController::~LabController() = default;

void LabController::show() {
    windowShown();
    model_->update();
    labView_ = engine::makeAutoreleased<LabView>(layer_);
    BuildingWindows::logEvent("Lab", "Use");
    labView_->setItems(model_->getItems());
    labView_->setOnItemClickListener(&itemListener_);
    labView_->setCloseClickListener(&closeListener_);
}

void LabController::OnLabItemClickListener::onCLick(void* tile) {
    owner_->buy(tile);
}

void LabController::OnCloseClickListener::onCLick(void*) {
    owner_->close();
}

void LabController::buy(void* tile) {
    if (!labView_)
        return;
    const bool bought = model_->buyItem(*static_cast<LabItemView*>(tile)->getModel());
    Toast::show(layer_, ResourceManager::getInstance()->getString(
                            bought ? Resources::STRING_TOAST_SUCCESFUL
                                   : Resources::STRING_TOAST_NOT_ENOUGH_COINS));
    model_->update();
    labView_->update(model_->getItems());
}

void LabController::close() {
    BuildingWindows::removeWindow(labView_);
    BuildingWindows::removeWindow(upgradeView_);
    windowHidden();
}

void LabController::showUpgrade() {
    auto* next = static_cast<Lab*>(BuildingUpgrade::nextLevel(MapBuildConfig::LAB));
    if (!next)
        return;
    windowShown();
    upgradeView_ = engine::makeAutoreleased<LabUpgradeView>(layer_, next);
    upgradeView_->setCloseClickListener(&closeListener_);
    upgradeView_->setOnInstantClickListener(&instantListener_);
    upgradeView_->setOnUpgradeClickListener(&upgradeListener_);
    BuildingWindows::logEvent("Lab", "Upgrade");
}

void LabController::upgrade(const Lab* level) {
    if (!level || BuildingUpgrade::startTimed(MapBuildConfig::LAB, *level, layer_) ==
                      BuildingUpgrade::Result::LOCKED)
        return;
    close();
}

void LabController::instant(const Lab* level) {
    if (!level)
        return;
    const BuildingUpgrade::Result result =
        BuildingUpgrade::finishInstant(MapBuildConfig::LAB, *level, layer_);
    if (result == BuildingUpgrade::Result::LOCKED)
        return;
    if (result == BuildingUpgrade::Result::DONE)
        redrawMap();
    close();
}

void LabController::UpgradeClickListener::onCLick(void* level) {
    owner_->upgrade(static_cast<const Lab*>(static_cast<UpgradeBuildModel*>(level)));
}

void LabController::InstantClickListener::onCLick(void* level) {
    owner_->instant(static_cast<const Lab*>(static_cast<UpgradeBuildModel*>(level)));
}
