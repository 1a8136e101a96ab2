// The scrolling strip of the base: the ground picture and the building views standing on it.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}
class IMapMenuItem;

// Added to the base layer at z-order 5 when made. The views are not owned (their controller
// owns them); the strip only lines them up and scrolls them. A drag moves the strip 1.5 times
// the finger's way, refused as a whole when it would uncover a screen edge; the background
// behind follows only the drags the strip accepted (MapBackgroundView::canMove).
class MapMenuList : public engine::Layer {
public:
    static constexpr int kZOrder = 5;
    static constexpr float kItemGap = 40.0f;
    static constexpr float kLeftMargin = 20.0f;
    static constexpr float kRightMargin = 150.0f;
    static constexpr float kDragFactor = 1.5f;

    explicit MapMenuList(engine::Layer* layer);

    // Lines the views up from the left; the strip's size becomes their row's.
    void setItems(const std::vector<IMapMenuItem*>& items);
    // The first view of that kind, or null.
    IMapMenuItem* getItemByType(int buildType) const;
    // Switches dragging (of the strip and the background) on or off.
    void setMoving(bool moving);
    bool isMoving() const { return moving_; }
    // The ground picture's size (zero when it is missing).
    engine::Size getBotBackgroundSize() const;
    void goToStart();
    void goToEnd();
    // Takes the strip and what it holds off the screen.
    void remove();

    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;

private:
    engine::Layer* parent_;
    std::vector<IMapMenuItem*> items_;
    // A child, kept by the node tree.
    engine::Sprite* botBackground_;
    bool moving_ = true;
};
