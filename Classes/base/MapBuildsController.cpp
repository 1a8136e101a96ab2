/*
 * Fills the base strip from the list file and keeps its buildings, job bars and soldiers in step
 * with the profile. An accepted entry yields a model and a view together, and later look-ups go by
 * building kind through those two lists. addProgress notes in barNumbers_ what a bar stands for
 * and, where its end matters here, gives it a listener. That listener leads to takeBar, which
 * hands the number back, and then to a new picture or a soldier walking out. The soldiers stand on
 * the strip, so menuList_ is made before them.
 */
#include "base/MapBuildsController.h"

#include <cmath>
#include <cstdlib>

#include "base/MapBuildModel.h"
#include "base/MapMenuList.h"
#include "base/MapUnitView.h"
#include "buildings/MapBuildView.h"
#include "buildings/MineBuildController.h"
#include "buildings/MineBuildView.h"
#include "catalogue/GameManager.h"
#include "catalogue/MapBuildConfig.h"
#include "catalogue/UnitInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "profile/BuildingLevels.h"
#include "profile/ProfileManager.h"
#include "profile/ProgressesManager.h"
#include "profile/Training.h"
#include "services/SoundManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/TimeProgressBar.h"

namespace {

constexpr float kSpotMarginX = 50;
constexpr float kSpotMarginY = 20;

// The gate for createViews: a new kind in the list file also needs a case here, or its entries are
// dropped with a log line.
bool isBuildingKind(int type) {
    switch (type) {
        case MapBuildConfig::BARRACKS:
        case MapBuildConfig::RALLY:
        case MapBuildConfig::MINE:
        case MapBuildConfig::SHOP:
        case MapBuildConfig::LAB:
            return true;
        default:
            return false;
    }
}

// A random number below `range`; 0 when the range is empty (a missing or tiny picture).
int randomBelow(int range) {
    // A modulo by zero is undefined, hence the test. A range of 900 gives 0 to 899.
    return range > 0 ? std::rand() % range : 0;
}

// A model named "hut" at level id 3 gives "hut3". Worked out afresh at each drawing, because the
// level may have changed since the last one.
std::string levelName(const MapBuildModel& model) {
    return model.getName() + std::to_string(BuildingLevels::currentId(model.getType()));
}

}  // namespace

MapBuildsController::MapBuildsController(engine::Layer* layer) : layer_(layer) {
    menuList_ = engine::makeAutoreleased<MapMenuList>(layer_);
    // Must exist before createViews, which asks it for the mine's view.
    mineController_ = std::make_unique<MineBuildController>(layer_);
    createViews();
    std::vector<IMapMenuItem*> items;
    // The strip gets plain pointers; the references in views_ are what this class holds to keep
    // the views alive.
    for (const auto& view : views_)
        items.push_back(view.get());
    menuList_->setItems(items);
    createWalkers();
}

// Soldiers and buildings are taken off before the strip. The members let go of their references
// only after this body, so the pointers used here are still valid.
MapBuildsController::~MapBuildsController() {
    for (const auto& walker : walkers_)
        walker->remove();
    for (const auto& view : views_)
        view->remove();
    menuList_->remove();
}

void MapBuildsController::createViews() {
    const MapBuildConfig list;
    for (engine::Dictionary* item : list.getItems()) {
        const int id = MapBuildConfig::getId(item);
        const int type = MapBuildConfig::getType(item);
        const std::string name = MapBuildConfig::getName(item);
        if (!isBuildingKind(type)) {
            engine::log("Map item %i (%s) has an unknown building kind %i", id, name.c_str(), type);
            continue;
        }
        auto model = std::make_unique<MapBuildModel>(id, type, name);
        MapBuildView* view = type == MapBuildConfig::MINE
                                 ? mineController_->getView()
                                 : engine::makeAutoreleased<MapBuildView>(type, levelName(*model));
        // Both lists grow together, so an accepted entry has its model and its view. addProgress
        // counts on this: it tests only for the model before it uses the view.
        models_.push_back(std::move(model));
        views_.emplace_back(view);
    }
}

// For a strip 1000 wide with ground 200 high, x falls in 50 to 949 and y in 20 to 119: only the
// lower half of the ground is used, raised by the margin. On a strip of 100 or less, x is always
// 50.
engine::Vec2 MapBuildsController::randomSpot() const {
    const engine::Size ground = menuList_->getBotBackgroundSize();
    // The same margin at both ends of the strip, so that no figure stands half off its edge.
    const int across =
        static_cast<int>(std::trunc(menuList_->getContentSize().width - 2 * kSpotMarginX));
    const int up = static_cast<int>(std::trunc(ground.height)) / 2;
    const int x = randomBelow(across);
    const int y = randomBelow(up);
    return {x + kSpotMarginX, y + kSpotMarginY};
}

