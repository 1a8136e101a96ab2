// The base map: it builds everything on it, owns the building controllers, routes the building
// menu's buttons to them, polls the timed jobs to hang bars over busy buildings, and knows
// whether a building window is open.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "ui/IOnClickListener.h"
#include "ui/IShowHideListener.h"

namespace engine {
class Layer;
}
class BuildMenuController;
class MapBackgroundView;
class MapBuildsController;
class MappesControllers;
class ProgressBar;
class ShowShopView;
class Training;

// Made on the base layer (borrowed) by the main controller. While a building window is open
// (between a controller's show() and hide()) the strip is frozen and building taps only log
// their event (and collect the mine's gold); the menu buttons do nothing then.
class MapController {
public:
    static constexpr float kPollPeriod = 0.5f;

    explicit MapController(engine::Layer* layer);
    ~MapController();
    MapController(const MapController&) = delete;
    MapController& operator=(const MapController&) = delete;

    // Every frame: the mine's check, then twice a second the poll of the timed jobs.
    void update(float dt);
    // True while a building window is open.
    bool isModalOpen() const { return !noWindow_; }
    // Freezes the map while a window or question stands over it (show) and frees it (hide).
    IShowHideListener* getShowHideListener() { return &showHideListener_; }
    // A tap on a job's bar: opens the progress menu over its building.
    void barClick(ProgressBar* bar);
    void confirmationProgressInstant(ProgressBar* bar);
    void confirmationProgressEnd(ProgressBar* bar);
    void confirmationClose();

    MapBuildsController* getBuildsController() const { return builds_.get(); }
    BuildMenuController* getBuildMenuController() const { return buildMenu_.get(); }
    MapBackgroundView* getBackgroundView() const { return background_.get(); }
    ShowShopView* getShowShopView() const { return showShopView_.get(); }
    // The controller of a building kind, or null.
    MappesControllers* getController(int buildType) const;

private:
    class BuildingsClickListener : public IOnClickListener {
    public:
        explicit BuildingsClickListener(MapController* owner) : owner_(owner) {}
        void onCLick(void* type) override;

    private:
        MapController* owner_;
    };
    class ContentBuildClickListener : public IOnClickListener {
    public:
        explicit ContentBuildClickListener(MapController* owner) : owner_(owner) {}
        void onCLick(void* view) override;

    private:
        MapController* owner_;
    };
    class EndProgressClickListener : public IOnClickListener {
    public:
        explicit EndProgressClickListener(MapController* owner) : owner_(owner) {}
        void onCLick(void* view) override;

    private:
        MapController* owner_;
    };
    class InstantProgressClickListener : public IOnClickListener {
    public:
        explicit InstantProgressClickListener(MapController* owner) : owner_(owner) {}
        void onCLick(void* view) override;

    private:
        MapController* owner_;
    };
    class ShowHideListener : public IShowHideListener {
    public:
        explicit ShowHideListener(MapController* owner) : owner_(owner) {}
        void show() override;
        void hide() override;

    private:
        MapController* owner_;
    };
    class UpgradeBuildClickListener : public IOnClickListener {
    public:
        explicit UpgradeBuildClickListener(MapController* owner) : owner_(owner) {}
        void onCLick(void* view) override;

    private:
        MapController* owner_;
    };
    class InformationBuildClickListener : public IOnClickListener {
    public:
        explicit InformationBuildClickListener(MapController* owner) : owner_(owner) {}
        void onCLick(void* view) override;

    private:
        MapController* owner_;
    };
    class NeedBuildsUpdateListener : public IOnClickListener {
    public:
        explicit NeedBuildsUpdateListener(MapController* owner) : owner_(owner) {}
        void onCLick(void* sender) override;

    private:
        MapController* owner_;
    };

    void buildingTapped(int type);
    bool levelUpShown() const;
    // The player has the gold for the barracks' next level and the diamonds to finish it at once,
    // and the level may be built.
    static bool canPayBarracksUpgrade();
    // Opens one of a building's windows through `open`, then closes the menu.
    void openWindow(void* view, void (MappesControllers::*open)());
    void askAboutBar(void* view, bool instant);
    // What finishing the bar's job now costs, or what cancelling it gives back.
    static std::string barQuestion(const ProgressBar& bar, bool instant);
    void setWindowOpen(bool open);
    void poll();
    // Hangs a bar over a job that has none and ends more than a second from now; true when the
    // job has or got a bar (or is cancelled), false when it is over.
    bool hangBar(Training* training);

    float pollPeriod_ = kPollPeriod;
    float pollElapsed_ = kPollPeriod;
    BuildingsClickListener buildingsClickListener_{this};
    engine::RefPtr<MapBackgroundView> background_;
    ContentBuildClickListener contentListener_{this};
    std::unique_ptr<MapBuildsController> builds_;
    EndProgressClickListener endProgressListener_{this};
    InstantProgressClickListener instantProgressListener_{this};
    engine::Layer* layer_;
    ShowHideListener showHideListener_{this};
    std::unique_ptr<BuildMenuController> buildMenu_;
    UpgradeBuildClickListener upgradeListener_{this};
    InformationBuildClickListener informationListener_{this};
    NeedBuildsUpdateListener needBuildsUpdateListener_{this};
    std::map<int, std::unique_ptr<MappesControllers>> controllers_;
    bool noWindow_ = true;
    engine::RefPtr<ShowShopView> showShopView_;
};
