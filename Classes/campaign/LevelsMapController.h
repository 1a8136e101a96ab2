// The campaign map's logic: which stage groups are open, and the stage window of the one tapped.
#pragma once

#include <memory>
#include <vector>

#include "campaign/LevelsController.h"
#include "campaign/LevelsMapConfig.h"
#include "campaign/LevelsMapItemModel.h"
#include "engine/core/Ref.h"
#include "ui/IOnClickListener.h"

namespace engine {
class Layer;
}
class CoinsView;
class DiamondView;
class LevelsMapView;
class UserExpView;

// Made by the map scene on its layer (borrowed), with the base's status views at the top of the
// screen. The set of open groups is fixed when it is made.
class LevelsMapController {
public:
    explicit LevelsMapController(engine::Layer* layer);
    ~LevelsMapController();

    // Keeps the status views up to date.
    void update(float dt);
    // Opens the stage window of the group of `id`, unless a window is open already.
    void itemClicked(int id);

    LevelsMapView* getView() const { return view_.get(); }
    CoinsView* getCoinsView() const { return coinsView_.get(); }
    UserExpView* getUserExpView() const { return userExpView_.get(); }
    DiamondView* getDiamondView() const { return diamondView_.get(); }
    const std::vector<std::unique_ptr<LevelsMapItemModel>>& getItems() const { return items_; }
    LevelsController* getLevelsController() const { return levelsController_.get(); }

private:
    // A group's mark was tapped.
    class OnMapItemClickListener : public IOnClickListener {
    public:
        explicit OnMapItemClickListener(LevelsMapController* owner) : owner_(owner) {}
        void onCLick(void* sender) override;

    private:
        LevelsMapController* owner_;
    };

    // Puts the experience view at the top left, the coins and diamonds at its height.
    void layOutStatusViews();

    engine::RefPtr<CoinsView> coinsView_;
    engine::RefPtr<UserExpView> userExpView_;
    engine::RefPtr<DiamondView> diamondView_;
    std::unique_ptr<LevelsMapConfig> config_;
    engine::RefPtr<LevelsMapView> view_;
    std::vector<std::unique_ptr<LevelsMapItemModel>> items_;
    OnMapItemClickListener itemListener_{this};
    std::unique_ptr<LevelsController> levelsController_;
};
