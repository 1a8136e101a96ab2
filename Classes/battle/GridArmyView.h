// One army's deployment grid on screen: its cells, one icon per unit, and (for the player's
// grid) dragging icons to other cells.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/DeploymentGrid.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class UnitController;

class GridArmyView : public engine::Layer {
public:
    // Distance between the two grids and the middle of the window.
    static constexpr float kSpacing = 35.0f;

    // The units are borrowed; `margin` is where the window's middle is, `titleKey` the
    // localised title.
    GridArmyView(const std::vector<std::unique_ptr<UnitController>>& units,
                 DeploymentGrid::SIDE side, float margin, const char* titleKey, int columns,
                 int rows);

    // Only an enabled grid lets its icons be dragged.
    void setGridEnable(bool enabled) { enabled_ = enabled; }
    // Called after every drop of a dragged icon (moved or swapped).
    void setChangeListener(std::function<void()> listener) {
        changeListener_ = std::move(listener);
    }
    // Gives every unit its icon's cell.
    void writeBack() const { grid_.writeBack(); }
    const DeploymentGrid& getGrid() const { return grid_; }
    engine::Sprite* getIcon(int icon) const { return icons_.at(icon); }
    engine::Sprite* getCell(int cell) const { return cells_.at(cell); }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    // Puts every icon on its cell and every cell's picture in step with the grid.
    void layOut();

    DeploymentGrid grid_;
    bool enabled_ = false;
    std::vector<engine::Sprite*> cells_;
    std::vector<engine::Sprite*> icons_;
    int dragged_ = -1;
    std::function<void()> changeListener_;
};
