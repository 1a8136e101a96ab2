/*
 * Runs the rally point's windows and carries the army between the profile and the grid. show()
 * makes one model per owned soldier, puts all of them in the list and moves those with a saved
 * place onto the grid. Dragging then works on the open window through the listeners, and deploy()
 * writes the result back. The views hold plain pointers to models owned here, so close() takes the
 * rally window down before it frees them.
 */
#include "buildings/RallyController.h"

#include <algorithm>
#include <string>

#include "buildings/BuildingUpgrade.h"
#include "buildings/BuildingWindows.h"
#include "buildings/RallyGridView.h"
#include "buildings/RallyInformationView.h"
#include "buildings/RallyModel.h"
#include "buildings/RallyUnitsView.h"
#include "buildings/RallyUpgradeView.h"
#include "buildings/RallyView.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/Rally.h"
#include "catalogue/Resources.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Log.h"
#include "profile/ProfileManager.h"
#include "tutorial/TutorialManager.h"

RallyController::RallyController(engine::Layer* layer) : layer_(layer) {}

RallyController::~RallyController() = default;

void RallyController::show() {
    // A second window would overwrite the pointer to the first and add another set of models to
    // models_.
    if (rallyView_)
        return;
    windowShown();
    rallyView_ = engine::makeAutoreleased<RallyView>(layer_);

    ProfileManager* profile = ProfileManager::getInstance();
    // Plain pointers for the views, while models_ owns the objects. They stay valid as models_
    // grows, because the vector moves only the unique_ptrs.
    std::vector<RallyModel*> models;
    for (const auto& unit : profile->getUnits()) {
        const UnitInfo* info = GameManager::getInstance()->getUnitById(unit->id);
        if (!info) {
            engine::log("Rally point: soldier of kind %d is not in the catalogue, left out",
                        unit->id);
            continue;
        }
        auto model = std::make_unique<RallyModel>();
        model->setPath(std::string(Resources::RALLY_UNITS_FOLDER) + info->getName() + ".png");
        model->setName(info->getName());
        model->setUnitId(unit->id);
        model->setPostId(unit->postId);
        models.push_back(model.get());
        models_.push_back(std::move(model));
    }
    RallyUnitsView* list = rallyView_->getUnitsView();
    list->setItems(models);

    const auto& grid = profile->getGrid();
    // This pass only logs. An entry without a soldier stays in the profile's grid and is simply
    // never matched below.
    for (const auto& item : grid) {
        const bool named = std::any_of(models.begin(), models.end(), [&item](const RallyModel* m) {
            return m->getUnitId() == item->unitId && m->getPostId() == item->postUnitId;
        });
        if (!named)
            engine::log("Rally point: grid entry %d/%d names no soldier owned, ignored",
                        item->unitId, item->postUnitId);
    }
    for (RallyModel* model : models) {
        // Both ids must match, since soldiers of one kind share the unit id: 5/1 and 5/2 are two
        // soldiers with separate places.
        const auto entry = std::find_if(grid.begin(), grid.end(), [model](const auto& item) {
            return item->unitId == model->getUnitId() && item->postUnitId == model->getPostId();
        });
        if (entry == grid.end())
            continue;
        // A place the grid no longer has leaves the soldier in the list.
        if (rallyView_->getGridView()->addToPosition(model, (*entry)->x, (*entry)->y))
            list->removeItemByModel(model);
    }

    list->setOnItemTouchListener(&itemTouchListener_);
    rallyView_->getGridView()->setGridListener(&gridListener_);
    rallyView_->setOnCloseCliclListener(&closeListener_);
    rallyView_->setOnDeployClickListener(&deployListener_);
    // A soldier returned to the list leaves the profile's grid at once, while new placements wait
    // for deploy(). The lambda needs no captures because removeFromGrid() is static.
    rallyView_->setOnReturnListener([](RallyModel* model) { removeFromGrid(*model); });
    BuildingWindows::logEvent("Rally", "Use");
}

