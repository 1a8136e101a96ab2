// The base screen's contents: the map and the status bar.
#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class Layer;
}
class CoinsView;
class DiamondView;
class MapController;
class UserExpView;

// Made on the base layer (borrowed) by the base scene. Builds the map and the status bar and
// registers the status views as the profile's change listeners; the profile operations must be
// destroyed before this controller (the base scene does so).
class MainController {
public:
    explicit MainController(engine::Layer* layer);
    ~MainController();
    MainController(const MainController&) = delete;
    MainController& operator=(const MainController&) = delete;

    // Every frame: the map, then the status views.
    void update(float dt);

    MapController* getMapController() const { return mapController_.get(); }
    CoinsView* getCoinsView() const { return coinsView_.get(); }
    UserExpView* getUserExpView() const { return userExpView_.get(); }
    DiamondView* getDiamondView() const { return diamondView_.get(); }

private:
    void layOutStatusBar();

    std::unique_ptr<MapController> mapController_;
    engine::RefPtr<CoinsView> coinsView_;
    engine::RefPtr<UserExpView> userExpView_;
    engine::RefPtr<DiamondView> diamondView_;
};
