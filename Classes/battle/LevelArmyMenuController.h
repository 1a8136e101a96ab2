// The deployment window's owner: it opens the window over the field while the player arranges
// the army, and takes it away when it goes.
#pragma once

#include "battle/LevelArmyMenuView.h"

class Army;
class LevelConfig;

class LevelArmyMenuController {
public:
    // Opens the window on `layer` (borrowed): the player's grid as large as the rally point
    // allows at its level (3 x 3 without one), the enemy's as the stage says. The armies and
    // the stage are borrowed and outlive the controller.
    LevelArmyMenuController(engine::Node* layer, const Army& playerArmy, const Army& enemyArmy,
                            const LevelConfig& config);
    // Takes the window off the screen.
    ~LevelArmyMenuController();
    LevelArmyMenuController(const LevelArmyMenuController&) = delete;
    LevelArmyMenuController& operator=(const LevelArmyMenuController&) = delete;

    // Borrowed; told of the start and exit buttons.
    void setArmyMenuButtonListener(ILevelArmyMenuListener* listener);
    LevelArmyMenuView* getView() const { return view_.get(); }

private:
    engine::RefPtr<LevelArmyMenuView> view_;
};
