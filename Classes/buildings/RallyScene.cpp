#include "buildings/RallyScene.h"

#include "catalogue/GameManager.h"
#include "profile/ProfileManager.h"

RallyScene::~RallyScene() {
    GameManager::DeleteInstance();
    ProfileManager::DeleteInstance();
}
