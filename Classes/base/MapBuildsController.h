// The buildings of the base strip: their views from the list file, the bars of their jobs, their
// pictures after a level change, and the soldiers standing and walking among them.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/IProgressBarListener.h"

namespace engine {
class Layer;
struct Vec2;
}  // namespace engine
class IOnClickListener;
class MapBuildModel;
class MapBuildView;
class MapMenuList;
class MapUnitView;
class MineBuildController;
class ProgressBar;
class Training;

// Made on the base layer by the map controller, which it serves. Reads
// "mainmenu/map/menu_items.plist" in strip order; an entry of an unknown kind is logged and left
// out. Owns the models, the views (the mine's view belongs to its controller), the walkers, the
// strip and the mine's controller; destroying it takes them all off the screen.
class MapBuildsController {
public:
    explicit MapBuildsController(engine::Layer* layer);
    ~MapBuildsController();
    MapBuildsController(const MapBuildsController&) = delete;
    MapBuildsController& operator=(const MapBuildsController&) = delete;

    // Forwards to the mine's coin check.
    void update(float dt);

    const std::vector<std::unique_ptr<MapBuildModel>>& getModels() const { return models_; }
    MapMenuList* getMenuListView() const { return menuList_.get(); }
    MineBuildController* getMineController() const { return mineController_.get(); }
    // The strip's first view of that kind, or null.
    MapBuildView* getItemByType(int buildType) const;
    // Sets the listener (not owned) on every view.
    void setOnItemClickListener(IOnClickListener* listener);
    // Puts a bar over the first building of that kind and registers it with the progress-bar
    // manager; null when the strip has no such building. Times in seconds.
    ProgressBar* addProgress(Training* training, int unitId, int buildType, float total,
                             float elapsed);
    // Redraws every building at the profile's current level of its kind.
    void updateAllBuildings();

    const std::vector<engine::RefPtr<MapUnitView>>& getWalkers() const { return walkers_; }
    // A random place for a soldier on the strip's ground.
    engine::Vec2 randomSpot() const;

private:
    // Sends a trained soldier out of the barracks.
    class BarrackBarListener : public IProgressBarListener {
    public:
        explicit BarrackBarListener(MapBuildsController* owner) : owner_(owner) {}
        void end(void* bar) override;

    private:
        MapBuildsController* owner_;
    };

    // Shows the new level's picture when an upgrade's bar fills.
    class UpdateBuildListener : public IProgressBarListener {
    public:
        explicit UpdateBuildListener(MapBuildsController* owner) : owner_(owner) {}
        void end(void* bar) override;

    private:
        MapBuildsController* owner_;
    };

    void createViews();
    void createWalkers();
    // The first model of that kind, or null.
    MapBuildModel* modelOfType(int buildType) const;
    // Redraws the view of the model under its current level's name.
    void redraw(const MapBuildModel& model);
    // Takes the bar's number (unit id or building kind) back, ends the bar and forgets it.
    int takeBar(ProgressBar* bar);
    void barracksTrained(ProgressBar* bar);
    void upgradeEnded(ProgressBar* bar);

    std::vector<std::unique_ptr<MapBuildModel>> models_;
    std::vector<engine::RefPtr<MapBuildView>> views_;
    std::vector<engine::RefPtr<MapUnitView>> walkers_;
    engine::RefPtr<MapMenuList> menuList_;
    BarrackBarListener barrackBarListener_{this};
    std::unique_ptr<MineBuildController> mineController_;
    UpdateBuildListener updateBuildListener_{this};
    engine::Layer* layer_;
    // What each bar put up here stands for: the trained unit's id, or the upgraded kind.
    std::map<ProgressBar*, int> barNumbers_;
};
