/*
 * Works out the size of both deployment grids, opens the window with them and holds a reference to
 * it until destruction. The player's size comes from the profile's rally building, the enemy's
 * from the stage.
 */
#include "battle/LevelArmyMenuController.h"

#include "battle/Army.h"
#include "catalogue/GameManager.h"
#include "catalogue/LevelConfig.h"
#include "catalogue/MapBuildConfig.h"
#include "profile/ProfileManager.h"

namespace {

constexpr int kZOrder = 10;

}  // namespace

LevelArmyMenuController::LevelArmyMenuController(engine::Node* layer, const Army& playerArmy,
                                                 const Army& enemyArmy, const LevelConfig& config) {
    int columns = 3;
    int rows = 3;
    const int rally =
        ProfileManager::getInstance()->getProfile()->getBuildId(MapBuildConfig::RALLY);
    // The 3 x 3 set above stays when no rally entry is found for the id.
    if (const Rally* level = GameManager::getInstance()->getRallyById(rally)) {
        columns = level->getGridX();
        rows = level->getGridY();
    }
    view_ = engine::makeRef<LevelArmyMenuView>(playerArmy.getUnits(), enemyArmy.getUnits(), columns,
                                               rows, config.getGridWidth(), config.getGridHeight());
    layer->addChild(view_.get(), kZOrder);
}

LevelArmyMenuController::~LevelArmyMenuController() {
    // view_ still holds its reference here, so the window outlives its removal from the layer.
    view_->remove();
}

void LevelArmyMenuController::setArmyMenuButtonListener(ILevelArmyMenuListener* listener) {
    view_->setArmyMenuButtonListener(listener);
}
