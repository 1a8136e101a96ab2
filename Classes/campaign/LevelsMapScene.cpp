#include "campaign/LevelsMapScene.h"

#include "app/DictionaryCache.h"
#include "profile/ProfileManager.h"

LevelsMapScene::~LevelsMapScene() {
    ProfileManager::DeleteInstance();
    DictionaryCache::DeleteInstance();
}