void MapBuildsController::createWalkers() {
    std::srand(static_cast<unsigned>(engine::clock().wallSeconds()));
    int index = 0;
    for (const auto& unit : ProfileManager::getInstance()->getUnits()) {
        UnitInfo* kind = GameManager::getInstance()->getUnitById(unit->id);
        if (kind == nullptr) {
            engine::log("Soldier of unknown kind %i stays off the base", unit->id);
            continue;
        }
        kind->setPostId(unit->postId);
        auto* walker = engine::makeAutoreleased<MapUnitView>(menuList_.get(), kind->getName(),
                                                             randomSpot(), engine::Vec2{-1, -1});
        // The first soldier gets 15, the next 16, so later ones are drawn over earlier ones. A
        // skipped soldier uses up no number.
        walker->setZOrder(index + 15);
        walkers_.emplace_back(walker);
        ++index;
    }
}

void MapBuildsController::update(float dt) {
    mineController_->update(dt);
}

MapBuildView* MapBuildsController::getItemByType(int buildType) const {
    for (const auto& view : views_) {
        if (view->getType() == buildType)
            return view.get();
    }
    return nullptr;
}

void MapBuildsController::setOnItemClickListener(IOnClickListener* listener) {
    for (const auto& view : views_)
        view->setOnClickListener(listener);
}

MapBuildModel* MapBuildsController::modelOfType(int buildType) const {
    for (const auto& model : models_) {
        if (model->getType() == buildType)
            return model.get();
    }
    return nullptr;
}

ProgressBar* MapBuildsController::addProgress(Training* training, int unitId, int buildType,
                                              float total, float elapsed) {
    if (modelOfType(buildType) == nullptr)
        return nullptr;
    MapBuildView* view = getItemByType(buildType);
    TimeProgressBar* bar = view->showProgress(total, elapsed);
    // The number kept for the bar depends on the job: an upgrade needs the building kind to
    // redraw, any other job the unit id. Of those others, only a bar over the barracks gets a
    // listener, since its end sends a soldier out.
    if (training->getTrainingType() == Training::BUILD) {
        barNumbers_[bar] = buildType;
        bar->setProgressBarListener(&updateBuildListener_);
    } else {
        barNumbers_[bar] = unitId;
        if (view->getType() == MapBuildConfig::BARRACKS)
            bar->setProgressBarListener(&barrackBarListener_);
    }
    bar->setBuildType(buildType);
    bar->setTraining(training);
    bar->setInstantCount(1);
    ProgressesManager::getInstance()->registerProgressBar(bar);
    return bar;
}

void MapBuildsController::redraw(const MapBuildModel& model) {
    MapBuildView* view = getItemByType(model.getType());
    if (view == nullptr)
        return;
    // The new name has to be in place before update() redraws the view.
    view->setName(levelName(model));
    view->update();
}

void MapBuildsController::updateAllBuildings() {
    for (const auto& model : models_)
        redraw(*model);
}

// Returns 0 for a bar that is not in the map.
int MapBuildsController::takeBar(ProgressBar* bar) {
    // Holds a reference for the length of the call, since remove() may drop the last other one.
    engine::RefPtr<ProgressBar> keep(bar);
    // Cut off first, so that ending the bar cannot call back into this class.
    bar->setProgressBarListener(nullptr);
    const auto found = barNumbers_.find(bar);
    const int number = found != barNumbers_.end() ? found->second : 0;
    // The map is keyed by address. A stale entry could be taken for a later bar made at the same
    // place.
    if (found != barNumbers_.end())
        barNumbers_.erase(found);
    bar->remove();
    return number;
}

void MapBuildsController::upgradeEnded(ProgressBar* bar) {
    const int buildType = takeBar(bar);
    if (const MapBuildModel* model = modelOfType(buildType))
        redraw(*model);
}

// Tutorial 2 ends with the first trained soldier, so it hands over to tutorial 3 before the bar is
// dealt with.
void MapBuildsController::barracksTrained(ProgressBar* bar) {
    SoundManager::getInstance()->playSound("unit_deploy");
    TutorialManager* tutorials = TutorialManager::getInstance();
    if (tutorials->getNumberOfCurrentTutorial() == 2) {
        tutorials->completeTutorial(2);
        tutorials->startTutorial(3, 1);
    }
    // Comes before the early returns below, so the bar is ended and forgotten even when no soldier
    // can be shown.
    const int unitId = takeBar(bar);
    MapBuildView* barracks = getItemByType(MapBuildConfig::BARRACKS);
    if (barracks == nullptr)
        return;
    std::srand(static_cast<unsigned>(engine::clock().wallSeconds()));
    barracks->setHasBar(false);
    const UnitInfo* kind = GameManager::getInstance()->getUnitById(unitId);
    if (kind == nullptr)
        return;
    // The soldier starts at the middle of the barracks' width, level with the view's position.
    const engine::Vec2 start{barracks->getPositionX() + barracks->getContentSize().width / 2,
                             barracks->getPositionY()};
    const engine::Vec2 target = randomSpot();
    // The last argument is the way to go, not the place to reach: from (300, 40) to (500, 90) it
    // is (200, 50).
    walkers_.emplace_back(engine::makeAutoreleased<MapUnitView>(
        menuList_.get(), kind->getName(), start,
        engine::Vec2{target.x - start.x, target.y - start.y}));
}

void MapBuildsController::BarrackBarListener::end(void* bar) {
    owner_->barracksTrained(static_cast<ProgressBar*>(bar));
}

void MapBuildsController::UpdateBuildListener::end(void* bar) {
    owner_->upgradeEnded(static_cast<ProgressBar*>(bar));
}
