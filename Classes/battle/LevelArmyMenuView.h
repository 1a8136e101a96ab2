// The deployment window shown before the fight: the player's grid, the enemy's grid, and the
// start and exit buttons.
#pragma once

#include <memory>
#include <vector>

#include "battle/GridArmyView.h"
#include "engine/scene/Layer.h"

class ILevelArmyMenuListener;
class UnitController;

class LevelArmyMenuView : public engine::Layer {
public:
    // The units are borrowed; the player's grid has the rally point's size, the enemy's the
    // stage's.
    LevelArmyMenuView(const std::vector<std::unique_ptr<UnitController>>& playerUnits,
                      const std::vector<std::unique_ptr<UnitController>>& enemyUnits,
                      int playerColumns, int playerRows, int enemyColumns, int enemyRows);

    // Borrowed; told of the start and exit buttons.
    void setArmyMenuButtonListener(ILevelArmyMenuListener* listener) { listener_ = listener; }
    // Writes every icon's cell into its unit, then starts the fight.
    void begin();
    void exit();
    void remove() { removeFromParent(); }

    GridArmyView* getUserGrid() const { return userGrid_; }
    GridArmyView* getEnemyGrid() const { return enemyGrid_; }

private:
    ILevelArmyMenuListener* listener_ = nullptr;
    GridArmyView* userGrid_ = nullptr;
    GridArmyView* enemyGrid_ = nullptr;
};
