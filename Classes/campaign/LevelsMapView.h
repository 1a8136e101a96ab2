// The campaign map picture with its road and the marks of the open stage groups.
#pragma once

#include <vector>

#include "engine/ui/XTLayer.h"

namespace engine {
class Sprite;
}
class IOnClickListener;
class LevelesMapItemView;
class LevelsMapConfig;
class LevelsMapItemModel;

// Adds itself to `layer` (borrowed) when made, centred on the visible screen; make it with
// engine::makeAutoreleased. Its size is the map picture's, scaled down in 1 % steps when the
// picture is larger than the screen both ways.
class LevelsMapView : public engine::XTLayer {
public:
    static constexpr float kScaleStep = 1.01f;

    LevelsMapView(engine::Layer* layer, LevelsMapConfig* config);

    // The road, then a mark per model (borrowed), the last one without a flag.
    void setItems(const std::vector<LevelsMapItemModel*>& items);
    // Passes the listener to every mark made so far: call after setItems.
    void setOnItemClickListener(IOnClickListener* listener);
    void remove();

    const std::vector<LevelesMapItemView*>& getItemViews() const { return items_; }
    engine::Sprite* getMap() const { return map_; }
    // Null until setItems.
    engine::Sprite* getRoad() const { return road_; }

private:
    engine::Layer* parent_;
    std::vector<LevelesMapItemView*> items_;
    engine::Sprite* map_ = nullptr;
    engine::Sprite* road_ = nullptr;
};