void RallyController::removeFromGrid(const RallyModel& model) {
    auto& grid = ProfileManager::getInstance()->getGrid();
    const auto entry = std::find_if(grid.begin(), grid.end(), [&model](const auto& item) {
        return item->unitId == model.getUnitId() && item->postUnitId == model.getPostId();
    });
    // A soldier placed since the window opened may have no entry yet, and then nothing is erased.
    if (entry != grid.end())
        grid.erase(entry);
}

void RallyController::deploy() {
    TutorialManager* tutorial = TutorialManager::getInstance();
    // The window check also makes a second deploy() after closing harmless to the saved grid,
    // which would otherwise be cleared with nothing to write back.
    if (!rallyView_ ||
        (tutorial->getNumberOfCurrentTutorial() == 3 && tutorial->getNumberOfCurrentStep() == 3))
        return;
    ProfileManager* profile = ProfileManager::getInstance();
    const std::vector<RallyModel*> placed = rallyView_->getGridView()->getGridUnits();
    profile->clearGrid();
    // The column and row were stored in the model when the grid view placed it. They must be read
    // before close(), which frees the models.
    for (const RallyModel* model : placed)
        profile->addGridItem(model->getUnitId(), model->getPostId(), model->getRelationX(),
                             model->getRelationY());
    // With nobody placed the loop above adds nothing, so the emptied grid is saved explicitly.
    if (placed.empty())
        profile->getProfile()->saveToSd();
    close();
    if (tutorial->getNumberOfCurrentTutorial() == 3)
        tutorial->completeTutorial(3);
    // Asked separately from the check above, so a player who finished tutorial 3 earlier but not 4
    // also gets tutorial 4 on deploying.
    if (profile->isCompliteTutorial(3) && !profile->isCompliteTutorial(4))
        tutorial->startTutorial(4, 1);
}

void RallyController::showUpgrade() {
    // Null when there is no next level to offer; returning before windowShown() keeps it from
    // being called without a window.
    auto* next = static_cast<Rally*>(BuildingUpgrade::nextLevel(MapBuildConfig::RALLY));
    if (!next)
        return;
    windowShown();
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
    windowShown();
    informationView_ = engine::makeAutoreleased<RallyInformationView>(layer_, level);
    informationView_->setCloseClickListener(&closeListener_);
    BuildingWindows::logEvent("Rally", "Info");
}

void RallyController::close() {
    // The one close button listener serves all three windows, so the rally window may not be the
    // open one.
    if (rallyView_) {
        rallyView_->remove();
        rallyView_ = nullptr;
    }
    // Only after the rally window is removed, since its list and grid point at these models.
    models_.clear();
    BuildingWindows::removeWindow(upgradeView_);
    BuildingWindows::removeWindow(informationView_);
    windowHidden();
}

void RallyController::upgrade(const Rally* level) {
    // The null test comes first, so the record is dereferenced only when there is one. A LOCKED
    // result leaves the window open; any other result closes it.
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
    // The map is redrawn only when the upgrade was finished. Other results except LOCKED just
    // close the window.
    if (result == BuildingUpgrade::Result::DONE)
        redrawMap();
    close();
}

void RallyController::OnRallyItemTouchListener::touch(void* item) {
    auto* model = static_cast<RallyModel*>(item);
    if (owner_->rallyView_)
        owner_->rallyView_->setMovingModel(model, static_cast<float>(model->getRelationX()),
                                           static_cast<float>(model->getRelationY()));
}

void RallyController::OnRallyGridListener::touch(RallyModel* model) {
    if (owner_->rallyView_)
        owner_->rallyView_->setMovingModel(model, 0, 0);
}

void RallyController::UpgradeClickListener::onCLick(void* level) {
    // The void pointer must have started as an UpgradeBuildModel pointer. It goes back to that
    // type first, so that the step down to Rally can adjust the address if the base lies at an
    // offset.
    owner_->upgrade(static_cast<const Rally*>(static_cast<UpgradeBuildModel*>(level)));
}

void RallyController::InstantClickListener::onCLick(void* level) {
    owner_->instant(static_cast<const Rally*>(static_cast<UpgradeBuildModel*>(level)));
}
