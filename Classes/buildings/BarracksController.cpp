/*
 * Opens and closes the barracks' units, upgrade and information windows and carries out what is
 * tapped in them. Small listener members route the clicks: a tile to order(), the close buttons to
 * closeWindows(), the two upgrade buttons to upgrade() and instant(). Each window has a plain
 * pointer which, while set, keeps a second copy from opening. The rules of an order are left to
 * BarracksModal and the queue strip to UnitsQueueController.
 */
#include "buildings/BarracksController.h"

#include <cmath>

#include "buildings/BarrackUnitsView.h"
#include "buildings/BarracksInformationView.h"
#include "buildings/BarracksModal.h"
#include "buildings/BarracksUpgradeView.h"
#include "buildings/BuildingUpgrade.h"
#include "buildings/BuildingWindows.h"
#include "buildings/UnitsQueueController.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Log.h"
#include "profile/ProfileManager.h"
#include "services/ResourceManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/Toast.h"

BarracksController::BarracksController(engine::Layer* layer)
    : barrackClickListener_(std::make_unique<BarrackClickListener>(this)),
      layer_(layer),
      modal_(std::make_unique<BarracksModal>()),
      closeInfoClickListener_(std::make_unique<CloseInfoClickListener>(this)),
      unitsQueueController_(std::make_unique<UnitsQueueController>()) {}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares some of them forward.
BarracksController::~BarracksController() = default;

void BarracksController::refreshBarrack() {
    const int id =
        ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::BARRACKS);
    // Overwritten even with null, so a level without a record never leaves the previous level's
    // limits in force.
    barrack_ = GameManager::getInstance()->getBarrackById(id);
    if (!barrack_)
        engine::log("Barracks: level %d has no record, nothing can be trained", id);
}

void BarracksController::show() {
    // Read before the check for an open window, so a repeated show() still updates the level.
    refreshBarrack();
    if (unitsView_)
        return;
    unitsView_ = engine::makeAutoreleased<BarrackUnitsView>(layer_);
    // Without a level record the queue is shown with a limit of 0.
    unitsQueueController_->show(unitsView_, barrack_ ? barrack_->getMaxQueueTraining() : 0);
    BuildingWindows::logEvent("Barrack", "Use");
    unitsView_->setOnClickListener(barrackClickListener_.get());
    unitsView_->setCloseClickListener(closeInfoClickListener_.get());
    // getUnits() must run before getLockUnits(), which leaves out the kinds the first call stored.
    // The other way round it would compare with an older or empty list, and a trainable kind could
    // appear again as locked.
    unitsView_->setUnits(modal_->getUnits());
    unitsView_->setLockUnits(modal_->getLockUnits());
    windowShown();
}

void BarracksController::order(UnitInfo* unit) {
    // The level may have changed since the window opened, so the queue limit is taken from a fresh
    // record.
    refreshBarrack();
    if (!unit || !barrack_)
        return;
    const BarracksModal::OrderResult result = BarracksModal::order(*unit, *barrack_);
    // A full queue refuses silently; only missing gold is answered with a toast.
    if (result == BarracksModal::OrderResult::QUEUE_FULL)
        return;
    if (result == BarracksModal::OrderResult::NOT_ENOUGH) {
        Toast::show(layer_,
                    ResourceManager::getInstance()->getString(Resources::STRING_ERROR_RESOURCES));
        return;
    }
    unitsQueueController_->update();

    ProfileManager* profile = ProfileManager::getInstance();
    // Tutorial 2 follows the order that ends tutorial 1; a player who skipped tutorial 1
    // orders for himself.
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->getNumberOfCurrentTutorial() == 1) {
        tutorial->completeTutorial(1);
        if (!profile->isCompliteTutorial(2)) {
            tutorial->startTutorial(2, 1);
            // Removed directly, because closeWindows() does nothing while a tutorial is running.
            removeUnitsView();
            windowHidden();
        }
    }
    BuildingWindows::logEvent("Train", unit->getName());
}

void BarracksController::removeUnitsView() {
    if (!unitsView_)
        return;
    // The queue controller was given this view in show(), so it has to let go of it before the
    // view is removed.
    unitsQueueController_->forgetView();
    unitsView_->remove();
    unitsView_ = nullptr;
}

