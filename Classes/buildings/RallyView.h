// The rally window: the soldiers' list on the left, the grid on the right, a soldier dragged
// between them, and the close and deploy buttons.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/XTLayer.h"
#include "ui/IBackKeyTarget.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class IOnClickListener;
class RallyGridView;
class RallyModel;
class RallyUnitsView;

// Made with engine::makeAutoreleased on the base layer (the layer holds it), z-order 100. Like
// every window it keeps the touches that begin on it from what lies below. One soldier at most
// is dragged at a time; it belongs neither to the list nor to the grid until it is let go: to the
// right of the list it goes to the nearest bucket, else back to the list.
class RallyView : public engine::XTLayer, public IBackKeyTarget {
public:
    static constexpr int kZOrder = 100;
    // Told with the soldier let go over the list.
    using ReturnListener = std::function<void(RallyModel*)>;

    explicit RallyView(engine::Layer* layer);

    RallyGridView* getGridView() const { return gridView_; }
    RallyUnitsView* getUnitsView() const { return unitsView_; }
    // Picks a soldier up (ignored while another is dragged): out of the list and off the grid.
    void setMovingModel(RallyModel* model, float x, float y);
    // The dragged soldier, or null.
    RallyModel* getMovingModel() const { return movingModel_; }
    engine::MenuItem* getDeployButton() const { return deployButton_; }
    // Not owned; null for none.
    void setOnCloseCliclListener(IOnClickListener* listener) { closeListener_ = listener; }
    void setOnDeployClickListener(IOnClickListener* listener) { deployListener_ = listener; }
    void setOnReturnListener(ReturnListener listener) { returnListener_ = std::move(listener); }
    void remove();

    void xtTouchesBegan(engine::Vec2 position) override;
    void xtTouchesMoved(engine::Vec2 position) override;
    void xtTouchesEnded(engine::Vec2 position) override;
    // The buttons' actions; closing does nothing while a tutorial runs.
    void close();
    void deploy();
    // As the close button.
    bool onBackKey() override;

private:
    void dropMoving();
    // Moves the rally tutorial between placing soldiers and deploying them.
    void pointTutorialOnward();

    engine::RefPtr<engine::Sprite> movingSprite_;
    RallyModel* movingModel_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::MenuItem* deployButton_ = nullptr;
    engine::Layer* parent_;
    IOnClickListener* closeListener_ = nullptr;
    IOnClickListener* deployListener_ = nullptr;
    ReturnListener returnListener_;
    RallyUnitsView* unitsView_ = nullptr;
    RallyGridView* gridView_ = nullptr;
    engine::Vec2 lastTouch_;
};
