#include "buildings/RallyController.h"

#include <algorithm>
#include <string>

#include "app/Resources.h"
#include "buildings/RallyGridView.h"
#include "buildings/RallyModel.h"
#include "buildings/RallyUnitsView.h"
#include "buildings/RallyView.h"
#include "catalogue/GameManager.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Log.h"
#include "engine/native/NativeBridge.h"
#include "profile/ProfileManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/IShowHideListener.h"

RallyController::RallyController(engine::Layer* layer)
    : layer_(layer),
      itemTouchListener_(std::make_unique<OnRallyItemTouchListener>(this)),
      gridListener_(std::make_unique<OnRallyGridListener>(this)),
      closeListener_(std::make_unique<OnCloseClickListener>(this)),
      deployListener_(std::make_unique<OnDeployClickListener>(this)) {}

RallyController::~RallyController() = default;

void RallyController::show() {
    if (rallyView_)
        return;
    if (getShowHideListener())
        getShowHideListener()->show();
    rallyView_ = engine::makeAutoreleased<RallyView>(layer_);

    ProfileManager* profile = ProfileManager::getInstance();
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
    for (const auto& item : grid) {
        const bool named = std::any_of(models.begin(), models.end(), [&item](const RallyModel* m) {
            return m->getUnitId() == item->unitId && m->getPostId() == item->postUnitId;
        });
        if (!named)
            engine::log("Rally point: grid entry %d/%d names no soldier owned, ignored",
                        item->unitId, item->postUnitId);
    }
    for (RallyModel* model : models) {
        const auto entry = std::find_if(grid.begin(), grid.end(), [model](const auto& item) {
            return item->unitId == model->getUnitId() && item->postUnitId == model->getPostId();
        });
        if (entry == grid.end())
            continue;
        // A place the grid no longer has leaves the soldier in the list.
        if (rallyView_->getGridView()->addToPosition(model, (*entry)->x, (*entry)->y))
            list->removeItemByModel(model);
    }

    list->setOnItemTouchListener(itemTouchListener_.get());
    rallyView_->getGridView()->setGridListener(gridListener_.get());
    rallyView_->setOnCloseCliclListener(closeListener_.get());
    rallyView_->setOnDeployClickListener(deployListener_.get());
    rallyView_->setOnReturnListener([](RallyModel* model) { removeFromGrid(*model); });
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {"Rally", "", "Use"});
}

void RallyController::removeFromGrid(const RallyModel& model) {
    auto& grid = ProfileManager::getInstance()->getGrid();
    const auto entry = std::find_if(grid.begin(), grid.end(), [&model](const auto& item) {
        return item->unitId == model.getUnitId() && item->postUnitId == model.getPostId();
    });
    if (entry != grid.end())
        grid.erase(entry);
}

void RallyController::deploy() {
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (!rallyView_ ||
        (tutorial->getNumberOfCurrentTutorial() == 3 && tutorial->getNumberOfCurrentStep() == 3))
        return;
    ProfileManager* profile = ProfileManager::getInstance();
    const std::vector<RallyModel*> placed = rallyView_->getGridView()->getGridUnits();
    profile->clearGrid();
    for (const RallyModel* model : placed)
        profile->addGridItem(model->getUnitId(), model->getPostId(), model->getRelationX(),
                             model->getRelationY());
    if (placed.empty())
        profile->getProfile()->saveToSd();
    close();
    if (tutorial->getNumberOfCurrentTutorial() == 3)
        tutorial->completeTutorial(3);
    if (profile->isCompliteTutorial(3) && !profile->isCompliteTutorial(4))
        tutorial->startTutorial(4, 1);
}

void RallyController::close() {
    if (getShowHideListener())
        getShowHideListener()->hide();
    if (rallyView_) {
        rallyView_->remove();
        rallyView_ = nullptr;
    }
    models_.clear();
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

void RallyController::OnCloseClickListener::onCLick(void*) {
    if (!TutorialManager::getInstance()->isNowTutorial())
        owner_->close();
}

void RallyController::OnDeployClickListener::onCLick(void*) {
    owner_->deploy();
}