void BarracksController::closeWindows() {
    if (TutorialManager::getInstance()->isNowTutorial())
        return;
    removeUnitsView();
    BuildingWindows::removeWindow(upgradeView_);
    BuildingWindows::removeWindow(informationView_);
    windowHidden();
}

// The units window passes its tile's UnitInfo* as the untyped argument, so the cast must name
// exactly that type.
void BarracksController::BarrackClickListener::onCLick(void* unit) {
    owner_->order(static_cast<UnitInfo*>(unit));
}

void BarracksController::CloseInfoClickListener::onCLick(void*) {
    owner_->closeWindows();
}

void BarracksController::showUpgrade() {
    if (upgradeView_)
        return;
    auto* next = static_cast<Barrack*>(BuildingUpgrade::nextLevel(MapBuildConfig::BARRACKS));
    // Leaving before windowShown() means that no window is announced when there is no next level.
    // showInfo() keeps the same order.
    if (!next)
        return;
    windowShown();
    upgradeView_ = engine::makeAutoreleased<BarracksUpgradeView>(layer_, next);
    upgradeView_->setCloseClickListener(closeInfoClickListener_.get());
    upgradeView_->setOnInstantClickListener(&instantListener_);
    upgradeView_->setOnUpgradeClickListener(&upgradeListener_);
    BuildingWindows::logEvent("Barrack", "Upgrade");
}

void BarracksController::showInfo() {
    if (informationView_)
        return;
    const auto* level =
        static_cast<const Barrack*>(BuildingUpgrade::currentLevel(MapBuildConfig::BARRACKS));
    if (!level)
        return;
    windowShown();
    informationView_ = engine::makeAutoreleased<BarracksInformationView>(layer_, level);
    informationView_->setCloseClickListener(closeInfoClickListener_.get());
    BuildingWindows::logEvent("Barrack", "Info");
}

void BarracksController::closeUpgradeView() {
    // windowHidden() is told only if a window was really removed, so calling this with no upgrade
    // window open has no effect.
    if (BuildingWindows::removeWindow(upgradeView_))
        windowHidden();
}

void BarracksController::upgrade(const Barrack* level) {
    if (!level)
        return;
    // Too little gold keeps the window open, so the player can still pay with diamonds.
    const BuildingUpgrade::Result result =
        BuildingUpgrade::startTimed(MapBuildConfig::BARRACKS, *level, layer_);
    if (result == BuildingUpgrade::Result::DONE)
        closeUpgradeView();
    // A refused upgrade leaves the tutorial nothing to point at: it goes, and the window can be
    // closed again; the tutorial comes back once the upgrade can be paid.
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->getNumberOfCurrentTutorial() == 7) {
        if (result == BuildingUpgrade::Result::DONE)
            tutorial->startTutorial(7, 4);
        else
            tutorial->leaveTutorial();
    }
}

void BarracksController::instant(const Barrack* level) {
    if (!level)
        return;
    const BuildingUpgrade::Result result =
        BuildingUpgrade::finishInstant(MapBuildConfig::BARRACKS, *level, layer_);
    // Only LOCKED leaves the window open; every other result closes it below, unlike in upgrade(),
    // where only DONE does.
    if (result == BuildingUpgrade::Result::LOCKED)
        return;
    if (result == BuildingUpgrade::Result::DONE) {
        // The level is read again before the map is redrawn, so barrack_ is current by then. The
        // timed upgrade() does neither, since it only starts the work.
        refreshBarrack();
        redrawMap();
    }
    closeUpgradeView();
}

// The untyped pointer is turned back into UpgradeBuildModel* first and only then into Barrack*.
// The sender must therefore pass the base type; a direct cast would go wrong wherever the two
// addresses differ.
void BarracksController::UpgradeClickListener::onCLick(void* level) {
    owner_->upgrade(static_cast<const Barrack*>(static_cast<UpgradeBuildModel*>(level)));
}

void BarracksController::InstantClickListener::onCLick(void* level) {
    owner_->instant(static_cast<const Barrack*>(static_cast<UpgradeBuildModel*>(level)));
}
