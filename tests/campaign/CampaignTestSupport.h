// The campaign map in the interface test world: the map's pictures loaded as the loading screen
// loads them, a recording analytics service, and helpers to open the map and a group's window.
#pragma once

#include <string>
#include <vector>

#include "base/BaseTestSupport.h"
#include "campaign/LevelesMapItemView.h"
#include "campaign/LevelsController.h"
#include "campaign/LevelsItemView.h"
#include "campaign/LevelsMapController.h"
#include "campaign/LevelsMapScene.h"
#include "campaign/LevelsMapView.h"
#include "campaign/LevelsView.h"
#include "catalogue/Resources.h"
#include "engine/scene/Sprite.h"
#include "services/ResourceManager.h"

namespace campaign_testing {

class CampaignTest : public base_testing::BaseTest {
protected:
    const char* textureList() const override { return "levels_map_scene_images.plist"; }

    // Loads the map's pictures for the current profile, then opens the map and runs a frame.
    LevelsMapScene* openMap() {
        ResourceManager::getInstance()->loadLevelsMap(textureList(), &loading_);
        EXPECT_TRUE(driver->stepUntilLoaded());
        map = engine::makeAutoreleased<LevelsMapScene>();
        startWith(map);
        driver->step();
        return map;
    }

    LevelsMapController* controller() const { return map->getController(); }
    const std::vector<LevelesMapItemView*>& marks() const {
        return controller()->getView()->getItemViews();
    }
    LevelsController* stages() const { return controller()->getLevelsController(); }
    // The open stage window's tiles.
    const std::vector<LevelsItemView*>& tiles() const {
        return stages()->getView()->getItemViews();
    }
    // A tap on a mark's own picture.
    void tapMark(const LevelesMapItemView* mark) { tapOn(mark->getMark()); }

    static void winStage(int id, int stars) { ProfileManager::getInstance()->addLevel(id, stars); }

    LevelsMapScene* map = nullptr;

private:
    ui_testing::IgnoreLoading loading_;
};

// The same world with the campaign files of tests/campaign/data before the game's.
class CampaignDataTest : public CampaignTest {
protected:
    std::vector<std::string> dataFolders() const override { return {SV_TEST_DATA_DIR}; }
};

}  // namespace campaign_testing
